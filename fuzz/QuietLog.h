// A log that drops every line, so that a fuzzer's own output stays readable.
#pragma once

#include "engine/Log.h"

class QuietLog final : public LogSink {
 public:
  void Write(LogLevel, std::string_view) override {}
  // Installs one for the whole run.
  static void Install() {
    static QuietLog quiet;
    Log::SetSink(&quiet);
  }
};
