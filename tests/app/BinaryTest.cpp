// The real binary, run as a player or a support person would: bad tuning data, the headless run,
// exporting and importing the save.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/KeyValueStore.h"
#include "engine/FolderLock.h"
#include "engine/Number.h"
#include "game/data/ConfigurationLoader.h"
#include "game/economy/GameProcess.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The code stays -1 when the pipe could not be opened or the shell did not exit normally, so a
// test that expects 0, 1 or 2 fails then instead of passing by accident.
struct Outcome {
  int exitCode = -1;
  std::string output;  // standard output and standard error together
};

// Runs `binary` with arguments that the tests themselves choose (no outside input).
Outcome RunBinary(const fs::path& binary, const std::string& arguments) {
  // The path is put in single quotes so that a space in it does not split it into two shell words;
  // callers quote the paths within `arguments` themselves. The final redirection joins the error
  // stream to the pipe, so messages and report lines arrive in one string.
  const std::string command = "'" + binary.string() + "' " + arguments + " 2>&1";
  Outcome run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  // The output is read until fread returns 0, which is when the writing end has closed. Reading
  // must finish before pclose: a program whose output fills the pipe would otherwise have nobody
  // draining it.
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  // pclose waits for the shell and returns a wait status, not an exit code; the macros on the next
  // line take the code out of it, so a program that returned 2 gives 2.
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Runs the built game.
Outcome Tallorder(const std::string& arguments) { return RunBinary(TALLORDER_BINARY, arguments); }

// Google Test builds a new fixture object for each test, so each one starts with its own temporary
// folder. SetUp makes an empty content folder but only names the data folder: whether a run
// created it is something many tests check, and those that need it beforehand create it
// themselves.
class BinaryTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root / "content");
    data = root / "data";
  }

  // How many backups taken before a repair the folder holds.
  size_t RepairBackups() const {
    // A missing backups folder counts as none, checked first because iterating over a folder that
    // does not exist throws. The comparison adds 1 for a name that contains "-repair" and 0
    // otherwise, so backups made by an import or a restore are not counted.
    size_t count = 0;
    if (fs::exists(data / "backups"))
      for (const auto& entry : fs::directory_iterator(data / "backups"))
        count += entry.path().filename().string().find("-repair") != std::string::npos;
    return count;
  }
  // The flag carries its own shell quotes but no space around it, so callers add the space before
  // whatever follows.
  std::string DataFlag() const { return "--data-dir '" + data.string() + "'"; }
  std::string ContentFlag() const { return "--content-dir '" + (root / "content").string() + "'"; }
  // The stream is a temporary, so it is flushed and closed at the end of the statement and the
  // file is complete before the next run reads it.
  void WriteContent(const std::string& text) const { std::ofstream(root / "content" / "configuration.json") << text; }

  // Members are initialised in the order they are declared, so `temp` has to stay above `root`,
  // which takes its path from it.
  TempFolder temp;
  fs::path root = temp.path();
  fs::path data;
};

// Each broken text comes from the shipped configuration with a fault put in, and the earlier fault
// is set right before the next one, so the expected message can only come from the fault of that
// case.
TEST_F(BinaryTest, BadTuningDataStopsTheStartAndWritesNothing) {
  auto shipped = nlohmann::ordered_json::parse(ReadFile(fs::path(TALLORDER_CONTENT_DIR) / "configuration.json"));
  shipped["general"]["dataName"] = "";
  // dump makes a separate string, so the edits to `shipped` further down do not reach the texts
  // already taken.
  const std::string brokenRule = shipped.dump();
  shipped["general"]["dataName"] = "TallOrderSave";
  // The expected message puts the first price that cannot be represented at level 1019, so the top
  // level is raised to 1200 to bring that level within the range.
  shipped["elevator"]["upgradePriceFactor"] = 100;
  shipped["elevator"]["maxLevel"] = 1200;
  const std::string overflowingPrices = shipped.dump();
  // Putting the factor back to 16 is what ends the overflow; maxLevel stays at 1200 for the
  // remaining two texts, which are expected to fail on their own faults and not on prices.
  shipped["elevator"]["upgradePriceFactor"] = 16;
  shipped["skillEffective"][4]["effective"] = 0;
  const std::string frozenSkill = shipped.dump();
  shipped["skillEffective"][4]["effective"] = 2;
  shipped["kitchen"]["baseManagerPrice"] = -100;
  const std::string payingPrice = shipped.dump();

  const struct {
    const char* what;
    std::string text;  // empty: no file at all
    const char* message;
  } cases[] = {
      {"missing", "", "configuration.json"},
      {"not JSON", "{ \"general\": ", "is not JSON"},
      {"broken rule", brokenRule, "general.dataName"},
      {"overflowing prices", overflowingPrices,
       "configuration.json: elevator.upgradePriceFactor makes the upgrade prices from level 1019 too large to represent"},
      {"frozen skill", frozenSkill, "configuration.json: skillEffective[4].effective must be at least 1"},
      {"paying price", payingPrice, "configuration.json: kitchen.baseManagerPrice must be at least 1"},
  };
  for (const auto& c : cases) {
    // The file of the case before is removed first; without that, a case with an empty text would
    // run on old content instead of on a missing file.
    fs::remove(root / "content" / "configuration.json");
    if (!c.text.empty()) WriteContent(c.text);
    const Outcome run = Tallorder(ContentFlag() + " " + DataFlag() + " --headless --minutes 0.01");
    EXPECT_EQ(run.exitCode, 1) << c.what;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.what << ": " << run.output;
    // The data folder was never made by the test, so its absence shows that the tuning data is
    // checked before anything is created for the save.
    EXPECT_FALSE(fs::exists(data)) << c.what;
  }
}

