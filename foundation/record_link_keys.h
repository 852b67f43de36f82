// Keys under which records of different tables are tied together in the company's general link
// table. Persistent: every character, spaces included, must stay as it is or links written
// earlier are no longer found.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

// The data file name of a table id. The table registry attaches it; until then the table keys
// raise, since a key without its file name would tie the wrong records.
using TTableFileNameFn = std::function<String(int32_t tableId)>;
void SetTableFileNameResolver(TTableFileNameFn resolver);

// ZeroPad of the parts to widths 4, 2 and 6 joined by "-": 2024, 3, 17 -> "2024-03-000017".
String FormatYearMonthSerial(const String& year, const String& month, const String& serial);

String GlJournalDebugText(int32_t id, bool posted);
String InvoiceDebugText(int32_t id, bool posted);
String SoPoLineDebugText(int32_t id, int32_t line, bool posted);
// The prefix alone when id is 0.
String GlJournalLineDebugText(int32_t id, int32_t line, bool posted);
// kind: 'S' line end, 'V' vehicle end, 'R' and 'T' the lower and upper bound of a range over the
// keys that begin with text. Other kinds give the prefix alone.
String SoLineDebugText(int32_t id, int32_t line, bool posted, const String& text, char16_t kind);
// kind: 'A' the date, 'K' text, 'R'/'T' range bounds, 'V' text and date. Other kinds give the
// prefix alone.
String SoVehicleDebugText(const String& text, char16_t kind, TDateTime date);
// The electronic VAT results table (id 8231).
String TableLineDebugText(int32_t id, const String& text);
String TableRecordDebugText(int32_t recordId, int32_t tableId);

}  // namespace brennic
