// The checks a file's definition must pass at open, beyond the ones the key-definition parser
// makes: a file that fails one is damaged or not ours and opens with 30.
#pragma once

#include <sqlite3.h>

#include <cstdint>

namespace brennic::engine {

// The meta values the checks need, as stored (before any narrowing).
struct StoredDefinition {
  int64_t recordLength = 0;
  int64_t pageSize = 0;
  int64_t keyCount = 0;
  int64_t recordCount = 0;
  int64_t nextPosition = 0;
};

// True when the stored values are possible and db's tables agree with them: every key table from
// key_0 to the last key exists with its columns and no other does, and the records' positions lie
// below the next position. Cheap: no table is read beyond its first and last row. Throws
// EngineError (2) when a read fails.
bool DefinitionHolds(sqlite3* db, const StoredDefinition& d);

}  // namespace brennic::engine
