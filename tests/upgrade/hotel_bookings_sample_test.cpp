// The hotel bookings of the old sample company through the upgrade: step 286 indexes every day
// of each booking and resource booking, and the booking check then walks that index. The stay of
// 14:00 to 12:00 agrees with its rows; the booking that says 5 rooms where its group booking
// holds 2 gets only that line. Before the upgrade (the index off) no index line appears. The
// bookings of the other types get no index rows; after the upgrade their figures read back through
// the booking class, and the seminar's delete takes every row of it along.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/datetime.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/booking_table.h"
#include "tables/em/booking_tables.h"
#include "tables/em/resource_group_tables.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

constexpr int32_t kUseBookingIndex = 25773;
const String kWrongReserved =
    u"Bókun HB2, Frátekið í EMBooking (5) stemmir ekki við EMResourceBooking færslurnar (2)   "
    u"Stofnað ";

// A date-time field's text in the row dumps: its eight bytes in hex, lowest first.
String DateBytes(TDateTime value) {
  uint8_t bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  String text;
  for (uint8_t b : bytes) {
    text += u"0123456789abcdef"[b >> 4];
    text += u"0123456789abcdef"[b & 15];
  }
  return text;
}

// Step 286: one row a day for HB1's group booking (7831), its room (7832) and the booking itself
// from 10 January 14:00 (the 10th and the 11th; the 12th at 14:00 is after 12:00), and for HB2's
// group booking (7833) and HB2 from 10 January 00:00 to 11 January 00:00 (both days), and for
// the course owner's resource booking (7834) on 1 March; the reversed resource booking (7835)
// gets none.
std::vector<Fields> IndexRowsOfStep286() {
  const TDateTime stay = EncodeDate(2016, 1, 10) + 14.0 / 24, night = EncodeDate(2016, 1, 10);
  std::vector<Fields> rows;
  for (int day = 0; day < 2; ++day) {
    const String stayDay = DateBytes(stay + day), nightDay = DateBytes(night + day);
    rows.push_back({{u"ResourceBookingRecId", u"7831"}, {u"DateIndex", stayDay}});
    rows.push_back({{u"ResourceBookingRecId", u"7832"}, {u"ResourceCode", u"101"},
                    {u"DateIndex", stayDay}});
    rows.push_back({{u"ResourceBookingRecId", u"7833"}, {u"DateIndex", nightDay}});
  }
  // The course owner's resource booking of 1 March 00:00: every owner is walked.
  rows.push_back({{u"ResourceOwnerRecId", u"7803"},
                  {u"BookingRecID", u"-1"},  // CRS1 names no booking
                  {u"ResourceBookingRecId", u"7834"},
                  {u"DateIndex", DateBytes(EncodeDate(2016, 3, 1))}});
  for (int day = 0; day < 2; ++day) {  // the bookings' own rows, after the more particular ones
    rows.push_back({{u"BookingNumber", u"HB1"}, {u"DateIndex", DateBytes(stay + day)}});
    rows.push_back({{u"BookingNumber", u"HB2"}, {u"DateIndex", DateBytes(night + day)}});
  }
  return rows;
}

const bool kBookingIndex = RegisterExpectedChanges({
    {.table = u"EMBINDEX",
     .added = IndexRowsOfStep286(),
     // The room's day of 12 January from a longer stay; nothing of 7835, which ends before
     // it starts.
     .removed = {{{u"RecordId", u"7836"}}},
     .steps = {286}},
});

// "ok" for a consistent booking, else its findings.
String Check(TvqDefaultDatabase& database, const String& booking) {
  String message;
  return database.ValidateEMBooking(booking, message) ? String(u"ok") : message;
}

