// The SQL function that gives a record's key under the engine's own key encoding, so that one
// statement can build a key from the records or compare a key with them.
#pragma once

#include <sqlite3.h>

#include <cstdint>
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
// Two aggregates that sum a 64-bit digest of each (key encoding, position) pair, modulo 2^64, so
// that a key and the records can be compared in one sequential read of each: equal sums and
// counts mean the same entries but for a chance of 2^-64.
// brennic_record_digests(context, data, pos): over the records, the sum of every key of the
// context's schema, as one u64 a key in the machine's byte order (the context's key is not used);
// an empty blob when there are no records.
inline constexpr char kRecordDigestsFunction[] = "brennic_record_digests";
// brennic_entry_digest(k, pos): over a key table's entries, the same sum as an integer.
inline constexpr char kEntryDigestFunction[] = "brennic_entry_digest";

// The digest of one entry.
uint64_t EntryDigest(const void* key, size_t size, int64_t position);

// sql prepared on f's connection, the function registered the first time a statement needs it:
// a function replaced on a connection makes SQLite prepare all its statements again, and is
// refused while any runs. Raises as FailSqlite.
sqlite3_stmt* PrepareWithRecordKey(FileConnection& f, const std::string& sql);
// Binds context as parameter index of s.
void BindRecordKeyContext(sqlite3_stmt* s, int index, RecordKeyContext& context);

}  // namespace brennic::engine
