// The settings panel with the music and sound switches. It only draws: the switches themselves are
// SoundManager's, which calls MusicChange / SoundChange with the new state.
#pragma once

#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Component.h"

class GameObject;
class Image;
class Text;

class SettingPopup : public Component {
 public:
  GameObject* popup = nullptr;
  Text* musicStatusLabel = nullptr;
  Text* soundStatusLabel = nullptr;
  Image* musicIconImage = nullptr;
  Image* soundIconImage = nullptr;
  Image* musicButtonImage = nullptr;
  Image* soundButtonImage = nullptr;
  std::string musicEnableSprite;
  std::string soundEnableSprite;
  std::string musicDisableSprite;
  std::string soundDisableSprite;
  std::string buttonEnableSprite;
  std::string buttonDisableSprite;
  Color enableOutlineColor;
  Color disableOutlinecolor;

  // Opens (with "Popup") or closes the panel.
  void Show(bool value);
  // Redraw one switch: icon, button picture, label outline and "Music: On" / "Music: Off".
  void MusicChange(bool muted);
  void SoundChange(bool muted);

 private:
  void Redraw(bool muted, std::string_view title, Image& icon, Image& button, Text& label,
              const std::string& enableSprite, const std::string& disableSprite);
};
