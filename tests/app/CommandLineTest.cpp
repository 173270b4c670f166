// Parsing of the game's command line.
#include "app/CommandLine.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"

#include <gtest/gtest.h>

namespace {

// Takes the arguments by value so that a test can pass a braced list directly. The message comes
// back through `error`, which the tests compare only after a refusal and otherwise print to
// explain an unexpected one.
std::optional<CommandLine> Parse(std::vector<std::string> arguments, std::string& error) {
  return CommandLine::Parse(arguments, error);
}

// Each accepted form is parsed once, and the options left out are checked too: an absent option
// must stay empty or false and not pick up a value from elsewhere.
TEST(CommandLineTest, ReadsEveryAction) {
  std::string error;
  // 2.5 has an exact binary form, so the minutes can be compared with EXPECT_EQ and need no
  // tolerance. The same holds for 12.5 seconds below.
  const auto headless = Parse({"--headless", "--minutes", "2.5", "--data-dir", "/tmp/x"}, error);
  ASSERT_TRUE(headless) << error;
  // A headless run has no action of its own: it is Play with the `headless` flag set, so code that
  // switches on the action must look at the flag as well.
  EXPECT_EQ(headless->action, CommandLine::Action::Play);
  EXPECT_TRUE(headless->headless);
  EXPECT_EQ(headless->minutes, 2.5);
  EXPECT_EQ(headless->dataDir, std::filesystem::path("/tmp/x"));
  EXPECT_FALSE(headless->bot);
  EXPECT_FALSE(headless->seed);

  // The seed is 2^64 - 1, the largest value 64 unsigned bits hold. Reading it through a double
  // would round it to 2^64, and a signed type could not hold it, so this case pins the full
  // unsigned range.
  const auto bot = Parse({"--headless", "--minutes", "1", "--bot", "--seed", "18446744073709551615"}, error);
  ASSERT_TRUE(bot) << error;
  EXPECT_TRUE(bot->bot);
  EXPECT_EQ(bot->seed, 18446744073709551615u);

  const auto import = Parse({"import-save", "save.json"}, error);
  ASSERT_TRUE(import) << error;
  EXPECT_EQ(import->action, CommandLine::Action::ImportSave);
  EXPECT_EQ(import->importFile, std::filesystem::path("save.json"));

  const auto shot = Parse({"--screenshot", "shot.png", "--seconds", "12.5"}, error);
  ASSERT_TRUE(shot) << error;
  // A screenshot is also a Play run, told apart by its `screenshot` path being set.
  EXPECT_EQ(shot->action, CommandLine::Action::Play);
  EXPECT_EQ(shot->screenshot, std::filesystem::path("shot.png"));
  EXPECT_EQ(shot->seconds, 12.5);
  // Without --seconds the field stays empty, which a caller can tell from an explicit 0. The
  // result is dereferenced unchecked here and in the one-line checks below, so these arguments
  // must stay valid.
  EXPECT_FALSE(Parse({"--screenshot", "shot.png"}, error)->seconds);
  EXPECT_TRUE(Parse({"--screenshot", "shot.png"}, error)->presses.empty());
  // --press may be repeated and may stand before or after --screenshot. The shop button is given
  // twice around the close button, so a parser that sorted the presses or dropped duplicates would
  // fail.
  const auto pressed = Parse({"--press", Paths::shopButton, "--screenshot", "shot.png", "--press", Paths::shop / PanelParts::frameClose,
                              "--press", Paths::shopButton},
                             error);
  ASSERT_TRUE(pressed) << error;
  EXPECT_EQ(pressed->presses, (std::vector<std::string>{Paths::shopButton, Paths::shop / PanelParts::frameClose,
                                                        Paths::shopButton}))
      << "in the order given, the same button as often as given";

  EXPECT_EQ(Parse({"export-save"}, error)->action, CommandLine::Action::ExportSave);
  EXPECT_EQ(Parse({"--version"}, error)->action, CommandLine::Action::Version);
  // An unknown argument is refused even when --help follows it; asking for help doesn't excuse the
  // rest of the line.
  EXPECT_EQ(Parse({"--bogus", "--help"}, error).has_value(), false);
  EXPECT_EQ(Parse({"--help"}, error)->action, CommandLine::Action::Help);
}

// The numeric cases sit at the edges: "inf", "nan" and "1e300" are valid floating-point text yet
// fall outside the range, 18446744073709551616 is one more than the largest seed, and "7x" starts
// with a number but has a tail. Other cases pair an option with a run or command it doesn't belong
// to.
TEST(CommandLineTest, RefusesBadArguments) {
  // Every row needs at least one argument, because the loop below names a failing case by
  // `arguments[0]`.
  const struct {
    std::vector<std::string> arguments;
    const char* error;
  } cases[] = {
      {{"--frobnicate"}, "unknown argument \"--frobnicate\""},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"import-save"}, "import-save needs a value"},
      {{"--headless", "--minutes", "ten"}, "--minutes needs a number of minutes from 0 to 525600, not \"ten\""},
      {{"--headless", "--minutes", "-1"}, "--minutes needs a number of minutes from 0 to 525600, not \"-1\""},
      {{"--headless", "--minutes", "inf"}, "--minutes needs a number of minutes from 0 to 525600, not \"inf\""},
      {{"--headless", "--minutes", "1e300"}, "--minutes needs a number of minutes from 0 to 525600, not \"1e300\""},
      {{"--minutes", "1"}, "--minutes is for a --headless run"},
      {{"--screenshot"}, "--screenshot needs a value"},
      {{"--screenshot", "a.png", "--seconds", "-2"}, "--seconds needs a number of seconds from 0 to 3600, not \"-2\""},
      {{"--screenshot", "a.png", "--seconds", "nan"}, "--seconds needs a number of seconds from 0 to 3600, not \"nan\""},
      {{"--seconds", "3"}, "--seconds is for a --screenshot"},
      {{"--press", Paths::shopButton}, "--press is for a --screenshot"},
      {{"--headless", "--press", Paths::shopButton}, "--press is for a --screenshot"},
      {{"--screenshot", "a.png", "--press"}, "--press needs a value"},
      {{"--headless", "--screenshot", "a.png"}, "--screenshot and --headless are two different runs; choose one"},
      {{"--bot"}, "--bot is for a --headless run"},
      {{"--headless", "--seed"}, "--seed needs a value"},
      {{"--headless", "--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615, not \"-1\""},
      {{"--headless", "--seed", "18446744073709551616"},
       "--seed needs a whole number from 0 to 18446744073709551615, not \"18446744073709551616\""},
      {{"--headless", "--seed", "7x"}, "--seed needs a whole number from 0 to 18446744073709551615, not \"7x\""},
      {{"--headless"}, "--headless needs --minutes N, the simulated minutes to run"},
      {{"--seed", "1"}, "--seed is for a --headless run"},
      {{"--screenshot", "a.png", "--seed", "1"}, "--seed is for a --headless run"},
      {{"--bind", "0.0.0.0"}, "--bind is for time-server"},
      {{"export-save", "--headless"}, "--headless is for playing the game, not for a command"},
      {{"backups", "--ads-fail-loads"}, "--ads-fail-loads is for playing the game, not for a command"},
      {{"economy-table", "kitchen", "--data-dir", "d"}, "--data-dir is for playing and the save's commands"},
      {{"time-server", "--port", "1", "--content-dir", "c"}, "--content-dir is not for time-server, which reads no tuning data"},
      {{"backups", "restore", "x"}, "backups and restore are two commands; give one"},
      {{"--help", "extra"}, "--help is given alone"},
      {{"--data-dir", "d", "--version"}, "--version is given alone"},
  };
  // The string is new for each case. Some neighbouring rows expect the same message, such as the
  // two for --press, so a message left from the row before could hide a refusal that set none.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.arguments, error)) << c.arguments[0];
    // The whole message is compared, so rewording one in the parser means changing its row here.
    EXPECT_EQ(error, c.error);
  }
}

