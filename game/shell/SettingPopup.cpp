// Drawing of the settings panel's two switches.
#include "game/shell/SettingPopup.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/PanelDisplay.h"

// Draws the panel's two switches from the state it is given and keeps none itself. MusicChange and
// SoundChange pick their own widgets and icon sprites, and Redraw does the shared work.
void SettingPopup::Show(bool value) { ShowPanel(popup, value); }

void SettingPopup::MusicChange(bool muted) {
  Redraw(muted, "Music: ", *musicIconImage, *musicButtonImage, *musicStatusLabel, musicEnableSprite, musicDisableSprite);
}

void SettingPopup::SoundChange(bool muted) {
  Redraw(muted, "Sound: ", *soundIconImage, *soundButtonImage, *soundStatusLabel, soundEnableSprite, soundDisableSprite);
}

void SettingPopup::Redraw(bool muted, std::string_view title, Image& icon, Image& button, Text& label,
                          const std::string& enableSprite, const std::string& disableSprite) {
  // The icon's sprites differ per switch and come as arguments, while the button's sprites and
  // outline colours are shared members.
  icon.sprite = muted ? disableSprite : enableSprite;
  button.sprite = muted ? buttonDisableSprite : buttonEnableSprite;
  label.outlineColor = muted ? disableOutlinecolor : enableOutlineColor;
  label.SetText(std::string(title) + (muted ? "Off" : "On"));
}
