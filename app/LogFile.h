// A log file bounded in size: a line that would take the file past its bound first moves the file to
// "<file>.1" (replacing the one there) and begins a new one, so the two hold the latest lines and
// neither grows past the bound (a single line longer than the bound is cut to fit).
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class LogFile {
 public:
  static constexpr std::uintmax_t defaultBound = 1u << 20;

  // Opens `file` to append to it; null with `error` set (the system's reason) when it cannot be.
  static std::unique_ptr<LogFile> Open(const std::filesystem::path& file, std::uintmax_t bound, std::string& error);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Appends `line` and a newline, flushed at once so that a crash loses nothing written before it.
  void Write(std::string_view line);

 private:
  LogFile(std::filesystem::path file, std::FILE* stream, std::uintmax_t size, std::uintmax_t bound)
      : file(std::move(file)), stream(stream), size(size), bound(bound) {}
  // Moves the file aside and begins an empty one; when it cannot be moved, the file is emptied instead.
  void Rotate();

  std::filesystem::path file;
  std::FILE* stream;
  std::uintmax_t size;  // bytes in the file now
  std::uintmax_t bound;
};