TEST_F(BinaryTest, ABadContentTableStopsTheStartAndWritesNothing) {
  const fs::path shippedDir(TALLORDER_CONTENT_DIR);
  // The file is parsed anew at each call, so each broken table holds one fault and none of the
  // others.
  const auto shipped = [&](const char* file) { return nlohmann::ordered_json::parse(ReadFile(shippedDir / file)); };
  auto duplicate = shipped("heroes.json");
  // The first hero already bears this name, so the message has to point at both places: entry 3 as
  // the duplicate and entry 0 as the earlier user.
  duplicate["cardDetails"][3]["heroName"] = "Marta";
  auto shortList = shipped("heroes.json");
  shortList["cardDetails"][1]["addCashPercent"]["cashPercentages"] = nlohmann::ordered_json::array();
  auto shortLadder = shipped("rewards.json");
  // Index 29 is the last of the 30 daily rewards; erasing it leaves 29, one short of the exact
  // number the message asks for.
  shortLadder["dailyRewards"].erase(29);
  auto instantChest = shipped("rewards.json");
  instantChest["chests"]["goldReward"]["timeInMin"] = 0;
  auto unknownKind = shipped("rewards.json");
  unknownKind["playTimeReward"][2]["rewardType"] = 7;
  auto negative = shipped("rewards.json");
  negative["dailyRewards"][1]["rewardAmount"] = -5;
  auto noSuchHero = shipped("rewards.json");
  // This fault lies between two files: the amount 40 is a hero's number here, and the message
  // names heroes.json because that is where hero 40 is not found.
  noSuchHero["dailyRewards"][4]["rewardAmount"] = 40;
  auto negativeMinutes = shipped("rewards.json");
  negativeMinutes["chests"]["bronzeReward"]["rewards"][0]["cashMinutes"] = -2;
  auto freeOffer = shipped("shop.json");
  freeOffer["boostProduct"][1]["price"] = 0;

  const struct {
    const char* what;
    const char* file;
    std::string text;  // empty: no file at all
    const char* message;
  } cases[] = {
      {"missing", "heroes.json", "", "heroes.json: could not be read"},
      {"not JSON", "heroes.json", "{ \"cardDetails\": ", "heroes.json: is not JSON"},
      {"duplicate", "heroes.json", duplicate.dump(), "heroes.json: cardDetails[3].heroName \"Marta\" is already used by cardDetails[0]"},
      {"short list", "heroes.json", shortList.dump(), "heroes.json: cardDetails[1].addCashPercent.cashPercentages must hold"},
      {"no rewards", "rewards.json", "", "rewards.json: could not be read"},
      {"short ladder", "rewards.json", shortLadder.dump(), "rewards.json: dailyRewards must hold exactly 30 rewards"},
      {"instant chest", "rewards.json", instantChest.dump(), "rewards.json: chests.goldReward.timeInMin must be at least 1 minute"},
      {"unknown kind", "rewards.json", unknownKind.dump(), "rewards.json: playTimeReward[2].rewardType is not a known RewardType"},
      {"negative", "rewards.json", negative.dump(), "rewards.json: dailyRewards[1].rewardAmount must be at least 1"},
      {"no such hero", "rewards.json", noSuchHero.dump(), "heroes.json: cardDetails has no hero 40, which a reward can hand out"},
      {"negative minutes of income", "rewards.json", negativeMinutes.dump(),
       "rewards.json: chests.bronzeReward.rewards[0].cashMinutes must be a finite number of minutes above 0"},
      {"free offer", "shop.json", freeOffer.dump(), "shop.json: boostProduct[1].price must be at least 1 diamond"},
  };
  for (const auto& c : cases) {
    // The four files are laid out anew for each case, so three are as shipped and the fault of the
    // case before is gone. The removal comes before the copy because copy_file without options
    // fails on a file that already exists.
    for (const char* file : {"configuration.json", "heroes.json", "rewards.json", "shop.json"}) {
      fs::remove(root / "content" / file);
      if (std::string_view(file) != c.file) fs::copy_file(shippedDir / file, root / "content" / file);
    }
    // With an empty text the file under test stays absent, which is what the "could not be read"
    // cases need.
    if (!c.text.empty()) std::ofstream(root / "content" / c.file) << c.text;
    const Outcome run = Tallorder(ContentFlag() + " " + DataFlag() + " --headless --minutes 0.01");
    EXPECT_EQ(run.exitCode, 1) << c.what;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.what << ": " << run.output;
    EXPECT_FALSE(fs::exists(data)) << c.what;
  }
}

// Writes `value` under `key` in the save file as an integer, bypassing the store's own 32-bit writes.
void StoreWideInteger(const fs::path& file, const std::string& key, int64_t value) {
  sqlite3* db = nullptr;
  // ASSERT_EQ leaves only this helper, not the test that called it; the failure is still recorded
  // and the test goes on.
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  const std::string sql = "INSERT OR REPLACE INTO entries VALUES ('" + key + "', 0, " + std::to_string(value) + ", NULL)";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A content update that shortens a hero's lists (or a changed file) leaves the stored level past
// them: every way into the folder repairs it to the last level, after a backup, and goes on.
TEST_F(BinaryTest, AStoredHeroLevelBeyondItsListIsRepairedToTheLastLevel) {
  // 0.05 minutes are 3 seconds, enough to pass the loading screen and write a save; a run of 0.01
  // minutes would end before there was one.
  ASSERT_EQ(Tallorder(DataFlag() + " --headless --minutes 0.05").exitCode, 0);
  // The export is taken while the hero's level is still sound, so the import below is accepted and
  // the repair it reports concerns what is stored in the folder, not the imported file.
  const std::string exported = Tallorder(DataFlag() + " export-save").output;
  std::ofstream(root / "save.json") << exported;
  const struct {
    const char* what;
    std::string arguments;
  } ways[] = {
      {"start", " --headless --minutes 0.05"},
      {"import-save", " import-save '" + (root / "save.json").string() + "'"},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    {
      // The store lives in a block of its own, so it is closed again before the binary opens the
      // same file.
      std::string error;
      const auto store = KeyValueStore::Open(data / "tallorder.db", error);
      // The level is set anew for each way in, because the way before has already repaired it.
      // With 5 entries the highest index is 4, so a stored 5 is the smallest value out of range
      // and comes back as 4.
      ASSERT_TRUE(store && store->SetInt("OttoLevel", 5)) << error;  // the lists hold levels 0 to 4
    }
    // The second way finds the backup the first one left, so the count is compared with the one
    // just before the run, not with a fixed number.
    const size_t repairsBefore = RepairBackups();
    const Outcome run = Tallorder(DataFlag() + way.arguments);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("heroes.json: a stored hero level was out of range; repaired: OttoLevel was 5, now 4 "
                              "(cardDetails[1].addCashPercent.cashPercentages holds 5 entries)"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(RepairBackups(), repairsBefore + 1) << "the level as it was is backed up first";
    std::string error;
    const auto store = KeyValueStore::Open(data / "tallorder.db", error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->GetInt("OttoLevel"), 4);
  }
}

// An integer beyond 32 bits can only come from a change from outside; under the saved state's key it
// is kept aside as its digits and the game saves again, and under a hero's level it is repaired to 0.
TEST_F(BinaryTest, AStoredIntegerBeyondThirtyTwoBitsIsSetAsideAndSavingWorksAgain) {
  ASSERT_EQ(Tallorder(DataFlag() + " --headless --minutes 0.05").exitCode, 0);
  // The number is 2 to the power of 40, whose lower 32 bits are zero: cut down to 32 bits it would
  // read as a plain 0 and the change would go unnoticed. The checks therefore look for its full
  // digits, in the message for the hero and in the row kept aside for the state.
  StoreWideInteger(data / "tallorder.db", "TallOrderSave", 1099511627776);
  StoreWideInteger(data / "tallorder.db", "SukiLevel", -1099511627776);
  const Outcome run = Tallorder(DataFlag() + " --headless --minutes 0.05");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("saving the state failed"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("repaired: SukiLevel was -1099511627776, now 0 (outside 32 bits)"), std::string::npos) << run.output;
  std::string error;
  const auto store = KeyValueStore::Open(data / "tallorder.db", error);
  ASSERT_TRUE(store) << error;
  // Text under the state's key shows that the run wrote a real save over the integer; the export
  // below then reads that save.
  EXPECT_EQ(store->Find("TallOrderSave").status, KeyValueStore::Lookup::Status::Text);
  EXPECT_EQ(store->GetInt("SukiLevel"), 0);
  EXPECT_NE(Tallorder(DataFlag() + " export-save").output.find("\"restaurant\""), std::string::npos);
  // A second start must find nothing unreadable, which shows that the first one settled the matter
  // instead of reporting it at each start.
  const Outcome again = Tallorder(DataFlag() + " --headless --minutes 0.05");
  EXPECT_EQ(again.output.find("could not be read"), std::string::npos) << again.output;
  // The row kept aside is looked up with SQL because its key ends in a part the test does not
  // know; the pattern matches whatever follows "unreadable.".
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((data / "tallorder.db").string().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* kept = nullptr;
  sqlite3_prepare_v2(db, "SELECT textValue FROM entries WHERE key LIKE 'TallOrderSave.unreadable.%'", -1, &kept, nullptr);
  // The assertion stops the test if no row was found, since the column may only be read while the
  // statement stands on a row.
  ASSERT_EQ(sqlite3_step(kept), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(kept, 0)), "1099511627776");
  // The text read above belongs to the statement, so it is compared before this call. The
  // statement goes before the connection, because sqlite3_close refuses to close while one is
  // still open.
  sqlite3_finalize(kept);
  sqlite3_close(db);
}

// A closed terminal sends SIGHUP: the run stops as on SIGTERM, through its quit-time save and report.
TEST_F(BinaryTest, SighupEndsAHeadlessRunThroughItsSave) {
  ASSERT_EQ(Tallorder(DataFlag() + " --headless --minutes 0.05").exitCode, 0);
  const fs::path log = root / "run.log";
  // The test forks by itself instead of using popen, because it needs the process number of the
  // game: popen would start a shell in between and give no number to signal.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Both output streams go to one log file, which the test reads once the process has ended;
    // here no pipe has to be drained while the game runs.
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(out, 2);
    // The string has to stay alive until execl has taken the arguments, so it is a named variable
    // and not a temporary.
    const std::string dataDir = data.string();
    // The length asked for is far beyond the one second of waiting, so that the signal and not the
    // end of the minutes stops the run.
    execl(TALLORDER_BINARY, "tallorder", "--data-dir", dataDir.c_str(), "--headless", "--minutes", "100000", nullptr);
    // This is reached only if execl failed. _Exit leaves without running destructors or exit
    // handlers, so the copy of the test process cannot clean up or report in the name of the real
    // one; the code 127 fails the check for 0 below.
    std::_Exit(127);
  }
  // Once the game scene runs, its frames pass: wait for a second of them, then hang up.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  kill(child, SIGHUP);
  int status = 0;
  // Waiting for the end comes before reading the log, so the lines written at the quit are in it.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  const std::string output = ReadFile(log);
  // The default action of SIGHUP would kill the process, and WIFEXITED would then be false. A
  // normal exit shows that the game handled the signal, and the "save: " line that it got as far
  // as its report.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << ": " << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  EXPECT_NE(output.find("save: "), std::string::npos) << output;
}

TEST_F(BinaryTest, AHeadlessRunThatEndsWhileLoadingSavesNothing) {
  // 0.01 minutes are 0.6 seconds, well within the two seconds the loading bar takes, so the game
  // scene has not started when the run ends. That is still a success with code 0.
  const Outcome run = Tallorder(DataFlag() + " --headless --minutes 0.01");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("nothing is saved yet"), std::string::npos) << run.output;
}

