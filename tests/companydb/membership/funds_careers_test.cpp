// The dues funds of the fund slots and the funds serving a membership company, the main company
// of a sub-company, and members' careers, workplaces and latest education, over real table files.
#include <gtest/gtest.h>

#include <optional>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/do_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/planned_company_fixture.h"
#include "companydb/setting_ids.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/or_records.h"
#include "support/field_values.h"

namespace brennic::test {
namespace {

// Each slot takes two settings in a row, the fund code and then its heading: slot 1 uses 24704 and
// 24705, slot 10 uses 24722 and 24723.
constexpr int32_t kFirstFundSlot = 24704;
// At 1, ORMemberShipFundSetup counts through the funds that serve the given membership number; at
// 0 it reads the numbered slots.
constexpr int32_t kUseMembershipCompanyInFunds = 25917;
constexpr int32_t kMainCompany = 24726;
// Looked up in the main company's own settings, not in those of the sub-company that asks.
constexpr int32_t kIsBookingCenter = 24720;

using test_support::S;
// Packs a date as a field value for the rows; Day gives the same packing as a signed integer for
// methods that take a date argument. A packed value of 0 in DateTo means there is no end yet.
Variant D(int year, int month, int day) { return Variant::UInt32(PackDateRec(year, month, day)); }
int32_t Day(int year, int month, int day) {
  return static_cast<int32_t>(PackDateRec(year, month, day));
}

class FundsCareers : public PlannedCompanyTest {
 protected:
  FundsCareers()
      : PlannedCompanyTest({u"DOFUNDS", u"ORMEMCAH", u"ARWORKPL", u"ORMEMEDU", u"CURHEADS"}) {}

