#include "engine/record_key_function.h"

#include "engine/engine_error.h"
#include "engine/file_connection.h"
#include "engine/stored_record.h"

namespace brennic::engine {
namespace {

constexpr char kContextType[] = "brennic_record_key_context";

void RecordKeyFunction(sqlite3_context* call, int, sqlite3_value** values) {
  auto* context = static_cast<RecordKeyContext*>(sqlite3_value_pointer(values[0], kContextType));
  if (!context) {
    sqlite3_result_error(call, "record key without its key", -1);
    return;
  }
  try {
    // The blob before its size, as SQLite asks.
    const void* bytes = sqlite3_value_blob(values[1]);
    const StoredRecord record =
        CheckedRecord(bytes, static_cast<size_t>(sqlite3_value_bytes(values[1])), context->meta);
    EncodeRecordKey(context->schema, context->key, record.bytes, context->encoding);
    sqlite3_result_blob64(call, context->encoding.empty() ? "" : context->encoding.data(),
                          context->encoding.size(), SQLITE_TRANSIENT);
  } catch (const EngineError& error) {
    context->failed = error.status;
    sqlite3_result_error(call, "record key", -1);
  } catch (...) {
    context->failed = kStatusIoError;
    sqlite3_result_error(call, "record key", -1);
  }
}

}  // namespace

sqlite3_stmt* PrepareWithRecordKey(FileConnection& f, const std::string& sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(f.db(), sql.c_str(), -1, &s, nullptr) == SQLITE_OK) return s;
  int rc = sqlite3_create_function_v2(f.db(), kRecordKeyFunction, 2,
                                      SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      RecordKeyFunction, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) f.FailSqlite(rc);
  rc = sqlite3_prepare_v2(f.db(), sql.c_str(), -1, &s, nullptr);
  if (rc != SQLITE_OK) f.FailSqlite(rc);
  return s;
}

void BindRecordKeyContext(sqlite3_stmt* s, int index, RecordKeyContext& context) {
  sqlite3_bind_pointer(s, index, &context, kContextType, nullptr);
}

}  // namespace brennic::engine
