// The folder lock on flock(2): released by the kernel when the descriptor closes or the process dies.
#include "engine/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
// The process id the holder wrote, as text; empty when the file holds none.
std::string HolderOf(int descriptor) {
  char buffer[32] = {};
  const ssize_t got = pread(descriptor, buffer, sizeof buffer - 1, 0);
  std::string text(buffer, got > 0 ? static_cast<size_t>(got) : 0);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text.find_first_not_of("0123456789") == std::string::npos ? text : std::string();
}
}  // namespace

FolderLock::Result FolderLock::Take(const std::filesystem::path& file) {
  Result result;
  bool writable = true;
  int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0 && (errno == EACCES || errno == EROFS)) {
    writable = false;
    descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (descriptor < 0) {
    result.message = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
    return result;
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    const std::string holder = HolderOf(descriptor);
    close(descriptor);
    if (why != EWOULDBLOCK) {
      result.message = "cannot lock " + file.string() + ": " + std::strerror(why);
      return result;
    }
    result.outcome = Outcome::Held;
    result.message = holder.empty() ? "another tallorder is running on this data folder"
                                    : "another tallorder (process " + holder + ") is running on this data folder";
    return result;
  }
  if (writable) {
    const std::string id = std::to_string(getpid()) + "\n";
    // The id only helps the message of a refused program; failing to write it changes nothing else.
    [[maybe_unused]] const bool noted =
        ftruncate(descriptor, 0) == 0 && pwrite(descriptor, id.data(), id.size(), 0) == static_cast<ssize_t>(id.size());
  }
  result.outcome = Outcome::Taken;
  result.lock = std::unique_ptr<FolderLock>(new FolderLock(descriptor));
  return result;
}

FolderLock::~FolderLock() { close(descriptor); }
