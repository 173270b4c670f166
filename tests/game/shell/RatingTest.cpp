// Opening the store page: which addresses are opened, and that the address reaches the opener
// program as one untouched argument of a spawned process.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/Scene.h"
#include "engine/TestHost.h"
#include "engine/WebOpener.h"
#include "game/shell/Rating.h"

namespace {

TEST(RatingTest, OnlyHttpAndHttpsAddressesAreOpened) {
  struct Case {
    const char* address;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.com/store?id=a.b", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/x", true},
      {"https://example.com/?q=a;b$(x)`y`'z'", true},
      {"https:///path-only", false},
      {"https://", false},
      {"ftp://example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"-https://example.com", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    TestHost test;
    RecordingWebOpener opener;
    Web::SetOpener(&opener);
    Rating* rating = nullptr;
    test.Load([&](Scene& scene) {
      GameObject& popup = scene.CreateObject("Rating");
      rating = &popup.AddComponent<Rating>();
      rating->popup = &popup;
      rating->marketURL = c.address;
    });
    rating->Rate();
    Web::SetOpener(nullptr);
    EXPECT_EQ(opener.opened.size(), c.opened ? 1u : 0u);
    EXPECT_EQ(test.log.lines.size(), c.opened ? 0u : 1u);
    EXPECT_FALSE(test.scene().Find("Rating")->activeSelf());
  }
}

TEST(RatingTest, ProcessOpenerPassesTheAddressAsOneArgumentWithoutAShell) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tallorder-opener-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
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

}  // namespace