TEST(CommandLineTest, ReadsTheDesignerTools) {
  std::string error;
  // The station names are matched in lower case exactly; "Kitchen" is among the refused cases
  // below.
  for (const char* station : {"kitchen", "elevator", "restaurant"}) {
    // The option stands before the command here, so the command needn't be the first argument.
    const auto table = Parse({"--content-dir", "/tmp/c", "economy-table", station}, error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->action, CommandLine::Action::EconomyTable);
    EXPECT_EQ(table->station, station);
    EXPECT_EQ(table->contentDir, std::filesystem::path("/tmp/c"));
  }
  const auto run = Parse({"--headless", "--bot", "--minutes", "30", "--report", "run.csv", "--plot", "run.png"}, error);
  ASSERT_TRUE(run) << error;
  EXPECT_EQ(run->report, std::filesystem::path("run.csv"));
  EXPECT_EQ(run->plot, std::filesystem::path("run.png"));
  // --report works without --plot, but not the other way round: the plot is drawn from the report,
  // and the refused cases include a --plot alone.
  const auto plain = Parse({"--headless", "--minutes", "1", "--report", "run.csv"}, error);
  ASSERT_TRUE(plain) << error;
  EXPECT_FALSE(plain->plot);
  EXPECT_FALSE(Parse({"--headless", "--minutes", "1"}, error)->report);
  EXPECT_FALSE(Parse({"--headless", "--minutes", "1"}, error)->sessions);
  const auto sessions = Parse({"--headless", "--bot", "--minutes", "15", "--sessions", "63"}, error);
  ASSERT_TRUE(sessions) << error;
  EXPECT_EQ(sessions->sessions, 63);
  EXPECT_EQ(sessions->minutes, 15.0);
  // Both values lie just inside their limits. Sessions start 480 minutes apart, so each must be
  // shorter than that: 479.9 passes and 480 is refused below. 1095 is the highest count, and 1095
  // * 480 = 525600 minutes, equal to the ceiling of --minutes.
  EXPECT_EQ(Parse({"--headless", "--minutes", "479.9", "--sessions", "1095"}, error)->sessions, 1095);

  // For --sessions the rows step just outside the range at both ends, 0 and 1096, and 2.5 shows
  // that a fraction is refused, not rounded.
  const struct {
    std::vector<std::string> arguments;
    const char* error;
  } refused[] = {
      {{"economy-table"}, "economy-table needs a value"},
      {{"economy-table", "shop"}, "economy-table needs a station: kitchen, elevator or restaurant, not \"shop\""},
      {{"economy-table", "Kitchen"}, "economy-table needs a station: kitchen, elevator or restaurant, not \"Kitchen\""},
      {{"--report", "run.csv"}, "--report is for a --headless run"},
      {{"--plot", "run.png"}, "--plot is for a --headless run"},
      {{"--headless", "--minutes", "1", "--plot", "run.png"}, "--plot draws the progression of --report FILE; give both"},
      {{"--headless", "--report"}, "--report needs a value"},
      {{"--sessions", "3"}, "--sessions is for a --headless run"},
      {{"--headless", "--minutes", "1", "--sessions"}, "--sessions needs a value"},
      {{"--headless", "--minutes", "1", "--sessions", "0"}, "--sessions needs a whole number of sessions from 1 to 1095, not \"0\""},
      {{"--headless", "--minutes", "1", "--sessions", "1096"},
       "--sessions needs a whole number of sessions from 1 to 1095, not \"1096\""},
      {{"--headless", "--minutes", "1", "--sessions", "2.5"},
       "--sessions needs a whole number of sessions from 1 to 1095, not \"2.5\""},
      {{"--headless", "--minutes", "480", "--sessions", "2"},
       "--sessions starts the game every 480 minutes; --minutes must be shorter"},
  };
  // `error` is shared by all rows here. No two rows expect the same message, so a stale one would
  // still fail the comparison.
  for (const auto& c : refused) {
    EXPECT_FALSE(Parse(c.arguments, error)) << c.arguments[0];
    EXPECT_EQ(error, c.error);
  }
}

TEST(CommandLineTest, VerboseMeansSomethingInEveryRun) {
  std::string error;
  // The empty list is the plain start of the game, with no arguments at all. Each row must be
  // valid by itself, since it is parsed once before --verbose is added.
  const std::vector<std::vector<std::string>> runs = {
      {},
      {"--headless", "--minutes", "1"},
      {"--screenshot", "shot.png"},
      {"export-save"},
      {"backups"},
      {"time-server", "--port", "0"},
      {"economy-table", "kitchen"},
  };
  // Copied, not referenced, because the loop appends to the list and `runs` is const.
  for (std::vector<std::string> arguments : runs) {
    const auto quiet = Parse(arguments, error);
    ASSERT_TRUE(quiet) << error;
    EXPECT_FALSE(quiet->verbose) << error;
    // Added at the end, after every option has its value, so it can't be taken as the value of
    // --minutes, --port or a command.
    arguments.push_back("--verbose");
    const auto verbose = Parse(arguments, error);
    ASSERT_TRUE(verbose) << error;
    EXPECT_TRUE(verbose->verbose);
  }
}

}  // namespace
