// The game scene's objects, its templates and the references between them.
#include "scenes/GameScene.h"

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Space.h"
#include "engine/ui/Text.h"
#include "game/boosts/BoostManager.h"
#include "game/boosts/Inventory.h"
#include "game/data/DataManager.h"
#include "game/economy/GameProcess.h"
#include "game/growth/BarrierController.h"
#include "game/growth/OfflinePopup.h"
#include "game/managers/ManagerPopup.h"
#include "game/managers/OverviewPopup.h"
#include "game/meta/HeroCardManager.h"
#include "game/meta/StaminaSystem.h"
#include "game/production/CoinItem.h"
#include "game/production/CoinItemPool.h"
#include "game/production/ElevatorController.h"
#include "game/production/GameManager.h"
#include "game/production/IncomeMeter.h"
#include "game/production/JumpCash.h"
#include "game/production/ObjectPool.h"
#include "game/production/RandomChef.h"
#include "game/production/RestaurantController.h"
#include "game/production/SlowestStation.h"
#include "game/production/TutorialGuide.h"
#include "game/shell/PlayerSettings.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Tracking.h"
#include "game/upgrades/ElevatorPopup.h"
#include "game/upgrades/KitchenPopup.h"
#include "game/upgrades/RestaurantPopup.h"
#include "scenes/BoostPanels.h"
#include "scenes/BottomBar.h"
#include "scenes/GrowthObjects.h"
#include "scenes/HotkeyObjects.h"
#include "scenes/InfoPanel.h"
#include "scenes/Layout.h"
#include "scenes/ManagerPanels.h"
#include "scenes/PanelContext.h"
#include "scenes/PanelParts.h"
#include "scenes/PanelRegistry.h"
#include "scenes/Paths.h"
#include "scenes/PlacedLabel.h"
#include "scenes/StationTemplates.h"
#include "scenes/UpgradePanels.h"

