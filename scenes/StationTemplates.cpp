// The three kinds of station as scene content: the kitchen floor template with its worker, the
// elevator, and the restaurant with its waiter template.
#include "scenes/StationTemplates.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/managers/ManagerPopup.h"
#include "game/production/BoostController.h"
#include "game/production/ElevatorController.h"
#include "game/production/KitchenController.h"
#include "game/production/ManagerController.h"
#include "game/production/RandomChef.h"
#include "game/production/RestaurantController.h"
#include "game/production/StationController.h"
#include "game/production/TransporterController.h"
#include "game/production/WaiterController.h"
#include "game/shell/Hotkeys.h"
#include "game/upgrades/KitchenPopup.h"
#include "scenes/Layout.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"
#include "scenes/PlacedLabel.h"

namespace {

GameObject& Child(Scene& scene, std::string_view name, GameObject& parent, Vector3 position) {
  GameObject& object = scene.CreateObject(std::string(name), &parent);
  object.localPosition = position;
  return object;
}

// A station's label in its place, legible over the floors' art.
Text& Label(std::string_view name, GameObject& parent, Layout::Place place, float fontSize) {
  return PlacedLabel::Outlined(parent, std::string(name), place, fontSize);
}

// `place` seen from `origin`: children of a slot are placed from the slot's point.
Layout::Place From(Vector3 origin, Layout::Place place) { return {place.centre - origin, place.size}; }

// A hidden picture: an indicator or a tutorial hint, shown by its station.
GameObject& Marker(Scene& scene, std::string_view name, GameObject& parent, Vector3 position, std::string_view sprite) {
  GameObject& object = Child(scene, name, parent, position);
  object.AddComponent<Image>(std::string(sprite));
  object.SetActive(false);
  return object;
}

std::array<GameObject*, 3> LevelUp(Scene& scene, GameObject& parent, Vector3 first) {
  constexpr std::array<std::string_view, 3> names{"LevelUp1", "LevelUp10", "LevelUp50"};
  std::array<GameObject*, 3> indicators{};
  for (size_t i = 0; i < names.size(); ++i) {
    indicators[i] = &Marker(scene, names[i], parent, first + Vector3{Layout::levelUpSpacing * static_cast<float>(i), 0.0f, 0.0f},
                            names[i]);
    indicators[i]->AddComponent<RectTransform>().sizeDelta = Layout::levelUpSize;
  }
  return indicators;
}

// A picture of `size` canvas units placed by `pivot` at `position` (under what comes after it).
GameObject& Picture(Scene& scene, GameObject& parent, std::string_view sprite, Vector3 position, Vector2 size, Vector2 pivot) {
  GameObject& object = Child(scene, std::string(sprite), parent, position);
  auto& rect = object.AddComponent<RectTransform>();
  rect.sizeDelta = size;
  rect.pivot = pivot;
  object.AddComponent<Image>(std::string(sprite));
  return object;
}

// Makes `object` a button of `size` canvas units that runs `onTap`.
void MakeButton(GameObject& object, Vector2 size, std::function<void()> onTap) {
  object.AddComponent<RectTransform>().sizeDelta = size;
  object.AddComponent<Button>().AddListener(std::move(onTap));
}

// Where the station's manager stands: "Empty" (the look of an empty slot), "Manager" (the figure and
// its skill icon), "BoostEffect", "TimeText" and "Activate" (the skill's button), each in its own
// place beside the figure. The slot's rectangle is the figure's, standing on the slot's point; tapping
// it opens the manager panel for the station.
ManagerController& ManagerSlot(Scene& scene, GameObject& root, const Layout::ManagerPlace& at, StationController& station,
                               GameManager& hub) {
  GameObject& object = Child(scene, std::string(stationManager), root, at.feet);
  MakeButton(object, Layout::figureSize, [&station] { station.ShowManagerProfile(); });
  object.GetComponent<RectTransform>()->pivot = {0.5f, 0.0f};
  // Children of the slot are placed from its rectangle's middle.
  const Vector3 middle = at.feet + Vector3{0.0f, Layout::figureSize.y / 2.0f / Layout::pixelsPerUnit, 0.0f};
  ManagerController& slot = object.AddComponent<ManagerController>();
  slot.boostController = station.boostController;
  slot.gameManager = &hub;
  slot.emptyManager = &Marker(scene, "Empty", object, {}, "EmptyManager");
  slot.emptyManager->SetActive(true);
  slot.targetManager = &Child(scene, "Manager", object, {});
  slot.skeletonGraphic = &Child(scene, "Figure", *slot.targetManager, at.feet - middle).AddComponent<SkeletonAnimation>();
  slot.skeletonGraphic->skin = "Manager01";
  GameObject& skill = Child(scene, "Skill", *slot.targetManager, at.skillIcon.centre - middle);
  skill.AddComponent<RectTransform>().sizeDelta = at.skillIcon.size;
  slot.skillSprite = &skill.AddComponent<Image>();
  slot.targetManager->SetActive(false);
  slot.boostEffect = &Marker(scene, "BoostEffect", object, {}, "BoostEffect");
  slot.timeText = &Label("TimeText", object, From(middle, at.countdown), Layout::countdownFontSize);
  GameObject& activate = Child(scene, "Activate", object, at.skillButton.centre - middle);
  activate.AddComponent<Image>("BoostButton");
  MakeButton(activate, at.skillButton.size, [&slot] { slot.ManagerActivate(); });
  activate.SetActive(false);
  slot.activeButton = &activate;
  return slot;
}

// A station of kind T on a new object `name`, with what every station carries, built the same way
// for every kind: its boost holder, "Tap" (the station's work), "UpgradeButton" (its upgrade panel),
// "LevelText", the 1/10/50 markers, "Slowest" (hidden until SlowestStation shows it) and
// "ManagerSlot" (where its manager stands; tapping it opens the manager panel), wired to the hub and
// the station's upgrade panel.
template <class T>
T& BuildStation(Scene& scene, std::string_view name, GameObject* parent, const Layout::StationFrame& at,
                GameManager& hub, StationPanels panels) {
  GameObject& root = scene.CreateObject(std::string(name), parent);
  T& station = root.AddComponent<T>();
  for (const Layout::Backdrop& picture : {at.backdrop, at.shaft})
    if (picture.sprite) Picture(scene, root, picture.sprite, picture.centre, picture.size, {0.5f, 0.5f});
  station.gameManager = &hub;
  station.upgradePopup = panels.upgrades;
  station.managerPopup = panels.managers;
  station.boostController = &root.AddComponent<BoostController>();
  MakeButton(Child(scene, std::string(stationTap), root, at.tapCentre), at.tapSize, [&station] { station.StartWork(); });
  GameObject& upgrade = Child(scene, std::string(stationUpgrade), root, at.upgradeButton.centre);
  upgrade.AddComponent<Image>("button_upgrade");
  MakeButton(upgrade, at.upgradeButton.size, [&station] { station.ShowProperties(); });
  station.levelText = &Label("LevelText", root, at.levelText, Layout::levelFontSize);
  station.levelUp = LevelUp(scene, root, at.levelUp);
  station.managerController = &ManagerSlot(scene, root, at.manager, station, hub);
  // Drawn over the figures that walk or stand under it (SlowestStation keeps it the last child).
  GameObject& slowest = PanelParts::Box(scene, root, "Slowest", at.slowest.centre, at.slowest.size, "SlowestBadge");
  PlacedLabel::Outlined(slowest, "Caption", {{}, at.slowest.size}, Layout::slowestFontSize, "Slowest");
  slowest.SetActive(false);
  station.slowestMark = &slowest;
  // A tap on the station selects it for the keys.
  for (const std::string_view part : {stationTap, stationUpgrade, stationManager})
    root.Find(part)->GetComponent<Button>()->AddListener([&root] {
      if (Hotkeys* keys = Hotkeys::Find()) keys->Select(root);
    });
  return station;
}

// A walking figure's skeleton, the first child of a worker or waiter.
void Figure(Scene& scene, GameObject& parent, std::string_view skin) {
  SkeletonAnimation& figure = Child(scene, "Figure", parent, {}).AddComponent<SkeletonAnimation>();
  figure.skin = skin;
  figure.SetAnimation(0, TransporterController::idleClip, true);
}

GameObject& BuildWorker(Scene& scene, GameObject* parent) {
  GameObject& root = scene.CreateObject(workerTemplateName, parent);
  Figure(scene, root, "Cook");
  root.AddComponent<TransporterController>().movement = 1.0f;
  return root;
}

GameObject& BuildWaiter(Scene& scene, GameObject* parent) {
  GameObject& root = scene.CreateObject(waiterTemplateName, parent);
  Figure(scene, root, "Waiter");
  Text& carried = Label("CashText", root, Layout::waiterCashText, Layout::stockFontSize);
  carried.SetEnabled(false);
  WaiterController& waiter = root.AddComponent<WaiterController>();
  waiter.cashText = &carried;
  waiter.movement = 1.0f;
  return root;
}

GameObject& BuildFloor(Scene& scene, GameObject* parent, GameManager& hub, StationPanels panels) {
  auto& kitchen = BuildStation<KitchenController>(scene, floorTemplateName, parent, Layout::kitchenFrame, hub, panels);
  GameObject& root = kitchen.gameObject();
  kitchen.floorText = &Label("FloorText", root, Layout::kitchenFloorText, Layout::stockFontSize);
  kitchen.cashText = &Label("CashText", root, Layout::kitchenStock, Layout::stockFontSize);
  kitchen.gatheringPoint = &Child(scene, "GatheringPoint", root, Layout::kitchenGatheringPoint);
  kitchen.exploitedPoint = &Child(scene, "ExploitedPoint", root, Layout::kitchenExploitedPoint);

  GameObject& chef = Child(scene, "Chef", root, Layout::kitchenChef);
  chef.AddComponent<SkeletonAnimation>().skin = "Chef";
  chef.AddComponent<RandomChef>().changeTime = Layout::chefChangeTime;

  // The workers' parent sits at the floor's origin, so their positions and the points' share a space.
  kitchen.kitchenGroup = &Child(scene, "KitchenGroup", root, {});
  kitchen.transporterTemplate = workerTemplateName;
  kitchen.transporterSpacing = Layout::workerSpacing;
  kitchen.crewFigureStagger = Layout::workerFigureStagger;
  kitchen.tutorial_2 = &Marker(scene, "Tutorial2", root, Layout::kitchenTutorialHint, "TutorialHand");
  kitchen.tutorial_5 = &Marker(scene, "Tutorial5", root, Layout::kitchenManagerHint, "TutorialHand");
  return root;
}

}  // namespace

