// Dated copies of the store as separate files in a `backups/` folder beside it, so that a damaged
// store file does not take them with it. Each copy is named "tallorder-<yyyyMMdd-HHmmss>-<kind>.db";
// its id is the part after "tallorder-". Kinds: "play" (every five minutes of play), and "import",
// "restore", "repair" (taken before each of those). Pruning keeps, of the play copies, the newest 5,
// the newest of each of the last 24 hours and of each of the last 7 days; of each other kind the
// newest 5.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"

class KeyValueStore;
struct Configuration;

namespace Backups {

inline constexpr std::chrono::minutes playInterval{5};

struct Entry {
  std::string id;  // "20261223-160500-play"
  std::filesystem::path file;
  LocalTime taken;
  std::string kind;
};

// Copies `store` into `folder` (created when missing) as a consistent copy taken `now`, then
// prunes. Returns the new copy's entry, or nullopt with `error` set.
std::optional<Entry> Take(KeyValueStore& store, const std::filesystem::path& folder, std::string_view kind,
                          LocalTime now, std::string& error);
// The copies in `folder`, newest first; files of other names are left out.
std::vector<Entry> List(const std::filesystem::path& folder);
// Removes the copies the rules above do not keep.
void Prune(const std::filesystem::path& folder);
// Removes the copies a killed program left half written ("<name>.db.partial"); only the folder
// lock's holder may call it, as no other program can be writing one then.
void RemoveLeftovers(const std::filesystem::path& folder);

// One line for `tallorder backups`: "<id>  <yyyy-MM-dd HH:mm:ss>  <floors> floors  <cash> cash", or
// the reason the copy cannot be read.
std::string Describe(const Entry& entry, const Configuration& configuration);

// Takes a play copy each `playInterval` of the clock it is given, the first one interval after start.
class Schedule {
 public:
  Schedule(std::filesystem::path folder, LocalTime start) : folder(std::move(folder)), next(start + playInterval) {}
  // Takes the copy when one is due; a failure is logged and the next one is tried an interval later.
  void Tick(KeyValueStore& store, LocalTime now);

 private:
  std::filesystem::path folder;
  LocalTime next;
};

}  // namespace Backups
