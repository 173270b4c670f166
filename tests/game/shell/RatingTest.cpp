// Rating's store page: which addresses are opened, and the panel closing either way.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/WebOpener.h"
#include "game/shell/Rating.h"
#include "tests/support/RecordingWebOpener.h"
#include "tests/support/TestHost.h"

namespace {

// Calls Rating::Rate once for each address in the table, with a fresh scene and opener every time,
// and expects an accepted address to reach the opener with nothing logged, a refused one to leave
// exactly one log line instead, and the panel to be closed in both cases.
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
    // The opener lives for one pass of the loop, so it is unset before it is destroyed and Web
    // does not keep using it.
    Web::SetOpener(nullptr);
    EXPECT_EQ(opener.opened.size(), c.opened ? 1u : 0u);
    EXPECT_EQ(test.log.lines.size(), c.opened ? 0u : 1u);
    EXPECT_FALSE(test.scene().Find("Rating")->activeSelf());
  }
}

}  // namespace