TEST(HotelBookingsSample, TheCheckWalksTheIndexTheUpgradeBuilt) {
  const TestInstallation upgraded = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase after;
  ConnectToCompany(after, upgraded, u"FORN");
  const TestInstallation original =
      TestInstallation::CopyOfCompany(SharedUpgradedSample().before, u"FORN");
  TvqDefaultDatabase before;
  ConnectToCompany(before, original, u"FORN");

  before.SetGeCtrlNumber(kUseBookingIndex, 0);  // a copy; the index is off before 286
  EXPECT_EQ(Check(before, u"HB1"), u"ok");
  EXPECT_EQ(Check(before, u"HB2").rfind(kWrongReserved, 0), 0u) << ToUtf8(Check(before, u"HB2"));

  EXPECT_EQ(after.GetGeCtrlNumber(kUseBookingIndex), 1);
  EXPECT_EQ(Check(after, u"HB1"), u"ok");
  const String wrong = Check(after, u"HB2");
  EXPECT_EQ(wrong.rfind(kWrongReserved, 0), 0u) << ToUtf8(wrong);
  EXPECT_EQ(wrong.find(u'\n'), String::npos) << ToUtf8(wrong);
}

// The kinds step 286 gave the rows; the group booking's delete in the upgraded company lowers
// its booking's allocated count by its links and takes its own price row, and its hotel-room
// booking goes with it, taking that booking's price row along.
TEST(HotelBookingsSample, TheGroupBookingOfTheUpgradedCompanyGoesWithItsOwnRows) {
  const TestInstallation upgraded = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase company;
  ConnectToCompany(company, upgraded, u"FORN");
  std::vector<String> kinds;
  {
    auto index = company.Factory(IDTABLEEMBOOKINGINDEX, u"COMPANY");
    for (index->First(); !index->Eof(); index->Next()) {
      const String id = index->vqFieldByName(u"ResourceBookingRecId")->GetAsString();
      if (id == u"0") continue;
      const String kind = id + u":" + index->vqFieldByName(u"IndexBookingType")->GetAsString();
      if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);
    }
  }
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds, (std::vector<String>{u"7831:2", u"7832:1", u"7833:2", u"7834:2"}));

  const auto allocated = [&] {
    auto bookings = company.Factory(IDTABLEEMBOOKING, u"COMPANY");
    bookings->SetIndexNumber(1);
    EXPECT_TRUE(bookings->Findkey({Variant::Str(u"HB1")}));
    return bookings->vqFieldByName(u"AllocatedResources")->GetAsInteger();
  };
  const auto prices = [&] {
    std::vector<String> rows;
    auto table = company.Factory(IDTABLEEMRESOURCEBOOKINGPRICES, u"COMPANY");
    for (table->First(); !table->Eof(); table->Next()) {
      rows.push_back(table->vqFieldByName(u"ResourceBookingRecID")->GetAsString() + u"/" +
                     table->vqFieldByName(u"SubResourceBookingRecID")->GetAsString());
    }
    return rows;
  };
  ASSERT_EQ(allocated(), 1);
  ASSERT_EQ(prices(), (std::vector<String>{u"7831/0", u"7831/7851"}));
  auto resourceBookings = company.Factory<TTableEMResourceBooking>();
  ASSERT_TRUE(resourceBookings->GotoRecord(7831));
  resourceBookings->Delete();
  EXPECT_EQ(allocated(), 0) << "its one link";
  EXPECT_EQ(prices(), std::vector<String>{});
  EXPECT_FALSE(resourceBookings->GotoRecord(7831));
}

