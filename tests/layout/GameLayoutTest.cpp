// The real game in every state of the table, held to the layout check: each finding is printed with
// its state, and a count per state and kind closes the list.
#include <gtest/gtest.h>

#include <iostream>
#include <map>

#include "tests/layout/GameStates.h"
#include "tests/layout/LayoutCheck.h"

namespace {

TEST(GameLayout, EveryStateReadsCleanly) {
  std::map<std::string, std::map<std::string, int>> counts;
  size_t total = 0;
  for (const GameState& state : GameStates()) {
    GameRun run(state.start);
    if (state.setting) {
      EXPECT_TRUE(run.TurnOn(state.setting)) << state.name << ": " << state.setting << " could not be turned on";
    }
    EXPECT_TRUE(state.reach(run)) << state.name << " could not be reached";
    for (const LayoutFinding& finding : CheckLayout(run.scene(), GameArt())) {
      std::cout << state.name << ": " << ToString(finding) << "\n";
      ++counts[state.name][NameOf(finding.kind)];
      ++total;
    }
  }
  std::cout << "\nfindings by state and kind:\n";
  for (const auto& [state, kinds] : counts) {
    std::cout << "  " << state << ":";
    for (const auto& [kind, count] : kinds) std::cout << " " << kind << " " << count;
    std::cout << "\n";
  }
  EXPECT_EQ(total, 0u) << "labels that spill, overlap or read badly (listed above)";
}

}  // namespace
