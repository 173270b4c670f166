// A list of operations raised together: the hub's cash and idle-rate events, the save owner's
// last call before a save. Subscribers run in the order they subscribed, before Raise returns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class Subscribers {
 public:
  using Operation = std::function<void(Args...)>;
  // Names one subscription, so the subscriber can leave again.
  using Id = uint64_t;

  Id Subscribe(Operation operation) {
    entries.push_back({nextId, std::move(operation)});
    return nextId++;
  }
  // Leaving during a Raise takes effect at once: the operation is not run afterwards.
  void Unsubscribe(Id id) {
    for (auto& entry : entries)
      if (entry.id == id) entry.operation = nullptr;
    if (raising == 0) Compact();
  }
  // Runs every subscriber; one that subscribes during the raise is first run by the next raise.
  void Raise(Args... args) {
    ++raising;
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i)
      if (entries[i].operation) entries[i].operation(args...);
    if (--raising == 0) Compact();
  }
  size_t size() const { return entries.size(); }

 private:
  struct Entry {
    Id id;
    Operation operation;
  };
  void Compact() { std::erase_if(entries, [](const Entry& entry) { return !entry.operation; }); }

  std::vector<Entry> entries;
  Id nextId = 1;
  int raising = 0;
};