TEST_F(BinaryTest, HeadlessRunSavesAndReports) {
  const Outcome run = Tallorder(DataFlag() + " --headless --minutes 0.05");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // 0.05 minutes times 60 are 3 seconds, and at 60 frames for each second they make 180 frames.
  // The number is exact because the run counts simulated time, not the time on the clock.
  EXPECT_NE(run.output.find("simulated 3 s in 180 frames"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("save: " + (data / "tallorder.db").string()), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("wallet: "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("floors: 0"), std::string::npos) << run.output;
  EXPECT_TRUE(fs::exists(data / "tallorder.db"));
}

// The terminal shows the report and no information lines; the folder's log file keeps them, and
// --verbose shows them on the terminal too.
TEST_F(BinaryTest, InformationLinesGoToTheLogFileAndToTheTerminalOnlyWhenVerbose) {
  // The game writes this line at a first login, which makes it a sure sign of an information line,
  // but only in a folder that has no save yet.
  const char* information = "[info] ###Velloran  ###Game First time login. Month start date time set.";
  const Outcome quiet = Tallorder(DataFlag() + " --headless --minutes 0.05");
  ASSERT_EQ(quiet.exitCode, 0) << quiet.output;
  EXPECT_NE(quiet.output.find("simulated 3 s in 180 frames"), std::string::npos) << quiet.output;
  EXPECT_EQ(quiet.output.find("[info]"), std::string::npos) << quiet.output;
  const std::string kept = ReadFile(data / "tallorder.log");
  EXPECT_NE(kept.find(information), std::string::npos) << kept;
  EXPECT_NE(kept.find("[info] tallorder "), std::string::npos) << "the run's first line says which game wrote it";

  // The folder is removed so that the second run is a first login again; with the save still there
  // the line looked for would not have to appear.
  fs::remove_all(data);
  const Outcome verbose = Tallorder(DataFlag() + " --headless --minutes 0.05 --verbose");
  ASSERT_EQ(verbose.exitCode, 0) << verbose.output;
  EXPECT_NE(verbose.output.find("simulated 3 s in 180 frames"), std::string::npos) << verbose.output;
  EXPECT_NE(verbose.output.find(information), std::string::npos) << verbose.output;
  EXPECT_NE(ReadFile(data / "tallorder.log").find(information), std::string::npos);
}

// A log file at its bound is moved to tallorder.log.1, replacing the one there, and the run writes
// a new one: the folder never holds more than two, each within a mebibyte.
TEST_F(BinaryTest, TheLogFileIsBoundedAndKeepsTheOneBeforeIt) {
  fs::create_directories(data);
  const std::string earlier = "2026-12-23 09:00:00 [info] an earlier run's line\n";
  // The example line has 49 bytes and the loop stops at 1048546, so 21398 lines fit and make
  // 1048502 bytes. That is under the bound of 1048576 but leaves just 74 bytes.
  std::string full;
  while (full.size() + earlier.size() <= (1u << 20) - 30) full += earlier;  // too full for this run's first line
  std::ofstream(data / "tallorder.log") << full;
  // A file that is already at the place of the older log makes the move a replacement: its text
  // must be gone afterwards, and no third file may appear.
  std::ofstream(data / "tallorder.log.1") << "the oldest run\n";
  const Outcome run = Tallorder(DataFlag() + " --headless --minutes 0.05");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Only the first part, as long as the prepared text, is compared: a line of this run that still
  // fitted before the move may follow it. The next check keeps the whole within the mebibyte.
  EXPECT_EQ(ReadFile(data / "tallorder.log.1").substr(0, full.size()), full) << "the earlier lines are kept, in order";
  EXPECT_LE(fs::file_size(data / "tallorder.log.1"), 1u << 20);
  const std::string latest = ReadFile(data / "tallorder.log");
  EXPECT_NE(latest.find("First time login"), std::string::npos) << latest;
  // The limit of 65536 bytes is far below the megabyte prepared above, so the check fails if the
  // earlier lines were carried over into the new file.
  EXPECT_LT(latest.size(), 64u << 10) << "a new file holds this run's lines only";
  EXPECT_FALSE(fs::exists(data / "tallorder.log.2"));
}

// Export and the backup listing only read the folder: they write no log there.
TEST_F(BinaryTest, ReadingTheSaveWritesNoLogFile) {
  ASSERT_EQ(Tallorder(DataFlag() + " --headless --minutes 0.05").exitCode, 0);
  // The run that made the save also wrote a log. It is removed so that a log found in the loop can
  // only come from the command just run.
  fs::remove(data / "tallorder.log");
  for (const char* command : {"export-save", "backups", "export-save --verbose"}) {
    const Outcome run = Tallorder(DataFlag() + " " + command);
    EXPECT_EQ(run.exitCode, 0) << command << ": " << run.output;
    EXPECT_FALSE(fs::exists(data / "tallorder.log")) << command;
  }
}

TEST_F(BinaryTest, ABotRunReportsTheStationsAndWhatTheBotBought) {
  {
    // An empty stamina meter: the bot can buy no floor in these seconds.
    std::string error;
    // The store is prepared before the first run, so Open has to succeed on a folder the game has
    // not made yet. The block closes the store again before the binary starts.
    const auto store = KeyValueStore::Open(data / "tallorder.db", error);
    ASSERT_TRUE(store && store->SetInt("Stamina", 0)) << error;
    // With "welcome" listed as already offered, the gift is not handed out again, and the start
    // cash is what the bot has to work with.
    ASSERT_TRUE(store->SetString("Inbox", R"({"entries": [], "offered": ["welcome"]})"));  // no gift to spend
  }
  const Outcome run = Tallorder(DataFlag() + " --headless --minutes 0.05 --bot --seed 42");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Without a floor the start cash buys nothing else: the report shows the wallet and the stations
  // as they started.
  for (const char* line : {"simulated 3 s in 180 frames\n", "wallet: 100 cash", "floors: 0\n", "levels: restaurant 1, elevator 1\n",
                           "idle rate: 0 per second (0)\n"})
    EXPECT_NE(run.output.find(line), std::string::npos) << line << " in\n" << run.output;
  // The words " to level " belong to the report of an upgrade, so their absence shows that the bot
  // bought none, besides the levels still standing at 1.
  EXPECT_EQ(run.output.find(" to level "), std::string::npos) << "no upgrade before the first floor in\n" << run.output;
  // Code 2 marks a wrong command line, as against 1 for a command that was understood but could
  // not be carried out.
  EXPECT_EQ(Tallorder(DataFlag() + " --bot").exitCode, 2) << "a bot plays only headless";
}

TEST_F(BinaryTest, ANewPlayersBotBuysTheFirstFloorAtOnce) {
  // 0.1 minutes are 6 seconds, of which about four are left after loading. Unlike in the test
  // above, stamina and inbox are left as a new player has them, so the floor can be bought.
  const Outcome run = Tallorder(DataFlag() + " --headless --minutes 0.1 --bot --seed 42");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The loading bar takes the first two seconds; the welcome gift is collected, and 50 of the 100
  // starting cash pay for the floor.
  for (const char* line : {"bot: 00:02 inbox: WELCOME TO TALL ORDER! A GIFT TO GET YOU STARTED 0\n", "bot: 00:02 floor 1 50\n"})
    EXPECT_NE(run.output.find(line), std::string::npos) << line << " in\n" << run.output;
}

TEST_F(BinaryTest, ExportAndImportMoveASaveAndRefuseDamagedFiles) {
  EXPECT_EQ(Tallorder(DataFlag() + " export-save").exitCode, 1);  // nothing saved yet
  ASSERT_EQ(Tallorder(DataFlag() + " --headless --minutes 0.05").exitCode, 0);
  const Outcome exported = Tallorder(DataFlag() + " export-save");
  ASSERT_EQ(exported.exitCode, 0) << exported.output;
  // rfind with position 0 looks only at the start of the text, so this is a test for a prefix. The
  // edit further down relies on it: cash has to be the first field.
  ASSERT_EQ(exported.output.rfind("{\"cash\":", 0), 0u) << exported.output;

  const fs::path bad = root / "bad.json";
  // This is valid JSON but holds nothing except the cash, so the refusal concerns an incomplete
  // state and not the syntax.
  std::ofstream(bad) << "{\"cash\": 5}";
  const Outcome refused = Tallorder(DataFlag() + " import-save '" + bad.string() + "'");
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.output.find("nothing was changed"), std::string::npos) << refused.output;
  // The export is compared as a whole, so a refused import that had changed just one field, such
  // as the cash of 5, would show.
  EXPECT_EQ(Tallorder(DataFlag() + " export-save").output, exported.output);
  EXPECT_EQ(Tallorder(DataFlag() + " import-save '" + (root / "absent.json").string() + "'").exitCode, 1);

  std::string richer = exported.output;
  // The text up to the first comma is exchanged and the comma kept: {"cash":100,... becomes
  // {"cash":123456.5,... and the other fields stay as exported.
  richer.replace(0, richer.find(','), "{\"cash\":123456.5");
  const fs::path good = root / "good.json";
  std::ofstream(good) << richer;
  const Outcome imported = Tallorder(DataFlag() + " import-save '" + good.string() + "'");
  EXPECT_EQ(imported.exitCode, 0) << imported.output;
  EXPECT_NE(imported.output.find(".backup."), std::string::npos) << imported.output;
  // The comma after the number is part of the comparison, so a value with further digits would not
  // pass.
  EXPECT_EQ(Tallorder(DataFlag() + " export-save").output.rfind("{\"cash\":123456.5,", 0), 0u);
}

TEST_F(BinaryTest, HelpVersionAndUnknownArguments) {
  EXPECT_EQ(Tallorder("--help").exitCode, 0);
  EXPECT_NE(Tallorder("--version").output.find("tallorder "), std::string::npos);
  const Outcome unknown = Tallorder("--bogus");
  // An argument that is not known ends with 2, the code for a wrong command line, and the message
  // repeats the argument in quotes.
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.output.find("unknown argument \"--bogus\""), std::string::npos);
}