namespace {

// The stations are built where the paths say.
static_assert(Paths::restaurant.parent() == Paths::world.text && Paths::elevator.parent() == Paths::world.text);
// Floors hang under the kitchen container, not directly under the world; look-ups by path rely on
// this nesting.
static_assert(Paths::kitchenContent.parent() == Paths::world.text && Paths::floor.parent() == Paths::kitchenContent.text);
// Floors are made from a template and carry its name, so the path finds them just while both
// spellings agree.
static_assert(Paths::floor.name() == std::string_view(floorTemplateName));
static_assert(Paths::buyFloor.up().up() == Paths::barrier);

// The floating amount over the counter.
GameObject& BuildJumpCash(Scene& scene, GameObject* parent) {
  // The text sits on the root object itself, so moving the root moves the amount.
  GameObject& root = scene.CreateObject(jumpCashTemplateName, parent);
  JumpCash& jump = root.AddComponent<JumpCash>();
  jump.cashText = &root.AddComponent<Text>();
  jump.anim = Layout::jumpCashClipLength;
  return root;
}

GameObject& BuildCoin(Scene& scene, GameObject* parent) {
  GameObject& root = scene.CreateObject(coinTemplateName, parent);
  root.AddComponent<Image>("Coin");
  // Set in the builder, so each coin made from the template flies at the same speed.
  root.AddComponent<CoinItem>().movementSpeed = Layout::coinMovementSpeed;
  return root;
}

// Carries what BuildCanvas made to BuildGameScene, which wires it to the hub and the stations
// built afterwards. The pointers own nothing; the objects belong to the scene.
struct Hud {
  Text* mainScreenCash;
  Text* mainScreenDiamond;
  Text* idleCashText;
  IncomeMeter* incomeMeter;
  KitchenPopup* kitchenPopup;
  ManagerPopup* managerPopup;
  OverviewPopup* overviewPopup;
  ElevatorPopup* elevatorPopup;
  RestaurantPopup* restaurantPopup;
};

// The bars and every panel on the context's canvas.
Hud BuildCanvas(const PanelContext& context, StaminaSystem& stamina) {
  // Order matters throughout this function, because later children of the canvas are drawn over
  // earlier ones: first the bars, then the upgrade and manager panels, the coins, the meta panels
  // and the offline panel.
  Scene& scene = context.scene;
  GameObject& canvas = context.canvas;
  canvas.AddComponent<Space>().pixelsPerUnit = Layout::pixelsPerUnit;
  GameObject& topBar = scene.CreateObject(std::string(Paths::topBar.name()), &canvas);
  // Its backdrop hides the tower scrolling under it and takes the taps meant for the bar.
  PanelParts::Box(scene, topBar, "Backdrop", Layout::topBar.centre, Layout::topBar.size, "TopBar")
      .GetComponent<Image>()->blocksInput = true;
  Hud hud{};
  PanelParts::Box(scene, topBar, "CashIcon", Layout::cashIcon.centre, Layout::cashIcon.size, "Coin");
  hud.mainScreenCash = &PlacedLabel::Add(topBar, std::string(Paths::wallet.name()), Layout::mainScreenCash, 26.0f);
  // Left-aligned, so the amount grows away from its icon as digits are added.
  hud.mainScreenCash->alignment = Text::Alignment::Left;
  PanelParts::Box(scene, topBar, "DiamondIcon", Layout::diamondIcon.centre, Layout::diamondIcon.size, "diamond");
  hud.mainScreenDiamond = &PlacedLabel::Add(topBar, std::string(Paths::walletDiamonds.name()), Layout::mainScreenDiamond, 26.0f);
  hud.mainScreenDiamond->alignment = Text::Alignment::Left;
  hud.idleCashText = &PlacedLabel::Add(topBar, "IdleCash", Layout::idleCashText, 14.0f);
  hud.idleCashText->minFontSize = 12.0f;  // the second line under the income: "Offline 999.9aa/s" fits
  hud.incomeMeter = &topBar.AddComponent<IncomeMeter>();
  hud.incomeMeter->label = &PlacedLabel::Add(topBar, "IncomeNow", Layout::incomeNowText, 18.0f);
  BottomBar::Build(scene, canvas);
  // Made now, with the bars, so that the panels cover them; kept in a list because BuildMetaPanels
  // needs them further down to attach the panels they open.
  const std::vector<GameObject*> openers = BuildPanelOpeners(scene);
  BuildStaminaLabels(topBar, stamina);

  // The panels open over the stations and the bars.
  hud.kitchenPopup = &BuildKitchenPopup(scene, canvas);
  hud.elevatorPopup = &BuildElevatorPopup(scene, canvas);
  hud.restaurantPopup = &BuildRestaurantPopup(scene, canvas);
  hud.managerPopup = &BuildManagerPanels(scene, canvas);

  // The coins fly over everything else, so their parent is the canvas's last child (see the end of
  // BuildGameScene, which keeps it so after the later panels).
  GameObject& poolObject = scene.CreateObject(std::string(Paths::coinPool.name()), &canvas);
  // Places the point the coins start from; the coins themselves become children of the separate
  // object below, which can be moved in the drawing order without touching the pool.
  poolObject.localPosition = Layout::coinPoolPosition;
  GameObject& coins = scene.CreateObject(std::string(Paths::coins.name()), &canvas);
  CoinItemPool& pool = poolObject.AddComponent<CoinItemPool>();
  pool.itemCount = Layout::coinsPerPayout;
  pool.randomRadius = Layout::coinScatterRadius;
  pool.spawnDeltaTime = Layout::coinSpawnDeltaTime;
  pool.coinParent = &coins;
  // Just a name: the template itself is registered later, in BuildGameScene, which is early enough
  // as long as no coin is spawned during the build.
  pool.coinTemplate = coinTemplateName;

  BuildMetaPanels(context, openers);
  // The overview panel is among the meta panels and BuildMetaPanels does not return it, so it is
  // looked up here, and this must come after that call. BuildGameScene dereferences the result.
  hud.overviewPopup = scene.FindObjectOfType<OverviewPopup>();
  // The offline earnings open by themselves at the start, over the other panels.
  OfflinePopup& offline = BuildOfflinePanel(scene, canvas, context.boosts, context.configuration);
  offline.coinItemPool = &pool;
  // The coins of an offline payout fly to the cash amount in the top bar.
  offline.targetCoinLabel = &hud.mainScreenCash->gameObject();
  return hud;
}

}  // namespace

