// The barrier's blocks, the stamina meter's labels and the heroes panel as scene content.
#include "scenes/GrowthObjects.h"

#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/Configuration.h"
#include "game/growth/BarrierController.h"
#include "game/meta/HeroCard.h"
#include "game/meta/HeroCardManager.h"
#include "game/shell/Rating.h"
#include "scenes/Layout.h"
#include "scenes/PanelContext.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"
#include "scenes/PlacedLabel.h"

namespace {

// Pacing. A new player holds 10 stamina and 100 cash; the floors cost 50, 250, 1.25K, 6.25K and
// 31.25K. A floor costs 5 points and a point comes every 2 minutes (the meter still fills to 30), so
// the first two floors are paid from the starting meter, the first within seconds, and the next two
// wait 10 minutes of refill each, while cash, not stamina, paces the fifth. The bot, tapping only,
// buys floors at 0:02, 0:33, 10:02, 20:02 and 50:54 and so meets the first barrier within the hour;
// with the default 10 points per floor at 4 minutes a point, floor 5 alone would wait until 2:40.
constexpr StaminaSettings staminaSettings{30, 5, 2, 2};

// --- The heroes panel, canvas units from the panel's centre, y upwards ----------------------------
constexpr int cardsPerRow = 3;
constexpr float cardSpacingX = 150.0f;
constexpr float cardSpacingY = 190.0f;
constexpr Vector2 cardSize{140.0f, 180.0f};

using PanelParts::At;
using PanelParts::Box;
using PanelParts::Child;
using PanelParts::Label;
using PanelParts::Tappable;

// A card, placed in the grid by the number of cards already in the list.
GameObject& BuildHeroCard(Scene& scene, GameObject* parent) {
  const size_t index = parent ? parent->childCount() : 0;
  const float x = cardSpacingX * static_cast<float>(static_cast<int>(index % cardsPerRow) - 1);
  const float y = -cardSpacingY * static_cast<float>(index / cardsPerRow);
  GameObject& root = scene.CreateObject(heroCardTemplateName, parent);
  root.localPosition = At(x, y);
  root.AddComponent<RectTransform>().sizeDelta = cardSize;
  HeroCard& card = root.AddComponent<HeroCard>();
  card.cardSp = {"hero_card", "hero_card_on_display"};
  card.cardImg = &root.AddComponent<Image>(card.cardSp[0]);
  card.btnCardPress = &root.AddComponent<Button>();
  card.charImg = Box(scene, root, "Picture", At(0, 18), {110.0f, 110.0f}, "").GetComponent<Image>();
  card.txtCollect = &PanelParts::Fit(PanelParts::PaperLabel(root, "Collect", At(0, -62), 20.0f), {cardSize.x - 10.0f, 28.0f});
  // The card binds these two when it starts.
  for (auto [button, name, sprite] : {std::tuple{&card.btnSelect, "Select", "hero_select"},
                                      std::tuple{&card.btnUnselect, "Unselect", "hero_unselect"}}) {
    GameObject& object = Box(scene, root, name, At(0, -62), {110.0f, 36.0f}, sprite);
    *button = &object.AddComponent<Button>();
    Label(object, "Label", {}, 18.0f, name);
  }
  return root;
}

}  // namespace

