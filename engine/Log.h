// The host log: information and error lines. They go to standard error until a sink is set: the app
// sets one that keeps them in a file, tests set one that captures them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Information, Error };

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view line) = 0;
};

// Keeps every line, for tests that check what was logged.
class CapturingLogSink final : public LogSink {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  void Write(LogLevel level, std::string_view line) override { lines.push_back({level, std::string(line)}); }
  // A line holding `part` was written (at `level`, when given).
  bool Has(std::string_view part, std::optional<LogLevel> level = std::nullopt) const {
    for (const Line& line : lines)
      if ((!level || line.level == *level) && line.text.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<Line> lines;
};

namespace Log {
void Info(std::string_view line);
void Error(std::string_view line);
// How a written line shows its level: "[info]" or "[error]".
std::string_view Tag(LogLevel level);
// Replaces where lines go (not owned); nullptr restores standard error.
void SetSink(LogSink* sink);
}  // namespace Log
