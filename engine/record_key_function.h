// The SQL function that gives a record's key under the engine's own key encoding, so that one
// statement can build a key from the records or compare a key with them.
#pragma once

#include <sqlite3.h>

#include <string>

#include "engine/engine_codes.h"
#include "engine/key_codec.h"

namespace brennic::engine {

class FileConnection;
struct FileMeta;

// What the function works with, and the first failure it met: SQLite calls it from C, so nothing
// may be thrown through it. The statement passes it as a pointer value.
struct RecordKeyContext {
  const KeySchema& schema;
  const FileMeta& meta;
  int key;
  std::string encoding;
  int16_t failed = kStatusSuccess;
};

// The function's name in SQL: brennic_record_key(context, data).
inline constexpr char kRecordKeyFunction[] = "brennic_record_key";

// sql prepared on f's connection, the function registered the first time a statement needs it:
// a function replaced on a connection makes SQLite prepare all its statements again, and is
// refused while any runs. Raises as FailSqlite.
sqlite3_stmt* PrepareWithRecordKey(FileConnection& f, const std::string& sql);
// Binds context as parameter index of s.
void BindRecordKeyContext(sqlite3_stmt* s, int index, RecordKeyContext& context);

}  // namespace brennic::engine
