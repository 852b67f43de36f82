// TTableBaseSerial ("_TTableBaseSerial"): the serial-number level of the line chain. For now it
// carries only its deciding virtual and the flag the head sets while it rewrites its lines; the
// serial handling itself joins here.
//
// State: fHeadIsRefreshingDetails is set and cleared by BaseHeadTable::RefreshDetail (restored by
// a scope guard, also on failure).
#pragma once

#include "records/base/base_raw_line_table.h"

namespace brennic {

class TTableBaseSerial : public BaseRawLineTable {
 public:
  using BaseRawLineTable::BaseRawLineTable;

  // Whether the current line's item is tracked by serial number.
  virtual bool ItemUsesSerialNumbers() const { return false; }
  bool HeadIsRefreshingDetails() const { return fHeadIsRefreshingDetails; }

 protected:
  String ClassName() const override { return u"_TTableBaseSerial"; }

 private:
  friend class BaseHeadTable;
  bool fHeadIsRefreshingDetails = false;
};

}  // namespace brennic
