// Tagged log lines: the prefix, the area tag and the level of each operation.
#include "game/core/Logs.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

namespace {

// Calls the four log functions through a table of function pointers and checks what reaches a
// capturing sink. The rows share the sink, so it is emptied before a call and must then hold
// exactly one line.
TEST(LogsTest, EachOperationWritesOneTaggedLineAtItsLevel) {
  CapturingLogSink log;
  Log::SetSink(&log);
  const struct {
    void (*write)(std::string_view);
    const char* message;
    LogLevel level;
    const char* line;
  } cases[] = {
      {Logs::ShowAdLog, "Loading the rewarded ad.", LogLevel::Information, "###Velloran  ###Ad Loading the rewarded ad."},
      {Logs::ShowAdError, "abc", LogLevel::Error, "###Velloran  ###Ad abc"},
      {Logs::ShowGameLog, "abc", LogLevel::Information, "###Velloran  ###Game abc"},
      {Logs::ShowGameError, "", LogLevel::Error, "###Velloran  ###Game "},
  };
  for (const auto& c : cases) {
    log.lines.clear();
    c.write(c.message);
    ASSERT_EQ(log.lines.size(), 1u) << c.line;
    EXPECT_EQ(log.lines[0].level, c.level) << c.line;
    EXPECT_EQ(log.lines[0].text, c.line);
  }
  // The sink is a local variable, so the log lets go of it before it is destroyed.
  Log::SetSink(nullptr);
}

}  // namespace
