// Checks of the files a run will write, by stat and access: nothing is created to find out.
#include "app/OutputFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// The system's reason why `file` could not be written now; empty when it could.
std::string WhyNotWritable(const std::filesystem::path& file) {
  if (file.empty()) return "the name is empty";
  struct stat found {};
  if (stat(file.c_str(), &found) == 0) {
    if (S_ISDIR(found.st_mode)) return std::strerror(EISDIR);
    // An existing file needs only its own write permission; its folder is not asked.
    return access(file.c_str(), W_OK) == 0 ? "" : std::strerror(errno);
  }
  // Only a missing file leads on to the folder; any other failure of stat is already the reason.
  if (errno != ENOENT) return std::strerror(errno);
  // A bare name such as "plot.png" has an empty parent path, so the current folder stands in for
  // it.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  if (stat(folder.c_str(), &found) != 0) return std::strerror(errno);
  if (!S_ISDIR(found.st_mode)) return std::strerror(ENOTDIR);
  // Making a new entry in a folder takes both write and search permission on it.
  return access(folder.c_str(), W_OK | X_OK) == 0 ? "" : std::strerror(errno);
}

// Compares existing files by identity, so two links to one file match. Outputs often do not exist
// yet, so the absolute, normalized paths are compared next: "a.csv" and "./a.csv" come out equal.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  if (std::filesystem::equivalent(a, b, error)) return true;
  const auto left = std::filesystem::weakly_canonical(std::filesystem::absolute(a, error), error);
  const auto right = std::filesystem::weakly_canonical(std::filesystem::absolute(b, error), error);
  return !error && left == right;
}

}  // namespace

std::string CheckOutputs(const std::vector<OutputFile>& files) {
  for (const OutputFile& file : files)
    if (const std::string why = file.written ? WhyNotWritable(file.path) : ""; !why.empty())
      return std::string("cannot write ") + file.what + " to " + file.path.string() + ": " + why;
  // Each pair is compared once, and a pair in which neither file is written may coincide.
  for (size_t i = 0; i < files.size(); ++i)
    for (size_t j = i + 1; j < files.size(); ++j)
      if ((files[i].written || files[j].written) && SameFile(files[i].path, files[j].path))
        return std::string(files[i].what) + " and " + files[j].what + " would be the same file " + files[j].path.string() +
               "; give each its own";
  return "";
}