// The master group with its two links and a booking type of each kind come through the upgrade
// as they were (no step registers them) and read through their classes.
TEST(HotelBookingsSample, TheMasterGroupAndTheBookingTypesReadThroughTheirClasses) {
  const TestInstallation upgraded = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase company;
  ConnectToCompany(company, upgraded, u"FORN");
  const auto rows = [&](auto table, std::initializer_list<const char16_t*> fields) {
    std::vector<String> result;
    for (table->First(); !table->Eof(); table->Next()) {
      String row;
      for (const char16_t* field : fields) {
        row += (row.empty() ? u"" : u" ") + table->vqFieldByName(field)->GetAsString();
      }
      result.push_back(row);
    }
    return result;
  };
  EXPECT_EQ(rows(company.Factory<TTableEMMasterGroup>(),
                 {u"GroupId", u"Description", u"Color", u"OwnerRecordId"}),
            std::vector<String>{u"ALLT Öll herbergi 255 7801"});
  EXPECT_EQ(rows(company.Factory<TTableEMMasterGroupLinks>(),
                 {u"MasterResourceGroupRecId", u"ResourceGroupRecId"}),
            (std::vector<String>{u"7820 7821", u"7820 7822"}));
  EXPECT_EQ(rows(company.Factory<TTableEMBookingType>(), {u"Code", u"BookingType"}),
            (std::vector<String>{u"NAM 1", u"VID 2", u"GIST 3", u"RAD 4", u"VERK 5"}));
}

TEST(HotelBookingsSample, TheOtherBookingsReadTheirFiguresAndTheSeminarGoesWithItsRows) {
  const TestInstallation upgraded = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase company;
  ConnectToCompany(company, upgraded, u"FORN");
  using BT = TComboBox_EMBookingTypes;
  const auto read = [&](BT type, const char16_t* number, const char16_t* figure) {
    auto bookings = company.Factory<TTableEMBooking>();
    bookings->Close();
    bookings->BookingType = type;
    bookings->Open();
    bookings->vqFieldByName(figure, true)->SetActive(true);
    bookings->SetIndexNumber(1);
    EXPECT_TRUE(bookings->Findkey({Variant::Str(number)})) << ToUtf8(number);
    return bookings->vqFieldByName(figure, true)->GetAsString();
  };
  EXPECT_EQ(read(BT::_cbEMEtEvent, u"EV1", u"DueDateCount"), u"3");
  EXPECT_EQ(read(BT::_cbEMEtEvent, u"EV1", u"Count"), u"1");
  EXPECT_EQ(read(BT::_cbEMEtSeminar, u"SEM1", u"Count"), u"2");
  EXPECT_EQ(read(BT::_cbEMEtSeminar, u"SEM1", u"BookingHasWaitingList"), u"1");
  EXPECT_EQ(read(BT::_cbEMEtSeminar, u"SEM1", u"ChangeLogDescription"), u"SEM1;Viðburður SEM1");

  const String seminarId = u"7843";
  auto bookings = company.Factory<TTableEMBooking>();
  bookings->SetIndexNumber(1);
  ASSERT_TRUE(bookings->Findkey({Variant::Str(u"SEM1")}));
  // A course with students is refused to a user; the delete itself asks nothing.
  String refusal;
  EXPECT_FALSE(bookings->CanDelete(refusal));
  EXPECT_EQ(refusal, u"Námskeiðið inniheldur nemendur");
  bookings->Delete();
  const struct {
    const char16_t* table;
    const char16_t* field;
    String value;
  } dependents[] = {
      {u"EMBOOK", u"BookingNumber", u"SEM1"},
      {u"EMBCTRL", u"EventBookingRecordId", seminarId},
      {u"EMPART", u"EventBookingRecordId", seminarId},
      {u"EMPRICE", u"EventBookingRecordId", seminarId},
      {u"EMBSOL", u"BookingRecordId", seminarId},
      {u"EMBSCH", u"EventBookingRecordId", seminarId},
      {u"EMBOOKMO", u"BookingRecordId", seminarId},
      {u"EMWAITLS", u"BookingNumber", u"SEM1"},
  };
  for (const auto& d : dependents) {
    EXPECT_TRUE(RowsWhere(upgraded, d.table, d.field, d.value).empty()) << ToUtf8(d.table);
  }
  EXPECT_EQ(RowsWhere(upgraded, u"EMPART", u"EventBookingRecordId", u"7844").size(), 1u);
  EXPECT_EQ(RowsWhere(upgraded, u"EMBSOL", u"BookingRecordId", u"7845").size(), 1u);
}

}  // namespace
}  // namespace brennic::test
