// The description of a row that TvqDefaultDatabase::TableHasTransactions found: what table rules
// report to the user when a row may not be deleted because rows elsewhere refer to it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace brennic {

struct TTableHasTransactionsRec {
  String TableName;          // the table's file name
  String TableDisplayName;
  int32_t RecordId = 0;      // 0 when the table has no record-id field
  std::vector<String> IndexValues;  // the display text of each key part, in key order
  // The same texts joined by the locale's list separator; a separator goes only after a text.
  String IndexValuesCSVFormat;
  // Per key part: its label, ":", its display text and a line feed.
  String FieldAndValuesNewline;
};
using PTableHasTransactionsRec = TTableHasTransactionsRec*;

}  // namespace brennic
