// Membership application texts, ballots judged at a given or the network time, the last
// meeting's moderator, the booking-centre switch and a batch stock row whose post fails, over
// real table files.
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "companydb/generated/in_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/planned_company_fixture.h"
#include "companydb/setting_ids.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/network_time.h"
#include "foundation/sntp_client.h"
#include "platform/numbers.h"
#include "support/field_values.h"
#include "support/packed_values.h"

namespace brennic::test {
namespace {

using test_support::At;

// Memos are filed under this number together with the group's row id, so it must equal the number
// the application text look-up uses; otherwise the expected memos would not be found.
constexpr int32_t kApplicationGroupTableId = 10640;
constexpr int32_t kServicesIsBookingCenter = 24720;

using test_support::S;
using test_support::I;

// Answers every host with one time and records who asked.
class RecordingTimeServer : public TimeServerClient {
 public:
  // Time stands still at the value the test has set, and the timeout is ignored, so no test waits
  // for a network.
  TDateTime QueryDateTime(const String& host, int /*timeoutMs*/) override {
    asked.push_back(host);
    return now;
  }
  TDateTime now = 0;
  // Grows with each query; a test clears it before checking who was asked.
  std::vector<String> asked;
};

class MemberServices : public PlannedCompanyTest {
 protected:
  // The base class builds the database first. The fake server is a member of this class and exists
  // by the time the body registers its address.
  MemberServices()
      : PlannedCompanyTest(
            {u"ORMEAPGR", u"ORELBALL", u"ORMEETHE", u"INITBHWH", u"GEMEMO", u"GECOMP", u"GENUMBER"}) {
    SetTimeServerClient(&timeServer);
    NtpServerList = u"time.test";
  }
  // The registered pointer must be withdrawn before timeServer is destroyed. Members outlive the
  // destructor body, so this is early enough, and clearing the host list keeps it from reaching
  // later tests.
  ~MemberServices() override {
    SetTimeServerClient(nullptr);
    NtpServerList.clear();
  }

  // The returned row id is what the group's memos are attached to.
  int32_t Group(const char16_t* code, const char16_t* description) {
    return InsertRowInto(tables::ORMemberApplicationGroupTable(*database),
                         {{u"ApplicationType", S(code)}, {u"Description", S(description)}});
  }
  // Returns the id as text because the ballot functions take text, which also lets the cases pass
  // "x".
  String Ballot(int32_t status, TDateTime from, TDateTime to) {
    return IntToStr(InsertRowInto(tables::ORElectionBallotTable(*database),
                                  {{u"Status", I(status)},
                                   {u"DateFrom", Variant::Date(from)},
                                   {u"DateTo", Variant::Date(to)}}));
  }

