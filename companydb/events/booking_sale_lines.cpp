// A booking's sale lines: a copy with another item, the participant's sales person and discount,
// lines moved to another room or invoice, and whether a line is invoiced. The moves write through
// the second sale-line table so that the ranged walk on the first keeps its place.
#include <set>
#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/events/booking_indexes.h"
#include "companydb/events/range_walk.h"
#include "companydb/generated/em_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/row_locking.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/transaction_scope.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "records/definitions/generated/em_records.h"

namespace brennic {
namespace {

using events::kSaleLinesOfBookingIndex;
using events::kNoInvoice;

// Reaches sale lines through an index range or an exact key, then edits, copies or tests the rows
// found. Where a change touches a field of the walked key, the row is looked up again in the
// second table and written there, since the change would take it out of the range under the walk.
// Edits go through one helper that cancels on failure. A change of a participant's terms passes
// over invoiced lines, while a move between invoices runs as one transaction and marks the
// bookings concerned for a refresh.
constexpr int32_t kSaleLinesByOriginIndex = 5;
constexpr int32_t kSaleLinesOfInvoiceIndex = 6;
constexpr int32_t kSaleLinesOfParticipantIndex = 7;
constexpr int32_t kSaleLinesOfRoomIndex = 9;
constexpr int32_t kDiscountPercent = 0;
constexpr int32_t kDiscountWithTax = 1;

// Edits the current row, sets what change sets and posts; a failure cancels the edit.
template <class Change>
void EditAndPost(TvqTable& table, Change&& change) {
  // Edit stands outside the try, so only an edit that has begun is cancelled; the error is then
  // passed on to the caller.
  table.Edit();
  try {
    change();
    table.Post();
  } catch (...) {
    CancelQuietly(table);
    throw;
  }
}

// Positions the second sale-line table on the line with the record id of the first's current one.
TvqTable& SameLineInSecondTable(TvqDefaultDatabase& database, TvqTable& lines) {
  TvqTable& second = tables::EMBookingSaleLinesTable2(database);
  const int32_t recordId = lookups::FieldInteger(lines, u"RecordId");
  // The line may have been deleted since the walk read it; raising here keeps the caller from
  // writing to whatever row the second table stands on.
  if (!lookups::FindExact(second, 0, {Variant::Integer(recordId)})) {
    throw Exception(u"the booking sale line " + IntToStr(recordId) + u" is no longer there");
  }
  return second;
}

}  // namespace

void TvqDefaultDatabase::CreateEMBookingSaleLine(EMBookingSaleslinesObject& toCopyObj,
                                                 const String& itemCode,
                                                 const String& resourceCode) {
  CreateEMBookingSaleLine(toCopyObj, itemCode, resourceCode,
                          tables::EMBookingSaleLinesTable2(*this));
}

void TvqDefaultDatabase::CreateEMBookingSaleLine(EMBookingSaleslinesObject& toCopyObj,
                                                 const String& itemCode,
                                                 const String& resourceCode, TvqTable& lines) {
  const EMBookingSaleslinesObject& from = toCopyObj;
  // Only these fields are carried over. Discounts and the invoice fields are not among them, so
  // the copy does not take on the invoice of the line it came from.
  TvqField* const copied[] = {
      from.BookingRecordId(), from.CurrencyCode(), from.Exchange(),   from.SalesPerson(),
      from.Customer(),        from.ResourceGroupId(), from.PriceRecId(), from.Quantity(),
      from.IncludedInPrice(), from.DateFrom(),     from.DateTo(),     from.Origin(),
      from.OriginHeadID(),    from.OriginLineID()};
  // Read before the append: the line to copy may be the current row of the same table.
  std::vector<std::pair<String, Variant>> values;
  for (TvqField* field : copied) values.emplace_back(field->FieldName(), field->GetAsVariant());
  lines.Append();
  try {
    // Fields are matched by name because lines can be another table instance than the one behind
    // toCopyObj.
    for (const auto& [name, value] : values) lines.vqFieldByName(name)->SetAsVariant(value);
    lines.vqFieldByName(u"ItemCode")->SetAsString(itemCode);
    lines.vqFieldByName(u"ResourceCode")->SetAsString(resourceCode);
    lines.vqFieldByName(u"AddTime")->SetAsDateTime(Now());
    lines.Post();
  } catch (...) {
    CancelQuietly(lines);
    throw;
  }
}

bool TvqDefaultDatabase::UpdateEMBookingSaleLine(int32_t bookingRecID, int32_t participantRecID,
                                                 const String& salesPerson, double discount,
                                                 int32_t discountType) {
  TvqTable& lines = tables::EMBookingSaleLinesTable(*this);
  const lookups::Key key{Variant::Integer(bookingRecID), Variant::Integer(participantRecID)};
  bool changed = false;
  events::WalkRange(lines, kSaleLinesOfParticipantIndex, key, key, [&] {
    // Answering true skips this line and goes on; false would end the walk and leave later lines
    // unchanged.
    if (lookups::FieldInteger(lines, u"InvoiceStatus") != kNoInvoice) return true;
    EditAndPost(lines, [&] {
      lines.vqFieldByName(u"SalesPerson")->SetAsString(salesPerson);
      // Any other type sets the sales person alone, and the line still counts as changed.
      if (discountType == kDiscountPercent) {
        lines.vqFieldByName(u"ItemDiscountPercent")->SetAsFloat(discount);
      } else if (discountType == kDiscountWithTax) {
        lines.vqFieldByName(u"ItemDiscountWithTax")->SetAsFloat(discount);
      }
    });
    changed = true;
    return true;
  });
  return changed;
}

int32_t TvqDefaultDatabase::UpdateEMBookingSaleLinesResourceLink(
    const String& bookingNumber, const String& resourceGroupID, const String& oldResourceCode,
    const String& newResourceCode, int32_t priceRecID, TDateTime /*dateFrom*/,
    TDateTime /*dateTo*/) {
  if (!EMBookingExists(bookingNumber, false)) return 0;
  // The existence check leaves the booking table on the row it found, which is where the record id
  // comes from.
  const int32_t bookingRecId = lookups::FieldInteger(tables::EMBookingTable(*this), u"RecordId");
  TvqTable& lines = tables::EMBookingSaleLinesTable(*this);
  const lookups::Key key{Variant::Integer(bookingRecId), Variant::Str(resourceGroupID),
                         Variant::Integer(priceRecID), Variant::Str(oldResourceCode)};
  std::set<int32_t> movedDays;
  events::WalkRange(lines, kSaleLinesOfRoomIndex, key, key, [&] {
    const auto day = static_cast<int32_t>(DateOf(lookups::FieldDateTime(lines, u"DateFrom")));
    // The first line of a day is moved and later ones stay: lines on the 3rd, the 3rd and the 4th
    // give two moves and a result of 2. Dropping the time of day makes lines at 10:00 and 15:00
    // count as one day.
    if (!movedDays.insert(day).second) return true;
    TvqTable& second = SameLineInSecondTable(*this, lines);
    EditAndPost(second,
                [&] { second.vqFieldByName(u"ResourceCode")->SetAsString(newResourceCode); });
    return true;
  });
  return static_cast<int32_t>(movedDays.size());
}

int32_t TvqDefaultDatabase::UpdateEMBookingSaleLinesInvozadEdar(
    int32_t soHeadRecIdFrom, int32_t invoiceStatusFrom, int32_t soHeadRecIdTo,
    int32_t invoiceStatusTo, bool /*skipParticipantStatusUpdate*/) {
  TvqTable& lines = tables::EMBookingSaleLinesTable(*this);
  const lookups::Key key{Variant::Integer(soHeadRecIdFrom), Variant::Integer(invoiceStatusFrom)};
  // A failure at any line, such as one that is no longer there, undoes the moves and the refresh
  // flags written before it.
  return RunInTransaction(*this, [&] {
    int32_t moved = 0;
    events::WalkRange(lines, kSaleLinesOfInvoiceIndex, key, key, [&] {
      // The booking can differ from line to line, so the flag is set for each;
      // SetRefreshBookingPending writes nothing when it is already set, so further lines of one
      // booking cost no write.
      SetRefreshBookingPending(lookups::FieldInteger(lines, u"BookingRecordId"), true);
      TvqTable& second = SameLineInSecondTable(*this, lines);
      EditAndPost(second, [&] {
        second.vqFieldByName(u"InvoiceStatus")->SetAsInteger(invoiceStatusTo);
        second.vqFieldByName(u"SoHeadRecId")->SetAsInteger(soHeadRecIdTo);
      });
      ++moved;
      return true;
    });
    return moved;
  });
}

bool TvqDefaultDatabase::EMBookingSaleLineIsInvoiced(int32_t origin, int32_t originHeadID,
                                                     int32_t originLineID) {
  TvqTable& lines = tables::EMBookingSaleLinesTable2(*this);
  // The lookup must come first: the status is read from the row it found, and a missing line
  // counts as not invoiced.
  return lookups::FindExact(lines, kSaleLinesByOriginIndex,
                            {Variant::Integer(origin), Variant::Integer(originHeadID),
                             Variant::Integer(originLineID)}) &&
         lookups::FieldInteger(lines, u"InvoiceStatus") != kNoInvoice;
}

int32_t TvqDefaultDatabase::EMBookingSaleLinesToSOInvoice(const String& bookingNumber) {
  if (!EMBookingExists(bookingNumber, false)) return 0;
  const lookups::Key key{
      Variant::Integer(lookups::FieldInteger(tables::EMBookingTable(*this), u"RecordId"))};
  events::ScopedRange range(tables::EMBookingSaleLinesTable(*this), kSaleLinesOfBookingIndex, key,
                            key);
  return 0;
}

}  // namespace brennic
