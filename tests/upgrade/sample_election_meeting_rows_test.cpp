// The old company's ballot (a question, its option and a voter) and meeting (two lines) through
// the upgrade: no step converts them, so every row keeps its bytes, and the upgraded rows read
// through the election and meeting classes.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "tables/or/election_tables.h"
#include "tables/or/meeting_tables.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleElectionMeetingRows, TheUpgradeKeepsTheBallotAndTheMeetingByteEqual) {
  const struct {
    const char16_t* table;
    size_t rows;
  } tables[] = {{u"ORELBALL", 1}, {u"ORELHEAD", 1}, {u"ORELLINE", 1},
                {u"ORELVOTR", 1}, {u"ORMEETHE", 1}, {u"ORMEETLI", 2}};
  for (const auto& t : tables) {
    SCOPED_TRACE(ToUtf8(t.table));
    const TableChanges changes = ChangesOf(t.table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, t.rows);
  }
}

TEST(SampleElectionMeetingRows, TheUpgradedRowsReadThroughTheirClasses) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  auto ballots = forn.Factory<TTableORElectionBallot>();
  ballots->First();
  ASSERT_FALSE(ballots->Eof());
  EXPECT_EQ(ballots->Obj()->Title()->GetAsString(), u"Stjórnarkjör");
  EXPECT_TRUE(forn.ORElectionVoterExistsInBallot(u"7101", ballots->RecordId()->GetAsString(), false));
  auto meetings = forn.Factory<TTableORMeetingHead>();
  meetings->First();
  ASSERT_FALSE(meetings->Eof());
  String why;
  EXPECT_FALSE(meetings->CanDelete(why));
  EXPECT_EQ(why, u"Einungis hægt að eyða út nýjasta fundinum\nFundur er með umsóknir til skoðunar.");
}

}  // namespace
}  // namespace brennic::test
