// The bounded log file: the latest lines in the file, the ones before in "<file>.1", neither past the bound.
#include "app/LogFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Drives LogFile on real files in a temporary folder, with bounds small enough that a few lines
// fill them. The tests that write destroy the log before they read the files back. Together they
// pin when a full file is moved aside, that one earlier file survives, how an oversized line is
// cut and how a failed open reports itself.
std::string Numbered(int n) { return "line " + std::to_string(n) + " of the run"; }

TEST(LogFileTest, WritingPastTheBoundKeepsOnePreviousFileAndBothWithinTheBound) {
  TempFolder temp;
  const fs::path file = temp / "tallorder.log";
  constexpr std::uintmax_t bound = 200;
  std::string error;
  auto log = LogFile::Open(file, bound, error);
  ASSERT_TRUE(log) << error;
  constexpr int lines = 60;  // about eight files' worth
  for (int n = 1; n <= lines; ++n) {
    log->Write(Numbered(n));
    ASSERT_LE(fs::file_size(file), bound) << "after line " << n;
  }
  log.reset();

  const std::string latest = ReadFile(file), before = ReadFile(temp / "tallorder.log.1");
  EXPECT_LE(before.size(), bound);
  // Each line from 10 on takes 19 bytes with its newline, so the last line's length stands for the
  // one that caused the move: the file moved aside must hold at least 182 of its 200 bytes.
  EXPECT_GT(before.size() + Numbered(lines).size() + 1, bound) << "a file is moved aside only when the next line would not fit";
  EXPECT_FALSE(fs::exists(temp / "tallorder.log.2"));
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 2);
  // The two files hold the last lines written, oldest first, none lost between them.
  std::istringstream read(before + latest);
  std::vector<std::string> kept;
  for (std::string line; std::getline(read, line);) kept.push_back(line);
  ASSERT_FALSE(kept.empty());
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i], Numbered(lines - static_cast<int>(kept.size() - 1 - i)));
}

TEST(LogFileTest, AFileAlreadyNearItsBoundIsMovedAsideBeforeTheFirstLineThatWouldPassIt) {
  TempFolder temp;
  const fs::path file = temp / "tallorder.log";
  // 91 bytes under a bound of 100: the 6 of "short" and its newline fit, the 22 of the next line
  // do not.
  const std::string earlier = std::string(90, 'x') + "\n";
  std::ofstream(file) << earlier;
  std::ofstream(temp / "tallorder.log.1") << "the oldest run\n";
  std::string error;
  auto log = LogFile::Open(file, 100, error);
  ASSERT_TRUE(log) << error;
  log->Write("short");  // 96 bytes: still fits
  log->Write("this one does not fit");
  log.reset();
  EXPECT_EQ(ReadFile(temp / "tallorder.log.1"), earlier + "short\n") << "the oldest file is replaced";
  EXPECT_EQ(ReadFile(file), "this one does not fit\n");
}

TEST(LogFileTest, ALineLongerThanTheBoundIsCutToFit) {
  TempFolder temp;
  std::string error;
  auto log = LogFile::Open(temp / "tallorder.log", 50, error);
  ASSERT_TRUE(log) << error;
  log->Write(std::string(500, 'y'));
  log.reset();
  // The newline counts towards the bound of 50, so 49 characters stay.
  EXPECT_EQ(ReadFile(temp / "tallorder.log"), std::string(49, 'y') + "\n");
}

TEST(LogFileTest, AFileThatCannotBeOpenedSaysWhy) {
  TempFolder temp;
  std::string error;
  EXPECT_FALSE(LogFile::Open(temp / "no such folder" / "tallorder.log", 100, error));
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(temp / "no such folder"));
}

}  // namespace