// A run refused before it plays says why and leaves the data folder as it found it: empty here.
TEST_F(BinaryTest, ARefusedRunSaysWhyAndLeavesTheDataFolderEmpty) {
  // The folder is made beforehand because the loop checks that it is empty after each run: a lock,
  // a log or a database left by a refused run would show.
  fs::create_directories(data);
  // The path is used both as an output that must not be made and as a file to import that must not
  // exist, so the import case holds only as long as no earlier case has created it.
  const std::string csv = (root / "run.csv").string();
  // These arguments alone would be a full run of one minute; the cases add an output that cannot
  // be used, and the run has to be refused before it starts.
  const std::string headless = DataFlag() + " --headless --minutes 1";
  const struct {
    const char* what;
    std::string arguments;
    int exitCode;
    std::string message;
  } cases[] = {
      {"no display", DataFlag(), 1, "no display to open the window on"},
      {"screenshot into no folder", DataFlag() + " --screenshot /no/such/folder/shot.png", 1,
       "cannot write the screenshot to /no/such/folder/shot.png: No such file or directory; nothing was run"},
      {"screenshot onto a folder", DataFlag() + " --screenshot '" + root.string() + "'", 1,
       "cannot write the screenshot to " + root.string() + ": Is a directory"},
      {"report into no folder", headless + " --report /no/such/folder/run.csv", 1,
       "cannot write the report to /no/such/folder/run.csv: No such file or directory"},
      {"plot into no folder", headless + " --report '" + csv + "' --plot /no/such/folder/run.png", 1,
       "cannot write the plot to /no/such/folder/run.png: No such file or directory"},
      {"report and plot one file", headless + " --report '" + csv + "' --plot '" + csv + "'", 1,
       "the report and the plot would be the same file " + csv},
      {"report over the save", headless + " --report '" + (data / "tallorder.db").string() + "'", 1,
       "the report and the save would be the same file"},
      {"restore with no backups", DataFlag() + " restore 20240101-000000-import", 1, "there is no backup \"20240101-000000-import\""},
      {"import a folder", DataFlag() + " import-save '" + root.string() + "'", 1, root.string() + ": is a folder"},
      {"import no file", DataFlag() + " import-save '" + csv + "'", 1, csv + ": could not be read"},
      {"headless without minutes", DataFlag() + " --headless", 2, "--headless needs --minutes N"},
      {"seed in the window", DataFlag() + " --seed 7", 2, "--seed is for a --headless run"},
      {"bind in the window", DataFlag() + " --bind 127.0.0.1", 2, "--bind is for time-server"},
      {"data folder for the time server", DataFlag() + " time-server --port 0", 2, "--data-dir is for playing and the save's commands"},
      {"two commands", DataFlag() + " backups export-save", 2, "backups and export-save are two commands; give one"},
      {"help with more", DataFlag() + " --help", 2, "--help is given alone"},
      {"version with more", "--version extra", 2, "--version is given alone"},
      {"bind to a foreign address", "time-server --port 0 --bind 192.0.2.1", 1,
       "cannot listen on 192.0.2.1 port 0: Cannot assign requested address (no network interface of this machine has that address)"},
  };
  // The codes split the cases in two: 1 for something in the surroundings that stands in the way,
  // such as a folder, a file or a display, and 2 for arguments that do not go together.
  for (const auto& c : cases) {
    // With no display to open a window on: the other cases fail before any window would open.
    const Outcome run = RunBinary("/usr/bin/env", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" +
                                                      std::string(TALLORDER_BINARY) + "' " + c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.output;
    // The program's name is joined to the front of the message, so the text has to come as the
    // game's own error line and begin with exactly these words.
    EXPECT_NE(run.output.find("tallorder: " + c.message), std::string::npos) << c.what << ": " << run.output;
    EXPECT_TRUE(fs::is_empty(data)) << c.what;
  }
  // A path can be tried for writing by creating the file; in the case where the plot cannot be
  // written, that would have left the report behind.
  EXPECT_FALSE(fs::exists(csv)) << "no output is made to check it";
}

TEST_F(BinaryTest, AScreenshotPressesItsButtonsInOrderFirst) {
  // The shop is closed again between the two other presses, because an open shop covers the inbox
  // button and the third press would be refused.
  const fs::path shot = root / "shop.png";
  const Outcome run = Tallorder(DataFlag() + " --screenshot '" + shot.string() +
                                "' --press Canvas/BottomBar/ShopButton --press Canvas/Shop/Close --press Canvas/BottomBar/InboxButton");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The four lines are looked for as one text, so they must follow each other without anything in
  // between, and the picture is written after the last press.
  const std::string presses = "tallorder: pressed Canvas/BottomBar/ShopButton\ntallorder: pressed Canvas/Shop/Close\n"
                              "tallorder: pressed Canvas/BottomBar/InboxButton\ntallorder: wrote " + shot.string();
  EXPECT_NE(run.output.find(presses), std::string::npos) << run.output;
  // A PNG file begins with the byte 0x89 and the letters PNG, which shows that an image was
  // written and not just a file of that name.
  EXPECT_EQ(ReadFile(shot).substr(0, 4), "\x89PNG");
}

// Each cannot be pressed: nothing there, a label, covered by the panel the first press opened, and
// a press while the loading screen still shows. The run says which and why, and writes no picture.
TEST_F(BinaryTest, AScreenshotWhoseButtonCannotBePressedEndsWithTheReasonAndNoPicture) {
  const struct {
    const char* presses;
    const char* message;
  } cases[] = {
      {"--press Canvas/NoSuchButton", "cannot press Canvas/NoSuchButton: no object at that path"},
      {"--press Canvas/TopBar/Cash", "cannot press Canvas/TopBar/Cash: the object has no Button"},
      {"--press Canvas/BottomBar/ShopButton --press Canvas/BottomBar/InboxButton",
       "cannot press Canvas/BottomBar/InboxButton: covered by Canvas/Shop"},
      {"--seconds 0.5 --press Canvas/BottomBar/ShopButton", "cannot press Canvas/BottomBar/ShopButton: no object at that path"},
  };
  // The cases share one path for the picture, and none may create it, so a file found after a case
  // was written by that case.
  const fs::path shot = root / "shot.png";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.presses);
    const Outcome run = Tallorder(DataFlag() + " --screenshot '" + shot.string() + "' " + c.presses);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    // The word "wrote" stands in the line that reports a picture, so it must be missing along with
    // the file.
    EXPECT_EQ(run.output.find("wrote"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(shot));
  }
}

