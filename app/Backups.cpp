// Taking, listing, describing and pruning the store's dated copies.
#include "app/Backups.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "engine/DateTimeText.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "game/data/Configuration.h"
#include "game/data/DatabaseJson.h"
#include "game/data/GameUtilities.h"
#include "game/data/SaveStore.h"

namespace fs = std::filesystem;

namespace {

// Keeps dated copies of a store in a folder, where the file name is the record: time and kind are
// written into it and read back from it. Take copies under a partial name, renames the result,
// then calls Prune. List parses the names and sorts them newest first, and Prune relies on that
// order to choose what stays. Schedule::Tick drives Take from the clock it is handed. The name
// format is shared by Compact and Parse, so a change to one needs the other.
constexpr std::string_view prefix = "tallorder-";
constexpr std::string_view suffix = ".db";
constexpr std::string_view partialSuffix = ".partial";
constexpr size_t keptPerKind = 5;
constexpr size_t keptHours = 24;
constexpr size_t keptDays = 7;

// Every field is zero-padded, so 4 March 2026 at 09:05:07 gives "20260304-090507": 15 characters,
// the width Parse counts on.
std::string Compact(LocalTime time) {
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(time - day)};
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02u%02u-%02lld%02lld%02lld", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<long long>(clock.hours().count()), static_cast<long long>(clock.minutes().count()),
                static_cast<long long>(clock.seconds().count()));
  return text;
}

// The entry of a file named as Take names it; nullopt for any other file.
std::optional<Backups::Entry> Parse(const fs::path& file) {
  const std::string name = file.filename().string();
  // The shortest length let through is 10 + 15 + 1 + 3 = 29 characters. That keeps prefix and
  // suffix from overlapping and makes the id at least 16 long, so substr(16) below cannot throw.
  if (name.size() < prefix.size() + 15 + 1 + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
    return std::nullopt;
  const std::string id = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  int year, month, day, hour, minute, second, used = 0;
  // %n is not counted in the result, so six fields can match while the last dash does not; used
  // then stays 0. A full match has read 8 + 1 + 6 + 1 = 16 characters, which also refuses fields
  // with fewer digits.
  if (std::sscanf(id.c_str(), "%4d%2d%2d-%2d%2d%2d-%n", &year, &month, &day, &hour, &minute, &second, &used) != 6 ||
      used != 16)
    return std::nullopt;
  std::string kind = id.substr(16);
  if (const auto dash = kind.find('-'); dash != std::string::npos) kind.resize(dash);  // "play-2": a second copy
  if (kind.empty()) return std::nullopt;
  return Backups::Entry{id, file, MakeLocalTime(year, month, day, hour, minute, second), kind};
}

}  // namespace

std::optional<Backups::Entry> Backups::Take(KeyValueStore& store, const fs::path& folder, std::string_view kind,
                                            LocalTime now, std::string& error) {
  std::error_code made;
  fs::create_directories(folder, made);
  if (made) {
    error = "cannot create " + folder.string() + ": " + made.message();
    return std::nullopt;
  }
  const std::string base = std::string(prefix) + Compact(now) + "-" + std::string(kind);
  fs::path file = folder / (base + std::string(suffix));
  // A second copy of the same kind within one second becomes "-2", the next "-3", so an existing
  // copy is not replaced.
  for (int n = 2; fs::exists(file); ++n) file = folder / (base + "-" + std::to_string(n) + std::string(suffix));
  // Written under another name and renamed when whole, so a copy cut short never lists as a backup.
  const fs::path partial = file.string() + std::string(partialSuffix);
  std::error_code failed;
  fs::remove(partial, failed);
  if (!store.CopyTo(partial)) {
    error = "cannot copy the store to " + file.string() + ": " + store.LastError();
    fs::remove(partial, failed);
    return std::nullopt;
  }
  fs::rename(partial, file, failed);
  if (failed) {
    error = "cannot name the copy " + file.string() + ": " + failed.message();
    fs::remove(partial, failed);
    return std::nullopt;
  }
  // Runs after the rename, so the new copy is counted among those to keep.
  Prune(folder);
  return Parse(file);
}