// Builds in stages: the managers, the canvas with its panels, the templates, the stations, and
// last the references that need both ends to exist. A step moved up may find an object it needs
// not yet made.
void BuildGameScene(Scene& scene, const Configuration& configuration, KeyValueStore& store) {
  scene.CreateObject("DataManager").AddComponent<DataManager>(configuration, store);
  // Kept as a pointer, here and in the boost manager, the hub and the offline panel, so the
  // configuration must outlive the scene.
  scene.CreateObject("GameProcess").AddComponent<GameProcess>().configuration = &configuration;
  scene.CreateObject("Tracking").AddComponent<Tracking>(store);
  scene.CreateObject("SoundManager").AddComponent<SoundManager>();
  scene.CreateObject("PlayerSettings").AddComponent<PlayerSettings>(store);
  HeroCardManager& heroes = scene.CreateObject("HeroCardManager").AddComponent<HeroCardManager>(store);
  StaminaSystem& stamina = scene.CreateObject("StaminaSystem").AddComponent<StaminaSystem>(store, GameStaminaSettings());
  scene.CreateObject("ObjectPool").AddComponent<ObjectPool>();
  BoostManager& boosts = scene.CreateObject("BoostManager").AddComponent<BoostManager>();
  boosts.configuration = &configuration;
  Inventory& inventory = BuildInventory(scene);
  // Created empty, because the canvas and station builders take it by reference; its fields are
  // filled near the end, once the objects they point to exist.
  GameManager& hub = scene.CreateObject("GameManager").AddComponent<GameManager>();

  TutorialGuide& tutorial = scene.CreateObject("TutorialGuide").AddComponent<TutorialGuide>();
  tutorial.gameManager = &hub;

  // The world is drawn first and the canvas over it; the stations need the canvas's panels.
  GameObject& world = scene.CreateObject(std::string(Paths::world.name()));
  Space& worldSpace = world.AddComponent<Space>();
  // The same scale as the canvas, so a distance in world units has the same size on screen in
  // both.
  worldSpace.pixelsPerUnit = Layout::pixelsPerUnit;
  GameObject& canvas = scene.CreateObject(std::string(Paths::canvas.name()));
  // The context is a temporary that lives just for this call, so builders must keep the objects it
  // names and not the context. The stamina system goes separately, as it is not part of the
  // context.
  const Hud hud = BuildCanvas({scene, canvas, store, configuration, hub, boosts, inventory, heroes}, stamina);

  scene.RegisterTemplate(jumpCashTemplateName, BuildJumpCash);
  scene.RegisterTemplate(coinTemplateName, BuildCoin);
  // Needs the kitchen and manager popups from the canvas, since each floor built from the template
  // opens them.
  RegisterStationTemplates(scene, hub, *hud.kitchenPopup, *hud.managerPopup);

  // Comes before the elevator, whose builder takes the restaurant as an argument; the link back
  // from restaurant to elevator can be set just after both exist.
  RestaurantController& restaurant = BuildRestaurant(scene, &world, hub, {hud.managerPopup, hud.restaurantPopup});
  restaurant.gameObject().localPosition = Layout::restaurantPosition;
  ElevatorController& elevator = BuildElevator(scene, &world, hub, {hud.managerPopup, hud.elevatorPopup}, restaurant);
  restaurant.elevatorController = &elevator;
  restaurant.boostManager = &boosts;
  restaurant.incomeMeter = hud.incomeMeter;
  restaurant.jumpCashTemplate = jumpCashTemplateName;
  // A child of the restaurant, so its position counts from there and it moves along with the
  // station.
  GameObject& chef = scene.CreateObject("Chef", &restaurant.gameObject());
  chef.localPosition = Layout::restaurantChef;
  chef.AddComponent<SkeletonAnimation>().skin = "Chef";
  chef.AddComponent<RandomChef>().changeTime = Layout::chefChangeTime;

  // Added after the elevator, which would draw the floors over the cabin; hence the reordering
  // that follows.
  GameObject& kitchenContent = scene.CreateObject(std::string(Paths::kitchenContent.name()), &world);
  // The cabin rides over the floors it passes: the elevator is drawn after them.
  elevator.gameObject().SetAsLastSibling();
  kitchenContent.localPosition = Layout::kitchenContentPosition;
  // The barrier stays the container's first child; every floor is inserted right after it.
  BarrierController& barrier = BuildBarrier(scene, kitchenContent, tutorial, configuration);

  hub.idleCashText = hud.idleCashText;
  hub.mainScreenCash = hud.mainScreenCash;
  hub.mainScreenDiamond = hud.mainScreenDiamond;
  // Given as a name and not an object: the hub has floors made from the registered template when
  // it needs them.
  hub.floorTemplate = floorTemplateName;
  hub.kitchenContent = &kitchenContent;
  hub.barrier = &barrier;
  hub.boostManager = &boosts;
  hub.configuration = &configuration;
  hub.floorDistance = Layout::floorDistance;
  hub.elevator = &elevator;
  hub.restaurant = &restaurant;
  hub.tutorial = &tutorial;
  hub.worldSpace = &worldSpace;
  // The bar's own height, so a change of the bar in Layout also changes the margin kept free for
  // it.
  hub.viewBottomMargin = Layout::bottomBarHeight;

  // The panels were built before the stations, so their station pointers are filled in here.
  // RestaurantPopup's Show without arguments dereferences its pointer, so it must not run before
  // this.
  hud.elevatorPopup->elevatorController = &elevator;
  hud.restaurantPopup->restaurantController = &restaurant;
  hud.overviewPopup->elevator = &elevator;
  hud.overviewPopup->restaurant = &restaurant;
  scene.CreateObject("SlowestStation").AddComponent<SlowestStation>().hub = &hub;
  // Adds one more panel to the canvas, after the coins' parent was placed there.
  InfoPopup& info = BuildInfoPanel(scene, canvas);
  AddTopBarExplanations(scene, *scene.Find(Paths::topBar), info, stamina, *hud.incomeMeter, hub);
  // The meta, offline and info panels joined the canvas after the coins' parent and would cover
  // the flying coins. A panel added to the canvas later must be built before this line.
  scene.Find(Paths::coins)->SetAsLastSibling();
  // Gets the world and not the canvas, so it can follow the reordering of the canvas's children.
  BuildHotkeys(scene, world);
}
