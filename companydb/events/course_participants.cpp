// Course bookings and their participants: enrolment and removal, the participant count of the
// booking's control row, the other counts, and the waiting list kept against the maximum.
#include <bitset>

#include "companydb/default_database.h"
#include "companydb/events/booking_control_row.h"
#include "companydb/events/booking_indexes.h"
#include "companydb/events/call_database_table.h"
#include "companydb/events/participant_fields.h"
#include "companydb/events/range_walk.h"
#include "companydb/generated/em_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/not_found_captions.h"
#include "companydb/row_fields.h"
#include "companydb/row_locking.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/stock_messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

using events::ControlRowKey;
using events::kParticipantsByNumber;
using events::kParticipantsOfBooking;
using lookups::FieldInteger;
using lookups::FieldText;

// Keeps the participant rows of a booking and a separate running count in the booking's control
// row. Lookups, inserts and deletes go through the first participants table, while counting and
// the waiting-list pass walk the second, so a walk does not move the row the first one stands on.
// Enrolment and removal by booking number turn the number into a record id and hand over to the
// record id form, which refuses a finished course before it touches a participant row. The test
// for a full course reads the control row's count, whereas the counts by status or resource walk
// the rows themselves.
constexpr int32_t kParticipantsInPlaceOrder = 3;
constexpr int32_t kCourseFinished = 2;  // the booking's Status
constexpr int32_t kRegistered = 0;      // the participant's BookingStatus
constexpr int32_t kOnWaitingList = 1;

// The parts follow the order of the index kParticipantsByNumber. The type belongs to the key, so
// the same number under two types names two different participants.
lookups::Key ParticipantKey(int32_t bookingRecId, int32_t type, const String& number) {
  return {Int(bookingRecId), Int(type), Variant::Str(number)};
}

// The booking by record id, raising when it is missing; refuses a finished course with messageId.
void RequireOpenCourse(TvqDefaultDatabase& db, int32_t bookingRecId, const char16_t* text,
                       int32_t messageId) {
  // The lookup also makes the booking the current row of the booking table, and the Status below
  // is read from there. It must therefore come first.
  db.EMBookingExists(bookingRecId, true);
  if (FieldInteger(tables::EMBookingTable(db), u"Status") == kCourseFinished) {
    throw Exception(FormatCatalogMessage(text, {}, messageId));
  }
}

// Counts the booking's participants (second table, index 1) that counted accepts.
template <class Accept>
int32_t CountParticipants(TvqDefaultDatabase& db, int32_t bookingRecId, Accept&& counted) {
  TvqTable& participants = tables::EMParticipantsTable2(db);
  int32_t count = 0;
  // The same one-part key at both ends limits the walk to this booking.
  events::WalkRange(participants, kParticipantsOfBooking, {Int(bookingRecId)}, {Int(bookingRecId)},
                    [&] {
                      if (counted(participants)) ++count;
                      // True asks for the next row; false would end the walk and cut the count
                      // short.
                      return true;
                    });
  return count;
}

}  // namespace

void TvqDefaultDatabase::EnrollInCourse(const String& bookingNumber, int32_t participantType,
                                        const String& participantNumber, int32_t payerType,
                                        const String& payerNumber, const String& salesPerson,
                                        double discount, int32_t bookingStatus) {
  // Raises for an unknown number and otherwise leaves the booking current, so its RecordId can be
  // read on the next line.
  EMBookingExists(bookingNumber, true);
  EnrollInCourse(FieldInteger(tables::EMBookingTable(*this), u"RecordId"), participantType,
                 participantNumber, payerType, payerNumber, salesPerson, discount, bookingStatus);
}

// Adds one row with the status exactly as passed. The maximum is not consulted here;
// ChangeParticipantBookingStatus is what later sorts the rows against it.
void TvqDefaultDatabase::EnrollInCourse(int32_t bookingRecId, int32_t participantType,
                                        const String& participantNumber, int32_t payerType,
                                        const String& payerNumber, const String& salesPerson,
                                        double discount, int32_t bookingStatus) {
  RequireOpenCourse(*this, bookingRecId,
                    u"Ekki er hægt að skrá nemanda á námskeið sem er lokið", 3032101);
  TvqTable& participants = tables::EMParticipantsTable(*this);
  // From here the shared table holds an unposted row, so everything up to the Post has to stay
  // inside the try block.
  participants.Insert();
  try {
    participants.vqFieldByName(u"EventBookingRecordId")->SetAsInteger(bookingRecId);
    participants.vqFieldByName(u"ParticipantsType")->SetAsInteger(participantType);
    participants.vqFieldByName(u"BookingStatus")->SetAsInteger(bookingStatus);
    participants.vqFieldByName(u"Participants")->SetAsString(participantNumber);
    participants.vqFieldByName(u"PayerType")->SetAsInteger(payerType);
    participants.vqFieldByName(u"PayerNumber")->SetAsString(payerNumber);
    participants.vqFieldByName(u"SalesPerson")->SetAsString(salesPerson);
    // The passed discount is stored only when it is higher than the one ParticipantDiscount gives:
    // against 10, a 15 is written, while 10 or 5 leaves the field alone. The test comes after the
    // other fields because ParticipantDiscount is handed the row being filled.
    if (discount > events::ParticipantDiscount(participants)) {
      participants.vqFieldByName(u"Discount")->SetAsFloat(discount);
    }
    participants.Post();
  } catch (...) {
    // Drops the pending row so that the table is not left in insert state for its next user; the
    // first exception still reaches the caller.
    CancelQuietly(participants);
    throw;
  }
}

