// What the production-plan tables share: the item of a row from the shared read-only items table
// (by code, then by bar code when that table searches bar codes) and the three item fields each
// of them shows.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

class InItemObject;
class TvqField;
class TvqTable;

namespace production_plan {

// PERSISTENT: a plan line's sales lines and final products by LineId and SequenceNumber.
inline constexpr int32_t kDetailsByLine = 0;

// Null when no item has the code. Raises "Error _TTableSoLine.GetInitemsobj" on a table without a
// database.
InItemObject* FindItem(TvqTable& host, const String& code);
void AddItemFields(TvqTable& host);
// ItemDescription, ItemDescription2 and ItemGroup while active (empty for a missing item).
void FillItemFields(TvqTable& host, const InItemObject* item);
// The message that no bill makes the row's item, on ItemCode, when none does.
void CheckBillOfItem(TvqTable& host, const char16_t* text, int32_t messageId);
// Whole-number rounding that keeps the sign: the whole part of |x| + 0.500001.
double RoundToWhole(double x);
bool Shown(const TvqField* field);

}  // namespace production_plan
}  // namespace brennic
