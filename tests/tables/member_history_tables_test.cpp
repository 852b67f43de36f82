// The members' career rows and membership periods over real table files: their checks as the
// database collects them, the open periods sorted last, the placeholder workplace of the
// configured organisation, the follow-up period and status log of an accepted application in one
// transaction with the period, the meeting lines of a deleted meeting period, and the member's
// cached look-ups forgotten after each change.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "companydb/database_cache.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/member_cache_items.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "foundation/installation_secrets.h"
#include "foundation/packed_dates.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/or_records.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "support/refused_write.h"
#include "tables/or/career_tables.h"
#include "tables/or/member_field_events.h"
#include "tables/or/membership_tables.h"
#include "vocabulary/value_lists.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Stores members' career rows and membership periods and checks what their tables refuse, add, log
// and forget. The fixture sets up two members, an employer with two workplaces and a pinned clock;
// a derived one adds the application group whose acceptance creates a follow-up period. Validation
// cases fill a pending row, collect its messages and cancel, so they store nothing. The other
// cases post for real and then read tables that are refreshed or opened anew. Where a write is
// refused on purpose, the earlier writes of the same post must be gone too.
Variant D(int year, int month, int day) { return Variant::UInt32(PackDateRec(year, month, day)); }

class MemberHistories : public PlannedCompanyTest {
 protected:
  MemberHistories()
      : PlannedCompanyTest({u"ARCUST", u"ORMEMCAH", u"ORMEMSHP", u"ARWORKPL", u"ARWORKPD",
                            u"GEACTLOG", u"GEMEMO", u"ORMEAPGR", u"ORMEETHE", u"ORMEETLI",
                            u"ORJLINE", u"ORPJLINE", u"ORJHEAD", u"ORPJHEAD", u"NATION",
                            u"GEPERSON", u"CRPROSP", u"ORMEMFEE", u"GEDEFREC", u"GENUMBER", u"GEGROUPS",
                            u"DOFUNDS"}) {
    // Members and the employer are rows of the one customer file. The trailing space in the name
    // is gone where a message below shows M1-Nafn.
    for (const char16_t* number : {u"M1", u"M2", u"C1"}) {
      InsertRowInto(tables::ARCustomerTable(*database),
                    {{u"Number", S(number)}, {u"Name", S(u"Nafn ")}, {u"RecType", I(2)}});
    }
    InsertRowInto(tables::ARWorkPlaceTable(*database),
                  {{u"Customer", S(u"C1")}, {u"Number", S(u"W1")}, {u"Name", S(u"Verk")}});
    InsertRowInto(tables::ARWorkPlaceTable(*database),
                  {{u"Customer", S(u"C1")}, {u"Number", S(u"W2")}, {u"Name", S(u"Verk 2")}});
  }
  // The setting is kept outside the fixture's database and would carry over into the next test.
  ~MemberHistories() override { SetInstallationSecret(kPlaceholderWorkplaceCompanySetting, u""); }

  template <class T>
  std::unique_ptr<T> Open() {
    return database->Factory<T>();
  }
  // The messages Validate collects for the row, each without its value.
  template <class T>
  std::vector<String> Collected(T& table) {
    // The cases compare the whole list, so an extra message or another order fails.
    return CollectedMessages(CollectValidation(*database, table).text);
  }
  int32_t Rows(TvqTable& table) {
    // The row may have been written through another table object, so the count is taken after a
    // refresh.
    table.Refresh();
    return table.GetRealRecordCount();
  }
  void CacheMember(const String& member) {
    // An empty item is enough: the tests only ask whether an entry for the member is there.
    database->DatabaseCache().PutMemberCache(member, std::make_unique<TMemberCacheItem>());
  }
  bool Cached(const String& member) {
    return database->DatabaseCache().GetMemberCache(member) != nullptr;
  }

  // Noon on 14 March 2026; the follow-up period of an accepted application gets this day, without
  // the half.
  test_support::PinnedClock clock{EncodeDate(2026, 3, 14) + 0.5};
};

