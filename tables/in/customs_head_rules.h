// The rules the import and the export declaration heads share: currency and customs rate from
// the country, the cargo number from the shipment number, the shipment-number check, and the
// running totals of the lines.
#pragma once

#include <initializer_list>

#include "platform/text.h"

namespace brennic {

class BaseRawLineTable;
class TvqField;
class TvqTable;

// When the country exists: its currency, and that currency's customs rate on the date.
void SetCurrencyFromCountry(TvqTable& head, TvqField& country, TvqField& currency, TvqField& rate,
                            TvqField& date);
// A shipment number that passes the check (its message shown otherwise) gives the cargo number:
// characters 15 to 18 when it starts with "E", "M" or "S", else empty. A failing or blank number
// changes nothing.
void SetCargoFromShipment(TvqField& shipment, TvqField& cargo);
// Collects message on the field when the number fails the check (blank passes) and raises what
// was collected.
void ValidateShipmentNumber(TvqTable& head, TvqField& shipment, const String& message);
// The sum of UnitNumber over the head's lines (index 0 ranged on the head; the range goes on
// every way out).
double SumLineQuantities(TvqTable& lines, int32_t headId);

struct TLineTotal {
  TvqField* total;
  const char16_t* lineField;
};
// An inserted line counts one more fixed line number; an edited line's old figures come off
// first; then the line's figures are added, or taken off when deleting.
void AddLineTotals(BaseRawLineTable& line, bool deleting, TvqField& fixedLineCounter,
                   std::initializer_list<TLineTotal> totals);

}  // namespace brennic
