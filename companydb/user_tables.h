// The company database's user tables as their own classes, and the range and filter guards of
// their walks.
#pragma once

#include "db/table/table.h"

namespace brennic {

class TvqDefaultDatabase;
class TTableUsers;

// The UsersTable property as _TTableUsers; any other class there raises.
TTableUsers& UsersTableOf(TvqDefaultDatabase& database);

// Undoes one setting of the table when the walk ends, also by an exception.
template <void (TvqTable::*Undo)()>
class TableWalkGuard {
 public:
  explicit TableWalkGuard(TvqTable& table) : fTable(table) {}
  ~TableWalkGuard() {
    try {
      (fTable.*Undo)();
    } catch (...) {
      // The walk's own error, if any, is the one to report.
    }
  }
  TableWalkGuard(const TableWalkGuard&) = delete;
  TableWalkGuard& operator=(const TableWalkGuard&) = delete;

 private:
  TvqTable& fTable;
};

// Cancels the table's range.
using RangeWalk = TableWalkGuard<&TvqTable::CancelRange>;
// Clears the table's filter.
using FilterWalk = TableWalkGuard<&TvqTable::ClearFilter>;

}  // namespace brennic