bool TvqDefaultDatabase::IsParticipantInCourse(const String& bookingNumber,
                                               int32_t participantType,
                                               const String& participantNumber) {
  return IsParticipantInCourse(GetEMBookingID(bookingNumber), participantType,
                               participantNumber);
}

bool TvqDefaultDatabase::IsParticipantInCourse(int32_t bookingRecId, int32_t participantType,
                                               const String& participantNumber) {
  // A hit also makes the participant the current row of the first participants table, so even this
  // plain question moves that table.
  return lookups::FindExact(tables::EMParticipantsTable(*this), kParticipantsByNumber,
                            ParticipantKey(bookingRecId, participantType, participantNumber));
}

bool TvqDefaultDatabase::RemoveParticipantFromCourse(const String& bookingNumber,
                                                     int32_t participantType,
                                                     const String& participantNumber) {
  return RemoveParticipantFromCourse(GetEMBookingID(bookingNumber), participantType,
                                     participantNumber);
}

bool TvqDefaultDatabase::RemoveParticipantFromCourse(int32_t bookingRecId,
                                                     int32_t participantType,
                                                     const String& participantNumber) {
  // The course is checked before the participant is looked up. A finished course therefore raises
  // even for someone who is not in it, and false means an open course without this participant.
  RequireOpenCourse(*this, bookingRecId,
                    u"Ekki er hægt að skrá nemanda af námskeiði sem er lokið", 3032102);
  TvqTable& participants = tables::EMParticipantsTable(*this);
  if (!lookups::FindExact(participants, kParticipantsByNumber,
                          ParticipantKey(bookingRecId, participantType, participantNumber))) {
    return false;
  }
  // Deletes the row that FindExact has just made current; nothing that moves this table may come
  // between the two.
  participants.Delete();
  return true;
}

// Adds delta to the Count of the booking's control row, creating the row when the first
// participant arrives. Count never goes below zero through this method.
void TvqDefaultDatabase::EMBookChangeParticipants(int32_t eventBookingRecordId,
                                                  TvqDatabase& yourDatabase, int32_t delta) {
  if (eventBookingRecordId == 0) return;
  const events::CallDatabaseTable control(*this, yourDatabase, &tables::EMBookingControlTable,
                                          u"_TTableEMBookingControl");
  const SettingKey key = ControlRowKey(eventBookingRecordId);
  // This first look only decides whether a row has to be created. The count that gets changed is
  // read again inside EditLockedRow.
  if (!FindSettingRow(*control, key)) {
    // A missing row stands for zero participants, so a delta of 0 or -1 has nothing to take away
    // and creates no row.
    if (delta <= 0) return;
    // The loser of two inserts of the first row goes on with the winner's row under its lock.
    const TKeyRow row = FindOrInsertKeyRow(*control, key, [&](TvqTable& t) {
      SettingField(t, u"Count").SetAsInteger(delta);
    });
    // A row inserted by this call already holds delta as its Count. Going on to the edit would add
    // it again, so a delta of 2 would end as 4.
    if (row != TKeyRow::kFound) return;
  }
  EditLockedRow(*control, key, [&](TvqTable& t) {
    // Reading and writing the count under the same lock makes two simultaneous changes add up
    // instead of one overwriting the other.
    TvqField& count = SettingField(t, u"Count");
    const int32_t changed = count.GetAsInteger() + delta;
    // A Count of 1 with a delta of -3 comes to -2 and is stored as 0, and a later +1 then gives 1.
    count.SetAsInteger(changed < 0 ? 0 : changed);
    return true;
  });
}

int32_t TvqDefaultDatabase::EMBookGetParticipantsCount(int32_t eventBookingRecordId) {
  if (eventBookingRecordId == 0) return 0;
  TvqTable& control = tables::EMBookingControlTable(*this);
  // No control row reads as zero, which matches EMBookChangeParticipants not creating one for a
  // removal.
  if (!FindSettingRow(control, ControlRowKey(eventBookingRecordId))) return 0;
  return SettingField(control, u"Count").GetAsInteger();
}

