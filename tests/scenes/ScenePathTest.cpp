// The paths the builders name their objects from and the tests reach them by.
#include <gtest/gtest.h>

#include <string>

#include "scenes/ScenePath.h"

namespace {

// Cuts paths at their last slash into a name and a parent, and joins them again with `/`. A path
// without a slash is all name and has an empty parent.
TEST(ScenePathTest, ANameItsParentAndADescendantAreCutAndJoinedAtTheSlashes) {
  const struct {
    ScenePath path;
    std::string_view name, parent;
  } cases[] = {
      {{"Canvas/Shop/Close"}, "Close", "Canvas/Shop"},
      {{"Canvas/Chests/Popup/Display"}, "Display", "Canvas/Chests/Popup"},
      {{"Canvas"}, "Canvas", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.text);
    EXPECT_EQ(c.path.name(), c.name);
    EXPECT_EQ(c.path.parent(), c.parent);
    EXPECT_EQ(c.path.up(), ScenePath{c.parent});
  }
  constexpr ScenePath inbox{"Canvas/Inbox/Popup"};
  EXPECT_EQ(inbox / "List/Content", "Canvas/Inbox/Popup/List/Content");
  // From "Canvas/Inbox/Popup", up().up() gives "Canvas" and up().name() gives "Inbox".
  EXPECT_EQ(inbox.up().up() / inbox.up().name(), "Canvas/Inbox") << "cut and joined back";
  EXPECT_TRUE(inbox == std::string("Canvas/Inbox/Popup"));
  EXPECT_FALSE(inbox == "Canvas/Inbox");
}

}  // namespace
