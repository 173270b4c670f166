// The chests' timers, their place in the store, the chest on display, claiming and the video.
#include "game/rewards/ChestManager.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "engine/DateTimeText.h"
#include "engine/GameClock.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Logs.h"
#include "game/data/DataManager.h"
#include "game/data/GameUtilities.h"
#include "game/meta/CountdownDigits.h"
#include "game/rewards/ChestCollector.h"
#include "game/rewards/InboxManager.h"
#include "game/rewards/RewardItem.h"
#include "game/shell/PanelDisplay.h"
#include "game/shell/RewardedVideo.h"
#include "game/shell/SoundManager.h"

namespace {
// Keeps one opening moment per chest and derives readiness, countdown texts and buttons from it
// and the clock. Load fills the moments, Update lets Refresh run only when something shown is due
// to change, and a claim or a video moves a moment inside a save and then asks for a new pass.
// ShowingThisChest picks the chest that claiming and the video act on; before that, both do
// nothing. The per-chest arrays are indexed by kind, so loops go through this list.
constexpr std::array<ChestType, chestKinds> allChests{ChestType::Bronze, ChestType::Silver, ChestType::Gold,
                                                     ChestType::Diamond, ChestType::Legendary};
}  // namespace

ChestManager::ChestManager(KeyValueStore& store, const ChestDetails& chestData) : chestData(chestData), store(store) {}

ChestManager::~ChestManager() {
  // A manager that has since taken over Instance in its own Awake stays registered.
  if (Instance == this) Instance = nullptr;
}

const char* ChestManager::KeyOf(ChestType chest) {
  // The order must match Index. Renaming a key makes Load find nothing under the new name, so that
  // chest would start its full wait again.
  static constexpr std::array<const char*, chestKinds> keys{"UnlockBronzeAfter", "UnlockSilverAfter", "UnlockGoldAfter",
                                                            "UnlockDiamondAfter", "UnlockLegendaryAfter"};
  return keys[Index(chest)];
}

std::string ChestManager::NameOf(ChestType chest) { return StoredEnum<ChestType>::names[Index(chest)]; }

std::string ChestManager::InboxTitleOf(ChestType chest) {
  RewardData claimed;
  claimed.rewardType = RewardType::Chest;
  // A chest reward carries its kind in the amount field, which is how the title shared with other
  // rewards can tell the chests apart.
  claimed.rewardAmount = static_cast<int32_t>(chest);
  return RewardItem::InboxTitle("", claimed);
}

// Fractions of a second are dropped. Once a larger unit is written, the smaller ones follow even
// at zero: 90061 seconds split into 1 day, 1 hour, 1 minute and 1 second, and 3600 seconds still
// write their 0 minutes and 0 seconds. Below one minute the seconds stand alone, without a unit
// letter.
std::string ChestManager::TimeLeftText(std::chrono::microseconds left) {
  const long long total = std::chrono::duration_cast<std::chrono::seconds>(left).count();
  if (total <= 0) return "0";
  const long long days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60, seconds = total % 60;
  std::string text;
  if (days > 0) {
    CountdownDigits::Append(text, days, false);
    text += "d : ";
  }
  if (days > 0 || hours > 0) {
    CountdownDigits::Append(text, hours, true);
    text += "h : ";
  }
  if (days > 0 || hours > 0 || minutes > 0) {
    CountdownDigits::Append(text, minutes, true);
    text += "m : ";
    CountdownDigits::Append(text, seconds, true);
    text += 's';
  } else {
    CountdownDigits::Append(text, seconds, false);
  }
  return text;
}

std::chrono::minutes ChestManager::FullTime(ChestType chest) const {
  // A negative time in the table counts as zero, so a restarted timer never begins in the past.
  return std::chrono::minutes(std::max(chestData.Of(chest).timeInMin, 0));
}

void ChestManager::Awake() {
  Instance = this;
  // The moments are loaded before Write joins the save, so a save cannot replace the stored ones
  // with values not yet read.
  Load();
  entriesInSave.Join([this](KeyValueStore& target) { Write(target); });
}

void ChestManager::Start() {
  if (btnClaimReward) btnClaimReward->AddListener([this] { ClaimRewardBtnPress(); });
  if (btnWatchAd) btnWatchAd->AddListener([this] { WatchAddBtnPress(); });
}

