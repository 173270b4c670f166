// Faults a test puts into a store file from a second connection, as the disk or another program would.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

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

}  // namespace StoreFaults
