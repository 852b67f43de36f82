// The rules the import and the export declaration lines share: the rate code and rates of a
// tariff number from the tariff's miscellany rows (index 2: MiscType, CustNumber, CustCode), the
// alcohol mark, the line's misc values and the line's own item.
#pragma once

#include "platform/text.h"

namespace brennic {

class InItemObject;
class TTableINItems;
class TvqField;
class TvqTable;

// PERSISTENT: MiscType of the tariff's rate rows and of its special-treatment rows.
inline constexpr int32_t kRateRows = 1;
inline constexpr int32_t kTreatmentRows = 2;

bool RateRowExists(TvqTable& custMisc, const String& tariff, const String& rateCode);
// "A", or the line country's two-letter code for a declaration with an EUR document when the
// tariff number has a rate row for it.
String DefaultRateCode(TvqTable& line, TvqTable& custMisc, const String& euroString,
                       const String& country, const String& tariff);
// The rate row's percent and amount, or 0 and 0 without one.
void ApplyRate(TvqTable& custMisc, const String& tariff, const String& rateCode, TvqField& percent,
               TvqField& amount);
// With newCode first the default rate code into CustRateCode, then the rate of the line's
// tariff number and rate code into CustRatePercent and CustomTaxQuantityTax.
void ApplyLineRate(TvqTable& line, TvqTable& custMisc, const String& euroString, bool newCode);
// A special-treatment row whose code begins with "V" (the range goes on every way out).
bool HasAlcoholRow(TvqTable& custMisc, const String& tariff);
// Calls each for the special-treatment rows of the tariff (the range goes on every way out).
template <class Each>
void ForEachTreatmentRow(TvqTable& custMisc, const String& tariff, Each each);
// The line misc row of the line (index 0) into the calculated misc fields.
void ShowLineMisc(TvqTable& line, TvqTable& misc);
// Deletes every misc row of a line (index 0 range), with the misc table's controls disabled;
// range and controls come back on every way out.
void DeleteLineRows(TvqTable& rows, int32_t headId, int32_t sequenceNumber);
// The line's own items table positioned on code: index 1, then, for a code not found while the
// bar-code look-up is on, index 8 (an inactive item counts as none); an empty item otherwise.
InItemObject& PositionLineItem(TTableINItems* items, const String& code, const String& className);

}  // namespace brennic

#include "tables/in/customs_line_rules_each.h"