void Backups::RemoveLeftovers(const fs::path& folder) {
  std::error_code failed;
  std::vector<fs::path> leftovers;
  // Paths are gathered first because removing files during the walk may change what the iterator
  // returns. A folder that cannot be opened yields no items.
  for (const auto& item : fs::directory_iterator(folder, failed)) {
    const std::string name = item.path().filename().string();
    if (name.starts_with(prefix) && name.ends_with(std::string(suffix) + std::string(partialSuffix)))
      leftovers.push_back(item.path());
  }
  for (const fs::path& leftover : leftovers) fs::remove(leftover, failed);
}

std::vector<Backups::Entry> Backups::List(const fs::path& folder) {
  std::vector<Entry> entries;
  std::error_code listed;
  for (const auto& item : fs::directory_iterator(folder, listed))
    if (auto entry = Parse(item.path()); entry && item.is_regular_file()) entries.push_back(std::move(*entry));
  // Copies from the same second fall back to the id, which puts "play-2" ahead of "play".
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.taken != b.taken ? a.taken > b.taken : a.id > b.id;
  });
  return entries;
}

void Backups::Prune(const fs::path& folder) {
  const std::vector<Entry> entries = List(folder);  // newest first
  std::set<std::string> kept;
  std::map<std::string, size_t> perKind;
  std::set<int64_t> hours, days;
  for (const Entry& entry : entries) {
    // The count is read before it is raised, so 0 to 4 pass and the five newest of each kind stay.
    if (perKind[entry.kind]++ < keptPerKind) kept.insert(entry.id);
    if (entry.kind != "play") continue;
    const auto hour = std::chrono::floor<std::chrono::hours>(entry.taken).time_since_epoch().count();
    const auto day = std::chrono::floor<std::chrono::days>(entry.taken).time_since_epoch().count();
    // Entries come newest first, so the first one met in an hour is its newest: of 14:55, 14:05
    // and 13:58, this keeps 14:55 and 13:58. Hours without a play copy use up none of the 24
    // places. The days below work alike.
    if (!hours.contains(hour) && hours.size() < keptHours) {
      hours.insert(hour);
      kept.insert(entry.id);
    }
    if (!days.contains(day) && days.size() < keptDays) {
      days.insert(day);
      kept.insert(entry.id);
    }
  }
  for (const Entry& entry : entries) {
    if (kept.contains(entry.id)) continue;
    std::error_code removed;
    fs::remove(entry.file, removed);
    // A failed removal does not stop the others, and the next Prune meets the file again.
    if (removed) Log::Error("cannot remove the old backup " + entry.file.string() + ": " + removed.message());
  }
}

std::string Backups::Describe(const Entry& entry, const Configuration& configuration) {
  std::string line = entry.id + "  " + DateTimeText::FormatSortable(entry.taken) + "  ";
  std::string error;
  const auto store = KeyValueStore::OpenReadOnly(entry.file, error);
  if (!store) return line + "unreadable: " + error;
  const auto text = SaveStore(*store, configuration.general.dataName).Export();
  if (!text) return line + "holds no saved state";
  const DatabaseReadResult read = DatabaseJson::Read(*text, configuration);
  if (!read.database) return line + "unreadable: " + read.error;
  return line + std::to_string(read.database->Current().kitchen.size()) + " floors  " +
         GameUtilities::Currencies::Convert(read.database->cash) + " cash";
}

void Backups::Schedule::Tick(KeyValueStore& store, LocalTime now) {
  if (now < next) return;
  // Set before the copy is tried, so a failure also waits a whole interval. Counting from now
  // means missed intervals are not made up: a first tick at 11:00 after a long gap takes one copy
  // and waits until 11:05.
  next = now + playInterval;
  std::string error;
  if (!Take(store, folder, "play", now, error)) Log::Error("the periodic backup failed: " + error);
}
