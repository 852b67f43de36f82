/*
 * Gives a SQLite connection three functions: one encodes a key of a stored record, one sums a
 * digest per key over records, and one sums the digests of key and position pairs. The two sums
 * use the same EntryDigest, so the entries computed from records can be compared with stored ones
 * whatever order the rows come in. Functions that read records get their schema, key and scratch
 * buffer through a RecordKeyContext bound to the statement, which also carries a failure's status
 * back. Statements are prepared first, then bound to their context, then stepped.
 */
#include "engine/record_key_function.h"

#include <functional>
#include <string_view>

#include "engine/engine_error.h"
#include "engine/file_connection.h"
#include "engine/stored_record.h"

namespace brennic::engine {
namespace {

// SQLite hands a bound pointer back only under the same type name, so binding and reading share
// this constant.
constexpr char kContextType[] = "brennic_record_key_context";

// The record of a call's values[1], checked against the file's definition, handed to use; a
// failure is kept in the context and told to SQLite, for nothing may be thrown through SQLite.
template <typename Use>
void WithRecord(sqlite3_context* call, sqlite3_value** values, RecordKeyContext& context,
                const char* what, Use use) {
  try {
    // The blob before its size, as SQLite asks.
    const void* bytes = sqlite3_value_blob(values[1]);
    use(CheckedRecord(bytes, static_cast<size_t>(sqlite3_value_bytes(values[1])), context.meta));
  } catch (const EngineError& error) {
    context.failed = error.status;
    sqlite3_result_error(call, what, -1);
  } catch (...) {
    context.failed = kStatusIoError;
    sqlite3_result_error(call, what, -1);
  }
}

void RecordKeyFunction(sqlite3_context* call, int, sqlite3_value** values) {
  auto* context = static_cast<RecordKeyContext*>(sqlite3_value_pointer(values[0], kContextType));
  if (!context) {
    sqlite3_result_error(call, "record key without its key", -1);
    return;
  }
  WithRecord(call, values, *context, "record key", [&](const StoredRecord& record) {
    EncodeRecordKey(context->schema, context->key, record.bytes, context->encoding);
    // A null pointer would make the result SQL NULL, so an empty key passes "" to stay an empty
    // blob. SQLite must copy the bytes, because the next call overwrites the encoding buffer.
    sqlite3_result_blob64(call, context->encoding.empty() ? "" : context->encoding.data(),
                          context->encoding.size(), SQLITE_TRANSIENT);
  });
}

// The running sums of brennic_record_digests, in SQLite's memory for the statement: the number
// of keys, then a sum a key. Nothing when no record was read.
void RecordDigestsStep(sqlite3_context* call, int, sqlite3_value** values) {
  auto* context = static_cast<RecordKeyContext*>(sqlite3_value_pointer(values[0], kContextType));
  if (!context) {
    sqlite3_result_error(call, "record digests without their keys", -1);
    return;
  }
  const size_t keys = context->schema.keys.size();
  // SQLite returns the same block for each record of the aggregate; three keys take 4 * 8 = 32
  // bytes.
  auto* sums = static_cast<uint64_t*>(
      sqlite3_aggregate_context(call, static_cast<int>(sizeof(uint64_t) * (keys + 1))));
  if (!sums) {
    sqlite3_result_error_nomem(call);
    return;
  }
  sums[0] = keys;  // zero-filled before the first record
  const int64_t position = sqlite3_value_int64(values[2]);
  WithRecord(call, values, *context, "record digests", [&](const StoredRecord& record) {
    for (size_t k = 0; k < keys; ++k) {
      EncodeRecordKey(context->schema, static_cast<int>(k), record.bytes, context->encoding);
      // Unsigned addition wraps and does not depend on order, so records may be read in any order.
      sums[k + 1] += EntryDigest(context->encoding.data(), context->encoding.size(), position);
    }
  });
}

void RecordDigestsFinal(sqlite3_context* call) {
  // Asking for 0 bytes allocates nothing: the pointer is null if no step made the block, and the
  // result is then SQL NULL.
  const auto* sums = static_cast<const uint64_t*>(sqlite3_aggregate_context(call, 0));
  const size_t keys = sums ? static_cast<size_t>(sums[0]) : 0;
  sqlite3_result_blob64(call, sums ? sums + 1 : nullptr, 8 * keys, SQLITE_TRANSIENT);
}

void EntryDigestStep(sqlite3_context* call, int, sqlite3_value** values) {
  auto* sum = static_cast<uint64_t*>(sqlite3_aggregate_context(call, sizeof(uint64_t)));
  if (!sum) {
    sqlite3_result_error_nomem(call);
    return;
  }
  const void* key = sqlite3_value_blob(values[0]);
  *sum += EntryDigest(key, static_cast<size_t>(sqlite3_value_bytes(values[0])),
                      sqlite3_value_int64(values[1]));
}

void EntryDigestFinal(sqlite3_context* call) {
  auto* sum = static_cast<uint64_t*>(sqlite3_aggregate_context(call, 0));
  // SQL integers are signed, so a sum of 2^63 or more comes out negative with the same bits.
  sqlite3_result_int64(call, static_cast<sqlite3_int64>(sum ? *sum : 0));
}

// splitmix64's finalizer: every bit of the result depends on every bit of v.
uint64_t Mix(uint64_t v) {
  v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ull;
  v = (v ^ (v >> 27)) * 0x94D049BB133111EBull;
  return v ^ (v >> 31);
}

}  // namespace

uint64_t EntryDigest(const void* key, size_t size, int64_t position) {
  // std::hash promises equal results only within one run of a program, so digests are not fit to
  // be stored.
  const uint64_t h = std::hash<std::string_view>{}(
      std::string_view(static_cast<const char*>(key), key ? size : 0));
  // The outer Mix ties key to position. Without it, entries (A, 1), (B, 2) and (A, 2), (B, 1)
  // would have equal sums.
  return Mix(h + Mix(static_cast<uint64_t>(position)));
}

// The first prepare fails on a connection that lacks the functions; they are then registered and
// the prepare repeated, so an error in the SQL itself is reported by the second try. The caller
// has to finalize the statement.
sqlite3_stmt* PrepareWithRecordKey(FileConnection& f, const std::string& sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(f.db(), sql.c_str(), -1, &s, nullptr) == SQLITE_OK) return s;
  int rc = sqlite3_create_function_v2(f.db(), kRecordKeyFunction, 2,
                                      SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      RecordKeyFunction, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_create_function_v2(f.db(), kRecordDigestsFunction, 3, SQLITE_UTF8, nullptr,
                                    nullptr, RecordDigestsStep, RecordDigestsFinal, nullptr);
  }
  if (rc == SQLITE_OK) {
    rc = sqlite3_create_function_v2(f.db(), kEntryDigestFunction, 2,
                                    SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr,
                                    EntryDigestStep, EntryDigestFinal, nullptr);
  }
  if (rc != SQLITE_OK) f.FailSqlite(rc);
  rc = sqlite3_prepare_v2(f.db(), sql.c_str(), -1, &s, nullptr);
  if (rc != SQLITE_OK) f.FailSqlite(rc);
  return s;
}

// No destructor is passed: the context stays the caller's and must outlive the statement's steps.
void BindRecordKeyContext(sqlite3_stmt* s, int index, RecordKeyContext& context) {
  sqlite3_bind_pointer(s, index, &context, kContextType, nullptr);
}

}  // namespace brennic::engine
