// The file layer the key-value store opens its SQLite file with: SQLite's own, with the rollback
// journal kept in place and written in few system calls, so that a save costs its two syncs and
// little besides. What it changes, and why each change keeps SQLite's guarantees, is in the source.
#pragma once

// The name to give sqlite3_open_v2 for this layer, registered at the first call; none (SQLite's
// default layer) when it could not be registered.
const char* KeptJournalFiles();
