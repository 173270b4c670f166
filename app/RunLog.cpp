// The run's log sink: the terminal for what the player must see, the file for the rest.
#include "app/RunLog.h"

#include <ctime>

namespace {
// "2024-05-01 14:03:07 [info] the line", the time local, as the player reads a clock.
std::string Stamped(LogLevel level, std::string_view line) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char time[32];
  const size_t length = std::strftime(time, sizeof time, "%Y-%m-%d %H:%M:%S ", &local);
  std::string stamped(time, length);
  stamped.append(Log::Tag(level)).append(" ").append(line);
  return stamped;
}
}  // namespace

RunLog::RunLog(bool verbose, std::ostream& terminal) : verbose(verbose), terminal(terminal) { Log::SetSink(this); }

RunLog::~RunLog() { Log::SetSink(nullptr); }

void RunLog::Write(LogLevel level, std::string_view line) {
  const std::lock_guard<std::mutex> guard(mutex);
  if (verbose || level == LogLevel::Error) terminal << Log::Tag(level) << " " << line << std::endl;
  std::string stamped = Stamped(level, line);
  if (file)
    file->Write(stamped);
  else if (held.size() < mostHeld)
    held.push_back(std::move(stamped));
}

void RunLog::Attach(std::unique_ptr<LogFile> attached) {
  const std::lock_guard<std::mutex> guard(mutex);
  file = std::move(attached);
  for (const std::string& line : held) file->Write(line);
  held.clear();
}
