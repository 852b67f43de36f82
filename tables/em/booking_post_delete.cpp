// The event booking's post and delete: each runs in one transaction of the booking's database,
// nested in the caller's, so that the booking and every row it touches change together or not
// at all. Neither validates nor asks the booking's CanDelete; the dependent rows deleted through
// TableDeleteTransactions each ask their own.
#include <cmath>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "platform/datetime.h"
#include "platform/variant.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/booking_months.h"
#include "tables/em/booking_sale_lines_table.h"
#include "tables/em/booking_table.h"
#include "tables/em/booking_tables.h"
#include "tables/em/em_resource_tables.h"

namespace brennic {
namespace {

using BT = TComboBox_EMBookingTypes;

// PERSISTENT: the indexes and key values of the rows that hang on a booking.
constexpr int32_t kResourceBookingsByNumber = 2;
constexpr int32_t kSaleLinesByBookingForRefresh = 13;
constexpr int32_t kResourcesByBooking = 6;
constexpr int32_t kActivityLinkTypeBooking = 5;
constexpr double kExchangeTolerance = 0.0001;
constexpr int32_t kNotInvoiced = 0;

// One table to clear: the index to search and the shape of the key to search it with. The key must
// match the leading fields of that index, so the two have to be changed together.
struct DependentRows {
  int32_t tableId;
  int32_t index;
  enum Key { kRecordId, kNumber, kTableAndRecordId, kActivityLinkAndNumber } key;
};
// The order of the delete.
constexpr DependentRows kDependentRows[] = {
    {IDTABLEEMPRICE, 2, DependentRows::kRecordId},
    {IDTABLEEMPARTICIPANTS, 1, DependentRows::kRecordId},
    {IDTABLEEMBOOKINGSALELINES, 1, DependentRows::kRecordId},
    {IDTABLEEMBOOKINGMONTHS, 2, DependentRows::kRecordId},
    {IDTABLEEMHOTELROOMUSAGE, 1, DependentRows::kNumber},
    {IDTABLEEMBOOKINGSCHEDULE, 1, DependentRows::kRecordId},
    {IDTABLEGEMEMO, 1, DependentRows::kTableAndRecordId},
    {IDTABLEGEACTIVITYLINK, 2, DependentRows::kActivityLinkAndNumber},
    {IDTABLEGEFILELINKS, 1, DependentRows::kTableAndRecordId},
    {IDTABLEEMWAITINGLIST, 9, DependentRows::kNumber},
};

// Builds the key values in index order. For booking 70 with number B00123, kNumber gives just the
// number, while kTableAndRecordId gives the booking table's id followed by 70, because those
// tables hold rows for more than one kind of owner.
std::vector<Variant> KeyOf(DependentRows::Key key, int32_t recordId, const String& number) {
  switch (key) {
    case DependentRows::kRecordId:
      return {Variant::Integer(recordId)};
    case DependentRows::kNumber:
      return {Variant::Str(number)};
    case DependentRows::kTableAndRecordId:
      return {Variant::Integer(IDTABLEEMBOOKING), Variant::Integer(recordId)};
    case DependentRows::kActivityLinkAndNumber:
      return {Variant::Integer(kActivityLinkTypeBooking), Variant::Str(number)};
  }
  return {};
}

// The run of digits the number ends in; -1 when it ends in none.
int32_t TrailingNumber(const String& number) {
  size_t start = number.size();
  while (start > 0 && number[start - 1] >= u'0' && number[start - 1] <= u'9') --start;
  // More than nine digits also gives -1, since nine are sure to fit an int32_t. B00123 has its
  // digits from position 1 on and gives 123; the leading zeros are lost.
  if (start == number.size() || number.size() - start > 9) return -1;
  int32_t value = 0;
  for (size_t i = start; i < number.size(); ++i) value = value * 10 + (number[i] - u'0');
  return value;
}

String LogDate(TDateTime value) { return FormatDateTime(u"dd.mm.yyyy hh:nn:ss", value); }

}  // namespace

// Reads the field as it was before the edit by switching the table to dsOldValue for the length of
// the read. The guard restores the state after the returned value has been built, also when the
// read throws.
Variant TTableEMBooking::OldValue(TvqField& field) {
  const TDataSetState saved = SetTempState(dsOldValue);
  RestoreOnExit restore([this, saved] { RestoreState(saved); });
  return field.GetAsVariant();
}

// Everything that compares old values with new ones runs before the row is written; the month rows
// and the participants' status follow it. An exception from any step other than the logging leaves
// the transaction body.
void TTableEMBooking::InternalPost() {
  EMBookingObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const bool editing = State() == dsEdit;
  RunInTransaction(*Database(), [&] {
    LogPost();
    const bool maxChanged = editing && OldValue(*row.MaxParticipants()).AsInteger() !=
                                           row.MaxParticipants()->GetAsInteger();
    // The status follows the check box only when the box itself was changed; otherwise whatever
    // status the row holds stays as it is.
    if (BookingConfirmedStatus()->Modified()) {
      row.ConfirmationStatus()->SetAsInteger(BookingConfirmedStatus()->GetAsBoolean() ? 2 : 1);
    }
    // An insert always counts as a changed period, so its month rows are written without a delete
    // before them.
    bool periodChanged = !editing;
    if (editing) {
      const String oldCode = OldValue(*row.CurrencyCode()).AsString();
      const double oldExchange = OldValue(*row.Exchange()).AsDouble();
      const String code = row.CurrencyCode()->GetAsString();
      const double exchange = row.Exchange()->GetAsFloat();
      // The sale lines are refreshed on any difference at all, while the resource bookings below
      // need a rate change of at least the tolerance or another currency. A rate going from 150 to
      // 150.00005 therefore reaches the lines but not the resource booking prices.
      if (oldCode != code || oldExchange != exchange) RefreshBookingSaleLines();
      if (BookingType != BT::_cbEMEtHotelBooking &&
          (std::fabs(exchange - oldExchange) >= kExchangeTolerance ||
           CompareTextIcelandic(code, oldCode) != 0)) {
        // Gets both the old and the new currency and rate, which is why the old ones are read
        // before the row is written.
        company.UpdateEMResourceBookingPricesExchange(row.BookingNumber()->GetAsString(), code,
                                                      exchange, oldCode, oldExchange);
      }
      // The dates are compared with their time of day, so moving a booking by one hour also
      // rewrites its month rows.
      periodChanged = OldValue(*row.DateFrom()).AsDouble() != row.DateFrom()->GetAsDateTime() ||
                      OldValue(*row.DateTo()).AsDouble() != row.DateTo()->GetAsDateTime();
    }
    TvqTable::InternalPost();
    // Written with the booking's own RecordId, so that its delete finds them again.
    if (periodChanged) {
      const int32_t recordId = RecordId()->GetAsInteger();
      // Deletes even when the new period is too short to give rows; otherwise a shortened booking
      // would keep the months of its old period.
      if (editing) DeleteBookingMonths(company, recordId);
      WriteBookingMonths(company, recordId, row.DateFrom()->GetAsDateTime(),
                         row.DateTo()->GetAsDateTime());
    }
    if (maxChanged) company.ChangeParticipantBookingStatus(RecordId()->GetAsInteger());
  });
}

// A failure to log never stops the post.
void TTableEMBooking::LogPost() {
  EMBookingObject& row = *fObj;
  try {
    const String number = row.BookingNumber()->GetAsString();
    const String from = row.DateFrom()->GetText(true);
    const String to = row.DateTo()->GetText(true);
    String line;
    if (State() == dsInsert) {
      line = u"Insert booking <" + number + u">, period " + from + u" - " + to;
    } else {
      const double oldFrom = OldValue(*row.DateFrom()).AsDouble();
      const double oldTo = OldValue(*row.DateTo()).AsDouble();
      // An edit that leaves the period alone writes no log line.
      if (oldFrom == row.DateFrom()->GetAsDateTime() && oldTo == row.DateTo()->GetAsDateTime()) {
        return;
      }
      line = u"Edit booking <" + number + u">, " + LogDate(oldFrom) + u" - " + LogDate(oldTo) +
             u" -> " + from + u" - " + to;
    }
    DefaultDatabase(*this).Log(line, 0, 0);
  } catch (...) {
  }
}

// Brings the lines of the linked sale-line table in step with the booking's new currency or rate.
// Without a linked table nothing happens here; lines in the database are not looked up some other
// way.
void TTableEMBooking::RefreshBookingSaleLines() {
  TTableEMBookingSaleLines* lines = fLinkedSaleLines;
  if (lines == nullptr || fUpdatingBookingSaleLines) return;
  // While the walk runs, a nested call returns at once, so posting a line cannot start a second
  // walk on the same table.
  fUpdatingBookingSaleLines = true;
  lines->DisableControls();
  // Zero stands for an inactive table, and the guard then leaves out the jump back.
  const TvqTableBookmark bookmark = lines->Active() ? lines->ActiveRecordPosition() : 0;
  const int32_t index = lines->IndexNumber();
  // The linked table may be on show to a user, so its index and position are put back on every way
  // out. The range goes first and the bookmark last, once the old index is in place again.
  RestoreOnExit restore([&] {
    fUpdatingBookingSaleLines = false;
    lines->CancelRange();
    lines->SetIndexNumber(index);
    if (bookmark != 0) lines->GotoBookmark(bookmark);
    lines->EnableControls();
  });
  lines->SetIndexNumber(kSaleLinesByBookingForRefresh);
  lines->SetRange(Variant::Integer(RecordId()->GetAsInteger()));
  lines->First();
  while (!lines->Eof()) {
    // Lines with any other invoice status keep the rate they have.
    if (lines->Obj()->InvoiceStatus()->GetAsInteger() == kNotInvoiced) {
      lines->Edit();
      lines->RefreshLineFields(*this);
      lines->Post();
    }
    lines->Next();
  }
}

// The row's own type wins; zero means that it has none, and the type of the table object is used
// instead.
TComboBox_EMBookingTypes TTableEMBooking::NumberSeriesType(int32_t recordBookingType) const {
  return recordBookingType != 0 ? static_cast<BT>(recordBookingType) : BookingType;
}

// The series is chosen by the deleted row's own type: a table of another or no type would
// compare the number with a series that never issued it.
void TTableEMBooking::GiveBackBookingNumber(const String& bookingNumber,
                                            int32_t recordBookingType) {
  // Only the latest number of a series can be given back. If B00123 is deleted while the series
  // stands at 123, the counter steps back; if it already stands at 124, nothing is done and 123
  // remains a gap. A number without usable digits is left alone.
  const int32_t issued = TrailingNumber(bookingNumber);
  if (issued < 0) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const BT series = NumberSeriesType(recordBookingType);
  if (issued != company.GetCurrentEMBookingNumberTail(series)) return;
  company.DecNextEMBookingNumber(series, issued);
}

// Clears what hangs on the booking in three steps: resource bookings one by one through the linked
// table, then the tables listed above by key, and last the resources, which are kept and only lose
// their link to the booking.
void TTableEMBooking::DeleteDependentRows(int32_t recordId, const String& bookingNumber) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  {
    // The booking's own delete keeps no counters of the rows it takes along; the table is the
    // linked one, so its setting comes back for the posts that follow.
    TTableEMResourceBooking& resourceBookings = TableEMResourceBooking();
    const bool updateCounters = resourceBookings.UpdateMasterTableCounters;
    resourceBookings.UpdateMasterTableCounters = false;
    RestoreOnExit restore([&] {
      resourceBookings.UpdateMasterTableCounters = updateCounters;
      resourceBookings.CancelRange();
    });
    resourceBookings.SetIndexNumber(kResourceBookingsByNumber);
    resourceBookings.SetRange(Variant::Str(bookingNumber));
    // The loop has no Next: it relies on each Delete leaving the table on the following row.
    resourceBookings.First();
    while (!resourceBookings.Eof()) resourceBookings.Delete();
  }
  for (const DependentRows& rows : kDependentRows) {
    company.TableDeleteTransactions(FindTableClassById(rows.tableId)->create, rows.index,
                                    KeyOf(rows.key, recordId, bookingNumber));
  }
  TTableEMResource& resources = TableEMResource();
  // The record ids are collected first and the links cleared after the range is cancelled, so that
  // no link changes while the table is being walked by that same link.
  std::vector<int32_t> linked;
  {
    RestoreOnExit restore([&] { resources.CancelRange(); });
    resources.SetIndexNumber(kResourcesByBooking);
    resources.SetRange(Variant::Integer(recordId));
    for (resources.First(); !resources.Eof(); resources.Next()) {
      linked.push_back(resources.RecordId()->GetAsInteger());
    }
  }
  for (int32_t resource : linked) company.EMClearResourceBookingLink(resource);
}

void TTableEMBooking::InternalDelete() {
  EMBookingObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Number, record id and type are copied out now because the steps after the row's own delete
  // still need them.
  const String number = row.BookingNumber()->GetAsString();
  const int32_t recordId = RecordId()->GetAsInteger();
  const int32_t recordBookingType = row.BookingType()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    // As with the post, a failure to log does not stop the delete.
    try {
      company.Log(u"Deleting EMBooking no. " + number, 0, 0);
    } catch (...) {
    }
    company.EMBookDeleteLinks(recordId, *Database());
    // The dependent rows go while the booking row still exists; the number is given back only
    // after the row is gone.
    DeleteDependentRows(recordId, number);
    TvqTable::InternalDelete();
    GiveBackBookingNumber(number, recordBookingType);
    // A job request deleted through a table of another or no type takes its request too.
    if (BookingType == BT::_cbEMEtJobRequest ||
        recordBookingType == static_cast<int32_t>(BT::_cbEMEtJobRequest)) {
      company.DeleteGeJobRequests(TComboBox_GeRequestType::_cbRequestTypeJob, number);
    }
  });
}

}  // namespace brennic
