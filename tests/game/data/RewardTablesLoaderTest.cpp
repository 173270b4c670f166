// The reward and shop tables: the shipped content, and the rules a table is refused by, each with a
// message naming the file, the entry and the rule.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/JsonRecordReader.h"
#include "game/data/RewardTablesLoader.h"

namespace {

using Json = JsonRecord::Json;

// Gives a test its own editable copy of a shipped file. A file that can't be opened yields an
// empty text, on which the parse throws.
Json Shipped(const char* file) {
  std::ifstream in(std::string(TALLORDER_CONTENT_DIR) + "/" + file);
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

// Pins the sizes of the shipped lists. Cases further down build on them: 30 days and 18 play time
// rewards are the most allowed, so one more entry breaks the rule.
TEST(RewardTablesLoaderTest, TheShippedTablesLoad) {
  const TableResult<RewardTables> rewards = RewardTablesLoader::LoadRewards(TALLORDER_CONTENT_DIR "/rewards.json");
  ASSERT_TRUE(rewards.table) << rewards.error;
  EXPECT_EQ(rewards.table->dailyRewards.size(), 30u);
  EXPECT_EQ(rewards.table->playTimeReward.size(), 18u);
  EXPECT_EQ(rewards.table->chests.Of(ChestType::Bronze).timeInMin, 30);
  EXPECT_EQ(rewards.table->chests.Of(ChestType::Legendary).timeInMin, 1440);
  // Stops the test if the inbox is empty, since the next line reads its first entry.
  ASSERT_EQ(rewards.table->inbox.size(), 1u);
  EXPECT_EQ(rewards.table->inbox[0].id, "welcome");
  const TableResult<ShopTable> shop = RewardTablesLoader::LoadShop(TALLORDER_CONTENT_DIR "/shop.json");
  ASSERT_TRUE(shop.table) << shop.error;
  EXPECT_EQ(shop.table->coinProduct.size(), 3u);
  EXPECT_EQ(shop.table->boostProduct.size(), 3u);
}

// One rule broken by one edit. The shop test uses the same type and puts "shop.json: " before the
// message instead.
struct Broken {
  const char* what;
  // Edits the parsed table in place before it is turned back into text.
  std::function<void(Json&)> change;
  const char* message;  // after "rewards.json: "
};

TEST(RewardTablesLoaderTest, ARewardTableBreakingARuleIsRefusedByName) {
  // The indexes rely on what kind of reward the shipped file has at each place: dailyRewards[6] is
  // a chest, dailyRewards[4] a hero card, playTimeReward[1] cash and playTimeReward[0] not cash.
  // Moving rewards in the file can make a case meet a different rule. The week's limit is 7 * 24 *
  // 60 = 10080 minutes, so 10081 is the first whole number refused.
  const Broken cases[] = {
      {"31 days", [](Json& j) { j["dailyRewards"].push_back(j["dailyRewards"][0]); },
       "dailyRewards must hold exactly 30 rewards, one per day of the cycle (it holds 31)"},
      {"no play time", [](Json& j) { j["playTimeReward"] = Json::array(); }, "playTimeReward must hold 1 to 18 rewards (it holds 0)"},
      {"19 slots", [](Json& j) { j["playTimeReward"].push_back(j["playTimeReward"][0]); },
       "playTimeReward must hold 1 to 18 rewards (it holds 19)"},
      {"no such chest", [](Json& j) { j["dailyRewards"][6]["rewardAmount"] = 5; },
       "dailyRewards[6].rewardAmount must be a chest kind (0 Bronze .. 4 Legendary)"},
      {"chest in a chest", [](Json& j) { j["chests"]["silverReward"]["rewards"][1] = j["dailyRewards"][6]; },
       "chests.silverReward.rewards[1] is a chest inside a chest, which would pay nothing"},
      {"empty chest", [](Json& j) { j["chests"]["bronzeReward"]["rewards"] = Json::array(); },
       "chests.bronzeReward.rewards must hold at least one reward"},
      {"negative minutes", [](Json& j) { j["chests"]["legendaryReward"]["timeInMin"] = -3; },
       "chests.legendaryReward.timeInMin must be at least 1 minute"},
      {"no cash", [](Json& j) { j["playTimeReward"][1]["rewardAmount"] = 0; }, "playTimeReward[1].rewardAmount must be at least 1"},
      {"negative hero", [](Json& j) { j["dailyRewards"][4]["rewardAmount"] = -1; },
       "dailyRewards[4].rewardAmount must be a hero id (0 or more)"},
      {"two ids", [](Json& j) { j["inbox"].push_back(j["inbox"][0]); },
       "inbox[1].id \"welcome\" is already used by inbox[0] (the id remembers that the entry was collected)"},
      {"no id", [](Json& j) { j["inbox"][0]["id"] = ""; }, "inbox[0].id must not be empty"},
      {"missing member", [](Json& j) { j["chests"].erase("goldReward"); }, "chests.goldReward is missing"},
      {"amount as text", [](Json& j) { j["dailyRewards"][0]["rewardAmount"] = "ten"; },
       "dailyRewards[0].rewardAmount must be an integer"},
      // Cash in minutes of income: more than nothing, a number, for cash only, at most a week.
      {"no minutes", [](Json& j) { j["dailyRewards"][1]["cashMinutes"] = 0; },
       "dailyRewards[1].cashMinutes must be a finite number of minutes above 0"},
      {"negative minutes of income", [](Json& j) { j["chests"]["goldReward"]["rewards"][0]["cashMinutes"] = -10; },
       "chests.goldReward.rewards[0].cashMinutes must be a finite number of minutes above 0"},
      {"a tiny negative", [](Json& j) { j["inbox"][0]["reward"][1]["cashMinutes"] = -1e-300; },
       "inbox[0].reward[1].cashMinutes must be a finite number of minutes above 0"},
      {"minutes as text", [](Json& j) { j["playTimeReward"][1]["cashMinutes"] = "ten"; },
       "playTimeReward[1].cashMinutes must be a number"},
      {"minutes of diamonds", [](Json& j) { j["playTimeReward"][0]["cashMinutes"] = 5; },
       "playTimeReward[0].cashMinutes is for cash rewards only (rewardType 1)"},
      {"more than a week", [](Json& j) { j["dailyRewards"][26]["cashMinutes"] = 10081; },
       "dailyRewards[26].cashMinutes must be at most 10080 minutes (a week of income)"},
  };
  for (const Broken& c : cases) {
    // Read anew for each case, so that one edit can't carry over into the next.
    Json table = Shipped("rewards.json");
    c.change(table);
    const TableResult<RewardTables> loaded = RewardTablesLoader::RewardsFromText(table.dump(), "rewards.json");
    EXPECT_FALSE(loaded.table) << c.what;
    // The label is added to the failure output because all cases share one loop, and a failing one
    // doesn't stop the rest.
    EXPECT_EQ(loaded.error, std::string("rewards.json: ") + c.message) << c.what;
  }
}

// JSON has no infinity or NaN; a number too large for a double is refused by the file's name.
TEST(RewardTablesLoaderTest, MinutesOfIncomeBeyondAnyNumberAreRefused) {
  // The number has to be put in as text: a double can't hold 1e999, and nlohmann would dump an
  // infinity as null.
  std::string text = Shipped("rewards.json").dump();
  // Matches the compact dump, which has no space after the colon. A longer number such as 100
  // would match too and turn into 1e9990, which is still too large.
  const std::string minutes = "\"cashMinutes\":10";
  const size_t at = text.find(minutes);
  // Without a match, replace would be called with npos and throw.
  ASSERT_NE(at, std::string::npos);
  text.replace(at, minutes.size(), "\"cashMinutes\":1e999");
  const TableResult<RewardTables> loaded = RewardTablesLoader::RewardsFromText(text, "rewards.json");
  EXPECT_FALSE(loaded.table);
  EXPECT_EQ(loaded.error.rfind("rewards.json: ", 0), 0u) << loaded.error;
}

// The shipped ladders, chests and welcome gift pay cash in minutes of income, each with its fixed
// amount as the least it pays; diamonds stay fixed.
TEST(RewardTablesLoaderTest, TheShippedCashGrowsWithTheGameAndDiamondsStayFixed) {
  const TableResult<RewardTables> rewards = RewardTablesLoader::LoadRewards(TALLORDER_CONTENT_DIR "/rewards.json");
  ASSERT_TRUE(rewards.table) << rewards.error;
  const RewardTables& t = *rewards.table;
  // The pointers lead into the loaded table, so they are good only while rewards is alive, which
  // here is the whole test.
  std::vector<const RewardData*> all;
  // Daily rewards, play time rewards and the reward of the one inbox entry are gathered first,
  // then the contents of the chests, so that one loop can check them all.
  for (const auto* list : {&t.dailyRewards, &t.playTimeReward, &t.inbox[0].reward})
    for (const RewardData& reward : *list) all.push_back(&reward);
  for (const ChestReward* chest : t.chests.All())
    for (const RewardData& reward : chest->rewards) all.push_back(&reward);
  int cash = 0;
  for (const RewardData* reward : all) {
    // Holds in both directions: cash must have minutes, and any other kind must have none.
    EXPECT_EQ(reward->cashMinutes.has_value(), reward->rewardType == RewardType::Coin) << reward->rewardAmount;
    // The comparison adds 1 for a cash reward and 0 for another.
    cash += reward->rewardType == RewardType::Coin;
  }
  // The loop would pass even if the tables held no cash at all; the total of 20 rules that out.
  EXPECT_EQ(cash, 8 + 6 + 1 + 5);
  // The highest number of minutes that any cash reward in these tables carries.
  EXPECT_EQ(RewardTablesLoader::LargestCashMinutes(t), 180);
}

TEST(RewardTablesLoaderTest, AShopOfferBreakingARuleIsRefusedByName) {
  // The edits to value, price and time go just below the least allowed, or further down. A boost
  // of 1 would multiply by one and change nothing, so 2 is the least.
  const Broken cases[] = {
      {"nothing for sale", [](Json& j) { j["coinProduct"][0]["value"] = 0; }, "coinProduct[0].value must be at least 1"},
      {"free cash", [](Json& j) { j["coinProduct"][2]["price"] = -1; }, "coinProduct[2].price must be at least 1 diamond"},
      {"no time", [](Json& j) { j["boostProduct"][0]["time"] = 0; }, "boostProduct[0].time must be at least 1 second"},
      {"no boost", [](Json& j) { j["boostProduct"][1]["value"] = 1; }, "boostProduct[1].value must be a multiplier of at least 2"},
  };
  for (const Broken& c : cases) {
    // As with the rewards, each case edits a fresh copy and goes through the text form.
    Json table = Shipped("shop.json");
    c.change(table);
    const TableResult<ShopTable> loaded = RewardTablesLoader::ShopFromText(table.dump(), "shop.json");
    EXPECT_FALSE(loaded.table) << c.what;
    EXPECT_EQ(loaded.error, std::string("shop.json: ") + c.message) << c.what;
  }
  // A text that is valid JSON but not an object is refused as well; only the file name in the
  // message is checked.
  EXPECT_NE(RewardTablesLoader::ShopFromText("[1, 2]", "shop.json").error.find("shop.json: "), std::string::npos);
}

// The list keeps the order in which the rewards are visited, daily rewards before chests, and
// keeps repeats: hero 3 appears once for day 26 and again for the legendary chest. Days count from
// 1, so day 5 is dailyRewards[4].
TEST(RewardTablesLoaderTest, TheHeroIdsOfEveryTableAreListedForTheHeroTablesCheck) {
  const TableResult<RewardTables> rewards = RewardTablesLoader::LoadRewards(TALLORDER_CONTENT_DIR "/rewards.json");
  ASSERT_TRUE(rewards.table) << rewards.error;
  // Days 5, 12, 19, 26 give heroes 0 to 3; the gold and legendary chests heroes 4 and 3.
  EXPECT_EQ(RewardTablesLoader::HeroIds(*rewards.table), (std::vector<int32_t>{0, 1, 2, 3, 4, 3}));
}

}  // namespace
