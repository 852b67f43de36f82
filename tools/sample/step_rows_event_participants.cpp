// The participants of the old company's events with the code tables around them: a seminar
// (SEM2, room for ten, at location 1) with ten registered participants and one on the waiting
// list, two of its price classes (one with its own price, one that takes its item's price) and a
// voucher; two guests in room 101 of the hotel booking HB1, with a voucher of their own; two
// locations, two voucher kinds and two special needs, one priced through an item. No upgrade
// step writes these tables.
#include <tuple>

#include "platform/datetime.h"
#include "platform/numbers.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// Record ids of their own, clear of the other event rows in the same tables.
constexpr int32_t kParticipantSeminar = 7910;
// Has to stay equal to the id that step_rows_events.cpp gives booking HB1, where it is a plain
// literal; the guests, their control row and a voucher hang on it.
constexpr int32_t kParticipantHotelBooking = 7841;  // HB1 of the hotel rows
// Participant ids run from here without a gap: eleven lines take 7913 to 7923, and the hotel
// guests start at 7924. A larger kSeminarPlaces would run into the guests' ids.
constexpr int32_t kFirstSeminarParticipant = 7913;
// Sets the seminar's MaxParticipants, the number of participant lines and the control row's count
// together. The counts in SeminarPrices are literals and have to be changed by hand.
constexpr int32_t kSeminarPlaces = 10;
constexpr int32_t kParticipantTypeFreeText = 6;
// BookingStatus of the line beyond the last place; the registered lines get 0.
constexpr int32_t kParticipantWaiting = 1;

// The seminar row that the participants, prices, control row and voucher refer to by
// kParticipantSeminar. LocationID is the text "1" here, while the location row holds the integer
// 1. The period runs from midnight on 1 February to noon on 5 February.
void ParticipantSeminar(RecordImages& rows) {
  rows.push_back(SampleRecord(SampleTable(u"EMBOOK"))
                     .Integer(u"RecordId", kParticipantSeminar)
                     .TimeStamp(u"RecordCreated", EncodeDate(2016, 1, 5) + 0.5)
                     .Text(u"RecordCreator", u"Palli")
                     .Text(u"BookingNumber", u"SEM2")
                     .Text(u"Name", u"Bókhald fyrir byrjendur")
                     .Integer(u"BookingType", 1)
                     .Text(u"Courses", u"NAM1")
                     .Text(u"LocationID", u"1")
                     .Integer(u"MaxParticipants", kSeminarPlaces)
                     .Text(u"CurrencyCode", u"ISK")
                     .Float(u"Exchange", 1)
                     .Float(u"DateFrom", EncodeDate(2016, 2, 1))
                     .Float(u"DateTo", EncodeDate(2016, 2, 5) + 0.5)
                     .Bytes());
}

// Lines 1-10 registered, line 11 on the waiting list; odd lines at the full price, even lines
// at the member price; line 3 paid by customer 4.
void SeminarParticipants(RecordImages& rows) {
  for (int32_t line = 1; line <= kSeminarPlaces + 1; ++line) {
    const bool full = line % 2 == 1;
    SampleRecord participant(SampleTable(u"EMPART"));
    participant.Integer(u"RecordId", kFirstSeminarParticipant + line - 1)
        .Integer(u"EventBookingRecordId", kParticipantSeminar)
        .Integer(u"LineId", line)
        .Integer(u"ParticipantsType", kParticipantTypeFreeText)
        .Text(u"ParticipantName", u"Þátttakandi " + IntToStr(line))
        .Text(u"ParticipantEmail", u"thatttakandi" + IntToStr(line) + u"@example.is")
        .Text(u"ParticipantCountryCode", u"IS")
        .Integer(u"BookingStatus", line > kSeminarPlaces ? kParticipantWaiting : 0)
        .Text(u"PriceId", full ? u"FULL" : u"MEDL")
        .Float(u"Price", full ? 25000 : 1240)
        .Float(u"AttendancePercent", line > kSeminarPlaces ? 0 : 100);
    if (line == 3) participant.Integer(u"PayerType", 1).Text(u"PayerNumber", Justified(u"4"));
    rows.push_back(participant.Bytes());
  }
}

// Line numbers start again at 1 because they count within the booking, here HB1. The two guests
// are the link count of 2 that step_rows_events.cpp gives the booking of room 101, so adding a
// guest means changing that count and the EMBCTRL count too.
void HotelGuests(RecordImages& rows) {
  for (const auto& [id, line, present] : {std::tuple{7924, 1, true}, std::tuple{7925, 2, false}}) {
    rows.push_back(SampleRecord(SampleTable(u"EMPART"))
                       .Integer(u"RecordId", id)
                       .Integer(u"EventBookingRecordId", kParticipantHotelBooking)
                       .Integer(u"LineId", line)
                       .Integer(u"ParticipantsType", kParticipantTypeFreeText)
                       .Text(u"ParticipantName", u"Gestur " + IntToStr(line))
                       .Text(u"ParticipantCountryCode", u"IS")
                       .Text(u"Resource", u"101")
                       .Flag(u"IsPresent", present)
                       .Bytes());
  }
}

// FULL carries its own price, the same 25000 that the odd participant lines hold. MEDL sets
// UseItemPrice and an item code and no PriceWithTax; the 1240 on the even participant lines is a
// literal there, not looked up from the item.
void PriceSetups(RecordImages& rows) {
  rows.push_back(SampleRecord(SampleTable(u"EMPRICES"))
                     .Integer(u"RecordId", 7926)
                     .Text(u"PriceId", u"FULL")
                     .Text(u"Description", u"Fullt verð")
                     .Float(u"UseItemPrice", 0)
                     .Float(u"PriceWithTax", 25000)
                     .Bytes());
  rows.push_back(SampleRecord(SampleTable(u"EMPRICES"))
                     .Integer(u"RecordId", 7927)
                     .Text(u"PriceId", u"MEDL")
                     .Text(u"Description", u"Félagsverð")
                     .Text(u"ItemCode", kSamplePharmacyStockItem)
                     .Float(u"UseItemPrice", 1)
                     .Bytes());
}