TEST_F(BinaryTest, ExportOnAnEmptyFolderCreatesNothing) {
  const Outcome run = Tallorder(DataFlag() + " export-save");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("there is no saved state"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(data));
  // A listing with nothing to list is a success with code 0, while an export without a save fails
  // with 1. Neither may create the folder.
  EXPECT_EQ(Tallorder(DataFlag() + " backups").exitCode, 0);
  EXPECT_FALSE(fs::exists(data));
}

TEST_F(BinaryTest, AFolderInUseRefusesPlayImportRestoreAndTheListingButNotExport) {
  ASSERT_EQ(Tallorder(DataFlag() + " --headless --minutes 0.05").exitCode, 0);
  const Outcome before = Tallorder(DataFlag() + " export-save");
  ASSERT_EQ(before.exitCode, 0) << before.output;
  std::string richer = before.output;
  // The text up to the first comma is replaced, so the file differs from the present save in its
  // cash alone and the import would be a visible change.
  richer.replace(0, richer.find(','), "{\"cash\":987.5");
  const fs::path good = root / "good.json";
  std::ofstream(good) << richer;
  // A backup to restore: a restore with none is refused before the folder is looked at.
  fs::create_directories(data / "backups");
  // The name gives the backup its identifier: the part between "tallorder-" and ".db", here
  // 20261223-090000-play, is what the restore command takes.
  fs::copy_file(data / "tallorder.db", data / "backups" / "tallorder-20261223-090000-play.db");

  {
    // The test process itself takes the lock that the game uses and holds it until the end of the
    // block. The refusal must then name the process number of the test.
    const FolderLock::Result held = FolderLock::Take(data / "tallorder.lock");
    ASSERT_EQ(held.outcome, FolderLock::Outcome::Taken) << held.message;
    const std::string refusal = "another tallorder (process " + std::to_string(::getpid()) + ") is running";
    for (const std::string& command : std::vector<std::string>{"--headless --minutes 0.05", "import-save '" + good.string() + "'",
                                      std::string("restore 20261223-090000-play"), std::string("backups")}) {
      const Outcome run = Tallorder(DataFlag() + " " + command);
      EXPECT_EQ(run.exitCode, 1) << command;
      EXPECT_NE(run.output.find(refusal), std::string::npos) << command << ": " << run.output;
    }
    // The export works while the folder is held, and its equality with the text from before shows
    // that none of the four refused commands touched the save.
    EXPECT_EQ(Tallorder(DataFlag() + " export-save").output, before.output) << "nothing changed, and reading works";
  }

  // Free again: the import keeps a backup of what it replaced, and restoring it brings that back.
  ASSERT_EQ(Tallorder(DataFlag() + " import-save '" + good.string() + "'").exitCode, 0);
  const Outcome listed = Tallorder(DataFlag() + " backups");
  ASSERT_EQ(listed.exitCode, 0);
  // The identifier is cut out backwards from its ending: the date and time before it, as in
  // 20261223-090000, take 8 + 1 + 6 = 15 characters, and "-import" another 7, which makes 22. The
  // backup placed by hand ends in "-play" and is not matched.
  const auto idEnd = listed.output.find("-import");
  ASSERT_NE(idEnd, std::string::npos) << listed.output;
  const std::string id = listed.output.substr(idEnd - 15, 15 + 7);
  // The listing describes what is inside the backup: the 100 cash are those of the save before the
  // import, not the 987.5 that replaced them.
  EXPECT_NE(listed.output.find("0 floors  100 cash"), std::string::npos) << listed.output;
  const Outcome restored = Tallorder(DataFlag() + " restore " + id);
  EXPECT_EQ(restored.exitCode, 0) << restored.output;
  EXPECT_EQ(Tallorder(DataFlag() + " export-save").output, before.output);
  // A restore replaces the save as an import does, so it also has to leave a backup of what was
  // there, marked with its own ending.
  EXPECT_NE(Tallorder(DataFlag() + " backups").output.find("-restore"), std::string::npos);
  EXPECT_EQ(Tallorder(DataFlag() + " restore no-such-backup").exitCode, 1);
}

