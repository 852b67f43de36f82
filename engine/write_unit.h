// One write unit of a file connection (see file_connection.h): everything body changes, or none.
#pragma once

#include "engine/engine_error.h"
#include "engine/file_connection.h"

namespace brennic::engine {

// unguarded, held, insert: as FileConnection::BeginOperation.
template <typename Body>
void WriteUnit(FileConnection& f, Body body, bool unguarded = false, bool held = false,
               bool insert = false) {
  f.BeginOperation(unguarded, held, insert);
  try {
    body();
  } catch (const EngineError& e) {
    f.EndOperation(false, e.status);
    throw;
  } catch (...) {
    f.EndOperation(false);
    throw;
  }
  f.EndOperation(true);
}

}  // namespace brennic::engine
