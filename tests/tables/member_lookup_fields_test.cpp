// The member table's computed columns over real table files with the clock pinned: the years of
// membership and career from their periods (overlaps once, gaps left out, open periods to the
// compare date, the types that count no months), the job ratio capped at 100, the hundredths of
// a year, the columns of the member row and its look-ups in other files, the fields that cannot be
// activated, and the member cache that a scroll reads from until a link post or a newly activated
// cached field empties it.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "companydb/database_cache.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "tables/member_groups_fixture.h"
#include "tables/member_table_files.h"
#include "tables/or/member_table.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_files.h"

namespace brennic::test {
namespace {

// Numbers of the full width, so that no justification changes them.
constexpr char16_t kMember1[] = u"M00000000001";
constexpr char16_t kMember2[] = u"M00000000002";

struct Period {
  uint32_t from, to;
  int32_t type;
  const char16_t* number;
};
struct Career {
  uint32_t from, to;
  double percent;
};

class MemberLookupFields : public PlannedTablesTest {
 public:
  MemberLookupFields()
      : PlannedTablesTest({BRENNIC_MEMBER_TABLE_FILES, u"GECOMMUN", u"ORPORULE", u"USERS"}) {}

  using PlannedTablesTest::AddPlainRow;
  using PlannedTablesTest::database;

  void AddMember(const String& number) {
    AddPlainRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(number)}, {u"Name", Variant::Str(u"Jón Jónsson")}});
  }
  void AddPeriod(const String& member, const Period& p) {
    auto rows = database->Factory(IDTABLEORMEMBERSHIP, u"COMPANY");
    rows->Insert();
    rows->vqFieldByName(u"Member")->SetAsString(member);
    rows->vqFieldByName(u"DateFrom")->SetAsDate(p.from);
    rows->vqFieldByName(u"DateTo")->SetAsDate(p.to);
    rows->vqFieldByName(u"MembershipType")->SetAsInteger(p.type);
    rows->vqFieldByName(u"MembershipNumber")->SetAsString(p.number);
    rows->Post();
  }
  void AddCareer(const String& member, const Career& c) {
    auto rows = database->Factory(IDTABLEORMEMCAREER, u"COMPANY");
    rows->Insert();
    rows->vqFieldByName(u"Member")->SetAsString(member);
    rows->vqFieldByName(u"DateFrom")->SetAsDate(c.from);
    rows->vqFieldByName(u"DateTo")->SetAsDate(c.to);
    rows->vqFieldByName(u"WorkPercentage")->SetAsFloat(c.percent);
    rows->Post();
  }
  std::unique_ptr<TTableORMember> Members(std::initializer_list<const char16_t*> active) {
    auto members = database->Factory<TTableORMember>();
    for (const char16_t* name : active) members->vqFieldByName(name, true)->SetActive(true);
    members->SetIndexNumber(1);
    return members;
  }
  double On(TTableORMember& members, const String& number, const char16_t* field) {
    EXPECT_TRUE(members.Findkey({Variant::Str(number)}));
    return members.vqFieldByName(field, true)->GetAsFloat();
  }
};

constexpr uint32_t MemberDate(int y, int m, int d) { return PackDateRec(y, m, d); }

struct YearsCase {
  const char* name;
  std::vector<Period> periods;
  std::vector<Career> careers;
  uint32_t compareAgeDate;
  double memberAge;
  uint32_t memberStart;
  const char16_t* membershipNumber;
  double careerAge;
  double lastJobRatio;
};
void PrintTo(const YearsCase& c, std::ostream* os) { *os << c.name; }

class MemberYears : public MemberLookupFields, public ::testing::WithParamInterface<YearsCase> {};

TEST_P(MemberYears, AreCountedFromThePeriods) {
  test_support::PinnedClock clock(EncodeDate(2024, 6, 15));
  const YearsCase& c = GetParam();
  AddMember(kMember1);
  AddMember(kMember2);
  for (const Period& p : c.periods) AddPeriod(kMember1, p);
  for (const Career& k : c.careers) AddCareer(kMember1, k);
  // The next member's rows must not count.
  AddPeriod(kMember2, {MemberDate(2000, 1, 1), MemberDate(2020, 1, 1), 0, u"X9"});
  AddCareer(kMember2, {MemberDate(2000, 1, 1), 0, 40});
  auto members = Members({u"MemberAge", u"MemberStartYear", u"MembershipNumber", u"CareerAge",
                          u"LastJobRatio"});
  members->CompareAgeDate = c.compareAgeDate;
  EXPECT_DOUBLE_EQ(On(*members, kMember1, u"MemberAge"), c.memberAge);
  EXPECT_EQ(members->vqFieldByName(u"MemberStartYear", true)->GetAsDate(), c.memberStart);
  EXPECT_EQ(members->vqFieldByName(u"MembershipNumber", true)->GetAsString(), c.membershipNumber);
  EXPECT_DOUBLE_EQ(members->vqFieldByName(u"CareerAge", true)->GetAsFloat(), c.careerAge);
  EXPECT_DOUBLE_EQ(members->vqFieldByName(u"LastJobRatio", true)->GetAsFloat(), c.lastJobRatio);
}