// Without the lock nothing keeps a second game off the save: a folder where the lock file belongs
// refuses the start, naming the path, and the save is not opened.
TEST_F(BinaryTest, ALockFileThatCannotBeOpenedRefusesTheStart) {
  // create_directories makes a folder under the very name of the lock file, so opening it as a
  // file fails, whatever rights the user running the tests has.
  fs::create_directories(data / "tallorder.lock");
  const Outcome run = Tallorder(DataFlag() + " --headless --minutes 0.05");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("cannot open the lock file " + (data / "tallorder.lock").string()), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("; refused"), std::string::npos) << run.output;
  // Since the data folder was empty of a save, a database found here would mean that the game went
  // on to the store without holding the lock.
  EXPECT_FALSE(fs::exists(data / "tallorder.db"));
}

// A file to import is checked before it is read: only a regular file within the limit is read, and
// no more than the limit of it.
TEST_F(BinaryTest, ImportSaveRefusesAnythingButARegularFileWithinTheLimit) {
  ASSERT_EQ(Tallorder(DataFlag() + " --headless --minutes 0.05").exitCode, 0);
  const std::string before = Tallorder(DataFlag() + " export-save").output;
  const fs::path large = root / "large.json";
  // The file is created empty first because resize_file needs an existing one. Growing it to 4 x
  // 1048576 + 1 = 4194305 bytes then goes one byte past the limit without the test writing them.
  std::ofstream(large).close();
  fs::resize_file(large, (std::uintmax_t{4} << 20) + 1);
  const struct {
    std::string file;
    std::string message;
  } cases[] = {
      {"/dev/zero", "/dev/zero: is not a regular file; nothing was changed"},
      {root.string(), root.string() + ": is a folder; give the file in it; nothing was changed"},
      {large.string(), large.string() + ": is larger than 4 MB (4194305 bytes); nothing was changed"},
      {(root / "absent.json").string(), (root / "absent.json").string() + ": could not be read; nothing was changed"},
  };
  for (const auto& c : cases) {
    const Outcome run = Tallorder(DataFlag() + " import-save '" + c.file + "'");
    EXPECT_EQ(run.exitCode, 1) << c.file;
    EXPECT_NE(run.output.find("tallorder: " + c.message), std::string::npos) << run.output;
  }
  // The export after the four refusals is the same text as before them, which backs up the
  // "nothing was changed" of the messages.
  EXPECT_EQ(Tallorder(DataFlag() + " export-save").output, before);
}

// A backup copy cut short by a kill is left half written; the next start removes it and only it.
TEST_F(BinaryTest, HalfWrittenBackupCopiesAreRemovedAtTheStart) {
  ASSERT_EQ(Tallorder(DataFlag() + " --headless --minutes 0.05").exitCode, 0);
  const fs::path backups = data / "backups";
  fs::create_directories(backups);
  std::ofstream(backups / "tallorder-20261223-090000-play.db.partial") << "cut short";
  // This file shares only the ending with a half-written copy, not the name of a backup, so it
  // must survive: the clean-up may not go by the ending alone.
  std::ofstream(backups / "notes.partial") << "not ours";
  ASSERT_EQ(Tallorder(DataFlag() + " --headless --minutes 0.05").exitCode, 0);
  EXPECT_FALSE(fs::exists(backups / "tallorder-20261223-090000-play.db.partial"));
  EXPECT_TRUE(fs::exists(backups / "notes.partial"));
}

TEST_F(BinaryTest, ADamagedSaveFileIsKeptAsideAndTheGameStarts) {
  fs::create_directories(data);
  // 3000 bytes of the letter Z lack the header a SQLite database begins with, so the file cannot
  // be opened as a save.
  std::ofstream(data / "tallorder.db", std::ios::binary) << std::string(3000, '\x5a');
  const Outcome run = Tallorder(DataFlag() + " --headless --minutes 0.05");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("The save file was damaged; it is kept as tallorder.db.damaged."), std::string::npos)
      << run.output;
  // The name of the file kept aside goes on after "damaged." with a part the test does not know,
  // so the files are counted by the beginning of their names. There must be exactly one, and its
  // bytes must be those written above.
  size_t aside = 0;
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.path().filename().string().starts_with("tallorder.db.damaged.")) {
      ++aside;
      EXPECT_EQ(ReadFile(entry.path()), std::string(3000, '\x5a'));
    }
  EXPECT_EQ(aside, 1u);
  // The export succeeds only if there is a state to read, so the run has put a new save in the
  // place of the damaged one.
  EXPECT_EQ(Tallorder(DataFlag() + " export-save").exitCode, 0);
}

