// The searches behind the regular lookup members (companydb/data/lookups/*.tsv). Each sets the
// index it is given on the table and leaves the table on the row it reached; none raises for
// absence (the database layer's own errors pass through).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/datetime.h"
#include "platform/text.h"
#include "platform/variant.h"

namespace brennic {

class TvqTable;

namespace lookups {

using Key = std::vector<Variant>;

// Takes off the table's range and filter and sets its index, so a walk sees every row.
void ShowAllRows(TvqTable& table, int32_t indexNumber);
// An exact search of the key on the index.
bool FindExact(TvqTable& table, int32_t indexNumber, const Key& key);
// Whether the range start..end of the index holds a row; the range stays set only with
// keepRange (it is cancelled also when the read raises).
bool RangeHoldsRow(TvqTable& table, int32_t indexNumber, const Key& start, const Key& end,
                   bool keepRange);
inline bool RangeHoldsRow(TvqTable& table, int32_t indexNumber, const Key& key, bool keepRange) {
  return RangeHoldsRow(table, indexNumber, key, key, keepRange);
}
// The first row not below the key (fewer parts than the index), accepted when its leading
// fields' texts equal the key parts by CompareTextIcelandic.
bool FindByPrefix(TvqTable& table, int32_t indexNumber, const Key& key);
// Any child of the parent: the first row not below (parent), accepted when the display text of
// its parentField equals the parent key without its leading blanks (CompareTextIcelandic).
bool FindAnyChild(TvqTable& table, int32_t indexNumber, const String& parentKey,
                  const String& parentField);
// Whether the table's current row already holds the key in the field: exactly, or by
// CompareTextIcelandic.
bool OnCurrentRow(const TvqTable& table, const String& fieldName, const String& key,
                  bool icelandic);

// Switches the bar-code lookup of an items table (TTableINItems); raises for another table.
void SetLookupInBarcode(TvqTable& items, bool value);

// A field of the table's current row.
String FieldText(const TvqTable& table, const String& fieldName);
int32_t FieldInteger(const TvqTable& table, const String& fieldName);
double FieldFloat(const TvqTable& table, const String& fieldName);
// A packed date (0 for none) and a date-time of the current row.
int32_t FieldDate(const TvqTable& table, const String& fieldName);
TDateTime FieldDateTime(const TvqTable& table, const String& fieldName);
// The text of a packed date as the suite shows it.
String DateText(int32_t packedDate);
bool FieldBoolean(const TvqTable& table, const String& fieldName);

}  // namespace lookups
}  // namespace brennic
