// The customer transaction's days past due and its open-items filter.
#include <cmath>

#include "db/database.h"
#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "tables/ar/ar_codes.h"
#include "tables/ar/ar_settled_table.h"
#include "tables/ar/ar_trans_table.h"

namespace brennic {
namespace {

// PERSISTENT: ARTRANS index 13 (Customer, InvoiceNumber, JournalDate), ARSETTLE index 1
// (SettlementId).
constexpr int32_t kTransByRecordId = 0, kTransByInvoice = 13, kSettlementsByGroup = 1;

// Texts compare by the Icelandic collation, so names that it ranks as equal match even when their
// characters differ.
bool SameText(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

// Cuts toward zero: 3.9 days gives 3, and an item due at midnight tonight, -0.5 days away at noon,
// gives 0 and not -1.
int32_t WholeDays(double days) { return static_cast<int32_t>(std::trunc(days)); }

}  // namespace

int32_t TTableARTrans::DaysFromDeadLine(const String& customer, int32_t invoiceNumber,
                                        bool& fullySettled) {
  fullySettled = false;
  TTableARTransLookup& lookup = Database()->RegisterLookupTable<TTableARTransLookup>();
  const String invoice = IntToStr(invoiceNumber);
  lookup.SetIndexNumber(kTransByInvoice);
  // Only two of the three index parts are given, so the search can land on another invoice or
  // customer; the test below compares both before the entry is used.
  const bool found =
      lookup.FindNearest({Variant::Str(customer), Variant::Str(invoice)}, false) && !lookup.Eof();
  const ARTransObject& entry = *lookup.Obj();
  if (!found || !SameText(entry.Customer()->GetAsString(), customer) ||
      entry.InvoiceNumber()->GetAsString() != invoice) {
    lookup.SetIndexNumber(kTransByRecordId);
    return 0;
  }
  const uint32_t due = entry.DueDate()->GetAsDate();
  const uint32_t base = due != 0 ? due : entry.JournalDate()->GetAsDate();
  const int32_t days = WholeDays(Now() - DateRecToDate(base));
  // Group and record id are copied now because `entry` is the lookup's own row object, and the
  // search in the loop below moves it to other transactions.
  const int32_t group = entry.SettledId()->GetAsInteger();
  const int32_t recordId = entry.RecordId()->GetAsInteger();
  if (days <= 0 || entry.SettledType()->GetAsInteger() != ar::kFullySettled) {
    lookup.SetIndexNumber(kTransByRecordId);
    return days;
  }
  fullySettled = true;
  lookup.SetIndexNumber(kTransByRecordId);
  TTableARSettled& settlements = Settlements();
  settlements.SetIndexNumber(kSettlementsByGroup);
  settlements.SetRange({Variant::Integer(group)});
  uint32_t latest = 0;
  try {
    for (settlements.First(); !settlements.Eof(); settlements.Next()) {
      // The group may also hold links that start from other transactions; just those that start
      // from this one count.
      if (settlements.OriginId()->GetAsInteger() != recordId) continue;
      if (lookup.Findkey({Variant::Integer(settlements.LinkToRecordId()->GetAsInteger())})) {
        latest = std::max(latest, entry.JournalDate()->GetAsDate());
      }
    }
  } catch (...) {
    settlements.CancelRange();
    throw;
  }
  settlements.CancelRange();
  // With a base of 1 March and a last linked entry of 11 March the result is 10, however long ago
  // that was. A link dated before the base gives a negative number, and with no link found the
  // days up to now stand.
  return latest != 0 ? WholeDays(DateRecToDate(latest) - DateRecToDate(base)) : days;
}

}  // namespace brennic
