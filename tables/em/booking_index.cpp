#include "tables/em/booking_index.h"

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

constexpr int32_t kByResourceBookingIndex = 3;  // of the booking index
constexpr int32_t kByBookingNumberIndex = 4;    // of the booking index
constexpr int32_t kResourceBookingsByDateIndex = 3;
constexpr int32_t kBookingsByTypeOwnerAndDateIndex = 21;
constexpr int32_t kHotelBooking = 3;    // TComboBox_EMBookingTypes _cbEMEtHotelBooking
constexpr int32_t kOwnerTypeHotel = 1;  // _cbEMOwnerTypeHotel

String PeriodText(const String& bookingNumber, TvqField& dateFrom, TvqField& dateTo) {
  return bookingNumber + u" " + dateFrom.GetAsString() + u" - " + dateTo.GetAsString();
}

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

TBookingIndexUtils::TBookingIndexUtils() {
  TvqDefaultDatabase& database = ThreadDatabase();
  fTableEMBookingIndex = database.Factory<TTableEMBookingIndex>();
  fTableEMResourceBooking = database.Factory<TTableEMResourceBooking>();
  fTableEMResourceBooking->SetBoolProp(tbpDoNotCalcFields, true);
  fTableEMBooking = database.Factory<TTableEMBooking>();
  // The index reads only stored fields: no row read may run the booking's figures.
  fTableEMBooking->SetBoolProp(tbpDoNotCalcFields, true);
  fTableEMResourceGroupOwner = database.Factory<TTableEMResourceGroupOwner>();
}

TBookingIndexUtils::~TBookingIndexUtils() = default;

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
  TTableEMResourceGroupOwner& owners = *fTableEMResourceGroupOwner;
  for (owners.First(); !owners.Eof(); owners.Next()) {
    int32_t ownerInserts = 0;
    int32_t ownerUpdates = 0;
    RebuildIndexes(dateFromFrom, dateFromTo, owners.RecordId()->GetAsInteger(), ownerInserts,
                   ownerUpdates);
    insertCount += ownerInserts;
    updateCount += ownerUpdates;
  }
}

void TBookingIndexUtils::RebuildIndexes(TDateTime dateFromFrom, TDateTime dateFromTo,
                                        int32_t ownerRecId, int32_t& insertCount,
                                        int32_t& updateCount) {
  insertCount = 0;
  updateCount = 0;
  TvqDefaultDatabase& database = ThreadDatabase();
  String ownerNumber = database.GetEMMasterResourceGroupOwnerNumber(ownerRecId, kOwnerTypeHotel);
  TTableEMResourceBooking& resourceBookings = *fTableEMResourceBooking;
  resourceBookings.SetIndexNumber(kResourceBookingsByDateIndex);
  resourceBookings.SetRange({Variant::Date(dateFromFrom), Variant::Integer(ownerRecId)},
                            {Variant::Date(dateFromTo), Variant::Integer(ownerRecId)});
  resourceBookings.First();
  if (OnSetTickCount) OnSetTickCount(resourceBookings.EstimatedRecordCount());
  InOneTransaction(database, [&] {
    const EMResourceBookingObject& resource = *resourceBookings.Obj();
    for (; !resourceBookings.Eof(); resourceBookings.Next()) {
      const String bookingNumber = resource.BookingNumber()->GetAsString();
      if (!Tick(PeriodText(bookingNumber, *resource.DateFrom(), *resource.DateTo()), false)) {
        break;
      }
      const String resourceCode = resource.ResourceCode()->GetAsString();
      const int32_t inserted = InsertUpdateIndex(
          ownerRecId, ownerNumber,
          resourceCode.empty() ? TComboBox_EMIndexBookingType::_cbEMIbtResourceGroupBooking
                               : TComboBox_EMIndexBookingType::_cbEMIbtResourceBooking,
          bookingNumber, database.GetEMBookingID(bookingNumber),
          resource.RecordId()->GetAsInteger(), resource.GroupId()->GetAsString(), resourceCode,
          resource.DateFrom()->GetAsDateTime(), resource.DateTo()->GetAsDateTime(),
          resource.NumberOfResourcesReserved()->GetAsInteger());
      Count(inserted, insertCount, updateCount);
    }
    Tick(String(), true);

    ownerNumber = database.GetEMMasterResourceGroupOwnerNumber(ownerRecId, kOwnerTypeHotel);
    TTableEMBooking& bookings = *fTableEMBooking;
    bookings.SetIndexNumber(kBookingsByTypeOwnerAndDateIndex);
    bookings.SetRange(
        {Variant::Integer(kHotelBooking), Variant::Str(ownerNumber), Variant::Date(dateFromFrom)},
        {Variant::Integer(kHotelBooking), Variant::Str(ownerNumber), Variant::Date(dateFromTo)});
    bookings.First();
    if (OnSetTickCount) OnSetTickCount(bookings.EstimatedRecordCount());
    const EMBookingObject& booking = *bookings.Obj();
    for (; !bookings.Eof(); bookings.Next()) {
      const String bookingNumber = booking.BookingNumber()->GetAsString();
      if (!Tick(PeriodText(bookingNumber, *booking.DateFrom(), *booking.DateTo()), false)) break;
      const int32_t inserted = InsertUpdateIndex(
          ownerRecId, ownerNumber, TComboBox_EMIndexBookingType::_cbEMIbtBooking, bookingNumber,
          booking.RecordId()->GetAsInteger(), 0, String(), String(),
          booking.DateFrom()->GetAsDateTime(), booking.DateTo()->GetAsDateTime(), 0);
      Count(inserted, insertCount, updateCount);
    }
  });
  Tick(String(), true);
}

int32_t TBookingIndexUtils::InsertUpdateIndex(int32_t ownerRecId, const String& ownerNumber,
                                              TComboBox_EMIndexBookingType indexBookingType,
                                              const String& bookingNumber, int32_t bookingRecId,
                                              int32_t resourceBookingRecId, const String& groupId,
                                              const String& resourceCode, TDateTime dateFrom,
                                              TDateTime dateTo, int32_t reserved) {
  TTableEMBookingIndex& index = *fTableEMBookingIndex;
  const EMBookingIndexObject& row = *index.Obj();
  int32_t count = 0;
  for (TDateTime day = dateFrom; day <= dateTo; day += 1) {
    bool found = false;
    const int32_t kind = static_cast<int32_t>(indexBookingType);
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
      row.DateFrom()->SetAsDateTime(dateFrom);
      row.DateTo()->SetAsDateTime(dateTo);
      row.DateIndex()->SetAsDateTime(day);
      row.BookingNumber()->SetAsString(bookingNumber);
      row.BookingRecID()->SetAsInteger(bookingRecId);
    }
    row.Reserved()->SetAsInteger(reserved);
    index.Post();
  }
  return count;
}

}  // namespace brennic
