// The bounded log file and its rotation.
#include "app/LogFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

// Appends lines to a file while counting its bytes, so the bound is checked without asking the
// file system at each write. Open takes the starting count from what the file already holds, and
// Write rotates before a line that would not fit.
std::unique_ptr<LogFile> LogFile::Open(const std::filesystem::path& file, std::uintmax_t bound, std::string& error) {
  std::FILE* stream = std::fopen(file.c_str(), "a");
  if (!stream) {
    error = "cannot open the log file " + file.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  std::error_code failed;
  const std::uintmax_t size = std::filesystem::file_size(file, failed);
  return std::unique_ptr<LogFile>(new LogFile(file, stream, failed ? 0 : size, bound));
}

LogFile::~LogFile() {
  if (stream) std::fclose(stream);
}

void LogFile::Write(std::string_view line) {
  // One byte is kept for the newline: a bound of 100 lets 99 characters through.
  line = line.substr(0, bound - 1);
  if (size + line.size() + 1 > bound) Rotate();
  if (!stream) return;
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
  size += line.size() + 1;
}

void LogFile::Rotate() {
  std::fclose(stream);
  std::error_code failed;
  std::filesystem::rename(file, file.string() + ".1", failed);
  // If this open fails too, the stream is null and Write drops its lines.
  stream = std::fopen(file.c_str(), failed ? "w" : "a");
  size = 0;
}