TEST_F(MemberHistories, CareerRowsAreCheckedAgainstMembersEmployersAndWorkplaces) {
  // Stored first through a table of its own, as the twin that the duplicate case meets.
  InsertRowInto(*Open<TTableORMemCareer>(), {{u"Member", S(u"M1")},
                                             {u"DateFrom", D(2020, 1, 1)},
                                             {u"Company", S(u"C1")},
                                             {u"Workplace", S(u"W1")}});
  auto careers = Open<TTableORMemCareer>();
  // The row object belongs to the table and shows the row it stands on, so it stays usable through
  // each Insert and Cancel below.
  ORMemberCareerHistoryObject& row = *careers->Obj();
  const auto label = [&](const char16_t* field) { return careers->vqFieldByName(field)->DisplayLabel(); };
  const struct Case {
    const char* what;
    std::initializer_list<std::pair<const char16_t*, Variant>> values;
    // In the order the checks give them. X9 gets one message although its percentage is negative
    // too: a failed member check ends the others.
    std::vector<String> expected;
  } cases[] = {
      {"a valid row", {{u"Member", S(u"M2")}, {u"SalaryLevel", I(0)}}, {}},
      {"a number that is no member gets the member message alone",
       {{u"Member", S(u"X9")}, {u"WorkPercentage", Variant::Double(-1)}, {u"Company", S(u"Z")}},
       {u"\"" + label(u"Member") + u"\" \"X9\" er ekki til."}},
      {"negative percentage, level, rate and amount",
       {{u"Member", S(u"M2")},
        {u"WorkPercentage", Variant::Double(-1)},
        {u"SalaryLevel", I(-1)},
        {u"SalaryRate", Variant::Double(-1)},
        {u"SalaryAmount", Variant::Double(-0.5)}},
       {u"\"" + label(u"WorkPercentage") + u"\" má ekki vera mínus tala.",
        u"\"" + label(u"SalaryLevel") + u"\" þarf að vera stærra en 0.",
        u"\"" + label(u"SalaryRate") + u"\" þarf að vera stærra en 0.",
        u"\"" + label(u"SalaryAmount") + u"\" þarf að vera stærra en 0."}},
      {"an employer, workplace and division that do not exist",
       {{u"Member", S(u"M2")}, {u"Company", S(u"C9")}, {u"Workplace", S(u"W1")},
        {u"WorkplaceDivision", S(u"D1")}},
       {u"\"" + label(u"Company") + u"\" er ekki til.",
        u"\"" + label(u"Workplace") + u"\" er ekki til.",
        u"\"" + label(u"WorkplaceDivision") + u"\" er ekki til."}},
      {"the same member, start, employer and workplace twice",
       {{u"Member", S(u"M1")}, {u"DateFrom", D(2020, 1, 1)}, {u"Company", S(u"C1")},
        {u"Workplace", S(u"W1")}},
       {u"Þegar er til \"" + careers->DisplayName() + u"\" með þessari dagsetningu frá: \"" +
        DateToStr(EncodeDate(2020, 1, 1)) + u"\"."}},
      {"the same start at another workplace",
       {{u"Member", S(u"M1")}, {u"DateFrom", D(2020, 1, 1)}, {u"Company", S(u"C1")},
        {u"Workplace", S(u"W2")}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One pending row at a time, never posted, so the only stored row stays M1's of 1 January
    // 2020.
    careers->Insert();
    // A new row starts at 100 percent, and a case that sets no percentage is checked with that
    // value.
    EXPECT_EQ(row.WorkPercentage()->GetAsFloat(), 100);
    for (const auto& [name, value] : c.values) careers->vqFieldByName(name)->SetAsVariant(value);
    EXPECT_EQ(Collected(*careers), c.expected);
    careers->Cancel();
  }
  {
    SCOPED_TRACE("the stored row edited is no twin of itself");
    // The only stored row, edited under its own member, start, employer and workplace; the
    // duplicate check must leave it out.
    careers->First();
    ASSERT_FALSE(careers->Eof());
    careers->Edit();
    row.WorkPercentage()->SetAsFloat(50);
    EXPECT_EQ(Collected(*careers), std::vector<String>{});
    careers->Cancel();
  }
  // An end of 0 is an open period. It compares as later than the 2020 date from either side, which
  // sorts open periods last.
  EXPECT_EQ(row.DateTo()->OnSort(Variant::UInt32(0), D(2020, 1, 1)), 1);
  EXPECT_EQ(row.DateTo()->OnSort(D(2020, 1, 1), Variant::UInt32(0)), -1);
}

TEST_F(MemberHistories, APlaceholderWorkplaceOnlyForTheConfiguredOrganisation) {
  const struct {
    const char* what;
    const char16_t* setting;
    const char16_t* workplace;
    // Made only when the career row's employer is the configured one and the workplace is not yet
    // on file; W1 is, so the last case adds nothing.
    bool made;
  } cases[] = {{"no organisation configured", u"", u"W7", false},
               {"another organisation", u"C2", u"W8", false},
               {"the organisation, a workplace it lacks", u"C1", u"W9", true},
               {"the organisation, a workplace it has", u"C1", u"W1", false}};
  TvqTable& workplaces = tables::ARWorkPlaceTable(*database);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetInstallationSecret(kPlaceholderWorkplaceCompanySetting, c.setting);
    // Counted anew for each case, since the workplace made in the third stays for the fourth.
    const int32_t before = Rows(workplaces);
    InsertRowInto(*Open<TTableORMemCareer>(), {{u"Member", S(u"M1")},
                                               {u"DateFrom", D(2021, 1, 1)},
                                               {u"Company", S(u"C1")},
                                               {u"Workplace", S(c.workplace)}});
    EXPECT_EQ(Rows(workplaces), before + (c.made ? 1 : 0));
    if (c.made) {
      // Ends the test if the look-up fails, as the name would then be read off whatever row the
      // shared table stands on.
      ASSERT_TRUE(database->ARWorkplaceExists(u"C1", c.workplace, false));
      EXPECT_EQ(workplaces.vqFieldByName(u"Name")->GetAsString(), u"[Heiti ekki til]");
    }
  }
}

// The career row's post fails after the placeholder workplace is written: the workplace goes too.
TEST_F(MemberHistories, AFailedCareerPostTakesItsPlaceholderWorkplaceBack) {
  SetInstallationSecret(kPlaceholderWorkplaceCompanySetting, u"C1");
  TvqTable& workplaces = tables::ARWorkPlaceTable(*database);
  auto careers = Open<TTableORMemCareer>();
  const int32_t workplacesBefore = Rows(workplaces);
  const int32_t careersBefore = Rows(*careers);
  {
    RefusedWrite refused(1);  // the workplace's insert goes through, the career row's is refused
    EXPECT_ANY_THROW(InsertRowInto(*careers, {{u"Member", S(u"M1")},
                                              {u"DateFrom", D(2021, 1, 1)},
                                              {u"Company", S(u"C1")},
                                              {u"Workplace", S(u"W9")}}));
    // Without this the throw could have come from something other than the refused write.
    EXPECT_TRUE(RefusedWrite::Refused());
  }
  // The refusal has ended with its block. The failed row is still pending and is dropped before
  // the counts.
  careers->Cancel();
  EXPECT_EQ(Rows(*careers), careersBefore);
  EXPECT_EQ(Rows(workplaces), workplacesBefore);
  EXPECT_FALSE(database->ARWorkplaceExists(u"C1", u"W9", false));
}

TEST_F(MemberHistories, ACareerRowShowsItsDivisionsNameAndTheEndOfTheMembersLastDuesLine) {
  InsertRowInto(tables::ARWorkPlaceDivisionTable(*database), {{u"Customer", S(u"C1")},
                                                              {u"Workplace", S(u"W1")},
                                                              {u"Number", S(u"D1")},
                                                              {u"Name", S(u"Deild eitt")}});
  // The same division number at another workplace: a look-up by number alone could show Deild
  // annars for the row of W1.
  InsertRowInto(tables::ARWorkPlaceDivisionTable(*database), {{u"Customer", S(u"C1")},
                                                              {u"Workplace", S(u"W2")},
                                                              {u"Number", S(u"D1")},
                                                              {u"Name", S(u"Deild annars")}});
  // The lines keep their member right-justified in twelve, as the career rows do.
  int32_t sequence = 0;
  // M2's line ends later than M1's, so a look-up that did not hold to the member could give 31
  // March 2026 instead of 31 December 2025.
  for (const auto& [member, from, to] : {std::tuple{u"          M1", D(2025, 1, 1), D(2025, 6, 30)},
                                         std::tuple{u"          M1", D(2025, 7, 1), D(2025, 12, 31)},
                                         std::tuple{u"          M2", D(2026, 1, 1), D(2026, 3, 31)}}) {
    InsertRowInto(tables::ORJournalLineTable(*database),
                  {{u"HeadId", I(1)}, {u"SequenceNumber", I(++sequence)}, {u"Supporter", S(member)},
                   {u"DateFrom", from}, {u"DateTo", to}});
  }
  const struct {
    const char* what;
    const char16_t* member;
    const char16_t* workplace;
    String division;
    uint32_t lastDuesEnd;
  } cases[] = {
      {"the division of the row's own workplace, the member's latest line",
       u"M1", u"W1", u"Deild eitt", PackDateRec(2025, 12, 31)},
      {"a division number of another workplace, a member without lines", u"M3", u"W3", u"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto stored = Open<TTableORMemCareer>();
    InsertRowInto(*stored, {{u"Member", S(c.member)},
                            {u"DateFrom", D(2024, 1, 1)},
                            {u"Company", S(u"C1")},
                            {u"Workplace", S(c.workplace)},
                            {u"WorkplaceDivision", S(u"D1")}});
    // A second table reads the stored row, with its calculated fields switched on before the row
    // is sought.
    auto careers = Open<TTableORMemCareer>();
    careers->vqFieldByName(u"WorkplaceDivisionName", true)->SetActive(true);
    careers->vqFieldByName(u"LastORDateTo", true)->SetActive(true);
    careers->SetIndexNumber(1);
    // Index 1 leads with member and start date. The cases share the date but not the member, so
    // each search finds its own row.
    ASSERT_TRUE(careers->Findkey({S(c.member), D(2024, 1, 1)}));
    EXPECT_EQ(careers->vqFieldByName(u"WorkplaceDivisionName", true)->GetAsString(), c.division);
    EXPECT_EQ(careers->vqFieldByName(u"LastORDateTo", true)->GetAsDate(), c.lastDuesEnd);
  }
}

TEST_F(MemberHistories, ACareerOrMembershipChangeForgetsTheCachedMember) {
  auto careers = Open<TTableORMemCareer>();
  auto periods = Open<TTableORMemberShip>();
  // The two smart pointers differ in type, so both go to the common base for one loop.
  for (TvqTable* table : {static_cast<TvqTable*>(careers.get()), static_cast<TvqTable*>(periods.get())}) {
    CacheMember(u"M1");
    table->Insert();
    table->vqFieldByName(u"Member")->SetAsString(u"M1");
    table->vqFieldByName(u"DateFrom")->SetAsVariant(D(2022, 2, 2));
    table->Post();
    EXPECT_FALSE(Cached(u"M1")) << ToUtf8(table->DisplayName()) << " post";
    // Put back because the post has already emptied the entry; without it the check after the
    // delete would prove nothing.
    CacheMember(u"M1");
    table->Delete();
    EXPECT_FALSE(Cached(u"M1")) << ToUtf8(table->DisplayName()) << " delete";
  }
}

TEST_F(MemberHistories, MembershipPeriodsAreCheckedForDatesAndNumbers) {
  // The stored period takes the start day and the number 77 that later cases run into.
  InsertRowInto(*Open<TTableORMemberShip>(), {{u"Member", S(u"M1")},
                                              {u"DateFrom", D(2020, 1, 1)},
                                              {u"MembershipNumber", S(u"77")}});
  auto periods = Open<TTableORMemberShip>();
  const auto label = [&](const char16_t* field) { return periods->vqFieldByName(field)->DisplayLabel(); };
  const struct Case {
    const char* what;
    std::initializer_list<std::pair<const char16_t*, Variant>> values;
    // The member message here has the label without quotation marks, unlike the career table's.
    // Equal start and end days pass, and 77 is refused only when another member holds it.
    std::vector<String> expected;
  } cases[] = {
      {"a number that is no member gets the member message alone",
       {{u"Member", S(u"X9")}},
       {label(u"Member") + u" \"X9\" er ekki til."}},
      {"no start date", {{u"Member", S(u"M2")}}, {u"\"" + label(u"DateFrom") + u"\" þarf að fylla út."}},
      {"an end before the start",
       {{u"Member", S(u"M2")}, {u"DateFrom", D(2020, 5, 2)}, {u"DateTo", D(2020, 5, 1)}},
       {u"\"" + label(u"DateFrom") + u"\" má ekki vera stærri en \"" + label(u"DateTo") + u"\""}},
      {"an end on the start", {{u"Member", S(u"M2")}, {u"DateFrom", D(2020, 5, 2)}, {u"DateTo", D(2020, 5, 2)}}, {}},
      {"an open end", {{u"Member", S(u"M2")}, {u"DateFrom", D(2020, 5, 2)}}, {}},
      {"two periods of one member starting on one day",
       {{u"Member", S(u"M1")}, {u"DateFrom", D(2020, 1, 1)}},
       {u"Þegar er til \"" + periods->DisplayName() + u"\" með þessari dagsetningu frá: \"" +
        DateToStr(EncodeDate(2020, 1, 1)) + u"\"."}},
      {"another member's membership number",
       {{u"Member", S(u"M2")}, {u"DateFrom", D(2020, 5, 2)}, {u"MembershipNumber", S(u"77")}},
       {u"Þegar er skráð félagsnúmer 77 á félaga M1-Nafn"}},
      {"the member's own number on another period",
       {{u"Member", S(u"M1")}, {u"DateFrom", D(2021, 5, 2)}, {u"MembershipNumber", S(u"77")}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    periods->Insert();
    for (const auto& [name, value] : c.values) periods->vqFieldByName(name)->SetAsVariant(value);
    EXPECT_EQ(Collected(*periods), c.expected);
    periods->Cancel();
  }
}

// The installation may name one membership company code of its own: that code shows by the name,
// every other value, and every value while either setting is missing, as the field shows it.
TEST_F(MemberHistories, TheInstallationsOwnMembershipCompanyShowsByItsName) {
  // Clears both settings on any way out of the test; the fixture's own destructor clears just the
  // workplace setting.
  struct Settings {
    ~Settings() {
      SetInstallationSecret(kMembershipCompanyCodeSetting, u"");
      SetInstallationSecret(kMembershipCompanyNameSetting, u"");
    }
  } settings;
  auto periods = Open<TTableORMemberShip>();
  // The field is taken before the settings are first set, so the cases also show that it reads
  // them at each display.
  const TvqField& company = *periods->vqFieldByName(u"MembershipCompany");
  const struct {
    const char16_t *code, *name, *value, *shown;
  } cases[] = {{u"MC1", u"Félagið", u"MC1", u"Félagið"},
               {u"MC1", u"Félagið", u"MC2", u"MC2"},
               {u"MC1", u"", u"MC1", u"MC1"},
               {u"", u"Félagið", u"MC1", u"MC1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.code) + u"|" + c.name + u"|" + c.value));
    SetInstallationSecret(kMembershipCompanyCodeSetting, c.code);
    SetInstallationSecret(kMembershipCompanyNameSetting, c.name);
    EXPECT_EQ(company.GetDisplayTextForValue(S(c.value)), c.shown);
  }
}

TEST_F(MemberHistories, ADeletedMeetingPeriodKeepsOnlyTheLinesOfObsoleteMeetings) {
  // The returned id is what the meeting lines carry as HeadId.
  const int32_t live = InsertRowInto(tables::ORMeetingHeadTable(*database),
                                     {{u"MeetingNumber", I(1)}, {u"Obsolete", Variant::Boolean(false)}});
  const int32_t obsolete = InsertRowInto(tables::ORMeetingHeadTable(*database),
                                         {{u"MeetingNumber", I(2)}, {u"Obsolete", Variant::Boolean(true)}});
  TvqTable& lines = tables::ORMeetingLineTable(*database);
  int32_t sequence = 0;
  // Application 5 has a line in a live and in an obsolete meeting; application 6 has one in the
  // live meeting, which must survive both cases.
  for (const auto& [head, application] :
       {std::pair{live, 5}, std::pair{obsolete, 5}, std::pair{live, 6}}) {
    InsertRowInto(lines, {{u"HeadId", I(head)}, {u"SequenceNumber", I(++sequence)},
                          {u"ApplicationNumber", I(application)}});
  }
  const struct {
    const char* what;
    int32_t type;
    // Lines of application 5 left. The order of the cases counts, as the lines are stored once:
    // type 3 leaves both, then type 16 takes the live one, 2 - 1 = 1.
    int32_t leftOfFive;
  } cases[] = {{"another type leaves the lines", 3, 2}, {"type 16 takes the live meeting's", 16, 1}};
  int day = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto periods = Open<TTableORMemberShip>();
    InsertRowInto(*periods, {{u"Member", S(u"M1")},
                             {u"DateFrom", D(2020, 1, ++day)},
                             {u"MembershipType", I(c.type)},
                             {u"ApplicationNumber", I(5)}});
    periods->Delete();
    int32_t ofFive = 0, others = 0;
    // The period's delete removes lines through its own table object, so this one is refreshed
    // before it is walked.
    lines.Refresh();
    for (lines.First(); !lines.Eof(); lines.Next()) {
      ++(lines.vqFieldByName(u"ApplicationNumber")->GetAsInteger() == 5 ? ofFive : others);
    }
    EXPECT_EQ(ofFive, c.leftOfFive);
    EXPECT_EQ(others, 1);
  }
}

class AcceptedApplications : public MemberHistories {
 protected:
  AcceptedApplications() {
    // The periods below name this group as NY; with AddNewMemberShip set, an acceptance adds a
    // period.
    InsertRowInto(tables::ORMemberApplicationGroupTable(*database),
                  {{u"ApplicationType", S(u"NY")}, {u"AddNewMemberShip", Variant::Boolean(true)}});
  }
  // The member's periods: "type from-to " each, in key order.
  String Periods() {
    // Opened anew for each reading. Dates are printed as packed numbers, so an open end reads 0.
    auto periods = database->Factory<TTableORMemberShipLookup>();
    String rows;
    for (periods->First(); !periods->Eof(); periods->Next()) {
      rows += periods->vqFieldByName(u"MembershipType")->GetAsString() + u" " +
              IntToStr(static_cast<int32_t>(periods->vqFieldByName(u"DateFrom")->GetAsDate())) +
              u"-" +
              IntToStr(static_cast<int32_t>(periods->vqFieldByName(u"DateTo")->GetAsDate())) + u" ";
    }
    return rows;
  }
  String Logs() {
    TvqTable& log = tables::GeActionLoggTable(*database);
    // The log is the database's shared table, so it is refreshed to show rows written since the
    // last reading.
    log.Refresh();
    String rows;
    for (log.First(); !log.Eof(); log.Next()) {
      rows += log.vqFieldByName(u"ActionType")->GetAsString() + u"/" +
              log.vqFieldByName(u"ActionSubType")->GetAsString() + u":" +
              log.vqFieldByName(u"Detail")->GetAsString() + u" ";
    }
    return rows;
  }
  // A period of M1 with the application 12 in group NY at the status.
  std::unique_ptr<TTableORMemberShip> Apply(int32_t status) {
    // The table comes back standing on the stored period, ready to be edited.
    auto periods = Open<TTableORMemberShip>();
    InsertRowInto(*periods, {{u"Member", S(u"M1")},
                             {u"DateFrom", D(2026, 1, 1)},
                             {u"ApplicationNumber", I(12)},
                             {u"ApplicationType", S(u"NY")},
                             {u"MembershipStatus", I(status)}});
    return periods;
  }
};

TEST_F(AcceptedApplications, AnAcceptedApplicationAddsADaysPeriodAndLogsTheStatusChange) {
  const String today = IntToStr(static_cast<int32_t>(PackDateRec(2026, 3, 14)));
  const String start = IntToStr(static_cast<int32_t>(PackDateRec(2026, 1, 1)));
  // A new application at status 0 is stored without a log row.
  auto periods = Apply(0);
  EXPECT_EQ(Logs(), u"");
  periods->Edit();
  periods->Obj()->Description()->SetAsString(u"óbreytt staða");
  periods->Post();
  EXPECT_EQ(Logs(), u"") << "no status change, no log";
  periods->Edit();
  // The change from 0 to 4 counts as the acceptance: this one post brings both the follow-up
  // period and the log row.
  periods->Obj()->MembershipStatus()->SetAsInteger(4);
  periods->Post();
  // Two periods in start order: the application's own, type 0 and still open, then type 3 from 14
  // March to the same day.
  EXPECT_EQ(Periods(), u"0 " + start + u"-0 3 " + today + u"-" + today + u" ");
  // The text names the old status, 0, as Móttekið and the new one, 4, as value list 1038 words it.
  EXPECT_EQ(Logs(), u"10/17:Stöðu umsóknar nr. 12 breytt frá Móttekið til " +
                        ValueListText(1038, 4, false) + u" ");
}

TEST_F(AcceptedApplications, AFailingStatusLogLeavesNeitherThePeriodNorItsFollowUp) {
  auto periods = Open<TTableORMemberShip>();
  // Built by hand because Apply would post the row before the refusal is in place. The status is 4
  // from the start, so a single insert leads to the follow-up and the log.
  periods->Insert();
  for (const auto& [name, value] : {std::pair<const char16_t*, Variant>{u"Member", S(u"M1")},
                                    {u"DateFrom", D(2026, 1, 1)},
                                    {u"ApplicationType", S(u"NY")},
                                    {u"MembershipStatus", I(4)}}) {
    periods->vqFieldByName(name)->SetAsVariant(value);
  }
  CacheMember(u"M1");
  {
    // The period and its follow-up go through; the log's insert is refused.
    RefusedWrite refused(2, RefusedWrite::Of::kInserts);
    EXPECT_NE(RaisedMessage([&] { periods->Post(); }), kNothingRaised);
    EXPECT_TRUE(RefusedWrite::Refused());
  }
  // The pending period is dropped before the file is read; the two inserts that went through must
  // have been taken back with the failed post.
  periods->Cancel();
  EXPECT_EQ(Periods(), u"");
  EXPECT_EQ(Logs(), u"");
  // The cached member is forgotten even though the post failed and its rows are gone.
  EXPECT_FALSE(Cached(u"M1"));
}

}  // namespace
}  // namespace brennic::test
