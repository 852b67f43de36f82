// Two processes adding participants to the same bookings at once, each booking's control row
// made by whichever comes first: every booking ends with one row holding both counts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "companydb/default_database.h"
#include "companydb/numbering_fixture.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"

namespace brennic {
namespace {

constexpr int32_t kBookings = 25;

TEST(ParticipantCountChild, AddOneToEveryBooking) {
  int result = 0;
  {
    TvqDefaultDatabase db;
    if (!test::ConnectChild(db)) GTEST_SKIP() << "started by the two-process test only";
    try {
      for (int32_t booking = 1; booking <= kBookings; ++booking) {
        db.EMBookChangeParticipants(booking, db, 1);
      }
    } catch (...) {
      result = 3;
    }
  }
  ShutdownDatabaseRegistry();
  std::_Exit(result);
}

TEST(ParticipantCountProcesses, TheFirstParticipantsOfABookingMakeOneControlRow) {
  std::map<int32_t, int32_t> counts;  // booking record id: count
  int rows = 0;
  {
    test::NumberingCompany company({}, {u"EMBCTRL"});
    ASSERT_TRUE(test::RunChildren(company, 2, "ParticipantCountChild.AddOneToEveryBooking", {}));
    TvqDefaultDatabase db;
    company.Connect(db);
    std::unique_ptr<TvqTable> control = db.Factory(IDTABLEEMBOOKINGCONTROL, u"COMPANY");
    control->Open();
    for (control->First(); !control->Eof(); control->Next(), ++rows) {
      counts[control->vqFieldByName(u"EventBookingRecordId")->GetAsInteger()] +=
          control->vqFieldByName(u"Count")->GetAsInteger();
    }
  }
  ShutdownDatabaseRegistry();
  EXPECT_EQ(rows, kBookings);
  ASSERT_EQ(counts.size(), static_cast<size_t>(kBookings));
  for (const auto& [booking, count] : counts) EXPECT_EQ(count, 2) << "booking " << booking;
}

}  // namespace
}  // namespace brennic
