/*
 * Keeps the booking index, which holds one row for each day of a hotel booking or resource
 * booking. A rebuild goes hotel by hotel: it walks the bookings that start in a window, drops
 * index rows for days outside each period, adds or refreshes the rest through InsertUpdateIndex,
 * and finally deletes rows whose booking no longer fits. Single bookings have their own insert and
 * delete methods. All of them share the table objects made in Open and move their index, range and
 * position, so each method sets what it needs before it reads.
 */
#include "tables/em/booking_index.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/one_transaction.h"
#include "db/table_ids.h"
#include "platform/variant.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/em_records.h"
#include "tables/company_table_setup.h"
#include "tables/em/booking_tables.h"

namespace brennic {
namespace {

// PERSISTENT: keys of the booking index.
constexpr int32_t kByResourceBookingIndex = 3;
// Its key runs owner, kind, booking number, day. Index 3 above has the same shape, with the
// resource booking's record id in place of the number.
constexpr int32_t kByBookingNumberIndex = 4;
constexpr int32_t kBookingKindDaysIndex = 6;      // (BookingNumber, IndexBookingType, DateIndex)
constexpr int32_t kResourceBookingDaysIndex = 9;  // (ResourceBookingRecId, DateIndex)
constexpr int32_t kResourceBookingsByIdIndex = 0;
constexpr int32_t kResourceBookingsByDateIndex = 3;
constexpr int32_t kBookingsByNumberIndex = 1;
// Booking type, owner number and start date, in that order. The rebuild fixes the first two, so
// its range is one unbroken run of dates.
constexpr int32_t kBookingsByTypeOwnerAndDateIndex = 21;
constexpr int32_t kBookingKind = 0;     // _cbEMIbtBooking
constexpr int32_t kHotelBooking = 3;    // TComboBox_EMBookingTypes _cbEMEtHotelBooking
constexpr int32_t kOwnerTypeHotel = 1;  // _cbEMOwnerTypeHotel

String PeriodText(const String& bookingNumber, TvqField& dateFrom, TvqField& dateTo) {
  return bookingNumber + u" " + dateFrom.GetAsString() + u" - " + dateTo.GetAsString();
}

// The days the index makes for a period: one a day from its start, at the start's time of day,
// none when it ends before it starts.
std::vector<TDateTime> IndexDays(TDateTime dateFrom, TDateTime dateTo) {
  // Whole dates from the 3rd to the 5th give three days, the last one included. From the 3rd at
  // 14:00 to the 5th at 11:00 gives two, since the 5th at 14:00 is past the end.
  std::vector<TDateTime> days;
  for (TDateTime day = dateFrom; day <= dateTo; day += 1) days.push_back(day);
  return days;
}

// The kind is not stored in the resource booking but follows from whether a resource is named.
// Both the writing and the checking of index rows use this function, so they cannot disagree on
// it.
TComboBox_EMIndexBookingType ResourceBookingKind(const String& resourceCode) {
  return resourceCode.empty() ? TComboBox_EMIndexBookingType::_cbEMIbtResourceGroupBooking
                              : TComboBox_EMIndexBookingType::_cbEMIbtResourceBooking;
}

// Counts inserts by row but updates by booking: 3 new days add 3 to the inserts, even if other
// days were refreshed, while a booking with no new day adds 1 to the updates.
void Count(int32_t inserted, int32_t& insertCount, int32_t& updateCount) {
  if (inserted > 0) {
    insertCount += inserted;
  } else {
    ++updateCount;
  }
}

}  // namespace

TTableEMBookingIndex::TTableEMBookingIndex() { SetUpCompanyTable(*this, IDTABLEEMBOOKINGINDEX); }

void TTableEMBookingIndex::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TBookingIndexUtils::TBookingIndexUtils() { Open(ThreadDatabase()); }

TBookingIndexUtils::TBookingIndexUtils(TvqDefaultDatabase& owner) { Open(owner); }

// The database is kept as a plain pointer, so it must outlive this object. Each constructor comes
// through here, as the other methods use the tables unchecked.
void TBookingIndexUtils::Open(TvqDefaultDatabase& database) {
  fDatabase = &database;
  fTableEMBookingIndex = database.Factory<TTableEMBookingIndex>();
  fTableEMResourceBooking = database.Factory<TTableEMResourceBooking>();
  fTableEMResourceBooking->SetBoolProp(tbpDoNotCalcFields, true);
  fTableEMBooking = database.Factory<TTableEMBooking>();
  // The index reads only stored fields: no row read may run the booking's figures.
  fTableEMBooking->SetBoolProp(tbpDoNotCalcFields, true);
  fTableEMResourceGroupOwner = database.Factory<TTableEMResourceGroupOwner>();
}

TBookingIndexUtils::~TBookingIndexUtils() = default;

// Without a callback the run goes on. A false answer ends the loop that asked; the calls made with
// finishTheRun set ignore the answer.
bool TBookingIndexUtils::Tick(const String& text, bool finishTheRun) const {
  return !OnTick || OnTick(text, finishTheRun);
}

void TBookingIndexUtils::RebuildIndexes(TDateTime dateFromFrom, TDateTime dateFromTo) {
  int32_t insertCount = 0;
  int32_t updateCount = 0;
  RebuildIndexes(dateFromFrom, dateFromTo, insertCount, updateCount);
}

void TBookingIndexUtils::RebuildIndexes(TDateTime dateFromFrom, TDateTime dateFromTo,
                                        int32_t& insertCount, int32_t& updateCount) {
  insertCount = 0;
  updateCount = 0;
  std::set<int32_t> walked;
  TTableEMResourceGroupOwner& owners = *fTableEMResourceGroupOwner;
  for (owners.First(); !owners.Eof(); owners.Next()) {
    int32_t ownerInserts = 0;
    int32_t ownerUpdates = 0;
    const int32_t ownerRecId = owners.RecordId()->GetAsInteger();
    // Each hotel is rebuilt in its own InOneTransaction call, and the inner method resets its
    // counts, which is why they are gathered separately and added up here.
    RebuildIndexes(dateFromFrom, dateFromTo, ownerRecId, ownerInserts, ownerUpdates);
    walked.insert(ownerRecId);
    insertCount += ownerInserts;
    updateCount += ownerUpdates;
  }
  // Has to wait until every owner is in the set, or the rows of hotels not yet walked would be
  // deleted as belonging to nobody.
  InOneTransaction(*fDatabase, [&] { DeleteRowsOfNoOwner(walked); });
}

// A row filed under a hotel that is gone (or never was) is reached by no hotel's pass, and
// would show its room taken to whatever hotel comes to hold that record id.
void TBookingIndexUtils::DeleteRowsOfNoOwner(const std::set<int32_t>& owners) {
  TTableEMBookingIndex& index = *fTableEMBookingIndex;
  // A range left over from an earlier pass would hide the very rows this is looking for.
  index.CancelRange();
  index.SetIndexNumber(kByResourceBookingIndex);
  index.First();
  while (!index.Eof()) {
    if (owners.count(index.Obj()->ResourceOwnerRecId()->GetAsInteger()) != 0) {
      index.Next();
    } else {
      // Deleting brings the following row up as the current one, so Next is called after a kept
      // row alone. Calling it here too would skip a row.
      index.Delete();
    }
  }
}

void TBookingIndexUtils::RebuildIndexes(TDateTime dateFromFrom, TDateTime dateFromTo,
                                        int32_t ownerRecId) {
  int32_t insertCount = 0;
  int32_t updateCount = 0;
  RebuildIndexes(dateFromFrom, dateFromTo, ownerRecId, insertCount, updateCount);
}

void TBookingIndexUtils::RebuildIndexes(TDateTime dateFromFrom, TDateTime dateFromTo,
                                        int32_t ownerRecId, int32_t& insertCount,
                                        int32_t& updateCount) {
  insertCount = 0;
  updateCount = 0;
  TvqDefaultDatabase& database = *fDatabase;
  TTableEMBookingIndex& index = *fTableEMBookingIndex;
  String ownerNumber = database.GetEMMasterResourceGroupOwnerNumber(ownerRecId, kOwnerTypeHotel);
  TTableEMResourceBooking& resourceBookings = *fTableEMResourceBooking;
  resourceBookings.SetIndexNumber(kResourceBookingsByDateIndex);
  resourceBookings.SetRange({Variant::Date(dateFromFrom), Variant::Integer(ownerRecId)},
                            {Variant::Date(dateFromTo), Variant::Integer(ownerRecId)});
  resourceBookings.First();
  if (OnSetTickCount) OnSetTickCount(resourceBookings.EstimatedRecordCount());
  // Both walks and the final clean-up share one transaction. A stop through Tick merely leaves its
  // loop: the steps after it still run.
  InOneTransaction(database, [&] {
    const EMResourceBookingObject& resource = *resourceBookings.Obj();
    for (; !resourceBookings.Eof(); resourceBookings.Next()) {
      const String bookingNumber = resource.BookingNumber()->GetAsString();
      if (!Tick(PeriodText(bookingNumber, *resource.DateFrom(), *resource.DateTo()), false)) {
        break;
      }
      const String resourceCode = resource.ResourceCode()->GetAsString();
      const int32_t recordId = resource.RecordId()->GetAsInteger();
      // Limits the index table to this resource booking's own rows, which DeleteDaysOutside relies
      // on. If the booking moved from the 3rd to 5th to the 4th to 6th, the row for the 3rd goes,
      // the 4th and 5th are found again, and the insert below returns 1 for the 6th.
      index.SetIndexNumber(kResourceBookingDaysIndex);
      index.SetRange({Variant::Integer(recordId)}, {Variant::Integer(recordId)});
      DeleteDaysOutside(resource.DateFrom()->GetAsDateTime(), resource.DateTo()->GetAsDateTime());
      const int32_t inserted = InsertUpdateIndex(
          ownerRecId, ownerNumber, ResourceBookingKind(resourceCode), bookingNumber,
          database.GetEMBookingID(bookingNumber), resource.RecordId()->GetAsInteger(),
          resource.GroupId()->GetAsString(), resourceCode, resource.DateFrom()->GetAsDateTime(),
          resource.DateTo()->GetAsDateTime(), resource.NumberOfResourcesReserved()->GetAsInteger());
      Count(inserted, insertCount, updateCount);
    }
    Tick(String(), true);

    ownerNumber = database.GetEMMasterResourceGroupOwnerNumber(ownerRecId, kOwnerTypeHotel);
    TTableEMBooking& bookings = *fTableEMBooking;
    bookings.SetIndexNumber(kBookingsByTypeOwnerAndDateIndex);
    // Picks bookings by their start date, both ends included. One that began before the window is
    // not walked, even if it reaches into it.
    bookings.SetRange(
        {Variant::Integer(kHotelBooking), Variant::Str(ownerNumber), Variant::Date(dateFromFrom)},
        {Variant::Integer(kHotelBooking), Variant::Str(ownerNumber), Variant::Date(dateFromTo)});
    bookings.First();
    if (OnSetTickCount) OnSetTickCount(bookings.EstimatedRecordCount());
    const EMBookingObject& booking = *bookings.Obj();
    for (; !bookings.Eof(); bookings.Next()) {
      const String bookingNumber = booking.BookingNumber()->GetAsString();
      if (!Tick(PeriodText(bookingNumber, *booking.DateFrom(), *booking.DateTo()), false)) break;
      // The kind is part of the range because rows of resource bookings carry the same booking
      // number. Without it, their days would be trimmed to the hotel booking's period.
      const std::vector<Variant> kindZero = {Variant::Str(bookingNumber),
                                             Variant::Integer(kBookingKind)};
      index.SetIndexNumber(kBookingKindDaysIndex);
      index.SetRange(kindZero, kindZero);
      DeleteDaysOutside(booking.DateFrom()->GetAsDateTime(), booking.DateTo()->GetAsDateTime());
      // A hotel booking has no resource booking, group or resource of its own, hence the zeros and
      // empty texts.
      const int32_t inserted = InsertUpdateIndex(
          ownerRecId, ownerNumber, TComboBox_EMIndexBookingType::_cbEMIbtBooking, bookingNumber,
          booking.RecordId()->GetAsInteger(), 0, String(), String(),
          booking.DateFrom()->GetAsDateTime(), booking.DateTo()->GetAsDateTime(), 0);
      Count(inserted, insertCount, updateCount);
    }
    // Must follow both walks: its checks cancel the ranges and change the indexes of the two
    // tables being walked.
    DeleteRowsOfNoBooking(ownerRecId, ownerNumber);
  });
  Tick(String(), true);
}

// Whatever the window, a row whose booking or resource booking is gone, has moved to another
// hotel or is now of another kind (a group booking that got its room) shows a room taken that
// is free.
void TBookingIndexUtils::DeleteRowsOfNoBooking(int32_t ownerRecId, const String& ownerNumber) {
  TTableEMBookingIndex& index = *fTableEMBookingIndex;
  // Remembers the answer for each booking, so one that fills ten days is looked up once and not
  // ten times. The kind in the key keeps booking number "57" apart from resource booking 57.
  std::map<std::pair<int32_t, String>, bool> booked;  // (kind, booking or resource booking)
  index.SetIndexNumber(kByResourceBookingIndex);
  index.SetRange({Variant::Integer(ownerRecId)}, {Variant::Integer(ownerRecId)});
  index.First();
  while (!index.Eof()) {
    const EMBookingIndexObject& row = *index.Obj();
    const int32_t kind = row.IndexBookingType()->GetAsInteger();
    const String key = kind == kBookingKind ? row.BookingNumber()->GetAsString()
                                            : row.ResourceBookingRecId()->GetAsString();
    auto found = booked.find({kind, key});
    if (found == booked.end()) {
      // These checks move the booking tables and leave the index table alone, so the walk keeps
      // its place.
      const bool still = kind == kBookingKind
                             ? HotelBookingOf(key, ownerNumber)
                             : ResourceBookingOf(row.ResourceBookingRecId()->GetAsInteger(),
                                                 ownerRecId, kind);
      found = booked.emplace(std::pair{kind, key}, still).first;
    }
    if (found->second) {
      index.Next();
    } else {
      index.Delete();
    }
  }
  index.CancelRange();
}

bool TBookingIndexUtils::HotelBookingOf(const String& bookingNumber, const String& ownerNumber) {
  TTableEMBooking& bookings = *fTableEMBooking;
  // The rebuild leaves this table limited to its window. With that range in place, a booking
  // outside the window would not be found and its index rows would be deleted.
  bookings.CancelRange();
  bookings.SetIndexNumber(kBookingsByNumberIndex);
  if (!bookings.Findkey({Variant::Str(bookingNumber)})) return false;
  const EMBookingObject& booking = *bookings.Obj();
  // A booking that still exists but has changed type or hotel counts as gone for this hotel.
  return booking.BookingType()->GetAsInteger() == kHotelBooking &&
         booking.MasterResourceGroupOwnerNumber()->Compare(Variant::Str(ownerNumber)) == 0;
}

bool TBookingIndexUtils::ResourceBookingOf(int32_t resourceBookingRecId, int32_t ownerRecId,
                                           int32_t kind) {
  TTableEMResourceBooking& resourceBookings = *fTableEMResourceBooking;
  resourceBookings.CancelRange();
  resourceBookings.SetIndexNumber(kResourceBookingsByIdIndex);
  if (!resourceBookings.Findkey({Variant::Integer(resourceBookingRecId)})) return false;
  const EMResourceBookingObject& resource = *resourceBookings.Obj();
  // Works the kind out afresh. A row written for a group booking fails here once a resource code
  // has been filled in, and is deleted.
  return resource.ResourceOwnerRecId()->GetAsInteger() == ownerRecId &&
         static_cast<int32_t>(ResourceBookingKind(resource.ResourceCode()->GetAsString())) == kind;
}

// Makes sure there is a row for each day of the period and returns how many were new, 0 when the
// period is empty. It deletes nothing, so after a period has been shortened or moved the caller
// must remove the old days itself.
int32_t TBookingIndexUtils::InsertUpdateIndex(int32_t ownerRecId, const String& ownerNumber,
                                              TComboBox_EMIndexBookingType indexBookingType,
                                              const String& bookingNumber, int32_t bookingRecId,
                                              int32_t resourceBookingRecId, const String& groupId,
                                              const String& resourceCode, TDateTime dateFrom,
                                              TDateTime dateTo, int32_t reserved) {
  TTableEMBookingIndex& index = *fTableEMBookingIndex;
  const EMBookingIndexObject& row = *index.Obj();
  // The caller may have left a range on the table, and a day outside it would look missing and be
  // inserted a second time.
  index.CancelRange();
  int32_t count = 0;
  for (const TDateTime day : IndexDays(dateFrom, dateTo)) {
    bool found = false;
    const int32_t kind = static_cast<int32_t>(indexBookingType);
    // Hotel bookings all carry 0 as their resource booking id, so a search by that id could land
    // on another booking's row for the same day. They are therefore found by booking number.
    if (indexBookingType == TComboBox_EMIndexBookingType::_cbEMIbtBooking) {
      index.SetIndexNumber(kByBookingNumberIndex);
      found = index.Findkey({Variant::Integer(ownerRecId), Variant::Integer(kind),
                             Variant::Str(bookingNumber), Variant::Date(day)});
    } else {
      index.SetIndexNumber(kByResourceBookingIndex);
      found = index.Findkey({Variant::Integer(ownerRecId), Variant::Integer(kind),
                             Variant::Integer(resourceBookingRecId), Variant::Date(day)});
    }
    if (found) {
      index.Edit();
    } else {
      ++count;
      index.Insert();
      row.ResourceBookingRecId()->SetAsInteger(resourceBookingRecId);
      row.ResourceOwnerRecId()->SetAsInteger(ownerRecId);
      row.ResourceOwnerNumber()->SetAsString(ownerNumber);
      row.IndexBookingType()->SetAsInteger(kind);
      row.GroupId()->SetAsString(groupId);
      row.ResourceCode()->SetAsString(resourceCode);
      // Every row repeats the whole period here; DateIndex alone tells which of its days the row
      // stands for.
      row.DateFrom()->SetAsDateTime(dateFrom);
      row.DateTo()->SetAsDateTime(dateTo);
      row.DateIndex()->SetAsDateTime(day);
      row.BookingNumber()->SetAsString(bookingNumber);
      row.BookingRecID()->SetAsInteger(bookingRecId);
    }
    // Set for new and found rows alike. In a row that was already there, it is the one field
    // written.
    row.Reserved()->SetAsInteger(reserved);
    index.Post();
  }
  return count;
}

// Used for a single resource booking outside a rebuild. The hotel's number and the booking's id
// are not taken from the record but looked up in the database.
int32_t TBookingIndexUtils::InsertUpdateIndex(const EMResourceBookingObject& resourceBookingObj) {
  const EMResourceBookingObject& row = resourceBookingObj;
  const int32_t ownerRecId = row.ResourceOwnerRecId()->GetAsInteger();
  const String bookingNumber = row.BookingNumber()->GetAsString();
  const String resourceCode = row.ResourceCode()->GetAsString();
  return InsertUpdateIndex(
      ownerRecId, fDatabase->GetEMMasterResourceGroupOwnerNumber(ownerRecId, kOwnerTypeHotel),
      ResourceBookingKind(resourceCode), bookingNumber, fDatabase->GetEMBookingID(bookingNumber),
      row.RecordId()->GetAsInteger(), row.GroupId()->GetAsString(), resourceCode,
      row.DateFrom()->GetAsDateTime(), row.DateTo()->GetAsDateTime(),
      row.NumberOfResourcesReserved()->GetAsInteger());
}

// The opposite direction from the resource booking version: a booking holds the hotel's number,
// and the record id the index needs is looked up from it.
int32_t TBookingIndexUtils::InsertUpdateIndex(const EMBookingObject& bookingObj) {
  const String ownerNumber = bookingObj.MasterResourceGroupOwnerNumber()->GetAsString();
  return InsertUpdateIndex(
      fDatabase->GetEMMasterResourceGroupOwnerId(ownerNumber, kOwnerTypeHotel, false), ownerNumber,
      TComboBox_EMIndexBookingType::_cbEMIbtBooking, bookingObj.BookingNumber()->GetAsString(),
      bookingObj.RecordId()->GetAsInteger(), 0, String(), String(),
      bookingObj.DateFrom()->GetAsDateTime(), bookingObj.DateTo()->GetAsDateTime(), 0);
}

// Removes the rows of the hotel booking itself. Those of its resource bookings have another kind
// and stay until DeleteResourceBookingIndexes is called for each.
void TBookingIndexUtils::DeleteBookingIndexes(const String& bookingNumber) {
  TTableEMBookingIndex& index = *fTableEMBookingIndex;
  const std::vector<Variant> kindZero = {Variant::Str(bookingNumber),
                                         Variant::Integer(kBookingKind)};
  index.SetIndexNumber(kBookingKindDaysIndex);
  index.SetRange(kindZero, kindZero);
  DeleteRangeRows();
}

void TBookingIndexUtils::DeleteResourceBookingIndexes(int32_t resourceBookingRecId) {
  TTableEMBookingIndex& index = *fTableEMBookingIndex;
  index.SetIndexNumber(kResourceBookingDaysIndex);
  index.SetRange({Variant::Integer(resourceBookingRecId)},
                 {Variant::Integer(resourceBookingRecId)});
  DeleteRangeRows();
}

// Deletes every row in the range now set, so the caller must set one first: without it the whole
// index would be emptied. The range is cancelled at the end, leaving the table open to the next
// search.
void TBookingIndexUtils::DeleteRangeRows() {
  TTableEMBookingIndex& index = *fTableEMBookingIndex;
  index.First();
  while (!index.Eof()) index.Delete();
  index.CancelRange();
}

// Also works on the range set by the caller and cancels it afterwards. With an empty period no day
// matches, and all rows in the range go.
void TBookingIndexUtils::DeleteDaysOutside(TDateTime dateFrom, TDateTime dateTo) {
  TTableEMBookingIndex& index = *fTableEMBookingIndex;
  const std::vector<TDateTime> days = IndexDays(dateFrom, dateTo);
  index.First();
  while (!index.Eof()) {
    const TDateTime day = index.Obj()->DateIndex()->GetAsDateTime();
    // Compared exactly, time of day included, so moving a start from 14:00 to 15:00 makes every
    // old row go and the insert that follows writes new ones.
    if (std::find(days.begin(), days.end(), day) == days.end()) {
      index.Delete();
    } else {
      index.Next();
    }
  }
  index.CancelRange();
}

}  // namespace brennic
