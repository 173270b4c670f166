// Finding the tuning data from the running binary's own place.
#include "app/ContentDirectory.h"

// Picks the content folder: a given path is returned unchecked, otherwise the target of
// /proc/self/exe leads to two candidate folders, and the first that holds configuration.json wins.
std::optional<std::filesystem::path> ContentDirectory(const std::optional<std::filesystem::path>& given,
                                                      std::string& error) {
  if (given) return *given;
  std::error_code failed;
  const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (failed) {
    error = "cannot find the running binary (" + failed.message() + "); choose the content with --content-dir";
    return std::nullopt;
  }
  const std::filesystem::path beside = binary.parent_path() / "content";
  // For /usr/bin/tallorder this gives /usr/share/tall-order/content.
  const std::filesystem::path installed = binary.parent_path().parent_path() / "share" / "tall-order" / "content";
  // With the error_code argument a failed lookup does not throw; it counts as not found.
  for (const auto& place : {beside, installed})
    if (std::filesystem::is_regular_file(place / "configuration.json", failed)) return place;
  error = "the game's content is neither in " + beside.string() + " nor in " + installed.string() +
          "; choose it with --content-dir";
  return std::nullopt;
}
