// The manager slot: assignment with its catch-up, activation, the two countdowns, unassignment.
#include "game/production/ManagerController.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/DateTimeText.h"
#include "engine/GameClock.h"
#include "engine/GameObject.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Logs.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"
#include "game/economy/GameProcess.h"
#include "game/production/BoostController.h"
#include "game/production/GameManager.h"
#include "game/shell/SoundManager.h"

namespace {
// Runs the skill cycle on the manager's saved profile, so state, stamp and seconds left outlive
// the scene. ManagerAssign first brings the profile up to date with the time since lastActive,
// then resumes the countdown that fits; ManagerActivate begins a fresh active period. Boosting and
// Cooldown take one off remainingTime per second, and Boosting starts Cooldown when it ends. Both
// read managerProfile at each step, so it must stay set for as long as either runs.
std::string NowText() { return DateTimeText::FormatGeneral(GameTime::Now()); }

// The stamp `seconds` after `stamp`; the stamp itself when it does not read.
std::string StampAfter(const std::string& stamp, int32_t seconds) {
  const auto time = DateTimeText::ParseGeneral(stamp);
  return time ? DateTimeText::FormatGeneral(*time + std::chrono::seconds(seconds)) : stamp;
}

const char* SkinOf(Experience experience) {
  switch (experience) {
    case Experience::Junior: return "Manager01";
    case Experience::Senior: return "Manager02";
    case Experience::Expert: return "Manager03";
    case Experience::Master: return nullptr;  // keeps the figure's skin
  }
  return nullptr;
}

// A grade and skill the tuning does not list work with a duration, rest and effect of 0; said once.
void ReportUnknownSkill(const ManagerProfile& profile) {
  static std::set<std::pair<Experience, ManagerSkill>> reported;
  const GameProcess& rules = GameProcess::Instance();
  // One value other than 0 is enough for the pair to count as listed.
  if (rules.GetManagerSkillDuration(profile.experience, profile.skill) != 0 ||
      rules.GetManagerSkillCooldown(profile.experience, profile.skill) != 0 ||
      rules.GetManagerSkillEffective(profile.experience, profile.skill) != 0)
    return;
  // The insert fails for a pair already in the set, which all slots share, so each pair is logged
  // once per run.
  if (!reported.insert({profile.experience, profile.skill}).second) return;
  Logs::ShowGameError(std::string("a manager's grade ") + StoredEnum<Experience>::names[static_cast<int>(profile.experience)] +
                      " with skill " + StoredEnum<ManagerSkill>::names[static_cast<int>(profile.skill)] +
                      " is not in the tuning; it works with no duration, rest or effect");
}
}  // namespace

// Needs an assigned profile: managerProfile is read without a check, here and in CooldownLength.
int32_t ManagerController::Duration() const {
  return GameProcess::Instance().GetManagerSkillDuration(managerProfile->experience, managerProfile->skill);
}

int32_t ManagerController::CooldownLength() const {
  return GameProcess::Instance().GetManagerSkillCooldown(managerProfile->experience, managerProfile->skill);
}

// A slot without a profile still shows its figure and starts the station, but skips the catch-up
// and the countdowns.
void ManagerController::ManagerAssign() {
  hasManager = true;
  if (emptyManager) emptyManager->SetActive(false);
  if (targetManager) targetManager->SetActive(true);
  if (managerProfile) {
    ManagerProfile& profile = *managerProfile;
    ReportUnknownSkill(profile);
    if (skeletonGraphic) {
      if (const char* skin = SkinOf(profile.experience)) skeletonGraphic->skin = skin;
      skeletonGraphic->SetAnimation(0, "Idle_01", true);
    }
    if (skillSprite) skillSprite->sprite = GameProcess::Instance().GetManagerSkillSprite(profile.skill, true);

    // A stamp ahead of game time (stamped by an earlier build on a clock set back) counts as no time
    // passed, so no countdown ever grows past its full length.
    const int32_t elapsed = std::max(0, GameUtilities::DateTime::Offline(profile.lastActive));
    // The rest is checked before the active period. In the other order, a boost that ran out while
    // away would first become a rest, then pass this check as well and start a second countdown.
    if (profile.state == ManagerState::Cooldown && profile.remainingTime > 0) {
      // Counted from the full length and the stamp, not from the saved seconds. A rest of 300 with
      // 120 elapsed leaves 180; with 400 elapsed it gives -100, so the manager is ready.
      profile.remainingTime = CooldownLength() - elapsed;
      if (profile.remainingTime < 1) {
        profile.remainingTime = 0;
        profile.state = ManagerState::Ready;
      } else {
        cooldown = StartCoroutine(Cooldown());
      }
    }
    if (profile.state == ManagerState::Boosting && profile.remainingTime > 0) {
      const int32_t left = Duration() - elapsed;
      if (left >= 1) {
        profile.remainingTime = left;
        // Puts the effect back into the boost holder for the remaining seconds. The stamp stays as
        // it was, so a later catch-up still measures from the true start of the period.
        ActiveSkill();
        boosting = StartCoroutine(Boosting());
      } else {
        // The active period ended while away; the rest began when it did.
        profile.state = ManagerState::Cooldown;
        profile.lastActive = StampAfter(profile.lastActive, Duration());
        // Here left is 0 or negative, and its size is the part of the rest already served. With a
        // duration of 60, a rest of 300 and 100 elapsed, left is -40: the stamp moves on by 60 and
        // 260 seconds remain.
        profile.remainingTime = CooldownLength() + left;
        if (profile.remainingTime < 1) {
          profile.remainingTime = 0;
          profile.state = ManagerState::Ready;
        } else {
          cooldown = StartCoroutine(Cooldown());
        }
      }
    }
    // Decided after the catch-up, which may just have made the manager ready.
    if (activeButton) activeButton->SetActive(profile.state == ManagerState::Ready);
  }
  // Comes last, so the crew sets off with a resumed boost already in the holder.
  if (managerAssign) managerAssign();
}

