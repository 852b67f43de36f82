// The company database's user tables as their own classes, and the range guard of their walks.
#pragma once

#include "db/table/table.h"

namespace brennic {

class TvqDefaultDatabase;
class TTableUsers;

// The UsersTable property as _TTableUsers; any other class there raises.
TTableUsers& UsersTableOf(TvqDefaultDatabase& database);

// Cancels the table's range when the walk ends, also by an exception.
class RangeWalk {
 public:
  explicit RangeWalk(TvqTable& table) : fTable(table) {}
  ~RangeWalk() {
    try {
      fTable.CancelRange();
    } catch (...) {
      // The walk's own error, if any, is the one to report.
    }
  }
  RangeWalk(const RangeWalk&) = delete;
  RangeWalk& operator=(const RangeWalk&) = delete;

 private:
  TvqTable& fTable;
};

}  // namespace brennic
