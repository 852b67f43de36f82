// Helpers of the donation tables: companion tables made on a table's own database on first use,
// and a range given back on every way out.
#pragma once

#include "db/database.h"
#include "db/table/table.h"

namespace brennic {

// The companion in slot, made on database and opened on first use. The owner deletes it with
// itself unless the database is being destroyed (the database frees it then).
template <class T>
T& CompanionTable(T*& slot, TvqDatabase* database) {
  if (slot == nullptr) {
    slot = new T();
    slot->SetDatabase(database);
  }
  if (!slot->Active()) slot->Open();
  return *slot;
}

// The table's range is cancelled when the scope ends, also by an exception; a failure of the
// cancel itself is swallowed so that the first failure is the one raised.
class RangeCancelledOnExit {
 public:
  explicit RangeCancelledOnExit(TvqTable& table) : fTable(table) {}
  ~RangeCancelledOnExit() {
    try {
      fTable.CancelRange();
    } catch (...) {
    }
  }
  RangeCancelledOnExit(const RangeCancelledOnExit&) = delete;
  RangeCancelledOnExit& operator=(const RangeCancelledOnExit&) = delete;

 private:
  TvqTable& fTable;
};

}  // namespace brennic