void BuildHeroesPanel(const PanelContext& context, GameObject& opener) {
  Scene& scene = context.scene;
  HeroCardManager& heroes = context.heroes;
  heroes.heroCards = &context.configuration.heroes;
  scene.RegisterTemplate(heroCardTemplateName, BuildHeroCard);
  GameObject& popup = PanelParts::PanelRoot(scene, context.canvas, Paths::heroes);
  PanelParts::PanelFrame(scene, popup, {500.0f, 820.0f}, "Heroes", [&popup] { popup.SetActive(false); });
  heroes.currentHeroImg = Box(scene, popup, "HeroImage", At(-150, 250), {140.0f, 140.0f}, "").GetComponent<Image>();
  heroes.txtCurrentHeroName = &PanelParts::Fit(PanelParts::PaperTitle(popup, "HeroName", At(50, 295), 28.0f), {220.0f, 36.0f});
  heroes.txtLevel = &PanelParts::Fit(PanelParts::PaperLabel(popup, "Level", At(50, 255), 22.0f), {220.0f, 30.0f});
  GameObject& bar = Box(scene, popup, "LevelBar", At(50, 220), {200.0f, 18.0f}, "LevelBar");
  heroes.levelSlider = Box(scene, bar, "Fill", {}, {196.0f, 14.0f}, "LevelFill").GetComponent<Image>();
  heroes.txtCurrentPlayerBio = &PanelParts::Within(PanelParts::PaperLabel(popup, "Bio", At(0, 140), 16.0f), {440.0f, 80.0f});
  heroes.txtCashAdd = &PanelParts::Fit(PanelParts::PaperLabel(popup, "CashAdd", At(-150, 80), 22.0f), {140.0f, 30.0f});
  heroes.txtDaimondAdd = &PanelParts::Fit(PanelParts::PaperLabel(popup, "DiamondAdd", At(0, 80), 22.0f), {140.0f, 30.0f});
  heroes.txtStaminaAdd = &PanelParts::Fit(PanelParts::PaperLabel(popup, "StaminaAdd", At(150, 80), 22.0f), {140.0f, 30.0f});
  heroes.listParent = &Child(scene, "Cards", popup, At(0, -60));
  heroes.listParent->AddComponent<RectTransform>().sizeDelta = {460.0f, 400.0f};
  heroes.cardListObj = heroCardTemplateName;
  PanelParts::ScrollList(scene, *heroes.listParent, 480.0f, 50.0f, -395.0f);
  PanelParts::OnTap(opener, [&popup] { popup.SetActive(true); });
}

StaminaSettings GameStaminaSettings() { return staminaSettings; }

