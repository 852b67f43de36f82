// Two processes storing the first participant of each of a run of bookings at once, both having
// seen that the booking has no control row yet: both are stored and the control row, made by
// whichever inserts it first, counts both.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "companydb/default_database.h"
#include "companydb/numbering_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "support/process_barrier.h"
#include "tables/em/generated/least_tables.h"
#include "tables/em/participants_table.h"
#include "tables/table_classes.h"

namespace brennic {
namespace {
namespace participant_insert {  // the test programs are built in unity files

constexpr int kBookings = 8;

// The meeting point: a control row's insert waits until the other process has come to its own
// insert of the same row, so that both have looked for the row and not found it.
test::ProcessBarrier* meeting = nullptr;
bool missedTheOther = false;
class ControlRowsMeetingAtTheirInsert : public TTableEMBookingControl {
 protected:
  void InternalPost() override {
    if (State() == dsInsert && meeting != nullptr && !meeting->Wait()) missedTheOther = true;
    TTableEMBookingControl::InternalPost();
  }
};

TEST(ParticipantInsertChild, StoreTheFirstParticipantOfEachBooking) {
  int result = 0;
  {
    TvqDefaultDatabase db;
    if (!test::ConnectChild(db)) GTEST_SKIP() << "started by the two-process test only";
    test::ProcessBarrier barrier(std::getenv("CHILD_BARRIER"));
    meeting = &barrier;
    try {
      EnsureTableClassesRegistered();
      RegisterTableClass({u"_TTableEMBookingControl", IDTABLEEMBOOKINGCONTROL, [] {
                            return static_cast<TvqTable*>(new ControlRowsMeetingAtTheirInsert());
                          }});
      TTableEMParticipants participants;
      participants.SetDatabase(&db);
      participants.Open();
      for (int32_t booking = 1; booking <= kBookings && !missedTheOther; ++booking) {
        participants.Insert();
        participants.Obj()->EventBookingRecordId()->SetAsInteger(booking);
        participants.Obj()->ParticipantsType()->SetAsInteger(TTableEMParticipants::kFreeText);
        participants.Obj()->ParticipantName()->SetAsString(u"Barn " + IntToStr(test::ChildIndex()));
        participants.Post();
      }
      if (missedTheOther) result = 4;
    } catch (const Exception& error) {
      std::fprintf(stderr, "child: %s\n", ToUtf8(error.Message()).c_str());
      result = 3;
    } catch (...) {
      result = 3;
    }
    meeting = nullptr;
  }
  RegisterTableClasses();
  ShutdownDatabaseRegistry();
  std::_Exit(result);
}

TEST(ParticipantInsertProcesses, BothFirstParticipantsOfEachBookingAreCounted) {
  std::vector<int32_t> counted;
  int32_t rows = 0;
  {
    test::NumberingCompany company({}, {u"EMBOOK", u"EMBCTRL", u"EMPART"});
    {
      TvqDefaultDatabase db;
      company.Connect(db);
      std::unique_ptr<TvqTable> bookings = db.Factory(IDTABLEEMBOOKING, u"COMPANY");
      for (int booking = 1; booking <= kBookings; ++booking) {
        bookings->Insert();
        bookings->vqFieldByName(u"BookingNumber")->SetAsString(u"B" + IntToStr(booking));
        bookings->Post();
        ASSERT_EQ(bookings->vqFieldByName(u"RecordId")->GetAsInteger(), booking);
      }
    }
    const std::string barrier = ToUtf8(company.installation.Root()) + "participants.barrier";
    test::ProcessBarrier::Create(barrier, 2);
    EXPECT_TRUE(test::RunChildren(company, 2,
                                  "ParticipantInsertChild.StoreTheFirstParticipantOfEachBooking",
                                  {{"CHILD_BARRIER", barrier}}));
    TvqDefaultDatabase db;
    company.Connect(db);
    for (int booking = 1; booking <= kBookings; ++booking) {
      counted.push_back(db.EMBookGetParticipantsCount(booking));
    }
    std::unique_ptr<TvqTable> participants = db.Factory(IDTABLEEMPARTICIPANTS, u"COMPANY");
    for (participants->First(); !participants->Eof(); participants->Next()) ++rows;
  }
  ShutdownDatabaseRegistry();
  EXPECT_EQ(counted, std::vector<int32_t>(kBookings, 2));
  EXPECT_EQ(rows, 2 * kBookings);
}

}  // namespace participant_insert
}  // namespace
}  // namespace brennic
