// Cancelling a booking, the reservation status of its resource bookings and the links between
// group bookings, allocated rooms and rooms.
#include <cstdint>
#include <functional>

#include "companydb/default_database.h"
#include "companydb/events/booking_indexes.h"
#include "companydb/events/range_walk.h"
#include "companydb/generated/em_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/row_locking.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"

namespace brennic {
namespace {

using events::kBookingMemoKind;
using events::kResourceBookingOfBookingIndex;
using events::kAllocatedRoomsIndex;

// Sets status and link fields on booking, resource booking and resource rows, and deletes the rows
// that hang under a group booking. Cancelling finds the booking by record id and then, in one
// transaction, sets its status, passes the cancelled status on to its resource bookings and adds
// the reason as a memo page. The methods for a single row share a pattern: an exact find on index
// 0, a quiet return when the row is missing, and otherwise a change through EditAndPost. They work
// on the database's shared table objects, so a call can move a cursor that other code also uses.
constexpr int32_t kBookingCancelled = 3;  // PERSISTENT: the booking's Status

// Edits the current row, lets change set its fields and posts; a failure cancels the edit.
void EditAndPost(TvqTable& table, const std::function<void(TvqTable&)>& change) {
  try {
    table.Edit();
    change(table);
    table.Post();
  } catch (...) {
    // The table must not stay in edit state after a failure, because the next user of the same
    // table object would inherit the half-made change.
    CancelQuietly(table);
    // Passing the exception on lets a surrounding transaction, and its caller, learn that the row
    // was not posted.
    throw;
  }
}

}  // namespace

void TvqDefaultDatabase::CancelEMBooking(int32_t bookingRecordID,
                                         TComboBox_EMCancelBookingAction /*cancelAction*/,
                                         const String& reason) {
  TvqTable& bookings = tables::EMBookingTable(*this);
  // An unknown record id ends the call without an error and before a transaction is opened.
  if (!lookups::FindExact(bookings, 0, {Variant::Integer(bookingRecordID)})) return;
  // Resource bookings are found by booking number, not by record id, so the number is fetched
  // while the booking row is current.
  const String bookingNumber = lookups::FieldText(bookings, u"BookingNumber");
  RunInTransaction(*this, [&] {
    EditAndPost(bookings, [](TvqTable& t) {
      t.vqFieldByName(u"Status")->SetAsInteger(kBookingCancelled);
    });
    // This opens its own transaction inside the current one. A failure on one resource booking
    // therefore also leaves this block by exception, after the booking's own status was posted.
    ChangeEMResourceBookingsReservationStatus(bookingNumber,
                                              TComboBox_EMReservationStatus::_cbEMRsCancelled);
    ClearAllEMRoomAllocations(bookingRecordID);
    // Leaves only the lambda: the transaction ends normally and the booking is cancelled without a
    // memo.
    if (reason.empty()) return;
    // The reason gets a page of its own after the last one, so earlier memos are kept; with last
    // page 4 it becomes page 5.
    const int32_t page = GetLastPageID(IDTABLEEMBOOKING, bookingRecordID, kBookingMemoKind) + 1;
    InsertUpdateGeMemo(IDTABLEEMBOOKING, bookingRecordID, kBookingMemoKind, page, reason,
                       FormatCatalogMessage(u"Skýring afbókunar", {}, 3034209), 0, this);
  });
}

void TvqDefaultDatabase::ChangeEMResourceBookingsReservationStatus(
    const String& bookingNumber, TComboBox_EMReservationStatus status) {
  TvqTable& resources = tables::EMResourceBookingTable2(*this);
  // Only the first part of the index is given, so the range covers the booking's rows for any
  // owner and room.
  const lookups::Key key{Variant::Str(bookingNumber)};
  RunInTransaction(*this, [&] {
    // Status is not part of this index, so posting it does not move the row within the range being
    // walked.
    events::WalkRange(resources, kResourceBookingOfBookingIndex, key, key, [&] {
      EditAndPost(resources, [status](TvqTable& t) {
        t.vqFieldByName(u"Status")->SetAsInteger(static_cast<int32_t>(status));
      });
      // Returning true asks for the next row; false would end the walk here.
      return true;
    });
  });
}

void TvqDefaultDatabase::ChangeEMResourceBookingReservationStatus(
    int32_t resourceBookingRecID, TComboBox_EMReservationStatus status) {
  TvqTable& resources = tables::EMResourceBookingTable(*this);
  if (!lookups::FindExact(resources, 0, {Variant::Integer(resourceBookingRecID)})) return;
  EditAndPost(resources, [status](TvqTable& t) {
    t.vqFieldByName(u"Status")->SetAsInteger(static_cast<int32_t>(status));
  });
}

bool TvqDefaultDatabase::ChangeEMResourceBookingMasterRecID(int32_t resourceBookingRecID,
                                                            int32_t newResourceLinkMasterRecId) {
  TvqTable& resources = tables::EMResourceBookingTable(*this);
  if (!lookups::FindExact(resources, 0, {Variant::Integer(resourceBookingRecID)})) return false;
  // The allocated rooms of a group booking are found through this field, so the new value moves
  // the row to another group booking's list.
  EditAndPost(resources, [newResourceLinkMasterRecId](TvqTable& t) {
    t.vqFieldByName(u"ResourceLinkMasterRecId")->SetAsInteger(newResourceLinkMasterRecId);
  });
  return true;
}

void TvqDefaultDatabase::DeleteEMResourceBookingChilds(int32_t parentResourceBookingRecID) {
  TvqTable& resources = tables::EMResourceBookingTable(*this);
  // Matches rows whose master is this resource booking; the parent row itself is not deleted.
  const lookups::Key key{Variant::Integer(parentResourceBookingRecID)};
  // The range needs a named object: a temporary would be destroyed at the semicolon, before the
  // loop runs.
  events::ScopedRange range(resources, kAllocatedRoomsIndex, key, key);
  // Each delete leaves the cursor on the next child of the range.
  for (resources.First(); !resources.Eof();) resources.Delete();
}

void TvqDefaultDatabase::EMClearResourceBookingLink(int32_t resourceRecordId) {
  TvqTable& resources = tables::EMResourceTable(*this);
  if (!lookups::FindExact(resources, 0, {Variant::Integer(resourceRecordId)})) return;
  // -1 stands for no booking, the same value GetEMBookingID gives when it finds none.
  EditAndPost(resources, [](TvqTable& t) { t.vqFieldByName(u"BookingRecId")->SetAsInteger(-1); });
}

void TvqDefaultDatabase::ClearAllEMRoomAllocations(int32_t /*bookingRecordID*/) {}

StringList* TvqDefaultDatabase::GetWaitingListForResourceGroup(int32_t /*resourceOwnerRecId*/,
                                                               const String& /*groupId*/) {
  return nullptr;
}

int32_t TvqDefaultDatabase::UpdateLinkedEMResourceBookings(int32_t /*resourceBookingRecID*/) {
  return 0;
}

}  // namespace brennic
