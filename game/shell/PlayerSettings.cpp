// Reading, storing and applying the player's settings.
#include "game/shell/PlayerSettings.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/DisplayPreferences.h"
#include "engine/KeyValueStore.h"
#include "game/core/Logs.h"
#include "game/data/GameUtilities.h"

namespace {
using Notation = GameUtilities::Currencies::Notation;

// One choice: its key, the start of its row's text, and the stored names of its values, the default first.
struct Entry {
  std::string_view key;
  std::string_view title;
  // A value is held as its position in this list, while the store keeps the name itself. Renaming
  // an entry orphans stored texts, and reordering changes the default. The order for Numbers must
  // also match Notation, because Apply casts the position straight to it.
  std::vector<std::string_view> names;
};

const Entry& EntryOf(PlayerSettings::Choice choice) {
  // Rows stand in the order of the Choice enumerators, since the lookup is a plain index. A new
  // choice needs a row here, a place in allChoices and a larger choiceCount; a row left empty
  // would make Next divide by zero.
  static const std::array<Entry, PlayerSettings::choiceCount> entries = {{
      {"Settings.Numbers", "Numbers: ", {"Short", "Scientific", "Engineering"}},
      {"Settings.ConfirmDiamonds", "Confirm diamonds: ", {"On", "Off"}},
      {"Settings.BatterySaver", "Battery saver: ", {"Off", "On"}},
      {"Settings.ReducedMotion", "Reduced motion: ", {"Off", "On"}},
      {"Settings.HighContrast", "High contrast: ", {"Off", "On"}},
      {"Settings.LargeText", "Large text: ", {"Off", "On"}},
  }};
  return entries[static_cast<size_t>(choice)];
}

constexpr std::initializer_list<PlayerSettings::Choice> allChoices = {
    PlayerSettings::Choice::Numbers,       PlayerSettings::Choice::ConfirmDiamonds, PlayerSettings::Choice::BatterySaver,
    PlayerSettings::Choice::ReducedMotion, PlayerSettings::Choice::HighContrast,    PlayerSettings::Choice::LargeText};

// The amount the notation row shows as its sample.
constexpr double sampleAmount = 12345;
}  // namespace

PlayerSettings::PlayerSettings(KeyValueStore& store) : store(store) {}

bool PlayerSettings::ConfirmDiamondSpending() {
  const PlayerSettings* settings = Find();
  // This choice lists "On" first, so 0 means ask, whereas the other switches have "On" at 1.
  return !settings || settings->ValueOf(Choice::ConfirmDiamonds) == 0;
}

bool PlayerSettings::ReducedMotion() {
  const PlayerSettings* settings = Find();
  return settings && settings->ValueOf(Choice::ReducedMotion) == 1;
}

std::string_view PlayerSettings::KeyOf(Choice choice) { return EntryOf(choice).key; }

void PlayerSettings::Awake() {
  // Every choice is read before the single Apply, which uses several values together.
  for (const Choice choice : allChoices) Read(choice);
  Apply();
}

void PlayerSettings::Start() {
  for (const Choice choice : allChoices) Redraw(choice);
}

void PlayerSettings::OnDestroy() {
  // The notation and the display preferences are globals that outlive this component, so they
  // would otherwise carry the player's choices into a scene without settings.
  GameUtilities::Currencies::notation = Notation::Short;
  DisplayPreferences::current = {};
}

void PlayerSettings::Read(Choice choice) {
  const Entry& entry = EntryOf(choice);
  size_t& value = values[Index(choice)];
  // The default is set first, so an absent key, an unknown text and a value of another type all
  // end with 0.
  value = 0;
  const KeyValueStore::Lookup found = store.Find(entry.key);
  if (found.status == KeyValueStore::Lookup::Status::Absent) return;
  if (found.status == KeyValueStore::Lookup::Status::Text) {
    // The match is exact, including case: "Engineering" gives position 2, while "engineering" is
    // reported and leaves 0. The store is not corrected here, so the bad value stays until Next
    // overwrites it.
    const auto known = std::find(entry.names.begin(), entry.names.end(), found.textValue);
    if (known != entry.names.end()) {
      value = static_cast<size_t>(known - entry.names.begin());
      return;
    }
  }
  const std::string seen = found.status == KeyValueStore::Lookup::Status::Text  ? "\"" + found.textValue + "\""
                           : found.status == KeyValueStore::Lookup::Status::Int ? std::to_string(found.intValue)
                                                                                : "a value that could not be read";
  Logs::ShowGameError("the setting " + std::string(entry.key) + " holds " + seen + ", which is none of its values; " +
                      std::string(entry.names.front()) + " is used");
}

void PlayerSettings::Next(Choice choice) {
  const Entry& entry = EntryOf(choice);
  size_t& value = values[Index(choice)];
  // Wraps at the end of the list: Numbers goes 0, 1, 2, then (2 + 1) % 3 = 0.
  value = (value + 1) % entry.names.size();
  // A failed write is only logged. The new value still holds while this component lives, but a
  // later Read finds whatever the store kept.
  if (!store.SetString(entry.key, entry.names[value]))
    Logs::ShowGameError("could not store the setting " + std::string(entry.key) + ": " + store.LastError());
  // Applied before the label is redrawn and the subscribers are told, so whatever they format or
  // read already follows the new value.
  Apply();
  Redraw(choice);
  changed.Raise();
}

void PlayerSettings::Apply() const {
  GameUtilities::Currencies::notation = static_cast<Notation>(ValueOf(Choice::Numbers));
  DisplayPreferences& display = DisplayPreferences::current;
  display.windowFrameRate = ValueOf(Choice::BatterySaver) == 1 ? batterySaverFrameRate : 0;
  display.highContrast = ValueOf(Choice::HighContrast) == 1;
  display.uiScale = ValueOf(Choice::LargeText) == 1 ? largeScale : 1.0f;
}

std::string PlayerSettings::Describe(Choice choice) const {
  const Entry& entry = EntryOf(choice);
  std::string text(entry.title);
  // The notation shows itself on a sample amount; the battery saver names its rate.
  if (choice == Choice::Numbers)
    return text + GameUtilities::Currencies::Convert(sampleAmount, static_cast<Notation>(ValueOf(choice)));
  if (choice == Choice::BatterySaver && ValueOf(choice) == 1) return text + std::to_string(batterySaverFrameRate) + " fps";
  return text.append(entry.names[ValueOf(choice)]);
}

void PlayerSettings::Redraw(Choice choice) {
  // A scene may leave out a row's label; the choice still works without it.
  if (Text* label = labels[Index(choice)]) GameUtilities::String::ToText(*label, Describe(choice));
}