  RecordingTimeServer timeServer;
};

TEST_F(MemberServices, ApplicationTextsOfTheGroups) {
  TvqDefaultDatabase& db = *database;
  const int32_t full = Group(u"FULL", u"Full aðild");
  Group(u"PART", u"Aukaaðild");
  // Memo 101 holds the acceptance and 102 the denial; PART gets neither.
  db.InsertUpdateGeMemo(kApplicationGroupTableId, full, 101, 0, u"Velkomin", 0, nullptr);
  db.InsertUpdateGeMemo(kApplicationGroupTableId, full, 102, 0, u"Því miður", 0, nullptr);
  EXPECT_EQ(db.GetORMemberShipApplicationTypeDescription(u"PART"), u"Aukaaðild");
  EXPECT_EQ(db.GetORMemberShipApplicationTypeDescription(u"NONE"), u"");

  // The expected texts are read back rather than written as literals, so the comparison does not
  // depend on how the memo store keeps them. The assertion below makes sure that the acceptance is
  // not empty, which would let its cases pass for nothing.
  const String accept = db.GetGeMemo(kApplicationGroupTableId, full, 101, 0);
  const String denial = db.GetGeMemo(kApplicationGroupTableId, full, 102, 0);
  ASSERT_NE(accept.find(u"Velkomin"), String::npos);
  // Statuses 3 and 5 select the acceptance and 4 the denial. Other statuses and an unknown group
  // give an empty text, not an error.
  struct Case {
    const char16_t* group;
    int32_t status;
    String expected;
  } const cases[] = {
      {u"FULL", 3, accept}, {u"FULL", 5, accept}, {u"FULL", 4, denial},
      {u"FULL", 0, u""},    {u"FULL", 1, u""},    {u"NONE", 3, u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(db.GetORMembershipApplicationMemoText(c.group, c.status), c.expected)
        << ToUtf8(c.group) << " " << c.status;
  }

  using Apps = std::map<int32_t, String>;
  // A map sorts by key, so application 3 is named before 12 although it is written second.
  const Apps none, one{{7, u"FULL"}}, two{{12, u"PART"}, {3, u"FULL"}},
      three{{1, u"FULL"}, {2, u"PART"}, {3, u"FULL"}};
  // A null map gives an empty text, whereas an empty map gives a message of its own. One or two
  // applications are named one by one, and three get a general sentence without numbers.
  EXPECT_EQ(db.GetORMembershipApplicationResultString(nullptr, u"M1"), u"");
  EXPECT_EQ(db.GetORMembershipApplicationResultString(&none, u"M1"), u"Engin tegund umsóknar");
  EXPECT_EQ(db.GetORMembershipApplicationResultString(&one, u"M1"),
            u"Umsókn númer 7: Full aðild hefur verið móttekin");
  EXPECT_EQ(db.GetORMembershipApplicationResultString(&two, u"M1"),
            u"Umsóknir númer 3: Full aðild og 12: Aukaaðild hafa verið mótteknar");
  EXPECT_EQ(db.GetORMembershipApplicationResultString(&three, u""),
            u"Umsóknir hafa verið mótteknar");
}

TEST_F(MemberServices, BallotsAtAGivenTimeOrTheNetworkTime) {
  TvqDefaultDatabase& db = *database;
  const TDateTime from = At(2026, 5, 1), to = At(2026, 5, 3);
  const String open = Ballot(1, from, to);
  const String held = Ballot(2, from, to);
  const String draft = Ballot(0, from, to);
  // The start belongs to the open period and the end does not. Status 1 alone can be open, but 1
  // and 2 both count as started, and that stays true after the end.
  struct Case {
    const char* what;
    String ballot;
    TDateTime time;
    bool isOpen;
    bool hasStarted;
  } const cases[] = {
      {"open, before its start", open, At(2026, 4, 30), false, false},
      {"open, at its start", open, from, true, true},
      {"open, inside", open, At(2026, 5, 2), true, true},
      {"open, at its end", open, to, false, true},
      {"status 2, inside", held, At(2026, 5, 2), false, true},
      {"status 0, inside", draft, At(2026, 5, 2), false, false},
      {"no such ballot", u"999", At(2026, 5, 2), false, false},
      {"not a number", u"x", At(2026, 5, 2), false, false},
  };
  for (const Case& c : cases) {
    // The server is set far before the period, so a ballot judged by it instead of by the given
    // time would wrongly come out closed.
    timeServer.now = At(2000, 1, 1);
    timeServer.asked.clear();
    EXPECT_EQ(db.BallotIsOpen(c.ballot, c.time), c.isOpen) << c.what;
    EXPECT_TRUE(timeServer.asked.empty()) << c.what << ": an explicit time asks no server";
    timeServer.now = c.time;
    // A time of 0 means that the network time is used, so the same result is expected once the
    // server returns the case's time.
    EXPECT_EQ(db.BallotIsOpen(c.ballot, 0), c.isOpen) << c.what << " by network time";
    EXPECT_EQ(db.BallotHasStarted(c.ballot), c.hasStarted) << c.what;
  }
  timeServer.asked.clear();
  timeServer.now = At(2026, 5, 2);
  EXPECT_TRUE(db.BallotHasStarted(open));
  // Comparing the whole list proves one query to the configured host, not merely that some query
  // was made.
  EXPECT_EQ(timeServer.asked, std::vector<String>{u"time.test"});
}

TEST_F(MemberServices, ModeratorOfTheLastMeeting) {
  TvqDefaultDatabase& db = *database;
  EXPECT_EQ(db.GetLastORMeetingModerator(), u"");
  // The last meeting is the row added last, not the one with the highest number: meeting 9 goes in
  // first and meeting 2 second, and the moderator of 2 is expected.
  InsertRowInto(tables::ORMeetingHeadTable(db), {{u"MeetingNumber", I(9)}, {u"Moderator", S(u"Jón")}});
  InsertRowInto(tables::ORMeetingHeadTable(db), {{u"MeetingNumber", I(2)}, {u"Moderator", S(u"Gunna")}});
  EXPECT_EQ(db.GetLastORMeetingModerator(), u"Gunna");
}

TEST_F(MemberServices, BookingCenterByTypeOrSwitch) {
  TvqDefaultDatabase& db = *database;
  for (const auto& [type, flag, expected] :
       {std::tuple{0, 0, false}, {3, 0, false}, {4, 0, true}, {0, 1, true}}) {
    // Both settings are written in every round, so the last case really tests the switch alone and
    // not a type 4 left from the round before.
    db.SetGeCtrlNumber(kMemberSystemType, type);
    db.SetGeCtrlNumber(kServicesIsBookingCenter, flag);
    EXPECT_EQ(db.UseMembershipCompanyForBooking(), expected) << type << " " << flag;
  }
}

// The second row of the same item, batch and warehouse fails at its post (a unique key).
TEST_F(MemberServices, BatchStockRowWhosePostFailsIsCancelled) {
  TvqDefaultDatabase& db = *database;
  db.CreateItemBatchWareHouse(u"I1", u"L1", u"AP", 4);
  TvqTable& batches = tables::InItemBatchWarehouseTable(db);
  // The quantity differs from the first row's, so the final check can tell which of the two was
  // kept.
  EXPECT_ANY_THROW(db.CreateItemBatchWareHouse(u"I1", u"L1", u"AP", 5));
  // Browse state shows that the failed insert was cancelled; a table left in insert state would
  // carry the half-made row into its next use.
  EXPECT_EQ(batches.State(), dsBrowse);
  EXPECT_EQ(batches.GetRealRecordCount(), 1);
  batches.SetIndexNumber(1);
  batches.First();
  // The first row must keep its 4; a 5 would mean that the failed call had overwritten it.
  EXPECT_EQ(batches.vqFieldByName(u"Quantity")->GetAsFloat(), 4);
}

}  // namespace
}  // namespace brennic::test