void SeminarPrices(RecordImages& rows) {
  // Both tuples must deduce to one type for the braced list to be a range. String literals decay
  // to const char16_t* in them, so texts of different lengths can stand side by side.
  for (const auto& [id, price, reserved, waiting] :
       {std::tuple{7928, u"FULL", u"6", u"1"}, std::tuple{7929, u"MEDL", u"5", u"0"}}) {
    rows.push_back(SampleRecord(SampleTable(u"EMPRICE"))
                       .Integer(u"RecordId", id)
                       .Text(u"PriceId", price)
                       .Integer(u"EventBookingRecordId", kParticipantSeminar)
                       .Text(u"ReservedCount", reserved)
                       .Text(u"ConfirmedCount", reserved)
                       .Text(u"WaitinglistCount", waiting)
                       .Bytes());
  }
}

// The location number also ends the street and phone texts, so location 1 gets phone 5550001.
// Location 1 is the one the seminar is held at.
void Locations(RecordImages& rows) {
  for (const auto& [id, location, name, zip, city] :
       {std::tuple{7930, 1, u"Fundarsalur", u"101", u"Reykjavík"},
        std::tuple{7931, 2, u"Hótelsalur", u"600", u"Akureyri"}}) {
    rows.push_back(SampleRecord(SampleTable(u"EMLOCAT"))
                       .Integer(u"RecordId", id)
                       .Integer(u"LocationId", location)
                       .Text(u"Description", name)
                       .Text(u"Address1", u"Aðalgata " + IntToStr(location))
                       .Text(u"ZipCode", zip)
                       .Text(u"City", city)
                       .Text(u"CountryCode", u"IS")
                       .Text(u"Phone", u"555000" + IntToStr(location))
                       .Bytes());
  }
}

}  // namespace

// Appends the rows of the one table named and leaves rows alone for a name it does not know. The
// rows refer to each other by constant ids, so the tables can be asked for in any order.
void AppendEventParticipantStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"EMBOOK") {
    ParticipantSeminar(rows);
  } else if (tableName == u"EMBCTRL") {
    // Count is the number of EMPART rows of the booking: 10 + 1 = 11 for the seminar and 2 for the
    // hotel guests.
    for (const auto& [id, booking, count] :
         {std::tuple{7911, kParticipantSeminar, kSeminarPlaces + 1},
          std::tuple{7912, kParticipantHotelBooking, 2}}) {
      rows.push_back(SampleRecord(SampleTable(u"EMBCTRL"))
                         .Integer(u"RecordId", id)
                         .Integer(u"EventBookingRecordId", booking)
                         .Integer(u"Count", count)
                         .Bytes());
    }
  } else if (tableName == u"EMPART") {
    // Seminar lines first, then guests, which keeps the record ids ascending from 7913 to 7925.
    SeminarParticipants(rows);
    HotelGuests(rows);
  } else if (tableName == u"EMPRICES") {
    PriceSetups(rows);
  } else if (tableName == u"EMPRICE") {
    SeminarPrices(rows);
  } else if (tableName == u"EMLOCAT") {
    Locations(rows);
  } else if (tableName == u"EMVHERS") {
    // The voucher kinds; their VoucherId 1 and 2 are what the EMVHER rows below refer to, not the
    // record ids 7932 and 7933.
    for (const auto& [id, voucher, name, printer] :
         {std::tuple{7932, 1, u"Skráningarstaðfesting", 1},
          std::tuple{7933, 2, u"Reikningur", 2}}) {
      rows.push_back(SampleRecord(SampleTable(u"EMVHERS"))
                         .Integer(u"RecordId", id)
                         .Integer(u"VoucherId", voucher)
                         .Text(u"Description", name)
                         .Integer(u"SystemPrintersId", printer)
                         .Bytes());
    }
  } else if (tableName == u"EMVHER") {
    // A voucher names its booking twice, by record id and by number, so the pair has to belong
    // together: 7910 with SEM2, 7841 with HB1.
    for (const auto& [id, voucher, booking, number] :
         {std::tuple{7934, 1, kParticipantSeminar, u"SEM2"},
          std::tuple{7935, 2, kParticipantHotelBooking, u"HB1"}}) {
      rows.push_back(SampleRecord(SampleTable(u"EMVHER"))
                         .Integer(u"RecordId", id)
                         .Integer(u"VoucherId", voucher)
                         .Integer(u"BookingRecordId", booking)
                         .Text(u"BookingNumber", number)
                         .Bytes());
    }
  } else if (tableName == u"EMSNEED") {
    // The item constant shares a tuple position with a plain literal, so it has to decay to the
    // same pointer type for the list to compile.
    for (const auto& [id, number, name, item] :
         {std::tuple{7936, u"GLUT", u"Glútenlaust fæði", kSamplePharmacyStockItem},
          std::tuple{7937, u"HJOL", u"Hjólastólaaðgengi", u""}}) {
      rows.push_back(SampleRecord(SampleTable(u"EMSNEED"))
                         .Integer(u"RecordId", id)
                         .Text(u"Number", number)
                         .Text(u"Description", name)
                         .Text(u"ItemCode", item)
                         .Bytes());
    }
  }
}

}  // namespace brennic::sample
