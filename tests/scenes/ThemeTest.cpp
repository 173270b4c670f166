// The theme's text against the pictures it is written on: every rectangle a caption sits on in a press
// or strip reads white at 4.5:1 or more, and the dark inks read on every light paper, card and row.
// The fills are read from the shipped sprites, so a repainted picture that loses the contrast fails.
// (The layout check holds every label of the played game to the pixels actually drawn under it.)
#include "scenes/Theme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>


namespace {

// The fills of the rectangles of sprite `name` (its body and its highlight strips; the marks drawn
// as paths and circles are not written on).
std::vector<Color> RectangleFills(const std::string& name) {
  std::ifstream file(std::string(TALLORDER_CONTENT_DIR) + "/sprites/" + name + ".svg");
  std::stringstream text;
  text << file.rdbuf();
  const std::string svg = text.str();
  std::vector<Color> fills;
  static const std::regex rect(R"re(<rect[^>]*\sfill="#([0-9a-fA-F]{6})")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), rect); it != std::sregex_iterator(); ++it)
    fills.push_back(Theme::Hex(static_cast<unsigned>(std::stoul((*it)[1].str(), nullptr, 16))));
  return fills;
}

std::string Hex(Color c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<int>(std::lround(c.r * 255)),
                static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
  return text;
}

void ExpectReadable(const std::string& sprite, Color ink, const char* inkName) {
  const std::vector<Color> fills = RectangleFills(sprite);
  ASSERT_FALSE(fills.empty()) << sprite << ".svg has no filled rectangle";
  for (const Color& fill : fills)
    EXPECT_GE(ContrastRatio(ink, fill), 4.5) << inkName << " " << Hex(ink) << " on " << sprite << " " << Hex(fill);
}

// Presses, switches and dark strips that carry a white caption.
const char* const presses[] = {"button",        "HireButton",       "HireButtonDisabled",        "CollectButton",
                               "UpgradeButton", "UpgradeButtonDisabled", "ActivateAllButton", "ActivateAllButtonDisabled",
                               "UseButton",     "VideoButton",      "StepButton",                "switch_on",
                               "switch_off",    "hero_select",      "hero_unselect",             "BoostStatus",
                               "notice",        "FreeDiamondButton"};
// The paper, cards and rows that carry dark text.
const char* const lightSurfaces[] = {"panel",      "ManagerRow",          "OverviewRow",      "InboxRow",
                                     "ShopRow",    "chest_card",          "chest_card_selected", "chest_reward_row",
                                     "RewardSlot", "RewardSlotReached",   "BoostBorder"};

TEST(ThemeTest, WhiteCaptionsReadOnEveryPress) {
  for (const char* sprite : presses) ExpectReadable(sprite, Theme::onDark.body, "white");
}

TEST(ThemeTest, TitlesAndBodyTextReadOnEveryLightSurface) {
  for (const char* sprite : lightSurfaces) {
    ExpectReadable(sprite, Theme::onLight.title, "title");
    ExpectReadable(sprite, Theme::onLight.body, "body");
  }
}

TEST(ThemeTest, EveryInkReadsOnThePanelsPaper) {
  const struct {
    const char* name;
    Color ink;
  } inks[] = {{"title", Theme::onLight.title},
              {"body", Theme::onLight.body},
              {"gain", Theme::onLight.gain},
              {"cost", Theme::onLight.cost},
              {"disabled", Theme::onLight.disabled}};
  for (const auto& [name, ink] : inks) {
    ExpectReadable("panel", ink, name);
    EXPECT_GE(ContrastRatio(ink, Theme::lightSurface), 4.5) << name;
  }
}

}  // namespace