const YearsCase kYearsCases[] = {
    {"NoPeriods", {}, {}, 0, 0, 0, u"", 0, 0},
    // The second period ends inside the first and is passed over, so the third counts only
    // from the end of the first: 72 + 12 months.
    {"AnOverlappedPeriodCountsOnce",
     {{MemberDate(2010, 1, 1), MemberDate(2015, 12, 31), 0, u""},
      {MemberDate(2012, 6, 1), MemberDate(2013, 12, 31), 0, u""},
      {MemberDate(2014, 1, 1), MemberDate(2016, 12, 31), 0, u""}},
     {{MemberDate(2010, 1, 1), MemberDate(2015, 12, 31), 0},
      {MemberDate(2012, 6, 1), MemberDate(2013, 12, 31), 0},
      {MemberDate(2014, 1, 1), MemberDate(2016, 12, 31), 0}},
     0, 7.00, MemberDate(2010, 1, 1), u"", 7.00, 0},
    {"AGapBetweenPeriodsIsLeftOut",
     {{MemberDate(2010, 1, 1), MemberDate(2010, 12, 31), 0, u""}, {MemberDate(2012, 1, 1), MemberDate(2012, 6, 30), 0, u""}},
     {},
     0, 1.06, MemberDate(2010, 1, 1), u"", 0, 0},
    {"AnOpenPeriodCountsToTheCompareDate",
     {{MemberDate(2023, 1, 1), 0, 0, u"F1"}},
     {{MemberDate(2023, 1, 1), 0, 25}},
     MemberDate(2023, 12, 31), 1.00, MemberDate(2023, 1, 1), u"F1", 1.00, 25},
    {"PeriodsOfType2Or3CountNoMonthsButGiveTheirNumber",
     {{MemberDate(2020, 1, 1), MemberDate(2021, 12, 31), 2, u"F2"}, {MemberDate(2022, 1, 1), MemberDate(2023, 12, 31), 3, u"F3"}},
     {},
     0, 0, 0, u"F3", 0, 0},
    {"TwoOpenJobsOf60And50Give100",
     {},
     {{MemberDate(2020, 1, 1), 0, 60}, {MemberDate(2021, 1, 1), 0, 50}},
     MemberDate(2021, 12, 31), 0, 0, u"", 2.00, 100},
    {"ElevenMonthsAndAHalfAre011AndTwelveAre100",
     {{MemberDate(2023, 1, 1), MemberDate(2023, 12, 15), 0, u""}},
     {{MemberDate(2023, 1, 1), MemberDate(2023, 12, 31), 0}},
     0, 0.11, MemberDate(2023, 1, 1), u"", 1.00, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, MemberYears, ::testing::ValuesIn(kYearsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MemberLookupFields, AScrollReadsTheCacheUntilALinkPostOrANewlyActiveCachedFieldEmptiesIt) {
  test_support::PinnedClock clock(EncodeDate(2024, 6, 15));
  AddMember(kMember1);
  AddPeriod(kMember1, {MemberDate(2020, 1, 1), MemberDate(2020, 12, 31), 0, u""});
  auto members = Members({u"MemberAge"});
  auto scroll = [&] {
    std::vector<double> ages;
    for (members->First(); !members->Eof(); members->Next()) {
      ages.push_back(members->vqFieldByName(u"MemberAge", true)->GetAsFloat());
    }
    return ages;
  };
  EXPECT_EQ(scroll(), std::vector<double>{1.00});
  AddPeriod(kMember1, {MemberDate(2022, 1, 1), MemberDate(2022, 12, 31), 0, u""});
  EXPECT_EQ(scroll(), std::vector<double>{1.00}) << "read once, then from the cache";

  // A link post empties the cache.
  AddPlainRow(IDTABLEORGROUPHEAD, {{u"Group", Variant::Str(u"G")}, {u"GroupType", Variant::Integer(11)}});
  auto links = database->Factory<TTableORGrouplink>();
  links->Insert();
  links->Obj()->Member()->SetAsString(kMember1);
  links->Post();
  EXPECT_EQ(scroll(), std::vector<double>{2.00});

  AddPeriod(kMember1, {MemberDate(2023, 1, 1), MemberDate(2023, 12, 31), 0, u""});
  EXPECT_EQ(scroll(), std::vector<double>{2.00});
  members->vqFieldByName(u"CareerAge", true)->SetActive(true);
  EXPECT_EQ(scroll(), std::vector<double>{3.00}) << "a newly active cached field empties it";
}

// The columns read from the member row itself (age, age this year, active, first name) and the
// look-ups of other files (communications of the member type, fee rows, the customer group's name),
// for a member who has them and one who has none.
TEST_F(MemberLookupFields, TheMembersOwnColumnsAndItsLookUpsInOtherFiles) {
  test_support::PinnedClock clock(EncodeDate(2024, 6, 15));
  AddPlainRow(IDTABLEARGROUPS,
              {{u"GroupId", Variant::Str(u"G1")}, {u"Description", Variant::Str(u"Félagar")}});
  AddPlainRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(kMember1)},
                                   {u"Name", Variant::Str(u"Jón Jónsson")},
                                   {u"BirthDay", Variant::UInt32(MemberDate(1990, 8, 20))},
                                   {u"Group", Variant::Str(u"G1")}});
  AddPlainRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(kMember2)},
                                   {u"Name", Variant::Str(u"Anna")},
                                   {u"Blocked", Variant::Boolean(true)}});
  // The second member's communication is of another member type (the next after a member's, so
  // that a search for the member's own stops on it), and its fee rows are those of the members
  // around it.
  AddPlainRow(IDTABLEGECOMMUNICATION,
              {{u"MemberType", Variant::Integer(11)}, {u"Member", Variant::Str(kMember1)}});
  AddPlainRow(IDTABLEGECOMMUNICATION,
              {{u"MemberType", Variant::Integer(12)}, {u"Member", Variant::Str(kMember2)}});
  AddPlainRow(IDTABLEORMEMBERFEE, {{u"Member", Variant::Str(kMember1)}});
  AddPlainRow(IDTABLEORMEMBERFEE, {{u"Member", Variant::Str(u"M00000000003")}});
  const struct {
    const char16_t* number;
    int32_t age, ageAtYear;
    bool active;
    const char16_t* firstName;
    bool communication, fee;
    const char16_t* groupName;
  } cases[] = {{kMember1, 33, 34, true, u"Jón", true, true, u"Félagar"},
               {kMember2, 0, 0, false, u"Anna", false, false, u""}};
  auto members = Members({u"FirstName", u"HasCommunication", u"HasOrMemberFee", u"GroupName"});
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.number));
    ASSERT_TRUE(members->Findkey({Variant::Str(c.number)}));
    const auto field = [&](const char16_t* name) { return members->vqFieldByName(name, true); };
    EXPECT_EQ(field(u"Age")->GetAsInteger(), c.age);
    EXPECT_EQ(field(u"AgeAtYear")->GetAsInteger(), c.ageAtYear);
    EXPECT_EQ(field(u"IsActive")->GetAsBoolean(), c.active);
    EXPECT_EQ(field(u"FirstName")->GetAsString(), c.firstName);
    EXPECT_EQ(field(u"HasCommunication")->GetAsBoolean(), c.communication);
    EXPECT_EQ(field(u"HasOrMemberFee")->GetAsBoolean(), c.fee);
    EXPECT_EQ(field(u"GroupName")->GetAsString(), c.groupName);
  }
}

