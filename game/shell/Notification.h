// The game scene's one notice dialog and one confirm dialog. A notice shows a text and waits for
// nothing; a confirmation holds one action until the player applies or cancels it. The first
// instance created registers itself; another one destroys its own object.
#pragma once

#include <functional>
#include <string_view>

#include "engine/Component.h"

class GameObject;
class Text;

class Notification : public Component {
 public:
  static inline Notification* instance = nullptr;

  Text* confirm = nullptr;             // the confirm dialog's text
  Text* warning = nullptr;             // the notice's text
  GameObject* warningPopup = nullptr;  // the notice
  GameObject* confirmPopup = nullptr;  // the confirm dialog

  ~Notification() override;

  // Shows the notice with `text`, restarting it when it is already up. Plays nothing: callers play
  // "Notification" themselves. The scene closes the notice.
  void Warning(std::string_view text);
  // Opens the confirm dialog with `text` and "Popup"; replaces an unanswered action and text.
  void Confirm(std::function<void()> done, std::string_view text);
  // The confirming button: runs the held action, if any, then closes as Cancel does.
  void Apply();
  // The refusing button: forgets the action without running it and closes the dialog.
  void Cancel();

 protected:
  void Awake() override;

 private:
  std::function<void()> done;
};