void ChestManager::Load() {
  const LocalTime now = GameTime::Now();
  for (ChestType chest : allChests) {
    LocalTime& unlock = unlockTime[Index(chest)];
    // The full wait is set first and stands unless a valid moment is read. A missing key is
    // accepted silently, while an unreadable value is logged.
    unlock = now + FullTime(chest);
    const KeyValueStore::Lookup stored = store.Find(KeyOf(chest));
    if (stored.status == KeyValueStore::Lookup::Status::Absent) continue;
    const std::optional<LocalTime> read = stored.status == KeyValueStore::Lookup::Status::Text
                                              ? DateTimeText::ParseGeneral(stored.textValue)
                                              : std::nullopt;
    if (read) {
      unlock = *read;
      KeepWithinFullTime(chest, now);
      continue;
    }
    const std::string what = stored.status == KeyValueStore::Lookup::Status::Text ? "\"" + stored.textValue + "\""
                             : stored.status == KeyValueStore::Lookup::Status::Int ? "a number, not a text"
                                                                                    : "a value that could not be read";
    Logs::ShowGameError("Chests: the stored " + std::string(KeyOf(chest)) + " is " + what + " and no date-time; the " +
                        NameOf(chest) + " chest's timer starts afresh");
  }
}

void ChestManager::KeepWithinFullTime(ChestType chest, LocalTime now) {
  LocalTime& unlock = unlockTime[Index(chest)];
  // With a full time of 60 minutes at 12:00, a stored 12:40 is kept and a stored 15:00 becomes
  // 13:00.
  if (unlock - now <= FullTime(chest)) return;
  Logs::ShowGameError("Chests: the " + NameOf(chest) + " chest opened at " + DateTimeText::FormatGeneral(unlock) +
                      ", further ahead than its full time (stamped on a clock set back); it opens at " +
                      DateTimeText::FormatGeneral(now + FullTime(chest)));
  unlock = now + FullTime(chest);
}

void ChestManager::Write(KeyValueStore& target) const {
  // A failed write fails the save's transaction; the store has logged why.
  for (ChestType chest : allChests) (void)target.SetString(KeyOf(chest), DateTimeText::FormatGeneral(unlockTime[Index(chest)]));
}

void ChestManager::Update() {
  const LocalTime now = GameTime::Now();
  if (now < nextChange) return;
  Refresh(now);
}

void ChestManager::Refresh(LocalTime now) {
  using std::chrono::seconds;
  // The maximum means that no chest is waiting, so Update stays quiet until RefreshNextFrame is
  // called. A chest with 90.4 seconds left lowers this to 0.4 seconds and a microsecond from now,
  // when its whole seconds drop from 90 to 89.
  nextChange = LocalTime::max();
  bool anyReady = false;
  for (ChestType chest : allChests) {
    const size_t i = Index(chest);
    // Strictly later than the moment: at the exact instant the chest still waits, which is why the
    // next pass is set a microsecond beyond it. The claim press uses the same test.
    isReady[i] = unlockTime[i] < now;
    anyReady = anyReady || isReady[i];
    // The text shows whole seconds: it is written again only when they change.
    const int64_t shown = isReady[i] ? -1 : std::chrono::duration_cast<seconds>(unlockTime[i] - now).count();
    // A waiting chest's text next changes one microsecond past `shown` whole seconds before its
    // moment; at "0" that is the moment it becomes ready. A ready chest stays ready until claimed.
    if (!isReady[i]) nextChange = std::min(nextChange, unlockTime[i] - seconds(shown) + std::chrono::microseconds(1));
    // A ready chest counts as -1, which no waiting chest can have, so turning ready always
    // rewrites the text. The empty check makes the first pass write it whatever the stored count
    // is.
    if (shown == shownSeconds[i] && !timeText[i].empty()) continue;
    shownSeconds[i] = shown;
    timeText[i] = isReady[i] ? readyText : TimeLeftText(unlockTime[i] - now);
    if (ChestCollector* card = Card(chest); card && card->timeRemain) card->timeRemain->SetText(timeText[i]);
  }
  // Done on every pass, even if no text changed, because a different chest may have been put on
  // display since the last one.
  if (chestChosen) {
    if (remainTime) remainTime->SetText(timeText[Index(currentChest)]);
    ShowClaim(isReady[Index(currentChest)]);
  }
  if (notify) notify->SetActive(anyReady);
}

ChestCollector* ChestManager::Card(ChestType chest) const {
  // Must stay in the order that Index gives the kinds, or a countdown would land on another
  // chest's card.
  const std::array<ChestCollector*, chestKinds> cards{bronze, silver, gold, diamond, legendary};
  return cards[Index(chest)];
}

void ChestManager::ShowClaim(bool ready) {
  if (btnClaimReward) btnClaimReward->gameObject().SetActive(ready);
  if (btnWatchAd) btnWatchAd->gameObject().SetActive(!ready);
}

