// Manager rules of GameProcess: prices, the weighted roll of grade and skill (every draw value
// enumerated through a scripted random source), and the skill, sprite and colour look-ups.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "game/economy/GameProcess.h"
#include "game/data/AllowedSkills.h"

namespace {

// Answers each draw from a script and checks the range it was asked for.
class ScriptedRandom final : public RandomSource {
 public:
  // The next draw must ask for [0, range) and gets `value`.
  void Expect(int32_t range, int32_t value) {
    EXPECT_TRUE(range <= 0 ? value == 0 : (0 <= value && value < range)) << value << " outside [0, " << range << ")";
    script.emplace_back(range, value);
  }
  int32_t Range(int32_t minInclusive, int32_t maxExclusive) override {
    ++draws;
    EXPECT_EQ(minInclusive, 0);
    if (script.empty()) {
      ADD_FAILURE() << "draw " << draws << " was not scripted";
      return 0;
    }
    const auto [range, value] = script.front();
    script.pop_front();
    EXPECT_EQ(maxExclusive, range) << "draw " << draws;
    return value;
  }
  bool Finished() const { return script.empty(); }
  int32_t draws = 0;

 private:
  std::deque<std::pair<int32_t, int32_t>> script;
};

Configuration::ExperienceRate Grade(Experience experience, int32_t rate) {
  const float shade = static_cast<float>(experience) / 4;
  return {rate, "avatar" + std::to_string(static_cast<int>(experience)), Color{shade, 0, 0, 1}, Color{0, shade, 0, 1},
          experience};
}

Configuration::SkillRate Skill(ManagerSkill skill, int32_t rate) {
  const std::string name = "skill" + std::to_string(static_cast<int>(skill));
  return {rate, skill, name + "On", name + "Off"};
}

Configuration ManagerConfiguration() {
  Configuration c;
  c.kitchen.baseManagerPrice = 1000;
  c.kitchen.hireManagerFactor = 1.5f;
  c.elevator.baseManagerPrice = 3;
  c.elevator.hireManagerFactor = 1.5f;
  c.restaurant.baseManagerPrice = 2000;
  c.restaurant.hireManagerFactor = 1.25f;
  c.experienceRate = {Grade(Experience::Junior, 50), Grade(Experience::Senior, 30), Grade(Experience::Expert, 15),
                      Grade(Experience::Master, 5)};
  // Weights total 100; a single draw picks these for 0..10, 11..30, 31..45, 46..70, 71..80, 81..99.
  c.skillRate = {Skill(ManagerSkill::UpgradeCost, 10),  Skill(ManagerSkill::WalkingSpeed, 20),
                 Skill(ManagerSkill::CookingSpeed, 15), Skill(ManagerSkill::LoadingSpeed, 25),
                 Skill(ManagerSkill::MovementSpeed, 10), Skill(ManagerSkill::LoadExpansion, 20)};
  c.skillEffective = {{20, 300, 60, ManagerSkill::UpgradeCost, Experience::Junior},
                      {50, 600, 120, ManagerSkill::WalkingSpeed, Experience::Master},
                      {99, 1, 1, ManagerSkill::WalkingSpeed, Experience::Master}};
  return c;
}

class GameProcessManager : public ::testing::Test {
 protected:
  GameProcessManager() {
    rules.configuration = &config;
    rules.random = &random;
  }

  // Rolls with the draws scripted so far and checks what every roll must leave untouched.
  ManagerProfile Roll(Location location, bool noJunior) {
    const ManagerProfile profile = rules.GetManagerProfile(location, 1234.5, noJunior);
    EXPECT_TRUE(random.Finished()) << "draws left over";
    EXPECT_EQ(profile.price, 1234.5);
    EXPECT_EQ(profile.location, location);
    EXPECT_FALSE(profile.assign);
    EXPECT_EQ(profile.kitchenFloor, 0);
    EXPECT_EQ(profile.remainingTime, 0);
    EXPECT_TRUE(profile.lastActive.empty());
    EXPECT_EQ(profile.state, ManagerState::Ready);
    return profile;
  }