void RegisterStationTemplates(Scene& scene, GameManager& hub, KitchenPopup& kitchenPanel, ManagerPopup& managerPanel) {
  const StationPanels panels{&managerPanel, &kitchenPanel};
  scene.RegisterTemplate(floorTemplateName, [&hub, panels](Scene& into, GameObject* parent) -> GameObject& {
    return BuildFloor(into, parent, hub, panels);
  });
  scene.RegisterTemplate(workerTemplateName, BuildWorker);
  scene.RegisterTemplate(waiterTemplateName, BuildWaiter);
}

RestaurantController& BuildRestaurant(Scene& scene, GameObject* parent, GameManager& hub, StationPanels panels) {
  auto& restaurant = BuildStation<RestaurantController>(scene, Paths::restaurant.name(), parent, Layout::restaurantFrame, hub, panels);
  GameObject& root = restaurant.gameObject();
  restaurant.gatheringPoint = &Child(scene, "GatheringPoint", root, Layout::restaurantGatheringPoint);
  Picture(scene, root, "counter", Layout::restaurantGatheringPoint, Layout::counterSize, {0.5f, 0.0f});
  restaurant.exploitedPoint = &Child(scene, "ExploitedPoint", root, Layout::restaurantExploitedPoint);
  // The waiters' parent sits at the restaurant's origin, so their positions and the points' share a space.
  restaurant.restaurantGroup = &Child(scene, "RestaurantGroup", root, {});
  restaurant.waiterTemplate = waiterTemplateName;
  restaurant.waiterSpacing = Layout::waiterSpacing;
  restaurant.crewFigureStagger = Layout::waiterFigureStagger;
  restaurant.jumpCashPosition = &Child(scene, "JumpCashPosition", root, Layout::jumpCashPosition);
  restaurant.tutorial_4 = &Marker(scene, "Tutorial4", root, Layout::restaurantTutorialHint, "TutorialHand");
  return restaurant;
}

