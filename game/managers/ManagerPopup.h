// The manager panel, opened for one station at a time from its manager button: the manager working
// there, the idle managers of that kind (newest first), hiring with cash or, after the tutorial, a
// better manager for a rewarded video, and assigning, swapping, activating and selling through the
// rows. All managers live in the one saved list; hiring appends to it and raises the kind's
// recruitment counter, selling removes from it. Rows are reused, never destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/data/Database.h"
#include "game/production/StationPanel.h"

class GameObject;
class Image;
class ManagerItem;
class SellManagerPopup;
class Text;

class ManagerPopup : public Singleton<ManagerPopup, StationPanel> {
 public:
  // Scene.
  std::string enableSprite;  // the cash hire button's two looks
  std::string disableSprite;
  Text* managerPriceText = nullptr;
  Image* hireManagerButton = nullptr;
  GameObject* targetPopup = nullptr;  // the panel root
  std::string managerItem;            // the row template
  GameObject* hireSpecialButton = nullptr;  // the video hire; shown once the hiring step is done
  GameObject* assignContent = nullptr;      // the row of the station's manager
  GameObject* unassignContent = nullptr;    // the rows of the idle managers
  float itemSpacing = 0.0f;                 // between two rows, in the content's units
  SellManagerPopup* sellManager = nullptr;
  GameObject* tutorial_6 = nullptr;

  int32_t targetRestaurant = 0;
  StationController* station = nullptr;  // the station shown while the panel is open
  RecordList<ManagerProfile>* profile = nullptr;  // the saved list itself
  std::vector<ManagerItem*> profileItem;          // every row ever made

  // Opens the panel for a station (its manager button); open for another station, it closes first.
  void Show(StationController& shown) override;
  void Close();
  // false: hire with cash; true: hire a better manager by rewarded video.
  void HireManager(bool value);
  // Hires for the station shown: a cash hire needs the wallet to cover the price; a video hire is
  // free and never a junior. Without a station (a reward after the panel closed) nobody is hired.
  void HireManagerApply(bool noJunior);
  void GetRWHireManager();
  // From the rows.
  void Assign(ManagerProfile& targetProfile);
  void Unassign(ManagerProfile& targetProfile);
  void SellConfirm(ManagerProfile& targetProfile, GameObject& tag);
  // A row for `shown` on top of `parent`, reusing a hidden one when there is one.
  void CreateProfileItem(GameObject& parent, ManagerProfile& shown);
  void OnCashChange(double cash);

 protected:
  void Start() override;

 private:
  int32_t& Recruitment(Location location) const;
  double NextPrice() const;
  void ShowPrice();
  // Places the shown rows of `content` one under the other, the first at the top.
  void LayOut(GameObject& content) const;
  // Pays `amount` for the manager, if it is still on the list, and takes it off.
  void SellFor(ManagerProfile& targetProfile, GameObject& tag, double amount);

  int64_t lastHireFrame = -1;  // one hire per frame, however many taps it brings
  // Expires with the panel, so a video's reward that comes after the scene is gone does nothing.
  std::shared_ptr<const bool> life = std::make_shared<const bool>(true);
};
