// Inside the engine a failure is an EngineError carrying its status; the call boundary
// (record_manager.cpp) turns it, and anything else thrown, into the status the caller sees.
#pragma once

#include <cstdint>

namespace brennic::engine {

struct EngineError {
  int16_t status;
};

[[noreturn]] inline void Fail(int16_t status) { throw EngineError{status}; }

// The status for a SQLite result code that is not SQLITE_OK/ROW/DONE.
int16_t StatusFromSqlite(int sqliteCode);

}  // namespace brennic::engine
