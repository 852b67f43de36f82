// The participants of the old sample company's events and the code tables around them through
// the upgrade: every row reads back through its class as before, the seminar's participants
// follow their booking up to the waiting list with their booking's figures, the hotel guests
// show their room's dates and fill its guest count, and the price rows show their class's own
// price or their item's.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "db/field/field.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "tables/em/booking_table.h"
#include "tables/em/event_price_table.h"
#include "tables/em/participants_table.h"
#include "upgrade/rows_through_class.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

using BT = TComboBox_EMBookingTypes;

TEST(EventParticipantsSample, TheRowsReadBackThroughTheirClassesAsTheyWere) {
  const TestInstallation original =
      TestInstallation::CopyOfCompany(SharedUpgradedSample().before, u"FORN");
  const TestInstallation upgraded = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase before, after;
  ConnectToCompany(before, original, u"FORN");
  ConnectToCompany(after, upgraded, u"FORN");
  // The participants and prices of the other event rows come along (three and one).
  ExpectSameRowsThroughClasses(before, after,
                               {{u"_TTableEMParticipants", 16},
                                {u"_TTableEMPrice", 3},
                                {u"_TTableEMPriceSetup", 2},
                                {u"_TTableEMLocation", 2},
                                {u"_TTableEMVoucher", 2},
                                {u"_TTableEMVouchers", 2},
                                {u"_TTableEMSpecialNeeds", 2}});
  EXPECT_TRUE(after.EMLocationExists(u"2", false));
  EXPECT_EQ(after.EMLocationName(u"1"), u"Fundarsalur");
}

// The participants of a booking as "line:status:name", with its booking's figures, read through
// a participants table that follows the booking.
class BookingParticipants {
 public:
  BookingParticipants(TvqDefaultDatabase& company, BT type, const char16_t* number)
      : bookings(company.Factory<TTableEMBooking>()) {
    bookings->Close();
    bookings->BookingType = type;
    bookings->Open();
    bookings->SetIndexNumber(1);
    EXPECT_TRUE(bookings->Findkey({Variant::Str(number)})) << ToUtf8(number);
    participants.BookingType = type;
    participants.SetDatabase(&company);
    participants.Open();
    for (TvqField* field : {participants.BookingName(), participants.CourseNumber(),
                            participants.BookingDateFrom(), participants.BookingDateTo()}) {
      field->SetActive(true);
    }
    participants.LinkMaster(bookings.get());
  }
  ~BookingParticipants() { participants.LinkMaster(nullptr); }

  std::unique_ptr<TTableEMBooking> bookings;
  TTableEMParticipants participants;
};

String Day(TvqField* field) { return IntToStr(static_cast<int64_t>(field->GetAsDateTime())); }

TEST(EventParticipantsSample, TheParticipantsFollowTheirBookingsWithTheirFigures) {
  const TestInstallation upgraded = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase company;
  ConnectToCompany(company, upgraded, u"FORN");
  {
    BookingParticipants seminar(company, BT::_cbEMEtSeminar, u"SEM2");
    TTableEMParticipants& table = seminar.participants;
    std::vector<String> shown;
    String payer;
    for (table.First(); !table.Eof(); table.Next()) {
      if (table.Obj()->LineId()->GetAsInteger() == 3) {
        payer = table.vqFieldByName(u"PayerName", true)->GetAsString();
      }
      shown.push_back(table.Obj()->LineId()->GetAsString() + u":" +
                      table.Obj()->BookingStatus()->GetAsString() + u":" +
                      table.Obj()->PriceId()->GetAsString());
      EXPECT_EQ(table.BookingName()->GetAsString(), u"Bókhald fyrir byrjendur");
      EXPECT_EQ(table.CourseNumber()->GetAsString(), u"NAM1");
      EXPECT_EQ(Day(table.BookingDateFrom()), IntToStr(EncodeDate(2016, 2, 1)));
    }
    std::vector<String> expected;
    for (int line = 1; line <= 11; ++line) {
      expected.push_back(IntToStr(line) + (line == 11 ? u":1:" : u":0:") +
                         (line % 2 ? u"FULL" : u"MEDL"));
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(payer, u"Vidskiptavinur an EAN");
  }
  EXPECT_EQ(company.EMBookGetParticipantsCount(7910), 11);

  {
    BookingParticipants hotel(company, BT::_cbEMEtHotelBooking, u"HB1");
    TTableEMParticipants& table = hotel.participants;
    std::vector<String> shown;
    for (table.First(); !table.Eof(); table.Next()) {
      shown.push_back(table.Obj()->ParticipantName()->GetAsString() + u" " +
                      table.Obj()->Resource()->GetAsString() + u" " +
                      (table.Obj()->IsPresent()->GetAsBoolean() ? u"in" : u"out") + u" " +
                      Day(table.BookingDateFrom()) + u"-" + Day(table.BookingDateTo()));
    }
    const String stay =
        IntToStr(EncodeDate(2016, 1, 10)) + u"-" + IntToStr(EncodeDate(2016, 1, 12));
    EXPECT_EQ(shown,
              (std::vector<String>{u"Gestur 1 101 in " + stay, u"Gestur 2 101 out " + stay}));
  }
  EXPECT_EQ(company.EMBookGetParticipantsCount(7841), 2);
  ASSERT_TRUE(company.EMResourceBookingExists(u"HB1", 7801, u"101", false));
  EXPECT_EQ(
      tables::EMResourceBookingTable(company).vqFieldByName(u"ResourceLinkCount")->GetAsInteger(),
      2)
      << "the room's guests";
}

// Each price row of a booking as its class's description, item, item-price flag and price.
TEST(EventParticipantsSample, APriceRowShowsItsClassOwnPriceOrItsItemPrice) {
  const TestInstallation upgraded = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase company;
  ConnectToCompany(company, upgraded, u"FORN");
  auto prices = company.Factory<TTableEMPrice>();
  const struct {
    const char16_t* priceId;
    int32_t booking;
    const char16_t* shown;
  } cases[] = {
      {u"FULL", 7910, u"Fullt verð||own|25000"},
      {u"MEDL", 7910, u"Félagsverð|LYFLAGER|item|1240"},  // the item's price with tax
      {u"P1", 7843, u"||own|0"},                          // a class the register lacks
  };
  prices->SetIndexNumber(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.priceId));
    ASSERT_TRUE(prices->Findkey({Variant::Str(c.priceId), Variant::Integer(c.booking)}));
    EXPECT_EQ(prices->Description()->GetAsString() + u"|" + prices->ItemCode()->GetAsString() +
                  u"|" + (prices->UseItemPrice()->GetAsBoolean() ? u"item" : u"own") + u"|" +
                  prices->PriceWithTax()->GetAsString(),
              c.shown);
  }
}

}  // namespace
}  // namespace brennic::test
