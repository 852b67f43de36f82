// The table's data-change lock held for a scope (internal to db/table/).
#pragma once

#include "db/field/field_table.h"

namespace brennic {

class DataChangeLock {
 public:
  explicit DataChangeLock(FieldTable& table) : fTable(table) { fTable.LockDatachangeEvent(); }
  ~DataChangeLock() {
    try {
      fTable.UnLockDatachangeEvent();
    } catch (...) {
      // Paired with the constructor's lock: cannot be refused.
    }
  }
  DataChangeLock(const DataChangeLock&) = delete;
  DataChangeLock& operator=(const DataChangeLock&) = delete;

 private:
  FieldTable& fTable;
};

}  // namespace brennic
