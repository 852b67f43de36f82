// Two processes putting guests in the same hotel room at once, each guest after both have met at
// a barrier: the room's guest count holds every guest of both.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "companydb/default_database.h"
#include "companydb/numbering_fixture.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "support/process_barrier.h"

namespace brennic::test {
namespace {

// Starts two child processes that each put 20 guests into room 101 of one booking, then checks the
// guest count stored in the room's row. The parent test seeds the booking and the room with count
// 0, creates a barrier for two and runs the child test in both processes. A child meets its
// partner before each guest and reports failure through its exit code. The parent reads the count
// over a new connection once both children are done.
constexpr int kGuestsEach = 20;
constexpr int32_t kHotel = 7;

TEST(GuestLinkChild, LinkGuests) {
  int result = 0;
  {
    TvqDefaultDatabase db;
    if (!ConnectChild(db)) GTEST_SKIP() << "started by the two-process test only";
    ProcessBarrier barrier(std::getenv("CHILD_BARRIER"));
    try {
      for (int guest = 0; guest < kGuestsEach && result == 0; ++guest) {
        // A failed wait sets 4, which skips the link below and ends the loop; 5 is a refused link
        // and 3 an exception.
        if (!barrier.Wait()) result = 4;
        if (result == 0 && !db.LinkGuestToRoom(u"HOT", kHotel, u"101")) result = 5;
      }
    } catch (const Exception& error) {
      std::fprintf(stderr, "child: %s\n", ToUtf8(error.Message()).c_str());
      result = 3;
    }
  }
  // _Exit runs no destructors or exit handlers, so the registry is shut down by hand first, after
  // db has left its scope.
  ShutdownDatabaseRegistry();
  std::_Exit(result);
}

TEST(GuestLinkProcesses, GuestsPutInOneRoomAtOnceAreAllCounted) {
  int32_t guests = -1;
  {
    // The resource booking's own rules run on the post: they read its booking.
    NumberingCompany company({}, {u"EMRBOOK", u"EMBOOK"});
    {
      TvqDefaultDatabase db;
      company.Connect(db);
      std::unique_ptr<TvqTable> bookings = db.Factory(IDTABLEEMBOOKING, u"COMPANY");
      bookings->Open();
      bookings->Insert();
      bookings->vqFieldByName(u"BookingNumber")->SetAsString(u"HOT");
      bookings->vqFieldByName(u"BookingType")->SetAsInteger(3);
      bookings->Post();
      std::unique_ptr<TvqTable> rooms = db.Factory(IDTABLEEMRESOURCEBOOKING, u"COMPANY");
      rooms->Open();
      rooms->Insert();
      rooms->vqFieldByName(u"BookingNumber")->SetAsString(u"HOT");
      rooms->vqFieldByName(u"ResourceOwnerRecId")->SetAsInteger(kHotel);
      rooms->vqFieldByName(u"ResourceCode")->SetAsString(u"101");
      rooms->vqFieldByName(u"ResourceLinkCount")->SetAsInteger(0);
      rooms->Post();
    }
    const std::string barrier = ToUtf8(company.installation.Root()) + "guests.barrier";
    ProcessBarrier::Create(barrier, 2);
    ASSERT_TRUE(RunChildren(company, 2, "GuestLinkChild.LinkGuests", {{"CHILD_BARRIER", barrier}}));
    TvqDefaultDatabase db;
    company.Connect(db);
    ASSERT_TRUE(db.EMResourceBookingExists(u"HOT", kHotel, u"101", false));
    std::unique_ptr<TvqTable> rooms = db.Factory(IDTABLEEMRESOURCEBOOKING, u"COMPANY");
    rooms->Open();
    rooms->First();
    guests = rooms->vqFieldByName(u"ResourceLinkCount")->GetAsInteger();
  }
  ShutdownDatabaseRegistry();
  // Two children with 20 guests each make 40; an increment overwritten by the other process would
  // leave fewer.
  EXPECT_EQ(guests, 2 * kGuestsEach);
}

}  // namespace
}  // namespace brennic::test
