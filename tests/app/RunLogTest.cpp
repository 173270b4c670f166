// A run's log sink: what the terminal shows, what the file keeps, and the lines written before the file.
#include "app/RunLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Sends lines through the global Log while a RunLog is alive and checks what reaches its terminal
// stream and its attached file. Constructing the RunLog redirects Log to it, Attach hands it the
// open file, and destroying it ends the redirection. Each test therefore keeps the RunLog in an
// inner block and checks the results once that block has closed.
TEST(RunLogTest, TheTerminalShowsErrorsAndInformationOnlyWhenVerboseAndTheFileKeepsEverything) {
  const struct {
    bool verbose;
    LogLevel level;
    bool shown;
  } cases[] = {
      {false, LogLevel::Information, false},
      {false, LogLevel::Error, true},
      {true, LogLevel::Information, true},
      {true, LogLevel::Error, true},
  };
  for (const auto& c : cases) {
    const std::string what = std::string(c.verbose ? "verbose " : "quiet ") + std::string(Log::Tag(c.level));
    TempFolder temp;
    std::ostringstream terminal;
    {
      RunLog run(c.verbose, terminal);
      std::string error;
      auto file = LogFile::Open(temp / "tallorder.log", LogFile::defaultBound, error);
      ASSERT_TRUE(file) << error;
      run.Attach(std::move(file));
      (c.level == LogLevel::Error ? Log::Error : Log::Info)("the kitchen is open");
    }
    const std::string line = std::string(Log::Tag(c.level)) + " the kitchen is open";
    EXPECT_EQ(terminal.str(), c.shown ? line + "\n" : "") << what;
    const std::string kept = ReadFile(temp / "tallorder.log");
    EXPECT_NE(kept.find(line + "\n"), std::string::npos) << what << ": " << kept;
  }
}

TEST(RunLogTest, LinesWrittenBeforeTheFileGoToItFirstInOrder) {
  TempFolder temp;
  std::ostringstream terminal;
  {
    RunLog run(false, terminal);
    // No file is attached yet, so the run has to hold both lines until Attach, even the one a
    // quiet terminal never shows.
    Log::Info("first");
    Log::Error("second");
    std::string error;
    auto file = LogFile::Open(temp / "tallorder.log", LogFile::defaultBound, error);
    ASSERT_TRUE(file) << error;
    run.Attach(std::move(file));
    Log::Info("third");
  }
  const std::string kept = ReadFile(temp / "tallorder.log");
  const size_t first = kept.find("[info] first\n"), second = kept.find("[error] second\n"), third = kept.find("[info] third\n");
  // npos is the largest size_t, so with the third line found the two comparisons also fail when
  // the first or second is missing.
  ASSERT_NE(third, std::string::npos) << kept;
  EXPECT_LT(first, second) << kept;
  EXPECT_LT(second, third) << kept;
  EXPECT_EQ(terminal.str(), "[error] second\n");
}

TEST(RunLogTest, TheLogStopsUsingTheRunsSinkWhenTheRunEnds) {
  std::ostringstream terminal;
  {
    RunLog run(true, terminal);
    Log::Info("during the run");
  }
  // The stream outlives the run, so a line still routed to it would show up in the comparison
  // below.
  Log::Info("after the run");  // to standard error, as before the run
  EXPECT_EQ(terminal.str(), "[info] during the run\n");
}

}  // namespace
