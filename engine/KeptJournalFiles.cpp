// SQLite's own file layer with three changes to the rollback journal, all to keep a save down to its
// two syncs:
// - A journal that is already there is opened without asking to create it. Asked to create one, SQLite
//   syncs the folder at its first sync so that the new name survives a power cut, once for every
//   write; the name of a kept journal was synced when it was created, or by the store as it opened.
// - Cutting the journal to nothing, as each write commits, zeroes its header instead: the file keeps
//   its blocks, so the next write overwrites them in place and its sync carries only data, where a
//   journal grown anew each time costs the file system a metadata commit per sync. SQLite takes such
//   a journal for an empty one (PERSIST mode leaves the same), and before it syncs a journal it marks
//   any old header lying past the new records so that a playback stops at them.
// - Writes that follow one another are gathered and passed on in one call at the journal's sync (or
//   its close, or once they are large). SQLite writes each page's record in three pieces (number,
//   page, checksum), and nothing on disk may rely on a record before the journal's sync: SQLite
//   writes no page of the file until then. Until they are passed on, reads and the size see the
//   gathered bytes, so the journal reads exactly as SQLite wrote it. A pass-on that fails (a full
//   disk) fails the sync, and so the transaction, as the write would have; the bytes stay readable
//   for the rollback that follows.
#include "engine/KeptJournalFiles.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The header SQLite writes at the start of a rollback journal (magic, record count, checksum seed,
// page count); a journal whose first byte is zero is one SQLite never plays back.
constexpr int journalHeaderBytes = 28;
// Gathered writes beyond this are passed on at once, so a large transaction holds little memory.
constexpr size_t gatherBytes = 256 * 1024;

sqlite3_vfs* Standard() {
  static sqlite3_vfs* const standard = sqlite3_vfs_find(nullptr);
  return standard;
}

// A journal as this layer opens it: the standard layer's file, and the writes not yet passed on to it,
// which follow one another from `pendingAt`. SQLite allocates it, `base` first; `inner` lies after it.
struct Journal {
  sqlite3_file base;
  sqlite3_file* inner;
  std::vector<char>* pending;
  sqlite3_int64 pendingAt;
};
constexpr int innerOffset = (sizeof(Journal) + 7) / 8 * 8;

Journal& Of(sqlite3_file* file) { return *reinterpret_cast<Journal*>(file); }
const sqlite3_io_methods& Inner(Journal& journal) { return *journal.inner->pMethods; }

sqlite3_int64 PendingEnd(const Journal& journal) {
  return journal.pendingAt + static_cast<sqlite3_int64>(journal.pending->size());
}

// Writes the gathered bytes to the file. They are kept should that fail, so that the journal still
// reads as SQLite wrote it (a rollback restores its cached pages from it) and a later sync tries again.
int PassOn(Journal& journal) {
  if (journal.pending->empty()) return SQLITE_OK;
  const int status = Inner(journal).xWrite(journal.inner, journal.pending->data(),
                                           static_cast<int>(journal.pending->size()), journal.pendingAt);
  if (status == SQLITE_OK) journal.pending->clear();
  return status;
}

int Write(sqlite3_file* file, const void* data, int bytes, sqlite3_int64 offset) {
  Journal& journal = Of(file);
  std::vector<char>& pending = *journal.pending;
  const char* from = static_cast<const char*>(data);
  if (pending.empty() || offset != PendingEnd(journal)) {
    if (const int status = PassOn(journal); status != SQLITE_OK) return status;
    journal.pendingAt = offset;
  }
  pending.insert(pending.end(), from, from + bytes);
  return pending.size() >= gatherBytes ? PassOn(journal) : SQLITE_OK;
}

// The file's bytes with the gathered ones over them; short only where the read goes past both.
int Read(sqlite3_file* file, void* data, int bytes, sqlite3_int64 offset) {
  Journal& journal = Of(file);
  const int status = Inner(journal).xRead(journal.inner, data, bytes, offset);
  const std::vector<char>& pending = *journal.pending;
  const sqlite3_int64 end = offset + bytes;
  if (pending.empty() || end <= journal.pendingAt || offset >= PendingEnd(journal)) return status;
  if (status != SQLITE_OK && status != SQLITE_IOERR_SHORT_READ) return status;
  const sqlite3_int64 from = std::max(offset, journal.pendingAt);
  const sqlite3_int64 to = std::min(end, PendingEnd(journal));
  std::memcpy(static_cast<char*>(data) + (from - offset), pending.data() + (from - journal.pendingAt),
              static_cast<size_t>(to - from));
  if (status == SQLITE_OK) return SQLITE_OK;
  sqlite3_int64 size = 0;
  if (const int sized = Inner(journal).xFileSize(journal.inner, &size); sized != SQLITE_OK) return sized;
  return end <= std::max(size, PendingEnd(journal)) ? SQLITE_OK : SQLITE_IOERR_SHORT_READ;
}

