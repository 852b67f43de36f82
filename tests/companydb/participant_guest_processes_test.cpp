// Two stations booking guests into the same hotel room at once through the participant's post,
// each post in its own transaction, after both have met at a barrier: new guests stored in the
// room and guests of the booking moved into it. The room's guest count is the number of guests
// it holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/numbering_fixture.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/definitions/generated/em_records.h"
#include "support/process_barrier.h"
#include "tables/em/participants_table.h"
#include "tables/table_classes.h"

namespace brennic {
namespace {
namespace participant_guests {  // the test programs are built in unity files

// Each station stores this many new guests in the room and moves as many of the booking's
// guests into it, one post at a time, in turn.
constexpr int kRounds = 8;
constexpr int32_t kBooking = 1;  // the hotel booking's record id
constexpr int32_t kFirstWaitingGuest = 1;

// The record id of the station's guest that the round moves into the room.
int32_t WaitingGuest(int station, int round) {
  return kFirstWaitingGuest + station * kRounds + round;
}

void BookGuests(TTableEMParticipants& participants, test::ProcessBarrier& barrier, int station) {
  EMParticipantsObject& row = *participants.Obj();
  for (int round = 0; round < kRounds; ++round) {
    if (!barrier.Wait()) throw Exception(u"the other station did not come");
    participants.Insert();
    row.EventBookingRecordId()->SetAsInteger(kBooking);
    row.ParticipantsType()->SetAsInteger(TTableEMParticipants::kFreeText);
    row.ParticipantName()->SetAsString(u"Gestur " + IntToStr(station) + u"-" + IntToStr(round));
    row.Resource()->SetAsString(u"101");
    participants.Post();
    if (!barrier.Wait()) throw Exception(u"the other station did not come");
    participants.SetIndexNumber(0);
    if (!participants.Findkey({Variant::Integer(WaitingGuest(station, round))})) {
      throw Exception(u"no waiting guest");
    }
    participants.Edit();
    row.Resource()->SetAsString(u"101");
    participants.Post();
  }
}

TEST(ParticipantGuestChild, BookGuestsIntoTheRoom) {
  int result = 0;
  {
    TvqDefaultDatabase db;
    if (!test::ConnectChild(db)) GTEST_SKIP() << "started by the two-process test only";
    test::ProcessBarrier barrier(std::getenv("CHILD_BARRIER"));
    try {
      EnsureTableClassesRegistered();
      TTableEMParticipants participants;
      participants.BookingType = TComboBox_EMBookingTypes::_cbEMEtHotelBooking;
      participants.SetDatabase(&db);
      participants.Open();
      BookGuests(participants, barrier, test::ChildIndex());
    } catch (const EvqDatabaseError& error) {
      std::fprintf(stderr, "child: %s (%d)\n", ToUtf8(error.Message()).c_str(), error.ErrorNumber());
      result = 3;
    } catch (const Exception& error) {
      std::fprintf(stderr, "child: %s\n", ToUtf8(error.Message()).c_str());
      result = 3;
    } catch (...) {
      result = 3;
    }
  }
  ShutdownDatabaseRegistry();
  std::_Exit(result);
}

// Stored rows, so that only the stations' posts run the participant's rules: the hotel H1, its
// booking HOT with room 101 (no guest limit, no guest yet) and each station's guests of the
// booking without a room.
void StoreTheBookingAndItsWaitingGuests(TvqDefaultDatabase& db) {
  const auto insert = [&](int32_t tableId, const std::vector<std::pair<const char16_t*, Variant>>& values) {
    std::unique_ptr<TvqTable> table = db.Factory(tableId, u"COMPANY");
    table->Open();
    table->Insert();
    for (const auto& [field, value] : values) table->vqFieldByName(field)->SetAsVariant(value);
    table->Post();
    return table->vqFieldByName(u"RecordId")->GetAsInteger();
  };
  const int32_t hotel = insert(IDTABLEEMRESOURCEGROUPOwner,
                               {{u"Number", Variant::Str(u"H1")}, {u"OwnerType", Variant::Integer(1)}});
  ASSERT_EQ(insert(IDTABLEEMBOOKING, {{u"BookingNumber", Variant::Str(u"HOT")},
                                      {u"BookingType", Variant::Integer(3)},
                                      {u"MasterResourceGroupOwnerNumber", Variant::Str(u"H1")}}),
            kBooking);
  insert(IDTABLEEMRESOURCEBOOKING, {{u"BookingNumber", Variant::Str(u"HOT")},
                                    {u"ResourceOwnerRecId", Variant::Integer(hotel)},
                                    {u"ResourceCode", Variant::Str(u"101")},
                                    {u"MaxResourceLinkCount", Variant::Integer(-1)},
                                    {u"ResourceLinkCount", Variant::Integer(0)}});
  for (int station = 0; station < 2; ++station) {
    for (int round = 0; round < kRounds; ++round) {
      ASSERT_EQ(insert(IDTABLEEMPARTICIPANTS,
                       {{u"EventBookingRecordId", Variant::Integer(kBooking)},
                        {u"ParticipantsType", Variant::Integer(TTableEMParticipants::kFreeText)},
                        {u"ParticipantName", Variant::Str(u"Bíður " + IntToStr(round))}}),
                WaitingGuest(station, round));
    }
  }
}

TEST(ParticipantGuestProcesses, GuestsBookedIntoOneRoomAtOnceAreAllCounted) {
  int32_t counted = -1;
  int32_t inTheRoom = 0;
  {
    test::NumberingCompany company(
        {}, {u"EMBOOK", u"EMBCTRL", u"EMPART", u"EMRBOOK", u"EMRGOWN", u"ARCUST", u"GEACTLOG",
             u"GEMEMO", u"EMBSOL", u"EMWAITLS", u"EMCOURSE", u"GESPERSN", u"COUNTRY", u"NATION",
             u"ARGROUPS", u"POSTCODE", u"CRPROSP", u"GEPERSON", u"GEPERLNK", u"ORMEMFEE",
             u"ARCONTCT", u"CRATLNK", u"GEPROFID", u"ARINCODE", u"ORMEMSHP", u"ORGRLINK",
             u"ORGRHEAD", u"DOSUPPRT", u"CRATTRHE", u"CRATTRLI", u"APVEND", u"GEMISC",
             u"ARWORKPL", u"GEMEMOHE", u"GEMEMOLI", u"EMROOMUS", u"EMHRBOOK", u"EMHROPSE",
             u"EMRGROUP", u"EMRES", u"EMBOTYPE", u"USERS", u"GEEVLOG"});
    {
      TvqDefaultDatabase db;
      company.Connect(db);
      StoreTheBookingAndItsWaitingGuests(db);
      if (HasFatalFailure()) return;
    }
    const std::string barrier = ToUtf8(company.installation.Root()) + "guests.barrier";
    test::ProcessBarrier::Create(barrier, 2);
    EXPECT_TRUE(test::RunChildren(company, 2, "ParticipantGuestChild.BookGuestsIntoTheRoom",
                                  {{"CHILD_BARRIER", barrier}}));
    TvqDefaultDatabase db;
    company.Connect(db);
    std::unique_ptr<TvqTable> rooms = db.Factory(IDTABLEEMRESOURCEBOOKING, u"COMPANY");
    rooms->Open();
    rooms->First();
    counted = rooms->vqFieldByName(u"ResourceLinkCount")->GetAsInteger();
    std::unique_ptr<TvqTable> participants = db.Factory(IDTABLEEMPARTICIPANTS, u"COMPANY");
    participants->Open();
    for (participants->First(); !participants->Eof(); participants->Next()) {
      if (participants->vqFieldByName(u"Resource")->GetAsString() == u"101") ++inTheRoom;
    }
  }
  ShutdownDatabaseRegistry();
  EXPECT_EQ(inTheRoom, 2 * 2 * kRounds);
  EXPECT_EQ(counted, inTheRoom);
}

}  // namespace participant_guests
}  // namespace
}  // namespace brennic
