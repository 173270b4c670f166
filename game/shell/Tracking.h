// The single point through which the game reports analytics events. Every hook is empty, so a
// reporting service can be attached later without touching the callers. The one thing it does is
// remember whether this run is the first on this device ("first_session" in the store).
#pragma once

#include <string_view>

#include "engine/Component.h"

class KeyValueStore;

class Tracking : public Component {
 public:
  static constexpr const char* firstSessionKey = "first_session";

  explicit Tracking(KeyValueStore& store) : store(store) {}
  ~Tracking() override;

  static inline Tracking* instance = nullptr;
  bool first = false;  // this run is the first one on the device

  void Tutorial_Start(std::string_view step) { (void)step; }
  void Tutorial_Done(std::string_view step) { (void)step; }
  void UI_Interaction(std::string_view position, std::string_view action) { (void)position, (void)action; }
  void Ads_Impress(std::string_view adsTYPE, std::string_view position) { (void)adsTYPE, (void)position; }
  void Rate_Show() {}
  void Rate_Action(std::string_view action) { (void)action; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  KeyValueStore& store;
};
