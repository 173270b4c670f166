// The explaining dialog and what the top bar's taps have it say.
#include "scenes/InfoPanel.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"
#include "game/meta/StaminaSystem.h"
#include "game/production/GameManager.h"
#include "game/production/IncomeMeter.h"
#include "game/shell/InfoPopup.h"
#include "scenes/Layout.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"

using PanelParts::At;

namespace {
constexpr Vector2 panelSize{440.0f, 380.0f};

// An unseen press over `place`: the things under it stay as they are drawn.
void TapArea(Scene& scene, GameObject& parent, std::string name, Layout::Place place, std::function<void()> onTap) {
  GameObject& area = PanelParts::Child(scene, std::move(name), parent, place.centre);
  // The area gets a size and a button but no image, so nothing is drawn. The centre is in world
  // units and the size in canvas units, as Layout::Place keeps them.
  area.AddComponent<RectTransform>().sizeDelta = place.size;
  area.AddComponent<Button>().AddListener(std::move(onTap));
}

std::string Rate(double perSecond) { return GameUtilities::Currencies::Convert(perSecond) + "/s"; }
}  // namespace

// The component sits on the popup's parent and is created before the frame, because the close
// callback captures it by reference. The title is built empty, as each Show call brings its own.
InfoPopup& BuildInfoPanel(Scene& scene, GameObject& canvas) {
  GameObject& popup = PanelParts::PanelRoot(scene, canvas, Paths::info);
  InfoPopup& info = popup.parent()->AddComponent<InfoPopup>();
  info.popup = &popup;
  info.title = &PanelParts::Fit(PanelParts::PanelFrame(scene, popup, panelSize, "", [&info] { info.Close(); }, 30.0f).title,
                                {320.0f, 44.0f});
  info.body = &PanelParts::Within(PanelParts::PaperLabel(popup, "Body", At(0, -20), 18.0f), {380.0f, 250.0f});
  return info;
}

// Each tap hands Show a function instead of finished text, so the figures are read no earlier than
// the tap. The callbacks hold references to the dialog, the stamina, the meter and the hub, so all
// four must outlive these buttons.
void AddTopBarExplanations(Scene& scene, GameObject& topBar, InfoPopup& info, const StaminaSystem& stamina,
                           const IncomeMeter& income, const GameManager& hub) {
  PanelParts::Box(scene, topBar, "StaminaIcon", Layout::staminaIcon.centre, Layout::staminaIcon.size, "reward_stamina");
  // The two tap areas stay apart: the income's ends at x 1.27 + 0.49 = 1.76 and the stamina's
  // starts at 2.3 - 0.48 = 1.82.
  TapArea(scene, topBar, "StaminaTap", Layout::staminaTap,
          [&info, &stamina] { info.Show("Stamina", [&stamina] { return stamina.Explanation(); }); });
  TapArea(scene, topBar, "IncomeTap", Layout::incomeTap, [&info, &income, &hub] {
    // The inner function refers to the meter and the hub themselves, so it stays valid after the
    // tap's callback returns. It looks up the current restaurant on each call.
    info.Show("Income", [&income, &hub] {
      return "Now " + Rate(income.Rate()) + ": what the counter took in per second over the last " +
             GameUtilities::Currencies::Convert(IncomeMeter::window) + " seconds, boosts included.\n\nOffline " +
             Rate(hub.CurrentRestaurant().idleCash) +
             ": paid per second while the game is closed. It stays 0 until the elevator and the restaurant "
             "have managers, and only floors with a manager count.";
    });
  });
}
