// The log's default sink (standard error) and its replacement hook.
#include "engine/Log.h"

#include <cstdio>

namespace {
class StandardErrorSink final : public LogSink {
 public:
  void Write(LogLevel level, std::string_view line) override {
    const std::string_view tag = Log::Tag(level);
    // A view need not end in a zero byte, so both texts are printed by length, which `%.*s` takes
    // as an int.
    std::fprintf(stderr, "%.*s %.*s\n", static_cast<int>(tag.size()), tag.data(), static_cast<int>(line.size()), line.data());
  }
};

// Read afresh for every line, so a sink must be replaced before it is destroyed.
LogSink* installed = nullptr;

LogSink& Sink() {
  // Built at the first call, so logging works even while other globals are still being
  // constructed.
  static StandardErrorSink standardError;
  return installed ? *installed : standardError;
}
}  // namespace

namespace Log {
void Info(std::string_view line) { Sink().Write(LogLevel::Information, line); }
void Error(std::string_view line) { Sink().Write(LogLevel::Error, line); }
void SetSink(LogSink* sink) { installed = sink; }
std::string_view Tag(LogLevel level) { return level == LogLevel::Error ? "[error]" : "[info]"; }
}  // namespace Log