BarrierController& BuildBarrier(Scene& scene, GameObject& kitchenContent, TutorialGuide& tutorial,
                                const Configuration& configuration) {
  // Every part is named from its path; the paths agree on the parts they share.
  static_assert(Paths::buyFloor.up() == Paths::buyFloorDiamonds.up() && Paths::buyFloor.up().up() == Paths::barrier);
  constexpr ScenePath blockPath = Paths::barrierStart.up().up();
  static_assert(blockPath.up() == Paths::barrier && Paths::barrierVideo.up().up() == blockPath && Paths::barrierOpen.up().up() == blockPath &&
                Paths::barrierSkip.up() == Paths::barrierVideo.up());
  GameObject& root = Child(scene, std::string(Paths::barrier.name()), kitchenContent);
  BarrierController& barrier = root.AddComponent<BarrierController>();
  barrier.config = &configuration;
  barrier.tutorial = &tutorial;
  barrier.general.buttonEnableSprite = "UpgradeButton";
  barrier.general.buttonDisableSprite = "UpgradeButtonDisabled";

  GameObject& next = Child(scene, std::string(Paths::buyFloor.up().name()), root);
  barrier.general.barrierEnabled = &next;
  GameObject& buyCash = Tappable(scene, next, std::string(Paths::buyFloor.name()), Layout::newFloorCash.centre, Layout::newFloorCash.size, "UpgradeButton",
                                  [&barrier] { barrier.UnlockKitchenWithCoin(); });
  Label(buyCash, "Caption", Layout::buttonUpperLine, 20.0f, "New kitchen");
  barrier.enable.unlockCashButton = buyCash.GetComponent<Image>();
  barrier.enable.kitchenPriceCashText = &Label(buyCash, "Price", Layout::buttonLowerLine, 24.0f);
  GameObject& buyDiamond = Tappable(scene, next, std::string(Paths::buyFloorDiamonds.name()), Layout::newFloorDiamond.centre, Layout::newFloorDiamond.size, "DiamondButton",
                                     [&barrier] { barrier.UnlockKitchenWithDiamond(); });
  barrier.enable.unlockButtonDiamond = &buyDiamond;
  barrier.enable.kitchenPriceDiamondText = &Label(buyDiamond, "Price", {}, 24.0f);

  GameObject& block = Child(scene, std::string(blockPath.name()), root);
  barrier.general.barrierDisable = &block;
  // The wall itself across the floor's band (it lets taps through to its buttons), and its name.
  Box(scene, block, "Picture", Layout::barrierPicture.centre, Layout::barrierPicture.size, Layout::barrierPicture.sprite);
  PlacedLabel::Outlined(block, "Title", Layout::barrierTitle, 30.0f, "Barrier");
  GameObject& lockedContent = Child(scene, std::string(Paths::barrierStart.up().name()), block);
  barrier.locked.lockedContent = &lockedContent;
  GameObject& start = Tappable(scene, lockedContent, std::string(Paths::barrierStart.name()), Layout::barrierStart.centre, Layout::barrierStart.size, "UpgradeButton",
                                [&barrier] { barrier.StartProcess(); });
  barrier.locked.unlockButtonImage = start.GetComponent<Image>();
  // The price over the time it takes; the button's children are placed from its middle.
  barrier.locked.barrierPriceText = &PlacedLabel::Add(start, "Price", {Layout::buttonUpperLine, {170.0f, 34.0f}}, 28.0f);
  barrier.locked.processTimeText = &PlacedLabel::Add(start, "Time", {Layout::buttonLowerLine, {170.0f, 26.0f}}, 20.0f);

  GameObject& processContent = Child(scene, std::string(Paths::barrierVideo.up().name()), block);
  barrier.process.processContent = &processContent;
  barrier.process.remainingText = &PlacedLabel::Outlined(processContent, "Remaining", Layout::barrierRemaining, 26.0f);
  barrier.process.processFillBar =
      Box(scene, processContent, "FillBar", Layout::barrierFillBar.centre, Layout::barrierFillBar.size, "LevelFill").GetComponent<Image>();
  GameObject& video = Tappable(scene, processContent, std::string(Paths::barrierVideo.name()), Layout::barrierVideo.centre, Layout::barrierVideo.size, "VideoButton",
                                [&barrier] { barrier.ReduceProcess(); });
  barrier.process.reduceTimeText = &Label(video, "ReduceTime", {}, 22.0f);
  GameObject& skip = Tappable(scene, processContent, std::string(Paths::barrierSkip.name()), Layout::barrierSkip.centre, Layout::barrierSkip.size, "DiamondButton",
                               [&barrier] { barrier.UnlockBarrierWithDiamond(); });
  barrier.process.diamondText = &Label(skip, "Diamond", {}, 22.0f);

  GameObject& open = Child(scene, std::string(Paths::barrierOpen.up().name()), block);
  barrier.unlocked = &open;
  GameObject& openButton = Tappable(scene, open, std::string(Paths::barrierOpen.name()), Layout::barrierOpen.centre, Layout::barrierOpen.size, "UpgradeButton",
                                     [&barrier] { barrier.UnlockBarrierFinal(); });
  Label(openButton, "Label", {}, 24.0f, "Open");
  for (GameObject* part : {&next, &block, &lockedContent, &processContent, &open}) part->SetActive(false);

  GameObject& hint = Child(scene, "tutorial_1", root, Layout::barrierHint);
  hint.AddComponent<Image>("TutorialHand");
  hint.SetActive(false);
  barrier.tutorial_1 = &hint;
  return barrier;
}

void BuildStaminaLabels(GameObject& topBar, StaminaSystem& stamina) {
  stamina.txtStamina = &PlacedLabel::Add(topBar, "Stamina", Layout::staminaText, 20.0f);
  stamina.txtStaminaTime = &PlacedLabel::Add(topBar, "StaminaTime", Layout::staminaTime, 14.0f);
  stamina.txtStaminaTime->minFontSize = 12.0f;  // "01m : 59s" inside an outline in high contrast
}

void WireGrowthToShell(Scene& scene) {
  GameObject* barrier = scene.Find(Paths::barrier);
  GameObject* rating = scene.Find(Paths::rating);
  if (barrier && rating) barrier->GetComponent<BarrierController>()->rating = rating->GetComponent<Rating>();
}