TEST_F(BinaryTest, ExportAfterACrashMidSaveGivesTheLastCommittedSave) {
  ASSERT_EQ(Tallorder(DataFlag() + " --headless --minutes 0.05").exitCode, 0);
  const Outcome before = Tallorder(DataFlag() + " export-save");
  ASSERT_EQ(before.exitCode, 0) << before.output;
  // The block below runs in a child process. It changes the state to 200000 characters, far more
  // than a cache of two pages can hold, so SQLite writes changed pages into the file before any
  // commit. The child then leaves through _Exit with neither commit nor close, and returns 0 only
  // if the journal is there.
  const std::string file = (data / "tallorder.db").string();
  // A writer that dies inside its transaction after a small cache made it spill pages to the file.
  EXPECT_EXIT(
      {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        const bool spilled =
            sqlite3_exec(db,
                         "PRAGMA cache_size = 2; BEGIN;"
                         " UPDATE entries SET textValue = printf('%.*c', 200000, 'x') WHERE key = 'TallOrderSave'",
                         nullptr, nullptr, nullptr) == SQLITE_OK;
        std::_Exit(spilled && fs::exists(file + "-journal") ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  // The journal holds the pages as they were before the transaction. It has to be left over for
  // the test to mean anything: the export must take it into account to give the old text and not
  // the half-written one.
  ASSERT_TRUE(fs::exists(file + "-journal"));
  EXPECT_EQ(Tallorder(DataFlag() + " export-save").output, before.output);
}

TEST_F(BinaryTest, TheGameFindsItsContentBesideItselfWhereverItIs) {
  const fs::path shipped = fs::path(TALLORDER_CONTENT_DIR);
  // Three places are tried: the content right beside the binary, the layout of an installation
  // with bin and share next to each other, and a binary with no content near it.
  const fs::path moved = root / "moved", installed = root / "prefix";
  fs::create_directories(moved);
  fs::copy_file(TALLORDER_BINARY, moved / "tallorder");
  fs::copy(shipped, moved / "content", fs::copy_options::recursive);
  fs::create_directories(installed / "bin");
  fs::create_directories(installed / "share" / "tall-order");
  fs::copy_file(TALLORDER_BINARY, installed / "bin" / "tallorder");
  fs::copy(shipped, installed / "share" / "tall-order" / "content", fs::copy_options::recursive);
  fs::create_directories(root / "alone");
  fs::copy_file(TALLORDER_BINARY, root / "alone" / "tallorder");

  // No content folder is given on the command line in these runs, so the binary has to find it
  // from its own position.
  for (const fs::path& binary : {moved / "tallorder", installed / "bin" / "tallorder"}) {
    const Outcome run = RunBinary(binary, DataFlag() + " --headless --minutes 0.01");
    EXPECT_EQ(run.exitCode, 0) << binary << ": " << run.output;
  }
  // The lone copy must stop with the path it looked in instead of using the content of the build,
  // which is still there on the machine.
  const Outcome alone = RunBinary(root / "alone" / "tallorder", DataFlag() + " --headless --minutes 0.01");
  EXPECT_EQ(alone.exitCode, 1);
  EXPECT_NE(alone.output.find("the game's content is neither in " + (root / "alone" / "content").string()),
            std::string::npos)
      << alone.output;
}

// The inbox is repaired as the game loads, too: the store as it was is backed up first.
TEST_F(BinaryTest, AnInboxToBeRepairedIsBackedUpFirst) {
  ASSERT_EQ(Tallorder(DataFlag() + " --headless --minutes 0.05").exitCode, 0);
  // The first run loaded and saved an inbox without repairing it, so the one backup counted at the
  // end comes from the run that meets the forged entry.
  ASSERT_EQ(RepairBackups(), 0u) << "a sound inbox needs none";
  {
    std::string error;
    const auto store = KeyValueStore::Open(data / "tallorder.db", error);
    // The amount of 2000000000 still fits 32 bits, whose largest value is 2147483647, so it can be
    // read as a number and is caught by its size.
    ASSERT_TRUE(store && store->SetString("Inbox", R"({"entries": [{"rewardName": "forged", "rewardSp": "d", )"
                                                   R"("reward": [{"rewardAmount": 2000000000, "rewardType": 0, "rewardSp": "d"}]}]})"))
        << error;
  }
  const Outcome run = Tallorder(DataFlag() + " --headless --minutes 0.05");
  // The expected text stops after "now ", so the test demands a repair but does not fix the amount
  // it ends at.
  EXPECT_NE(run.output.find("repaired: forged: Daimond 2000000000, now "), std::string::npos) << run.output;
  EXPECT_EQ(RepairBackups(), 1u);
}

TEST_F(BinaryTest, AStateToBeRepairedIsBackedUpFirst) {
  ASSERT_EQ(Tallorder(DataFlag() + " --headless --minutes 0.05").exitCode, 0);
  // The second run loads the state the first one saved, so the missing repair backup is checked
  // for a real load and not just for a new game.
  ASSERT_EQ(Tallorder(DataFlag() + " --headless --minutes 0.05").exitCode, 0);
  EXPECT_EQ(Tallorder(DataFlag() + " backups").output.find("-repair"), std::string::npos) << "a sound state needs none";
  std::string damaged = Tallorder(DataFlag() + " export-save").output;
  const auto diamond = damaged.find("\"diamond\":");
  ASSERT_NE(diamond, std::string::npos);
  // The piece from the field's name up to the next comma is exchanged, so whatever number stood
  // there becomes -7 and the rest of the state stays as it was.
  damaged.replace(diamond, damaged.find(',', diamond) - diamond, "\"diamond\":-7");
  std::ofstream(root / "damaged.json") << damaged;
  // The import accepts the negative number and returns 0; the repair is looked for in the run
  // after it, when the game loads the state.
  ASSERT_EQ(Tallorder(DataFlag() + " import-save '" + (root / "damaged.json").string() + "'").exitCode, 0);
  const Outcome run = Tallorder(DataFlag() + " --headless --minutes 0.05");
  EXPECT_NE(run.output.find("repaired: diamond was -7, now 0"), std::string::npos) << run.output;
  EXPECT_NE(Tallorder(DataFlag() + " backups").output.find("-repair"), std::string::npos);
  // The comma behind the 0 belongs to the comparison, so the stored value is exactly 0, as the
  // message said.
  EXPECT_NE(Tallorder(DataFlag() + " export-save").output.find("\"diamond\":0,"), std::string::npos);
}

// The lines of `text`, without their line ends.
std::vector<std::string> Lines(const std::string& text) {
  // getline drops the line end and gives no extra empty line for a text that ends with one, but it
  // keeps a blank line in the middle as an empty string. The economy table test relies on that
  // blank line.
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A line with n commas has n + 1 fields, empty ones included: "9,5,," has three commas and counts
// as four. Quoted commas are not treated apart, so this suits rows whose values hold none.
size_t Fields(const std::string& line) { return static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1; }

TEST_F(BinaryTest, TheEconomyTableListsEveryLevelOfAStationAndTheFloorPrices) {
  // The shipped configuration is loaded inside the test as well, so the expected levels and prices
  // come from the game's own rules and need no change here when the tuning does.
  const ConfigurationResult loaded = ConfigurationLoader::Load(fs::path(TALLORDER_CONTENT_DIR) / "configuration.json");
  ASSERT_TRUE(loaded.configuration) << loaded.error;
  GameProcess rules;
  // The rules hold a pointer into `loaded`, so that object has to outlive them.
  rules.configuration = &*loaded.configuration;
  const struct {
    const char* station;
    Location location;
    const char* header;
  } cases[] = {
      {"kitchen", Location::Kitchen,
       "level,workers,worker capacity,cooking speed,walking speed,throughput,upgrade price,bonus diamonds"},
      {"elevator", Location::Elevator, "level,load,loading speed,cabin speed,throughput,upgrade price,bonus diamonds"},
      {"restaurant", Location::Restaurant,
       "level,waiters,waiter capacity,loading speed,walking speed,throughput,upgrade price,bonus diamonds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.station);
    const Outcome run = Tallorder(std::string("economy-table ") + c.station);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto lines = Lines(run.output);
    const auto top = static_cast<size_t>(rules.GetMaxLevel(c.location));
    const auto floors = static_cast<size_t>(loaded.configuration->kitchen.maxFloor);
    // The output is the header, one row for each level, a blank line, a second header and one row
    // for each floor. With 3 levels and 2 floors that would be 1 + 3 + 2 + 2 = 8 lines.
    ASSERT_EQ(lines.size(), 1 + top + 2 + floors);
    EXPECT_EQ(lines[0], c.header);
    // The header takes index 0, so a level's row stands at the index equal to the level. Each row
    // needs as many fields as its header, which also holds for the top level because its empty
    // cells keep their commas.
    for (size_t level = 1; level <= top; ++level) {
      const std::string& row = lines[level];
      ASSERT_EQ(row.rfind(std::to_string(level) + ",", 0), 0u) << row;
      ASSERT_EQ(Fields(row), Fields(c.header)) << row;
    }
    // The step from level 2 to 3: its price and diamonds as the game computes them; the top level has none.
    const auto level = static_cast<int32_t>(2);
    // The row for level 2 has to end with the price of the step to level 3 and the diamonds for
    // reaching it, so the bonus is asked for with level + 1 as the new level and level as the old
    // one.
    const std::string step = "," + Number::ToText(rules.GetUpgradePrice(level, 1, 0, c.location, 0)) + "," +
                             std::to_string(rules.GetDiamondBonus(level + 1, level, c.location));
    EXPECT_TRUE(lines[2].ends_with(step)) << lines[2] << " does not end with " << step;
    // Two commas at the end mean that the last two cells, price and diamonds, are empty: there is
    // no step beyond the top level.
    EXPECT_TRUE(lines[top].ends_with(",,")) << lines[top];
    EXPECT_EQ(lines[top + 1], "");
    EXPECT_EQ(lines[top + 2], "floor,cash price");
    // The table counts floors from 1 and GetFloorPrice from 0, so floor 1 is compared with the
    // price at 0 and the last floor with the price at `floors` - 1.
    EXPECT_EQ(lines[top + 3], "1," + Number::ToText(rules.GetFloorPrice(0)));
    EXPECT_EQ(lines.back(), std::to_string(floors) + "," + Number::ToText(rules.GetFloorPrice(static_cast<int32_t>(floors) - 1)));
  }
}

TEST_F(BinaryTest, TheEconomyTableRefusesAnUnknownStationAndBadTuningData) {
  // A station that does not exist is a wrong command line and gives 2; the two cases of bad tuning
  // data below give 1.
  const Outcome unknown = Tallorder("economy-table shop");
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.output.find("economy-table needs a station: kitchen, elevator or restaurant, not \"shop\""), std::string::npos)
      << unknown.output;

  auto shipped = nlohmann::ordered_json::parse(ReadFile(fs::path(TALLORDER_CONTENT_DIR) / "configuration.json"));
  shipped["general"]["dataName"] = "";
  WriteContent(shipped.dump());
  const Outcome broken = Tallorder(ContentFlag() + " economy-table kitchen");
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_NE(broken.output.find("general.dataName"), std::string::npos) << broken.output;
  // The header of each station's table begins with "level,", so its absence shows that the data
  // was refused before any row was printed.
  EXPECT_EQ(broken.output.find("level,"), std::string::npos) << "no table from data that does not load";

  // The table over every level refuses prices that overflow within the level range, too.
  shipped["general"]["dataName"] = "TallOrderSave";
  // The name was put right just above, so the prices are the only fault left, and the message must
  // be about them.
  shipped["elevator"]["upgradePriceFactor"] = 100;
  shipped["elevator"]["maxLevel"] = 1200;
  WriteContent(shipped.dump());
  const Outcome overflowing = Tallorder(ContentFlag() + " economy-table elevator");
  EXPECT_EQ(overflowing.exitCode, 1);
  EXPECT_NE(overflowing.output.find("elevator.upgradePriceFactor makes the upgrade prices from level 1019"), std::string::npos)
      << overflowing.output;
  EXPECT_EQ(overflowing.output.find("level,"), std::string::npos);
}

TEST_F(BinaryTest, AHeadlessRunWritesItsProgressionAndItsPlot) {
  const fs::path report = root / "run.csv";
  const fs::path plot = root / "run.png";
  const Outcome run = Tallorder(DataFlag() + " --headless --bot --seed 7 --minutes 3 --report '" + report.string() + "' --plot '" +
                                plot.string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto lines = Lines(ReadFile(report));
  // A run of 3 minutes gives a header and one row at the end of each minute, 4 lines in all; row n
  // begins with the minute n.
  ASSERT_EQ(lines.size(), 4u) << ReadFile(report);
  EXPECT_EQ(lines[0], "minutes,cash,idle rate,floors,restaurant level,elevator level,kitchen levels,managers,purchases");
  for (size_t minute = 1; minute <= 3; ++minute) {
    EXPECT_EQ(lines[minute].rfind(std::to_string(minute) + ",", 0), 0u) << lines[minute];
    EXPECT_EQ(Fields(lines[minute]), 9u) << lines[minute];
  }
  // A new player's bot has bought its first floor and more by the end: the rows follow the game.
  std::vector<std::string> last;
  // The last row is split at its commas. getline yields no field for an empty last cell, so the
  // count of nine also makes sure that the purchases at index 8 have a value before it is
  // converted.
  std::istringstream fields(lines[3]);
  for (std::string field; std::getline(fields, field, ',');) last.push_back(field);
  ASSERT_EQ(last.size(), 9u);
  EXPECT_GE(std::stoi(last[3]), 1) << lines[3];
  EXPECT_GT(std::stoi(last[8]), 0) << lines[3];
  // These eight bytes are the full signature that a PNG file begins with.
  EXPECT_EQ(ReadFile(plot).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

// Two sessions of two minutes, eight hours apart: one report and one progression across both, the
// second session's rows timed from the first start and its purchases counted on from the first's.
TEST_F(BinaryTest, ASessionsRunReportsEachSessionAndOneProgression) {
  const fs::path report = root / "sessions.csv";
  const fs::path plot = root / "sessions.png";
  const Outcome run = Tallorder(DataFlag() + " --headless --bot --seed 7 --minutes 2 --sessions 2 --report '" + report.string() +
                                "' --plot '" + plot.string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("session 1 (day 1, +0h): played 120 s, "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("session 2 (day 1, +8h): played 120 s, "), std::string::npos) << run.output;
  const auto lines = Lines(ReadFile(report));
  // Two sessions of two minutes give four rows and the header, 5 lines.
  ASSERT_EQ(lines.size(), 5u) << ReadFile(report);
  // The second session starts 8 hours after the first, which is 480 minutes, so its two rows carry
  // 481 and 482 instead of beginning at 1 again.
  const char* starts[] = {"1,", "2,", "481,", "482,"};
  size_t purchasesBefore = 0;
  for (size_t row = 1; row < lines.size(); ++row) {
    EXPECT_EQ(lines[row].rfind(starts[row - 1], 0), 0u) << lines[row];
    // The purchases are the last column, so the number is taken from behind the last comma. It may
    // stay equal from one row to the next but not fall, which it would if the second session
    // counted from zero.
    const size_t purchases = std::stoul(lines[row].substr(lines[row].rfind(',') + 1));
    EXPECT_GE(purchases, purchasesBefore) << lines[row];
    purchasesBefore = purchases;
  }
  EXPECT_EQ(ReadFile(plot).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST_F(BinaryTest, AReportOrPlotThatCannotBeWrittenRefusesTheRunAndLeavesTheSave) {
  const fs::path store = data / "tallorder.db";
  // The folder in this path does not exist, so a file under it cannot be created; the flags add
  // the ending for a report or a plot.
  const std::string nowhere = (root / "absent" / "run").string();
  const std::string writable = (root / "run.csv").string();
  const struct {
    const char* what;
    std::string flags;
  } cases[] = {
      {"report", " --report '" + nowhere + ".csv'"},
      {"plot", " --report '" + writable + "' --plot '" + nowhere + ".png'"},
      {"report into a folder", " --report '" + root.string() + "'"},
  };
  // The round without a save comes first, because the round after it creates one in the same data
  // folder. The cases of the first round must leave none behind.
  for (const bool saved : {false, true}) {
    if (saved) {
      ASSERT_EQ(Tallorder(DataFlag() + " --headless --minutes 0.05").exitCode, 0);
    }
    // The database is compared byte by byte, so even a change that leaves the exported state the
    // same would be noticed.
    const std::string before = saved ? ReadFile(store) : "";
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (saved ? ", over a save" : ", no save yet"));
      const Outcome run = Tallorder(DataFlag() + " --headless --bot --minutes 1" + c.flags);
      EXPECT_EQ(run.exitCode, 1) << run.output;
      EXPECT_NE(run.output.find("cannot write"), std::string::npos) << run.output;
      // The word "simulated" begins the report of a finished run, so its absence shows that the
      // refusal came before the minute was played and not after it.
      EXPECT_EQ(run.output.find("simulated"), std::string::npos) << "the run must not start: " << run.output;
      if (saved)
        EXPECT_EQ(ReadFile(store), before);
      else
        EXPECT_FALSE(fs::exists(store));
    }
  }
}

}  // namespace