int32_t TvqDefaultDatabase::EMBookGetMaxParticipants(int32_t eventBookingRecordId) {
  // Asks without raising so that the exception can carry its own caption and the id that was not
  // found.
  if (!EMBookingExists(eventBookingRecordId, false)) {
    throw Exception(FormatNotExistsMessage(
        lookups::CatalogueCaption(u"Bókunarauðkenni", 3021376), IntToStr(eventBookingRecordId)));
  }
  return FieldInteger(tables::EMBookingTable(*this), u"MaxParticipants");
}

int32_t TvqDefaultDatabase::EMParticipantCount(int32_t bookingRecId,
                                               const std::bitset<256>& bookingStatuses) {
  return CountParticipants(*this, bookingRecId, [&](const TvqTable& participants) {
    const int32_t status = FieldInteger(participants, u"BookingStatus");
    // The range test must come before the bit test: bitset::test throws for a position of 256 or
    // more, and a negative status would turn into a huge one in the cast. A status of -1 is simply
    // not counted.
    return status >= 0 && status < 256 && bookingStatuses.test(static_cast<size_t>(status));
  });
}

int32_t TvqDefaultDatabase::EMParticipantCount(int32_t bookingRecId) {
  // Takes the stored count from the control row without walking participants, so no status filter
  // applies.
  return EMBookGetParticipantsCount(bookingRecId);
}

int32_t TvqDefaultDatabase::EMParticipantCount(int32_t bookingRecId,
                                               const String& resourceCode) {
  // An empty code answers 0 at once instead of counting the rows that have no resource.
  if (resourceCode.empty()) return 0;
  return CountParticipants(*this, bookingRecId, [&](const TvqTable& participants) {
    return CompareTextIcelandic(FieldText(participants, u"Resource"), resourceCode) == 0;
  });
}

int32_t TvqDefaultDatabase::EMParticipantCount(const String& bookingNumber,
                                               const String& resourceCode) {
  const int32_t bookingRecId = GetEMBookingID(bookingNumber);
  // A number without a booking shows up as -1 and counts as 0 here, where enrolment by number
  // raises.
  return bookingRecId == -1 ? 0 : EMParticipantCount(bookingRecId, resourceCode);
}

bool TvqDefaultDatabase::IsEMCourseFull(int32_t bookingRecId) {
  const int32_t maximum = EMBookGetMaxParticipants(bookingRecId);
  // A maximum of 0 means no limit. With a maximum of 12, a count of 11 is not full and 12 is. A
  // missing booking has already raised in EMBookGetMaxParticipants.
  return maximum != 0 && EMBookGetParticipantsCount(bookingRecId) >= maximum;
}

// Gives the registered places to the first rows in place order and moves the rest to the waiting
// list. With a maximum of 2, the statuses 0, 1, 0, 0 become 0, 0, 1, 1.
int32_t TvqDefaultDatabase::ChangeParticipantBookingStatus(int32_t bookingRecId) {
  EMBookingExists(bookingRecId, true);
  const int32_t maximum = FieldInteger(tables::EMBookingTable(*this), u"MaxParticipants");
  // The shared lookup instance is opened read-only: the second table writes.
  TvqTable& participants = tables::EMParticipantsTable2(*this);
  // One transaction covers the whole pass, so a failure at a later row does not leave the earlier
  // ones moved on their own.
  RunInTransaction(*this, [&] {
    int32_t place = 0;
    events::WalkRange(participants, kParticipantsInPlaceOrder, {Int(bookingRecId)},
                      {Int(bookingRecId)}, [&] {
                        // Counted before the status is looked at, so a row with a status other
                        // than registered or waiting takes up a place too.
                        ++place;
                        TvqField& status = *participants.vqFieldByName(u"BookingStatus");
                        int32_t wanted = status.GetAsInteger();
                        // The two tests cover opposite sides of the maximum, so the second cannot
                        // undo the first. Other statuses pass through both unchanged.
                        if (place > maximum && wanted == kRegistered) wanted = kOnWaitingList;
                        if (place <= maximum && wanted == kOnWaitingList) wanted = kRegistered;
                        // A row that is already right is not written; true moves on to the next
                        // one.
                        if (wanted == status.GetAsInteger()) return true;
                        participants.Edit();
                        try {
                          participants.vqFieldByName(u"BookingStatus")->SetAsInteger(wanted);
                          participants.Post();
                        } catch (...) {
                          CancelQuietly(participants);
                          throw;
                        }
                        return true;
                      });
  });
  // The result is 0 whatever was changed, so it says nothing about how many rows moved.
  return 0;
}

}  // namespace brennic