// Cutting the journal to nothing ends its transaction: the gathered bytes go with it, and the header is
// zeroed in place of the cut.
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  Journal& journal = Of(file);
  if (size == 0) {
    journal.pending->clear();
    static const char zeroes[journalHeaderBytes] = {};
    return Inner(journal).xWrite(journal.inner, zeroes, journalHeaderBytes, 0);
  }
  if (const int status = PassOn(journal); status != SQLITE_OK) return status;
  return Inner(journal).xTruncate(journal.inner, size);
}

int Sync(sqlite3_file* file, int flags) {
  Journal& journal = Of(file);
  if (const int status = PassOn(journal); status != SQLITE_OK) return status;
  return Inner(journal).xSync(journal.inner, flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  Journal& journal = Of(file);
  if (const int status = Inner(journal).xFileSize(journal.inner, size); status != SQLITE_OK) return status;
  if (!journal.pending->empty()) *size = std::max(*size, PendingEnd(journal));
  return SQLITE_OK;
}

int Close(sqlite3_file* file) {
  Journal& journal = Of(file);
  const int passed = PassOn(journal);
  const int closed = Inner(journal).xClose(journal.inner);
  delete journal.pending;
  journal.pending = nullptr;
  return passed != SQLITE_OK ? passed : closed;
}

const sqlite3_io_methods journalMethods = {
    1,  // journals are never mapped nor shared
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    [](sqlite3_file* file, int lock) { return Inner(Of(file)).xLock(Of(file).inner, lock); },
    [](sqlite3_file* file, int lock) { return Inner(Of(file)).xUnlock(Of(file).inner, lock); },
    [](sqlite3_file* file, int* held) { return Inner(Of(file)).xCheckReservedLock(Of(file).inner, held); },
    [](sqlite3_file* file, int operation, void* argument) {
      return Inner(Of(file)).xFileControl(Of(file).inner, operation, argument);
    },
    [](sqlite3_file* file) { return Inner(Of(file)).xSectorSize(Of(file).inner); },
    [](sqlite3_file* file) { return Inner(Of(file)).xDeviceCharacteristics(Of(file).inner); },
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int OpenJournal(const char* name, sqlite3_file* file, int flags, int* outFlags) {
  sqlite3_vfs* const standard = Standard();
  auto* inner = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + innerOffset);
  file->pMethods = nullptr;  // told to SQLite as "not open" until the journal is
  const int existing = flags & ~SQLITE_OPEN_CREATE;
  int status = SQLITE_CANTOPEN;
  if (existing != flags) status = standard->xOpen(standard, name, inner, existing, outFlags);
  if (status != SQLITE_OK) status = standard->xOpen(standard, name, inner, flags, outFlags);
  if (status != SQLITE_OK) return status;  // the standard layer leaves a failed file unopened
  Journal& journal = Of(file);
  journal.inner = inner;
  journal.pending = new std::vector<char>();
  journal.pendingAt = 0;
  journal.base.pMethods = &journalMethods;
  return SQLITE_OK;
}

}  // namespace

const char* KeptJournalFiles() {
  static sqlite3_vfs files = [] {
    sqlite3_vfs copy = *Standard();
    copy.zName = "tallorder-kept-journal";
    copy.szOsFile = std::max(copy.szOsFile, innerOffset + copy.szOsFile);
    copy.xOpen = [](sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
      if (flags & SQLITE_OPEN_MAIN_JOURNAL) return OpenJournal(name, file, flags, outFlags);
      return Standard()->xOpen(Standard(), name, file, flags, outFlags);
    };
    return copy;
  }();
  static const bool registered = sqlite3_vfs_register(&files, 0) == SQLITE_OK;
  return registered ? files.zName : nullptr;
}
