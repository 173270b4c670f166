// The keyboard's hotkeys. A table of rows, each a key or a few, what the keys overlay calls it and
// what it does: almost always a tap on a button found afresh at each press and aimed at like a click
// at the button's centre, through the hit-test, so a key never presses a button that is covered,
// hidden or missing (a row whose button is not in the scene does nothing). A row may hold only while
// a panel is open, or only while none is, so one key can move among the stations outside the panels
// and among a panel's buttons inside one. Besides the table: the selected station (the last one
// tapped, or moved to with the keys) that the station rows act on and a frame over it while the
// station keys are in use, the focused button of the panel on top and a frame over that (shown once
// the keyboard is in use), and the overlay that lists the table.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Key.h"
#include "engine/ui/Focus.h"
#include "engine/ui/KeyListener.h"
#include "game/core/Singleton.h"

class GameObject;
class Hotkeys;

// What a row does when one of its keys is pressed.
using HotkeyPress = std::function<void(Hotkeys&)>;

// When a row holds: a panel is open when TopmostPanel finds one.
enum class HotkeyScope { Anywhere, OutsidePanels, InPanels };

struct Hotkey {
  std::vector<Key> keys;  // any of them
  std::string label;      // the overlay's name for it
  HotkeyPress press;
  HotkeyScope scope = HotkeyScope::Anywhere;
};

class Hotkeys : public Singleton<Hotkeys, KeyListener> {
 public:
  // --- What a row can do.
  // Taps the button at `path` (from a root of the scene), scrolling it into view first when it lies
  // off the canvas or under a bar of the scrolling world.
  static HotkeyPress TapAt(std::string path);
  // Taps the first of the buttons at `paths` that a tap reaches: whichever of them is showing.
  static HotkeyPress TapFirstOf(std::vector<std::string> paths);
  // Taps the selected station's button `child`, scrolling the station into view first when the
  // button is off the canvas.
  static HotkeyPress TapOnSelected(std::string child);
  // Taps the topmost cancel button: the close or cancel of the panel on top.
  static HotkeyPress TapCancel();
  // Selects the station `step` places further down the stations' order (negative: up), stopping at
  // either end, and scrolls it into view.
  static HotkeyPress MoveSelection(int step);
  // Opens the overlay over everything else, or closes it.
  static HotkeyPress ToggleOverlay();
  // Moves the focus among the buttons of the panel on top, scrolling the one it lands on into view.
  static HotkeyPress MoveFocus(FocusMove move);
  // Taps the focused button of the panel on top, as a click at its centre would.
  static HotkeyPress PressFocused();

  std::vector<Hotkey> table;
  // The stations the selection moves among, in order; the scene knows where they are.
  std::function<std::vector<GameObject*>()> stations;
  std::string stationArea = "Tap";  // the child of a station whose rectangle is the station's on screen
  // The frame over the selected station. It shows from the first station key (a move, or a press at
  // the station) and goes once a panel covers the station, until a station key is used again: a frame
  // left over the stations after the player went on to a panel would mark nothing.
  GameObject* marker = nullptr;
  GameObject* overlay = nullptr;    // the list of the table's rows; hidden until asked for
  // The frame over the focused button, in this component's root, which is kept drawn just over the
  // panel's root; hidden when no panel is open or no key has been used.
  GameObject* focusFrame = nullptr;

  // The selected station: the last one tapped or moved to, at first the first of `stations`.
  // nullptr when there are none.
  GameObject* selected() const;
  // Makes `station` the selected one (a tap on it does this); a station not in the list is ignored.
  void Select(const GameObject& station);
  // Taps the Button on `object` when a tap at its drawn centre reaches it; false when it does not
  // (no object, no button, inactive, covered, off the canvas) or the button refused.
  bool Tap(const GameObject* object) const;
  // The focused button of the panel on top: where the focus was moved to while this panel stayed on
  // top, else the panel's FirstFocus. nullptr when no panel is open or it has no reachable button.
  GameObject* focused();

  // (Keys before the scene's first frame never arrive: the front end drops them.)
  void OnKey(Key key) override;

 private:
  // Keeps the frames over the selected station and the focused button, as they move and scroll.
  void Update() override;
  void FrameSelection();
  void FrameFocus();
  void Move(int step);
  // The panel on top's FocusOrder, with `focusedButton` kept on one of its buttons: the one it was
  // moved to, or FirstFocus when the panel on top changed or that button can no longer be reached.
  std::vector<GameObject*> FocusOrderNow();

  size_t selection = 0;  // index into stations(); new floors come last, so it stays on its station
  bool keyboardUsed = false;
  // The panel the focus is in and the button it was moved to there; compared with the live panel and
  // its focus order only, never followed, as either may have gone since.
  const GameObject* focusPanel = nullptr;
  GameObject* focusedButton = nullptr;
  bool framing = false;  // the frame is wanted: a station key was the last thing to act on the stations
};
