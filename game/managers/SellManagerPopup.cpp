// The sale dialog: its texts, the two ways to sell and the video's reward.
#include "game/managers/SellManagerPopup.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"
#include "game/economy/GameProcess.h"
#include "game/managers/ManagerTexts.h"
#include "game/shell/RewardedVideo.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Tracking.h"

// Runs the sale dialog around two actions handed in by the caller, so it sells nothing by itself.
// Show stores the actions and fills in the texts; Sell runs the half-price action at once or
// offers a video, whose reward arrives in GetRWSellManager. Either sale ends in Cancel, which
// empties both actions and hides the dialog.
void SellManagerPopup::Show(const ManagerProfile& profile, std::function<void()> sellHalf, std::function<void()> sellFull) {
  onSellHalf = std::move(sellHalf);
  onSellFull = std::move(sellFull);
  const GameProcess& rules = GameProcess::Instance();
  skillIamge->sprite = rules.GetManagerSkillSprite(profile.skill, true);
  avatarImage->sprite = rules.GetManagerAvatarSprite(profile.experience);
  GameUtilities::String::ToText(*price, GameUtilities::Currencies::Convert(profile.price));
  ManagerTexts::ShowExperience(*experience, profile);
  GameUtilities::String::ToText(*duration, ManagerTexts::Duration(profile));
  if (const std::string effect = ManagerTexts::Effect(profile, ManagerTexts::Place::SellDialog); !effect.empty())
    GameUtilities::String::ToText(*effective, effect);
  SoundManager::Instance().Play("Popup");
  popup->SetActive(true);
}

void SellManagerPopup::Sell(bool value) {
  if (!value) {
    // Taken before Cancel clears it; a second press finds nothing to run.
    if (const auto sell = std::exchange(onSellHalf, nullptr)) sell();
    Cancel();
    return;
  }
  // The action stays in its field while the video runs, since the callback holds only the dialog
  // and takes the action from it at the end.
  if (onSellFull) RewardedVideo::Offer([this] { GetRWSellManager(); });
}

void SellManagerPopup::GetRWSellManager() {
  // Emptied before it runs, so one Show gives at most one full-price sale; after a Cancel during
  // the video there is nothing left to run.
  if (const auto sell = std::exchange(onSellFull, nullptr)) sell();
  Cancel();
  if (Tracking::instance) Tracking::instance->Ads_Impress("reward", "SellManager");
}

void SellManagerPopup::Cancel() {
  onSellHalf = nullptr;
  onSellFull = nullptr;
  popup->SetActive(false);
}