  // The numbers are one comma-separated text; an empty text means the fund serves all membership
  // numbers.
  void Fund(const char16_t* code, const char16_t* membershipNumbers) {
    InsertRowInto(tables::DoFundTable(*database),
                  {{u"FundCode", S(code)}, {u"MembershipNumber", S(membershipNumbers)}});
  }
  void Slot(int32_t slot, const char16_t* code, const char16_t* heading) {
    database->SetGeCtrlString(kFirstFundSlot + 2 * (slot - 1), code);
    database->SetGeCtrlString(kFirstFundSlot + 2 * (slot - 1) + 1, heading);
  }
  void Career(const char16_t* member, Variant from, Variant to, const char16_t* company,
              const char16_t* workplace) {
    InsertRowInto(tables::ORMemCareerTable(*database),
                  {{u"Member", S(member)}, {u"DateFrom", from}, {u"DateTo", to},
                   {u"Company", S(company)}, {u"Workplace", S(workplace)}});
  }
  void WorkPlace(const char16_t* customer, const char16_t* number, const char16_t* name) {
    InsertRowInto(tables::ARWorkPlaceTable(*database),
                  {{u"Customer", S(customer)}, {u"Number", S(number)}, {u"Name", S(name)}});
  }
  void Education(const char16_t* member, Variant from, Variant to, const char16_t* text) {
    InsertRowInto(tables::ORMemEducationTable(*database),
                  {{u"Member", S(member)}, {u"DateFrom", from}, {u"DateTo", to},
                   {u"Description", S(text)}});
  }
};

// Turns a missing workplace into a visible text, so that null and a name can be compared in the
// same table of cases.
String NameOf(const ARWorkPlaceObject* place) {
  return place == nullptr ? u"(none)" : place->Name()->GetAsString();
}

// Covers both ends of the allowed range and the values just outside them. The error must carry
// number 10013 and name the index that was asked for.
TEST_F(FundsCareers, FundSlotsOutsideOneToTenRaise) {
  TvqDefaultDatabase& db = *database;
  Slot(1, u"F1", u"Félagssjóður");
  Slot(10, u"F10", u"Tíundi");
  EXPECT_EQ(db.GetFundSetup(1), u"F1");
  EXPECT_EQ(db.GetFundSetup(10), u"F10");
  for (const int32_t index : {0, 11, -1}) {
    try {
      db.GetFundSetup(index);
      ADD_FAILURE() << index << " did not raise";
    } catch (const EvqDatabaseError& error) {
      EXPECT_EQ(error.ErrorNumber(), 10013) << index;
      const String text = u"Index \"" + IntToStr(index) + u"\" out of range for field FundSetup";
      EXPECT_NE(error.Message().find(text), String::npos) << ToUtf8(error.Message());
    }
  }
  // Counting funds of a membership company gives empty past the tenth instead of raising.
  db.SetGeCtrlNumber(kUseMembershipCompanyInFunds, 1);
  // Fund A has an empty list and so serves number 3, yet the eleventh position gives empty text.
  // With no membership number the call falls back to the slots, where 11 raises as before.
  Fund(u"A", u"");
  EXPECT_EQ(db.ORMemberShipFundSetup(11, u"3"), u"");
  EXPECT_THROW(db.ORMemberShipFundSetup(11, u""), EvqDatabaseError);
}

// A fund's list holds whole membership numbers: "12,3" serves 3 and 12 but not 2.
TEST_F(FundsCareers, FundServesWholeMembershipNumbersOnly) {
  TvqDefaultDatabase& db = *database;
  Fund(u"LIST", u"12,3");
  Fund(u"ALL", u"");
  // The spaces around the entries do not count, nor does letter case: this list serves "7" and
  // "AB". It does not serve "a", which is only part of an entry.
  Fund(u"SPACED", u" 7 , ab");
  struct Case {
    const char16_t* fund;
    const char16_t* number;
    // An empty number is valid for a fund that exists, even one with a list, but not for a fund
    // that is missing.
    bool valid;
  } const cases[] = {
      {u"LIST", u"3", true},     {u"LIST", u"12", true},   {u"LIST", u"2", false},
      {u"LIST", u"1", false},    {u"LIST", u"", true},     {u"ALL", u"2", true},
      {u"SPACED", u"7", true},   {u"SPACED", u"AB", true}, {u"SPACED", u"a", false},
      {u"MISSING", u"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(db.ORDoFundValidInJournal(c.fund, c.number), c.valid)
        << ToUtf8(c.fund) << " / " << ToUtf8(c.number);
  }
}

// The index counts only the funds that serve the number. For 2 the list "12,3" is passed over, so
// B is first, C with its empty list is second and there is no third; for 3 the order is A, C.
TEST_F(FundsCareers, MembershipCompanyCountsTheFundsThatServeIt) {
  TvqDefaultDatabase& db = *database;
  Fund(u"A", u"12,3");
  Fund(u"B", u"2");
  Fund(u"C", u"");
  Slot(1, u"S1", u"");
  db.SetGeCtrlNumber(kUseMembershipCompanyInFunds, 1);
  EXPECT_EQ(db.ORMemberShipFundSetup(1, u"2"), u"B");
  EXPECT_EQ(db.ORMemberShipFundSetup(2, u"2"), u"C");
  EXPECT_EQ(db.ORMemberShipFundSetup(3, u"2"), u"");
  EXPECT_EQ(db.ORMemberShipFundSetup(1, u"3"), u"A");
  EXPECT_EQ(db.ORMemberShipFundSetup(2, u"3"), u"C");
  // Without a membership number there is nothing to count by, so slot 1 answers even though the
  // setting is on.
  EXPECT_EQ(db.ORMemberShipFundSetup(1, u""), u"S1");
  db.SetGeCtrlNumber(kUseMembershipCompanyInFunds, 0);
  EXPECT_EQ(db.ORMemberShipFundSetup(1, u"2"), u"S1");
}

// Slot 1 has the code but no heading and is passed over, so slot 2 answers; slot 3 has the same
// code but is never reached.
TEST_F(FundsCareers, HeadingOfTheFirstSlotWithTheFundAndAHeading) {
  TvqDefaultDatabase& db = *database;
  Slot(1, u"F1", u"");
  Slot(2, u"F1", u"Annar");
  Slot(3, u"F1", u"Þriðji");
  Slot(4, u"F4", u"Fjórði");
  EXPECT_EQ(db.GetORFundHeading(u"F1"), u"Annar");
  EXPECT_EQ(db.GetORFundHeading(u"F4"), u"Fjórði");
  EXPECT_EQ(db.GetORFundHeading(u"f4"), u"");  // codes compare exactly
  EXPECT_EQ(db.GetORFundHeading(u"F9"), u"");
}

// ALFA's main company by its member system type and 24726; BETA may be a booking centre.
TEST_F(FundsCareers, MainCompanyOnlyForASubCompanyOfAnotherNonBookingCompany) {
  TvqDefaultDatabase& db = *database;
  struct Case {
    const char* what;
    int32_t systemType;
    const char16_t* mainCompany;
    int32_t betaIsBookingCenter;
    // Kept apart from an empty name: nullopt means that the method must return null.
    std::optional<String> expected;  // the company opened; none: null
  } const cases[] = {
      {"normal company", 0, u"BETA", 0, std::nullopt},
      {"main company", 1, u"BETA", 0, std::nullopt},
      {"sub-company of BETA", 3, u"BETA", 0, String(u"BETA")},
      {"sub-company of itself", 3, u"alfa", 0, std::nullopt},
      {"sub-company of a booking centre", 3, u"BETA", 1, std::nullopt},
  };
  // All three settings are written again in each round, so no case inherits a value from the one
  // before, such as BETA's booking centre flag. The "alfa" case shows that the company recognizes
  // its own name regardless of letter case.
  for (const Case& c : cases) {
    db.SetGeCtrlNumber(kMemberSystemType, c.systemType);
    db.SetGeCtrlString(kMainCompany, c.mainCompany);
    db.OtherCompanyDatabase(u"BETA")->SetGeCtrlNumber(kIsBookingCenter, c.betaIsBookingCenter);
    // The caller owns the opened database; it is closed at the end of each round, before the next
    // one changes the settings.
    const std::unique_ptr<TvqDefaultDatabase> main = db.ORMainCompanyDatabase();
    if (!c.expected) {
      EXPECT_EQ(main, nullptr) << c.what;
    } else if (main == nullptr) {
      ADD_FAILURE() << c.what << ": none";
    } else {
      EXPECT_EQ(main->Company(), *c.expected) << c.what;
    }
  }
  db.SetGeCtrlNumber(kMemberSystemType, 3);
  // A main company name with path characters raises instead of giving null. System type 3 is set
  // first, because other types give null whatever the name is.
  db.SetGeCtrlString(kMainCompany, u"../x");
  EXPECT_ANY_THROW(db.ORMainCompanyDatabase());
}

// M1 worked at C1/W1 in January and at C2/W2 since February; M2's workplace is gone.
TEST_F(FundsCareers, CareerRowsAndWorkplacesOfAMember) {
  TvqDefaultDatabase& db = *database;
  WorkPlace(u"C1", u"W1", u"Fyrsti");
  WorkPlace(u"C2", u"W2", u"Annar");
  Career(u"M1", D(2026, 1, 1), D(2026, 1, 31), u"C1", u"W1");
  // The end date 0 marks a career still running; it is what makes C2 the current employer and
  // covers the lookup in 2030 below.
  Career(u"M1", D(2026, 2, 1), Variant::UInt32(0), u"C2", u"W2");
  // No workplace W9 is ever added, so M2 has a current career but no workplace, and the two
  // lookups must differ for him.
  Career(u"M2", D(2026, 3, 1), Variant::UInt32(0), u"C3", u"W9");

  ORMemberCareerHistoryObject* current = db.ORMemberCurrentMemberCareer(u"M1");
  ASSERT_NE(current, nullptr);
  // The career keeps the employer right-justified.
  EXPECT_EQ(Trim(current->Company()->GetAsString()), u"C2");
  EXPECT_NE(db.ORMemberCurrentMemberCareer(u"M2"), nullptr);
  // These sort before, between and after the stored members, and M15 also begins with M1. A search
  // that settled for the nearest row or for a shared beginning would return another member's
  // career.
  for (const char16_t* nobody : {u"M0", u"M15", u"M9"}) {
    EXPECT_EQ(db.ORMemberCurrentMemberCareer(nobody), nullptr) << ToUtf8(nobody);
    EXPECT_EQ(db.ORMemberCurrentWorkPlace(nobody), nullptr) << ToUtf8(nobody);
  }
  EXPECT_EQ(NameOf(db.ORMemberCurrentWorkPlace(u"M1")), u"Annar");
  EXPECT_EQ(db.ORMemberCurrentWorkPlace(u"M2"), nullptr);

  // Both ends of a career belong to it: 31 January still gives the first workplace and 1 February
  // the second. The day before the first career gives none, and M3 has no careers at all.
  struct Case {
    const char16_t* member;
    int32_t date;
    const char16_t* workplace;
  } const cases[] = {
      {u"M1", Day(2025, 12, 31), u"(none)"}, {u"M1", Day(2026, 1, 1), u"Fyrsti"},
      {u"M1", Day(2026, 1, 31), u"Fyrsti"},  {u"M1", Day(2026, 2, 1), u"Annar"},
      {u"M1", Day(2030, 6, 1), u"Annar"},    {u"M2", Day(2026, 4, 1), u"(none)"},
      {u"M3", Day(2026, 4, 1), u"(none)"},
  };
  TvqTable& careers = tables::ORMemCareerTable(db);
  for (const Case& c : cases) {
    EXPECT_EQ(NameOf(db.ORMemberWorkPlaceAtSpecificDate(c.member, c.date)), c.workplace)
        << ToUtf8(c.member) << " " << c.date;
    // The lookup must leave no range on the career table, whether or not it found a workplace; a
    // range left behind would narrow the table for whoever reads it next.
    EXPECT_FALSE(careers.RangeStartActive());
  }
}

TEST_F(FundsCareers, LatestEducationOfAMember) {
  // Among finished educations the later end wins, not the later start: the one ending in 2020
  // beats the one begun in 2012. One still in progress wins for M2, where it began last, but loses
  // for M3, where the finished one began a year after it.
  TvqDefaultDatabase& db = *database;
  // M1: the long education ends after the short one that started later.
  Education(u"M1", D(2010, 9, 1), D(2020, 6, 1), u"Langt");
  Education(u"M1", D(2012, 9, 1), D(2013, 6, 1), u"Stutt");
  // M2: the last one is still in progress.
  Education(u"M2", D(2010, 9, 1), D(2014, 6, 1), u"Lokið");
  Education(u"M2", D(2015, 9, 1), Variant::UInt32(0), u"Í gangi");
  // M3: one in progress started before the finished one.
  Education(u"M3", D(2011, 9, 1), Variant::UInt32(0), u"Í gangi");
  Education(u"M3", D(2012, 9, 1), D(2013, 6, 1), u"Lokið");
  TvqTable& education = tables::ORMemEducationTable(db);
  // M4 has no rows and gets an empty text rather than an error.
  for (const auto& [member, expected] :
       {std::pair{u"M1", u"Langt"}, {u"M2", u"Í gangi"}, {u"M3", u"Lokið"}, {u"M4", u""}}) {
    EXPECT_EQ(db.ORGetLatestEducationDescription(member), expected) << ToUtf8(member);
    EXPECT_FALSE(education.RangeStartActive());
  }
}

}  // namespace
}  // namespace brennic::test
