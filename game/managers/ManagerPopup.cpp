// The manager panel: the two lists, hiring, assigning and swapping, selling.
#include "game/managers/ManagerPopup.h"

#include <algorithm>
#include <cassert>

#include "engine/GameObject.h"
#include "engine/Number.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/data/GameUtilities.h"
#include "game/economy/GameProcess.h"
#include "game/managers/ManagerItem.h"
#include "game/managers/SellManagerPopup.h"
#include "game/production/GameManager.h"
#include "game/production/KitchenController.h"
#include "game/production/ManagerController.h"
#include "game/production/StationController.h"
#include "game/production/TutorialGuide.h"
#include "game/shell/Notification.h"
#include "game/shell/RewardedVideo.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Tracking.h"

namespace {
// Does nothing when no tracker exists, so callers can report a tap without checking for one.
void Track(const char* action) {
  if (Tracking::instance) Tracking::instance->UI_Interaction("ManagerPopup", action);
}
}  // namespace

// Has to run before Show, which walks the list that profile is pointed at here. That pointer leads
// to the current restaurant's own saved list, so a later push_back or erase through it changes
// what the next save writes.
void ManagerPopup::Start() {
  GameManager& hub = GameManager::Instance();
  profileItem.clear();
  hub.onCashChange.Subscribe([this](double cash) { OnCashChange(cash); });
  Database& database = *DataManager::Instance().database;
  targetRestaurant = database.targetRestaurant;
  profile = &database.Current().profile;
  hub.tutorial->ManagerPanelStarted(*tutorial_6, *hireSpecialButton);
}

// Hands out a reference into the current restaurant, not a copy, because HireManagerApply raises
// the counter through it and NextPrice reads the same one.
int32_t& ManagerPopup::Recruitment(Location location) const {
  return GameManager::Instance().CurrentRestaurant().RecruitmentOf(location);
}

// The price depends on how many managers of this kind were hired so far. It is 0 with the panel
// closed, a case that does occur: ShowPrice also runs on wallet changes while no station is set.
double ManagerPopup::NextPrice() const {
  if (!station) return 0;
  return GameProcess::Instance().GetManagerPrice(Recruitment(station->location()), station->location());
}

void ManagerPopup::ShowPrice() {
  const double price = NextPrice();
  GameUtilities::String::ToText(*managerPriceText, GameUtilities::Currencies::Convert(price));
  hireManagerButton->sprite = GameManager::Instance().CanSpend(price) ? enableSprite : disableSprite;
}

// A row counts as free by its own active flag, not by whether it is visible on screen, since Show
// fills the lists before it activates the panel root. A free row may still hang under the other
// list, hence the new parent. It is activated before LayOut, which would otherwise skip it.
void ManagerPopup::CreateProfileItem(GameObject& parent, ManagerProfile& shown) {
  const auto hidden = std::find_if(profileItem.begin(), profileItem.end(), [](const ManagerItem* item) { return !item->gameObject().activeSelf(); });
  ManagerItem* item = nullptr;
  if (hidden != profileItem.end()) {
    item = *hidden;
    item->gameObject().SetActive(true);
    item->gameObject().SetParent(&parent, false);
  } else {
    item = scene().Instantiate(managerItem, &parent).GetComponent<ManagerItem>();
    assert(item && "the row template carries a ManagerItem");
    profileItem.push_back(item);
  }
  // Each new row goes on top, so Show, walking the saved list from oldest to newest, ends with the
  // newest manager first.
  item->gameObject().SetAsFirstSibling();
  item->Initialize(shown, *this);
  unassignContent->localPosition = {};
  LayOut(parent);
}

// Hidden rows take no space: with a spacing of 100 and the second of three rows hidden, the other
// two stand at 0 and -100.
void ManagerPopup::LayOut(GameObject& content) const {
  float y = 0.0f;
  for (size_t i = 0; i < content.childCount(); ++i) {
    GameObject& row = content.GetChild(i);
    if (!row.activeSelf()) continue;
    row.localPosition = {0.0f, y, 0.0f};
    y -= itemSpacing;
  }
}

// Closing first also applies when the same station is shown again; it hides the old rows, which
// would otherwise be listed twice. It must come before station is set, because Close clears it,
// and ShowPrice needs the station to find a price.
void ManagerPopup::Show(StationController& shown) {
  if (station) Close();
  station = &shown;
  ManagerController& slot = *shown.managerController;
  if (slot.hasManager && slot.managerProfile) CreateProfileItem(*assignContent, *slot.managerProfile);
  for (const auto& manager : *profile)
    if (manager->location == shown.location() && !manager->assign) CreateProfileItem(*unassignContent, *manager);
  ShowPrice();
  SoundManager::Instance().Play("Popup");
  targetPopup->SetActive(true);
  GameManager::Instance().tutorial->ManagerPanelShown(shown, *tutorial_6);
}

// Hiding each row by itself, and not just the panel root, is what frees it for reuse in
// CreateProfileItem.
void ManagerPopup::Close() {
  station = nullptr;
  for (ManagerItem* item : profileItem) item->gameObject().SetActive(false);
  targetPopup->SetActive(false);
  Track("ClosePopup");
}

void ManagerPopup::OnCashChange(double) { ShowPrice(); }