void ChestManager::ShowingThisChest(ChestType chest, const std::string& picture) {
  for (ChestType each : allChests)
    if (ChestCollector* card = Card(each); card && card->chestCardImg) card->chestCardImg->sprite = chestSP[0];
  currentChest = chest;
  chestChosen = true;
  pictureOnDisplay = picture;
  if (selectedChestImg) selectedChestImg->sprite = picture;
  if (chestName) chestName->SetText(NameOf(chest) + " Chest");
  if (listParent) {
    // Destroyed at the end of the frame: hidden now so the list lays out only the new rows.
    for (size_t i = 0; i < listParent->childCount(); ++i) {
      GameObject& row = listParent->GetChild(i);
      row.SetActive(false);
      scene().Destroy(row);
    }
  }
  ShowClaim(false);  // the next frame shows the claim button when the chest is ready
  RefreshNextFrame();
  if (showingChestPanel) showingChestPanel->SetActive(true);
  if (ChestCollector* card = Card(chest); card && card->chestCardImg) card->chestCardImg->sprite = chestSP[1];
  // The old rows are already on their way out, so without a row template the list is left empty.
  if (chestListObj.empty() || !listParent) return;
  for (const RewardData& item : chestData.Of(chest).rewards) {
    GameObject& row = scene().Instantiate(chestListObj, listParent);
    assert(row.childCount() >= 3 && "the reward row template has a picture second and a label third");
    if (Image* shown = row.GetChild(1).GetComponent<Image>()) shown->sprite = item.rewardSp;
  }
  // Labels are filled apart from the pictures, so that Show can write them again without
  // rebuilding the rows.
  ShowAmounts();
}

void ChestManager::ShowAmounts() {
  if (!chestChosen || !listParent) return;
  const std::vector<RewardData>& rewards = chestData.Of(currentChest).rewards;
  size_t next = 0;
  // Rows and rewards are counted separately: with two hidden old rows ahead of three new ones,
  // `next` is still 0 when `i` reaches 2, so the first new row gets the first reward.
  for (size_t i = 0; i < listParent->childCount() && next < rewards.size(); ++i) {
    GameObject& row = listParent->GetChild(i);
    if (!row.activeSelf()) continue;  // a row of the chest shown before, going at the end of the frame
    if (Text* label = row.GetChild(2).GetComponent<Text>())
      label->SetText(RewardItem::GainText(rewards[next]));
    ++next;
  }
}

void ChestManager::ClaimRewardBtnPress() {
  // Only a chest the player put on display, and only while it is ready at the press: a second tap
  // in the same frame finds it waiting again.
  if (!chestChosen || !InboxManager::Instance) return;
  const ChestType chest = currentChest;
  const size_t i = Index(chest);
  const LocalTime now = GameTime::Now();
  if (!(unlockTime[i] < now)) return;
  ShowClaim(false);
  // The restarted timer and the inbox entry are made in the same save, so that the reward is not
  // stored apart from the new wait.
  DataManager::Instance().SaveWith([&] {
    unlockTime[i] = now + FullTime(chest);
    InboxManager::Instance->AddRewardInList(InboxTitleOf(chest), pictureOnDisplay, chestData.Of(chest).rewards);
  });
  // Cleared here because Refresh will not recompute it before the next frame.
  isReady[i] = false;
  RefreshNextFrame();
  SoundManager::Instance().Play("Purchased");
}

void ChestManager::WatchAddBtnPress() {
  if (!chestChosen) return;
  RewardedVideo::Offer(life, [this] { DeductTime(); });
}

void ChestManager::DeductTime() {
  if (!chestChosen) return;
  const size_t i = Index(currentChest);
  const LocalTime now = GameTime::Now();
  // A video worth more than the time left makes the chest ready on the next frame; a chest ready
  // already keeps its moment.
  const LocalTime earliest = std::min(unlockTime[i], now);
  // For a deduction of 30 minutes at 12:00, an opening at 12:50 moves to 12:20 and one at 12:10
  // stops at 12:00. A chest open since 11:55 keeps 11:55, as its own moment is then the lower
  // bound.
  DataManager::Instance().SaveWith(
      [&] { unlockTime[i] = std::max(unlockTime[i] - std::chrono::minutes(deductTimeInMin), earliest); });
  RefreshNextFrame();
}

void ChestManager::Show(bool value) {
  // Closing, or a ShowPanel that returns false, needs no further work.
  if (!ShowPanel(popup, value) || !value) return;
  ShowAmounts();
  RefreshNextFrame();
}
