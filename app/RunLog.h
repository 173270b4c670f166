// Where a run's log lines go. Error lines show on the terminal at once; information lines only when
// the run is verbose. Every line, with its time, goes to the log file once the run attaches one (the
// data folder's, after its lock is taken); the lines written before that are held and go to the file
// first, so that it tells the whole run. A run that attaches no file leaves none behind.
// Installed as the host log's sink for as long as it lives.
#pragma once

#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "app/LogFile.h"
#include "engine/Log.h"

class RunLog final : public LogSink {
 public:
  RunLog(bool verbose, std::ostream& terminal);
  ~RunLog() override;
  RunLog(const RunLog&) = delete;
  RunLog& operator=(const RunLog&) = delete;

  void Write(LogLevel level, std::string_view line) override;
  void Attach(std::unique_ptr<LogFile> attached);

 private:
  // Enough for every line of a start; a run that logs more before it has a file loses the rest.
  static constexpr size_t mostHeld = 256;

  bool verbose;
  std::ostream& terminal;
  std::mutex mutex;  // lines may come from other threads than the game's
  std::unique_ptr<LogFile> file;
  std::vector<std::string> held;  // file lines written before there was a file
};