  // How often each grade comes up over every value of the grade draw (the skill draw picks the
  // always-allowed UpgradeCost).
  std::map<Experience, int32_t> GradeCounts(bool noJunior) {
    int32_t total = 0;
    for (size_t i = noJunior ? 1 : 0; i < config.experienceRate.size(); ++i) total += config.experienceRate[i].rate;
    std::map<Experience, int32_t> counts;
    for (int32_t r = 0; r < std::max(total, 1); ++r) {
      random.Expect(total, r);
      random.Expect(100, 0);
      ++counts[Roll(Location::Kitchen, noJunior).experience];
    }
    return counts;
  }

  Configuration config = ManagerConfiguration();
  ScriptedRandom random;
  GameProcess rules;
};

using Counts = std::map<Experience, int32_t>;

TEST_F(GameProcessManager, GradeChancesOverEveryDraw) {
  EXPECT_EQ(GradeCounts(false), (Counts{{Experience::Junior, 51}, {Experience::Senior, 30}, {Experience::Expert, 15},
                                        {Experience::Master, 4}}));
  // Without the Junior entry: Senior for 0..30, Expert for 31..45, Master for 46..49.
  EXPECT_EQ(GradeCounts(true), (Counts{{Experience::Senior, 31}, {Experience::Expert, 15}, {Experience::Master, 4}}));
}

TEST_F(GameProcessManager, GradeChancesWithZeroWeights) {
  struct Case { std::vector<Configuration::ExperienceRate> table; bool noJunior; Counts expected; };
  const std::vector<Case> cases = {
      // A zero weight in the middle is never picked.
      {{Grade(Experience::Junior, 40), Grade(Experience::Senior, 0), Grade(Experience::Expert, 60)}, false,
       {{Experience::Junior, 41}, {Experience::Expert, 59}}},
      // In the first position it is picked when the draw is 0.
      {{Grade(Experience::Junior, 0), Grade(Experience::Senior, 50), Grade(Experience::Expert, 50)}, false,
       {{Experience::Junior, 1}, {Experience::Senior, 50}, {Experience::Expert, 49}}},
      // All weights 0: the draw is 0 from an empty range and the first entry is taken.
      {{Grade(Experience::Junior, 0), Grade(Experience::Expert, 0), Grade(Experience::Master, 0)}, true,
       {{Experience::Expert, 1}}},
      // A single entry is always taken.
      {{Grade(Experience::Junior, 10), Grade(Experience::Master, 7)}, true, {{Experience::Master, 7}}},
      // No entry from the start index on: the grade stays Junior (after the one grade draw).
      {{Grade(Experience::Master, 10)}, true, {{Experience::Junior, 1}}},
  };
  for (const Case& c : cases) {
    config.experienceRate = c.table;
    EXPECT_EQ(GradeCounts(c.noJunior), c.expected) << "table of " << c.table.size() << ", noJunior " << c.noJunior;
  }
}

// Every value of the first skill draw; a skill not allowed at the location costs one more draw,
// scripted to pick UpgradeCost. So the first draw's own picks are counted, and the re-draws.
TEST_F(GameProcessManager, SkillChancesPerLocationOverEveryDraw) {
  using SkillCounts = std::map<ManagerSkill, int32_t>;
  struct Case { Location location; SkillCounts direct; int32_t redraws; };
  const std::vector<Case> cases = {
      {Location::Kitchen,
       {{ManagerSkill::UpgradeCost, 11}, {ManagerSkill::WalkingSpeed, 20}, {ManagerSkill::CookingSpeed, 15}}, 54},
      {Location::Elevator,
       {{ManagerSkill::UpgradeCost, 11}, {ManagerSkill::LoadingSpeed, 25}, {ManagerSkill::MovementSpeed, 10},
        {ManagerSkill::LoadExpansion, 19}},
       35},
      {Location::Restaurant,
       {{ManagerSkill::UpgradeCost, 11}, {ManagerSkill::WalkingSpeed, 20}, {ManagerSkill::LoadingSpeed, 25},
        {ManagerSkill::LoadExpansion, 19}},
       25},
      // An unknown location allows every skill: the bare pick chances, first +1 and last -1.
      {static_cast<Location>(9),
       {{ManagerSkill::UpgradeCost, 11}, {ManagerSkill::WalkingSpeed, 20}, {ManagerSkill::CookingSpeed, 15},
        {ManagerSkill::LoadingSpeed, 25}, {ManagerSkill::MovementSpeed, 10}, {ManagerSkill::LoadExpansion, 19}},
       0},
  };
  for (const Case& c : cases) {
    SkillCounts direct;
    int32_t redraws = 0;
    for (int32_t r = 0; r < 100; ++r) {
      random.draws = 0;
      random.Expect(100, 0);   // grade
      random.Expect(100, r);   // first skill draw
      random.Expect(100, 0);   // a re-draw, if one is needed
      const ManagerSkill skill = rules.GetManagerProfile(c.location, 0, false).skill;
      EXPECT_TRUE(IsSkillAllowedAt(skill, c.location));
      if (random.draws == 2) {
        ++direct[skill];
        random.Range(0, 100);  // take the unused re-draw off the script
      } else {
        EXPECT_EQ(random.draws, 3);
        EXPECT_EQ(skill, ManagerSkill::UpgradeCost);
        ++redraws;
      }
    }
    EXPECT_EQ(direct, c.direct) << static_cast<int>(c.location);
    EXPECT_EQ(redraws, c.redraws) << static_cast<int>(c.location);
  }
}

TEST_F(GameProcessManager, SkillRedrawTakesOneNumberPerAttemptAndKeepsTheGrade) {
  random.Expect(100, 99);  // grade: Master
  random.Expect(100, 50);  // LoadingSpeed: not in the kitchen
  random.Expect(100, 75);  // MovementSpeed: not in the kitchen
  random.Expect(100, 90);  // LoadExpansion: not in the kitchen
  random.Expect(100, 35);  // CookingSpeed
  const ManagerProfile profile = Roll(Location::Kitchen, false);
  EXPECT_EQ(profile.experience, Experience::Master);
  EXPECT_EQ(profile.skill, ManagerSkill::CookingSpeed);
  EXPECT_EQ(random.draws, 5);
}

// Configurations the start-up check refuses; the roll still ends, with a documented skill.
TEST_F(GameProcessManager, SkillFallbackWhenNoAllowedSkillCanBeDrawn) {
  struct Case {
    const char* what;
    std::vector<Configuration::SkillRate> table;
    ManagerSkill expected;
    int32_t skillDraws;
  };
  const std::vector<Case> cases = {
      {"allowed skill with weight 0 in the middle",
       {Skill(ManagerSkill::LoadingSpeed, 5), Skill(ManagerSkill::CookingSpeed, 0),
        Skill(ManagerSkill::MovementSpeed, 5)},
       ManagerSkill::CookingSpeed, GameProcess::maxSkillDraws},
      {"allowed skill last with weight 1 (the last entry loses one value)",
       {Skill(ManagerSkill::LoadingSpeed, 5), Skill(ManagerSkill::WalkingSpeed, 1)}, ManagerSkill::WalkingSpeed,
       GameProcess::maxSkillDraws},
      {"no allowed skill in the table: one draw, then the kitchen's first allowed skill",
       {Skill(ManagerSkill::LoadingSpeed, 10), Skill(ManagerSkill::MovementSpeed, 5)}, ManagerSkill::UpgradeCost, 1},
      {"empty table: one draw from an empty range", {}, ManagerSkill::UpgradeCost, 1},
  };
  for (const Case& c : cases) {
    config.skillRate = c.table;
    int32_t total = 0;
    for (const auto& entry : c.table) total += entry.rate;
    random.draws = 0;
    random.Expect(100, 0);
    for (int32_t i = 0; i < c.skillDraws; ++i) random.Expect(total, total > 0 ? i % total : 0);
    EXPECT_EQ(Roll(Location::Kitchen, false).skill, c.expected) << c.what;
    EXPECT_EQ(random.draws, 1 + c.skillDraws) << c.what;
  }
}

TEST_F(GameProcessManager, DrawsFromTheSharedSourceByDefault) {
  rules.random = nullptr;
  ScriptedRandom shared;
  shared.Expect(100, 60);  // Senior
  shared.Expect(100, 20);  // WalkingSpeed
  Random::SetShared(&shared);
  const ManagerProfile profile = rules.GetManagerProfile(Location::Restaurant, 0, false);
  Random::SetShared(nullptr);
  EXPECT_TRUE(shared.Finished());
  EXPECT_EQ(profile.experience, Experience::Senior);
  EXPECT_EQ(profile.skill, ManagerSkill::WalkingSpeed);
}

TEST_F(GameProcessManager, PriceGrowsByTheFactorPerHireRoundedOnce) {
  struct Case { Location position; int32_t count; double price; };
  const std::vector<Case> cases = {
      {Location::Kitchen, 0, 1000},    {Location::Kitchen, 1, 1500},   {Location::Kitchen, 2, 2250},
      {Location::Kitchen, 3, 3375},
      {Location::Kitchen, 4, 5062},    // 5062.5: halves away from zero would give 5063
      {Location::Kitchen, 5, 7594},    // 7593.75; multiplying the rounded 5062 by 1.5 would give 7593
      {Location::Elevator, 0, 3},      {Location::Elevator, 1, 4},      // 4.5 rounds to the even 4
      {Location::Elevator, 2, 7},      // 6.75
      {Location::Restaurant, 3, 3906},  // 2000 * 1.25^3 = 3906.25
      {static_cast<Location>(5), 2, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rules.GetManagerPrice(c.count, c.position), c.price)
        << static_cast<int>(c.position) << " count " << c.count;
}

TEST_F(GameProcessManager, SkillNumbersOfTheFirstMatchingPairOrZero) {
  struct Case { Experience experience; ManagerSkill skill; int32_t effective, duration, cooldown; };
  const std::vector<Case> cases = {
      {Experience::Junior, ManagerSkill::UpgradeCost, 20, 60, 300},
      {Experience::Master, ManagerSkill::WalkingSpeed, 50, 120, 600},  // the first of two entries
      {Experience::Senior, ManagerSkill::UpgradeCost, 0, 0, 0},        // grade without that skill
      {Experience::Junior, ManagerSkill::WalkingSpeed, 0, 0, 0},       // skill without that grade
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules.GetManagerSkillEffective(c.experience, c.skill), c.effective);
    EXPECT_EQ(rules.GetManagerSkillDuration(c.experience, c.skill), c.duration);
    EXPECT_EQ(rules.GetManagerSkillCooldown(c.experience, c.skill), c.cooldown);
  }
}

TEST_F(GameProcessManager, LooksByGradeAndSkillOrNothing) {
  config.experienceRate.pop_back();  // no Master entry
  config.skillRate.pop_back();       // no LoadExpansion entry
  EXPECT_EQ(rules.GetManagerAvatarSprite(Experience::Expert), "avatar2");
  EXPECT_EQ(rules.GetManagerTextColor(Experience::Expert), (Color{0.5f, 0, 0, 1}));
  EXPECT_EQ(rules.GetManagerBorderColor(Experience::Expert), (Color{0, 0.5f, 0, 1}));
  EXPECT_EQ(rules.GetManagerAvatarSprite(Experience::Master), "");
  EXPECT_EQ(rules.GetManagerTextColor(Experience::Master), Color{});
  EXPECT_EQ(rules.GetManagerBorderColor(Experience::Master), Color{});
  EXPECT_EQ(rules.GetManagerSkillSprite(ManagerSkill::CookingSpeed, true), "skill2On");
  EXPECT_EQ(rules.GetManagerSkillSprite(ManagerSkill::CookingSpeed, false), "skill2Off");
  EXPECT_EQ(rules.GetManagerSkillSprite(ManagerSkill::LoadExpansion, true), "");
}

}  // namespace
