// The upgraded sample's fishing trip and its crew pass their tables' checks, and the crew's day
// counts are the ones their dates and statuses give.
#include <gtest/gtest.h>

#include <vector>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "records/definitions/generated/pr_records.h"
#include "support/raised_message.h"
#include "tables/pr/crew_tables.h"
#include "tables/pr/fishing_trip_table.h"
#include "tools/sample/fishing_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// Reads six day counts as text, in a fixed order, so that one comparison of two lists covers them
// all and the position of a difference tells which count is off.
std::vector<String> SampleCrewDays(const PRCrewObject& crew) {
  std::vector<String> days;
  for (TvqField* f : {crew.RegisteredDays(), crew.VideoDays(), crew.OtherDays(), crew.FoodDays(),
                      crew.RefundFoodDays(), crew.SeamenDays()}) {
    days.push_back(f->GetAsString());
  }
  return days;
}

TEST(SampleFishingRows, TheTripAndItsCrewValidateAfterTheUpgrade) {
  const TestInstallation copy = UpgradedCompanyCopy(u"ALFA");
  {
    TvqDefaultDatabase alfa;
    ConnectToCompany(alfa, copy, u"ALFA");
    const auto trips = alfa.Factory<TTablePrFishingTrips>();
    trips->SetIndexNumber(0);
    ASSERT_TRUE(trips->Findkey({Variant::Integer(sample::kSampleFishingTripId)}));
    trips->Edit();
    EXPECT_EQ(RaisedMessage([&] { trips->Validate(nullptr); }), kNothingRaised);
    trips->Cancel();

    const auto crew = alfa.Factory<TTablePrCrew>();
    crew->LinkMaster(trips.get());
    // The trip was found before the crew was linked to it, so the scroll is passed on by hand; the
    // loop below has no First() and starts from where this leaves the crew.
    crew->AfterMasterScroll(*trips);
    int rows = 0;
    for (; !crew->Eof(); crew->Next(), ++rows) {
      SCOPED_TRACE(ToUtf8(crew->Obj()->Employee()->GetAsString()));
      // Taken before the recount overwrites the row's fields, since both readings come from the
      // same record.
      const std::vector<String> stored = SampleCrewDays(*crew->Obj());
      crew->Edit();
      EXPECT_EQ(RaisedMessage([&] { crew->Validate(nullptr); }), kNothingRaised);
      crew->SetDayCountForCrewMember(TCrewDateChanging{});
      EXPECT_EQ(SampleCrewDays(*crew->Obj()), stored);
      // Drops the recounted values, so the row is not posted when Next moves on.
      crew->Cancel();
    }
    // Without this, an empty crew would pass with nothing checked.
    EXPECT_EQ(rows, 2);
  }
  // Runs after the block above has destroyed the tables and their database.
  ShutdownDatabaseRegistry();
}

}  // namespace
}  // namespace brennic::test
