// An advisory lock on a lock file, held for as long as the object lives, so that only one program
// at a time works on a data folder. The holder writes its process id into the file, so a refused
// program can name it. The lock ends with the process, however it ends.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

class FolderLock {
 public:
  enum class Outcome {
    Taken,        // this process holds the lock
    Held,         // another process holds it; `message` names it
    Unavailable,  // the lock file cannot be made, opened or locked (a folder in its place); `message` names it and why
  };
  struct Result {
    Outcome outcome = Outcome::Unavailable;
    std::unique_ptr<FolderLock> lock;  // set when Taken
    std::string message;
  };

  // Takes the lock on `file` without waiting; creates the file when missing.
  static Result Take(const std::filesystem::path& file);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int descriptor) : descriptor(descriptor) {}
  int descriptor;
};
