// The process opener: the address reaches the opener program as one untouched argument of a spawned
// process, a missing program is reported, and ended children are reaped when the opener goes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

#include "engine/WebOpener.h"
#include "tests/support/TempFolder.h"

namespace {

// Children of this process running `program` that have ended and not been reaped.
int Zombies(const std::string& program) {
  int count = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    std::ifstream file(entry.path() / "stat");
    std::string stat;
    if (!std::getline(file, stat)) continue;  // not a process, or gone meanwhile
    // "pid (name) state parent ..."
    const size_t open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close + 2 > stat.size()) continue;
    std::istringstream rest(stat.substr(close + 2));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    count += stat.substr(open + 1, close - open - 1) == program && state == 'Z' && parent == getpid();
  }
  return count;
}

TEST(WebOpenerTest, ProcessOpenerPassesTheAddressAsOneArgumentWithoutAShell) {
  const TempFolder temp;
  const std::filesystem::path folder = temp.path();
  const std::filesystem::path script = folder / "opener";
  const std::filesystem::path out = folder / "arguments";
  {
    // Stands in for the desktop opener: writes each argument it got on its own line.
    std::ofstream file(script);
    file << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << out.string() << ".part' && mv '" << out.string()
         << ".part' '" << out.string() << "'\n";
  }
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);

  const std::string address = "https://example.com/?a=1;touch${IFS}" + (folder / "pwned").string() + "&b=$(id)`id`";
  ProcessWebOpener opener(script.string());
  Web::SetOpener(&opener);
  const WebOpenResult result = Web::Open(address);
  Web::SetOpener(nullptr);
  ASSERT_TRUE(result.opened) << result.error;

  for (int wait = 0; wait < 500 && !std::filesystem::exists(out); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream written(out);
  std::stringstream text;
  text << written.rdbuf();
  EXPECT_EQ(text.str(), "1\n" + address + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
  std::filesystem::remove_all(folder);

  ProcessWebOpener missing("tallorder-no-such-opener");
  const WebOpenResult failed = missing.Open("https://example.com");
  EXPECT_FALSE(failed.opened);
  EXPECT_NE(failed.error.find("tallorder-no-such-opener"), std::string::npos) << failed.error;
}

TEST(WebOpenerTest, AnEndedOpenerProcessIsReapedWhenTheOpenerIsDestroyed) {
  std::optional<ProcessWebOpener> opener;
  opener.emplace("true");
  ASSERT_TRUE(opener->Open("https://example.com").opened);
  for (int wait = 0; wait < 500 && Zombies("true") == 0; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(Zombies("true"), 1) << "the opener process has ended and waits to be reaped";
  opener.reset();
  EXPECT_EQ(Zombies("true"), 0);
}

}  // namespace