void ManagerController::ManagerUnassign() {
  hasManager = false;
  boostController->Refresh();
  if (emptyManager) emptyManager->SetActive(true);
  if (boostEffect) boostEffect->SetActive(false);
  if (targetManager) targetManager->SetActive(false);
  if (activeButton) activeButton->SetActive(false);
  // Both countdowns must stop before managerProfile is cleared below, because they would go on
  // reading it.
  StopCoroutine(cooldown);
  StopCoroutine(boosting);
  cooldown = {};
  boosting = {};
  if (managerProfile) {
    // A manager already resting keeps its stamp and so goes on resting outside the slot: the next
    // ManagerAssign subtracts that time too.
    if (managerProfile->state == ManagerState::Boosting) {
      managerProfile->state = ManagerState::Cooldown;
      managerProfile->lastActive = NowText();
      managerProfile->remainingTime = CooldownLength();
    }
    // Has to run while managerProfile is still set, since it looks at the manager's skill.
    RepriceIfUpgradeCost();
  }
  if (timeText) GameUtilities::String::ToText(*timeText, "");
  managerProfile = nullptr;
}

void ManagerController::ManagerActivate() {
  // Offered only for a ready manager; a second tap in the same frame finds it boosting already.
  if (!hasManager || !managerProfile || managerProfile->state != ManagerState::Ready) return;
  if (activeButton) activeButton->SetActive(false);
  managerProfile->state = ManagerState::Boosting;
  managerProfile->lastActive = NowText();
  // Set before the countdown starts, because Boosting takes its length from this field.
  managerProfile->remainingTime = Duration();
  ActiveSkill();
  SoundManager::Instance().Play("Boost");
  boosting = StartCoroutine(Boosting());
}

// Assigns the effect instead of adding to it, so applying the same skill again after a catch-up
// does not stack.
void ManagerController::ActiveSkill() {
  const int32_t effect = GameProcess::Instance().GetManagerSkillEffective(managerProfile->experience, managerProfile->skill);
  const auto factor = static_cast<float>(effect);
  switch (managerProfile->skill) {
    case ManagerSkill::UpgradeCost:
      boostController->upgradeCostReduced = effect;
      // The reduction is stored first, so that listeners pricing in response to the event find it.
      RepriceIfUpgradeCost();
      break;
    case ManagerSkill::WalkingSpeed: boostController->walkingSpeedBoost = factor; break;
    case ManagerSkill::CookingSpeed: boostController->cookingSpeedBoost = factor; break;
    case ManagerSkill::LoadingSpeed: boostController->loadingSpeedBoost = factor; break;
    case ManagerSkill::MovementSpeed: boostController->movementSpeedBoost = factor; break;
    case ManagerSkill::LoadExpansion: boostController->loadExpansionBoost = factor; break;
  }
}

// The cash it raises is unchanged; the event serves only to make listeners work out their prices
// again.
void ManagerController::RepriceIfUpgradeCost() {
  if (managerProfile->skill == ManagerSkill::UpgradeCost && gameManager)
    gameManager->onCashChange.Raise(gameManager->database->cash);
}

void ManagerController::ShowCountdown() {
  if (timeText) GameUtilities::String::ToText(*timeText, GameUtilities::DateTime::Convert(managerProfile->remainingTime));
}

// A remaining time of 3 shows 3, 2 and 1, one second each. With a duration of 0 the loop is
// skipped and the rest begins at once.
Routine ManagerController::Boosting() {
  if (boostEffect) boostEffect->SetActive(true);
  while (managerProfile->remainingTime >= 1) {
    ShowCountdown();
    co_await waitForSeconds;
    // The field may have changed during the wait, so it is checked again to keep it from dropping
    // below 0.
    if (managerProfile->remainingTime > 0) --managerProfile->remainingTime;
  }
  boostController->Refresh();
  managerProfile->state = ManagerState::Cooldown;
  managerProfile->lastActive = NowText();
  // Stamp and length are renewed together, since the catch-up subtracts the time since the stamp
  // from the full rest.
  managerProfile->remainingTime = CooldownLength();
  RepriceIfUpgradeCost();
  cooldown = StartCoroutine(Cooldown());
}

Routine ManagerController::Cooldown() {
  // Hidden here as well as in ManagerUnassign, so that a rest resumed by ManagerAssign also begins
  // without the effect showing.
  if (boostEffect) boostEffect->SetActive(false);
  while (managerProfile->remainingTime >= 1) {
    ShowCountdown();
    co_await waitForSeconds;
    if (managerProfile->remainingTime > 0) --managerProfile->remainingTime;
  }
  if (activeButton) activeButton->SetActive(true);
  managerProfile->state = ManagerState::Ready;
  if (timeText) GameUtilities::String::ToText(*timeText, "");
}
