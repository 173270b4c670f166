// The hero table of content/heroes.json: one entry per hero, a hero's id being its place in the list.
#pragma once

#include <string>
#include <vector>

// Each percentage list is indexed by the hero's level (0 first); 5 means +5 %.
struct CashPercetageLevel {
  std::vector<float> cashPercentages;
};
struct DaimondPercetageLevel {
  std::vector<float> diamondPercentages;
};
struct StaminaPercetageLevel {
  std::vector<float> staminaPercentages;
};

struct CardDetail {
  std::string heroImg;   // sprite name
  std::string heroName;  // also the stem of the hero's store keys, so unique in the table
  std::string playerBio;
  CashPercetageLevel addCashPercent;
  DaimondPercetageLevel addDiamondPercent;
  StaminaPercetageLevel addStaminaPercent;
};

struct HeroCardDetails {
  std::vector<CardDetail> cardDetails;
};
