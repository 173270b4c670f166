// Faults a test puts into a store file from a second connection, as the disk or another program would.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace StoreFaults {

// Every write to the store in `file` is refused ("no room left", as on a full disk), or accepted again.
inline void RefuseWrites(const std::filesystem::path& file, bool refuse) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  const char* sql = refuse ? "CREATE TRIGGER refuseInsert BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'no room left'); END;"
                             "CREATE TRIGGER refuseUpdate BEFORE UPDATE ON entries BEGIN SELECT RAISE(ABORT, 'no room left'); END;"
                             "CREATE TRIGGER refuseDelete BEFORE DELETE ON entries BEGIN SELECT RAISE(ABORT, 'no room left'); END"
                           : "DROP TRIGGER refuseInsert; DROP TRIGGER refuseUpdate; DROP TRIGGER refuseDelete";
  EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
  sqlite3_close(other);
}

// Writes of `key` alone are refused, or accepted again: a save whose state does not land, while the
// other keys of its transaction could.
inline void RefuseWritesOf(const std::filesystem::path& file, const std::string& key, bool refuse) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  const std::string sql =
      refuse ? "CREATE TRIGGER refuseKey BEFORE UPDATE ON entries WHEN OLD.key = '" + key +
                   "' BEGIN SELECT RAISE(ABORT, 'no room left'); END"
             : std::string("DROP TRIGGER refuseKey");
  EXPECT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
  sqlite3_close(other);
}

}  // namespace StoreFaults