// The cash hire happens within this call. The video hire only starts here: GetRWHireManager
// completes it when the reward comes, and an offer that returns false is not tracked.
void ManagerPopup::HireManager(bool value) {
  if (!value) {
    HireManagerApply(false);
    GameManager::Instance().tutorial->CashHirePressed(*tutorial_6, *hireSpecialButton);
  } else if (!RewardedVideo::Offer(life, [this] { GetRWHireManager(); })) {
    return;
  }
  Track("HireManager");
}

void ManagerPopup::GetRWHireManager() {
  HireManagerApply(true);
  if (Tracking::instance) Tracking::instance->Ads_Impress("reward", "HireManager");
}

// The price is read before the recruitment counter goes up, so this hire pays the amount for the
// old count. A video hire leaves it at 0 but raises the counter all the same.
void ManagerPopup::HireManagerApply(bool noJunior) {
  GameManager& hub = GameManager::Instance();
  if (station) {
    double price = 0;
    if (!noJunior) {
      price = NextPrice();
      if (!hub.CanSpend(price)) return;
    }
    // Two hire taps in one frame pay for one manager.
    if (Time::frameCount() == lastHireFrame) return;
    lastHireFrame = Time::frameCount();
    const Location location = station->location();
    auto hired = std::make_unique<ManagerProfile>(GameProcess::Instance().GetManagerProfile(location, price, noJunior));
    // SellConfirm derives both sale amounts from this stored price, so a manager hired by video,
    // stored with 0, sells for 0.
    hired->price = price;
    Recruitment(location) = Number::AddSaturated(Recruitment(location), 1);
    ManagerController& slot = *station->managerController;
    if (!slot.hasManager) {
      hired->assign = true;
      hired->kitchenFloor = station->floor();
      // The slot gets its profile before ManagerAssign, which runs the station's callback. The raw
      // pointer outlives the move into the list below, since only ownership moves and not the
      // manager; the row has to be made before that move empties hired.
      slot.managerProfile = hired.get();
      slot.ManagerAssign();
      CreateProfileItem(*assignContent, *hired);
    } else {
      CreateProfileItem(*unassignContent, *hired);
    }
    profile->push_back(std::move(hired));
    if (price != 0) hub.SetCash(-price);
    hub.IdleCashCompute();  // before the save: the idle rate the hire starts is part of the purchase
    DataManager::Instance().SaveDatabase();  // a purchase is kept at once, whatever comes next
  }
  SoundManager::Instance().Play("Paper");
}

// The floor is stored because SellFor later finds the manager's station by kind and floor.
void ManagerPopup::Assign(ManagerProfile& targetProfile) {
  if (!station) return;
  targetProfile.kitchenFloor = station->floor();
  ManagerController& slot = *station->managerController;
  if (slot.hasManager) {
    // The working manager's row moves it to the idle list first: a swap.
    for (size_t i = 0; i < assignContent->childCount(); ++i)
      if (auto* row = assignContent->GetChild(i).GetComponent<ManagerItem>(); row && row->gameObject().activeSelf()) {
        row->Unassign();
        break;
      }
  }
  CreateProfileItem(*assignContent, targetProfile);
  slot.managerProfile = &targetProfile;
  slot.ManagerAssign();
  GameManager::Instance().IdleCashCompute();
  // CreateProfileItem placed only the assigned list, so the idle list needs its own pass.
  LayOut(*unassignContent);
}

// The slot is emptied before the idle rate is computed, so that the new rate no longer counts this
// manager.
void ManagerPopup::Unassign(ManagerProfile& targetProfile) {
  if (!station) return;
  station->managerController->ManagerUnassign();
  CreateProfileItem(*unassignContent, targetProfile);
  GameManager::Instance().IdleCashCompute();
}

// Offers two sales, at half and at full price: a manager hired for 100 brings 50 or 100. Both
// amounts are fixed when the dialog opens.
void ManagerPopup::SellConfirm(ManagerProfile& targetProfile, GameObject& tag) {
  const double half = Number::RoundHalfEven(targetProfile.price * 0.5);
  const double full = Number::RoundHalfEven(targetProfile.price);
  sellManager->Show(
      targetProfile, [this, &targetProfile, &tag, half] { SellFor(targetProfile, tag, half); },
      [this, &targetProfile, &tag, full] { SellFor(targetProfile, tag, full); });
}

// The list is searched by address before a field of the manager is read, because a second
// confirmation may come after the first one erased it.
void ManagerPopup::SellFor(ManagerProfile& targetProfile, GameObject& tag, double amount) {
  const auto listed = std::find_if(profile->begin(), profile->end(), [&](const auto& entry) { return entry.get() == &targetProfile; });
  if (listed == profile->end()) return;  // sold already
  GameManager& hub = GameManager::Instance();
  if (targetProfile.assign) {
    // A working manager leaves its slot first, so that no slot holds a manager no longer listed.
    if (StationController* at = hub.StationAt(targetProfile.location, targetProfile.kitchenFloor);
        at && at->managerController->managerProfile == &targetProfile)
      at->managerController->ManagerUnassign();
    targetProfile.assign = false;
    hub.IdleCashCompute();
  }
  hub.SetCash(amount);
  // From here on targetProfile may refer to a destroyed manager, so the lines below use only
  // amount and tag. The save follows both the payment and the removal, so it holds the two
  // together.
  profile->erase(listed);
  DataManager::Instance().SaveDatabase();
  tag.SetActive(false);
  LayOut(*unassignContent);
  if (Notification::instance)
    Notification::instance->Warning("Manager sold for <color=#FBFF00FF>" + GameUtilities::Currencies::Convert(amount) +
                                    "</color> coin");
}