// A communication file whose index 1 is laid out otherwise (as the sample once had it) is named in
// the error instead of being searched with a member number on an integer field.
TEST_F(MemberLookupFields, ACommunicationFileWithAnotherIndexIsRefusedByName) {
  sample::SampleTableDef other = sample::SampleTable(u"GECOMMUN");
  other.indexes[1].fields = {u"TypeID", u"StatusID"};
  sample::CreateTableFile(installation.CompanyFolder(u"ALFA") + u"GECOMMUN.DAT", other);
  sample::WriteTableTab(installation.TableDefinitionFolder(), other);
  AddMember(kMember1);
  auto members = Members({u"HasCommunication"});
  const String raised = RaisedMessage([&] { members->Findkey({Variant::Str(kMember1)}); });
  EXPECT_NE(raised.find(u"Index 1 of table \"GECOMMUN.DAT\" is (TypeID number, StatusID number); "
                        u"this search reads it as (MemberType number, Member text)."),
            String::npos)
      << ToUtf8(raised);
}

// The customer's memo and a subgroup column without its configured group stay off when asked.
TEST_F(MemberLookupFields, TheMemoAndAnUnconfiguredSubgroupCannotBeActivated) {
  auto members = database->Factory<TTableORMember>();
  ASSERT_NE(members->Memo(), nullptr);
  EXPECT_FALSE(members->Memo()->VisibleSystemState());
  TvqField* subgroups = members->vqFieldByName(u"SubgroupsFromGroup1", true);
  TvqField* firstName = members->vqFieldByName(u"FirstName", true);
  for (TvqField* field : {members->Memo(), subgroups, firstName}) field->SetActive(true);
  EXPECT_FALSE(members->Memo()->Active());
  EXPECT_FALSE(subgroups->Active());
  EXPECT_TRUE(firstName->Active());
}

TEST_F(MemberLookupFields, NoFundColumnsExistByDefault) {
  auto members = database->Factory<TTableORMember>();
  EXPECT_EQ(members->ActiveInFoundCount(), 0);
  EXPECT_NE(RaisedMessage([&] { members->GetActiveInFund(0); }).find(u"10013"), String::npos);
}

}  // namespace
}  // namespace brennic::test