ElevatorController& BuildElevator(Scene& scene, GameObject* parent, GameManager& hub, StationPanels panels,
                                  RestaurantController& restaurant) {
  auto& elevator = BuildStation<ElevatorController>(scene, Paths::elevator.name(), parent, Layout::elevatorFrame, hub, panels);
  GameObject& root = elevator.gameObject();
  elevator.cashText = &Label("CashText", root, Layout::elevatorStock, Layout::stockFontSize);
  elevator.cabinPoint = &Child(scene, "CabinPoint", root, Layout::cabinPoint);
  elevator.productFX = &Marker(scene, "ProductFX", root, Layout::cabinPoint, "Sparkle");
  elevator.tutorial_3 = &Marker(scene, "Tutorial3", root, Layout::elevatorTutorialHint, "TutorialHand");
  elevator.tutorial_4 = restaurant.tutorial_4;

  GameObject& cabin = Child(scene, "Cabin", root, Layout::cabinPoint);
  elevator.targetCabin = &cabin;
  Picture(scene, cabin, "cabin", {}, Layout::cabinPictureSize, {0.5f, 0.0f});
  GameObject& bar = Child(scene, "Progress", cabin, Layout::progressBar);
  elevator.processFill = &Child(scene, "Fill", bar, {}).AddComponent<Image>("ProgressFill");
  bar.SetActive(false);
  elevator.progress = &bar;
  GameObject& gauge = Child(scene, "ProductFill", cabin, {});
  gauge.AddComponent<Image>("ProductFill");
  elevator.productFill = &gauge.AddComponent<RectTransform>();
  elevator.productFill->sizeDelta = Layout::productFillSize;
  elevator.productFillHeight = Layout::productFillHeight;
  elevator.productFillMinHeight = Layout::productFillMinHeight;
  // The load is read over the gauge.
  elevator.cabinText = &Label("CabinText", cabin, Layout::cabinText, Layout::stockFontSize);
  return elevator;
}
