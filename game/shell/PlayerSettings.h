// The player's settings beside the sound switches: how amounts are written, whether diamond spending
// asks first, the battery saver, reduced motion, high contrast and large text. Each lives in the
// key-value store under its own key as a text ("Settings.Numbers" = "Scientific"), is written as soon
// as it changes and applied at once: the money text's notation, the display preferences the front
// end reads, and two queries the game asks. A stored value this build does not know falls back to
// the default, with a log line. When the component goes, the defaults are put back.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/core/Singleton.h"
#include "game/core/Subscribers.h"

class KeyValueStore;
class Text;

class PlayerSettings : public Singleton<PlayerSettings> {
 public:
  enum class Choice { Numbers, ConfirmDiamonds, BatterySaver, ReducedMotion, HighContrast, LargeText };
  static constexpr size_t choiceCount = 6;
  static constexpr int batterySaverFrameRate = 30;
  static constexpr float largeScale = 1.25f;

  // The store must outlive the component.
  explicit PlayerSettings(KeyValueStore& store);

  // Asked before diamonds are spent: true (the default) when the spend waits for the confirm dialog,
  // false when it goes through at once. True in a scene without settings.
  static bool ConfirmDiamondSpending();
  // True when cash effects (the floating delivery label, the flying coins) are left out; the amounts
  // are paid all the same. False in a scene without settings.
  static bool ReducedMotion();

  // The label of each choice's row on the settings panel, by Choice (scene; any may be missing).
  std::array<Text*, choiceCount> labels{};
  // Raised after a change has been stored and applied.
  Subscribers<> changed;

  // The row's button: the choice moves to its next value (the notation cycles, a switch flips).
  void Next(Choice choice);
  // The index of the choice's value in its list; 0 is the default of every choice.
  size_t ValueOf(Choice choice) const { return values[Index(choice)]; }
  // The row's text: "Numbers: 12.3K" (the sample amount in the chosen notation: "1.23e4",
  // "12.3e3"), "Confirm diamonds: On", "Battery saver: Off" or "Battery saver: 30 fps".
  std::string Describe(Choice choice) const;
  // The key a choice is stored under.
  static std::string_view KeyOf(Choice choice);

 protected:
  // Reads and applies every choice as the scene is built, so the first labels already follow them.
  void Awake() override;
  void Start() override;  // the rows' labels are set by now
  void OnDestroy() override;

 private:
  static size_t Index(Choice choice) { return static_cast<size_t>(choice); }
  void Read(Choice choice);
  void Apply() const;
  void Redraw(Choice choice);

  KeyValueStore& store;
  std::array<size_t, choiceCount> values{};
};
