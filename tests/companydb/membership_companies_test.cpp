// Membership companies and their main companies, the member-system settings of the company and
// the names of the general code tables.
#include <gtest/gtest.h>

#include "companydb/companies_fixture.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "records/companies/company_tables.h"
#include "support/raised_message.h"
#include "tables/ge/communication_code_tables.h"
#include "tables/ge/ge_groups_table.h"
#include "tables/ge/group_head_table.h"

namespace brennic {
namespace {

// Fixture with two companies and two membership companies. M7 belongs to BETA, which exists, while
// M8 names ZETA, which is not among the companies, so each test has a good and a broken main
// company.
class MembershipCompanies : public test::CompaniesTest {
 protected:
  MembershipCompanies() {
    AddCompanies({u"ALFA", u"BETA"});
    union7 = AddMember(u"M7", u"Verkalýðsfélag", u"BETA", 700);
    AddMember(u"M8", u"Án fyrirtækis", u"ZETA", 800);
  }
  // Stores one membership company and returns its record id, which the constructor keeps for M7
  // alone.
  int32_t AddMember(const char16_t* number, const char16_t* description, const char16_t* company,
                    int32_t labourUnion) {
    return AddRow<TTableMembershipCompany>({{u"Number", Variant::Str(number)},
                                            {u"Description", Variant::Str(description)},
                                            {u"MainCompanyId", Variant::Str(company)},
                                            {u"LaborUnionNumber", Variant::Integer(labourUnion)}});
  }
  // Record id of M7, the value expected when it is looked up by its labour union number.
  int32_t union7 = 0;
};

// Text arguments are membership numbers and integer arguments are labour union numbers, so M7 and
// 700 reach the same row. With false as the last argument a missing row is answered quietly; the
// names come back empty and the numbers as 0.
TEST_F(MembershipCompanies, LookupsByNumberLabourUnionAndMainCompany) {
  EXPECT_TRUE(database->MembershipCompanyExists(u"M7", false));
  EXPECT_TRUE(database->MembershipCompanyExists(700, false));
  EXPECT_TRUE(database->MembershipExists(u"M8", false));
  EXPECT_FALSE(database->MembershipCompanyExists(u"M9", false));
  // Answers with the record id of the row found and not with a yes or no, so 0 means none.
  EXPECT_EQ(database->MembershipLaborUnionNumberExists(700, false), union7);
  EXPECT_EQ(database->MembershipLaborUnionNumberExists(900, false), 0);
  EXPECT_EQ(database->MembershipCompanyName(800), u"Án fyrirtækis");
  EXPECT_EQ(database->MembershipCompanyName(900), u"");
  EXPECT_EQ(database->MembershipName(u"M7"), u"Verkalýðsfélag");
  EXPECT_EQ(database->MembershipName(u"M9"), u"");
  EXPECT_EQ(database->MembershipCompanyCompanyID(u"M8"), u"ZETA");
  EXPECT_EQ(database->MembershipCompanyLabourUnionNumberByNumber(u"M8"), 800);
  EXPECT_EQ(database->MembershipCompanyLabourUnionNumberByNumber(u"M9"), 0);
  EXPECT_EQ(database->MembershipCompanyLabourUnionNumber(u"BETA"), 700);
  // ALFA is a company, but no membership company names it as its main company.
  EXPECT_EQ(database->MembershipCompanyLabourUnionNumber(u"ALFA"), 0);
  EXPECT_EQ(database->GetMembershipCompanyForCompany(u"BETA"), u"M7");
  String number = u"unchanged";
  EXPECT_FALSE(database->MembershipCompanyExistsForCompany(u"ALFA", number));
  // When nothing is found the caller's string is left as it was, so a caller has to look at the
  // returned bool before using it.
  EXPECT_EQ(number, u"unchanged");
}

// A main company that is named but does not exist is treated as none: quietly an empty id, or an
// error when the caller asks for one. The error names the missing company ZETA and not M8, which
// was found.
TEST_F(MembershipCompanies, TheMainCompanyCountsOnlyWhenItIsACompanyOfTheInstallation) {
  EXPECT_EQ(database->MembershipCompanyCompanyExists(u"M7", true), u"BETA");
  EXPECT_EQ(database->MembershipCompanyCompanyExists(u"M8", false), u"");
  EXPECT_EQ(test::RaisedMessage([&] { database->MembershipCompanyCompanyExists(u"M8", true); }),
            u"Fyrirtæki \"ZETA\" er ekki til.");

  // The caller owns the database it gets, which is a separate one, already connected and working
  // as company BETA. Null comes back both when the main company does not exist and when the
  // membership company itself is unknown.
  std::unique_ptr<TvqDefaultDatabase> beta = database->GetDatabaseForMembershipCompany(u"M7");
  ASSERT_NE(beta, nullptr);
  EXPECT_EQ(beta->Company(), u"BETA");
  EXPECT_TRUE(beta->Connected());
  EXPECT_TRUE(beta->GeCompanyExists(u"BETA", false));
  EXPECT_EQ(database->GetDatabaseForMembershipCompany(u"M8"), nullptr);
  EXPECT_EQ(database->GetDatabaseForMembershipCompany(u"M9"), nullptr);
}

// The lookups are kept as functions so that each runs inside RaisedMessage, which gives back the
// text of the error. A labour union number appears in the text as digits, and the lookup that
// returns a record id has a wording of its own.
TEST_F(MembershipCompanies, NotFoundTextsNameTheValueSearched) {
  struct Case {
    std::function<void()> lookup;
    const char16_t* text;
  };
  const Case cases[] = {
      {[&] { database->MembershipCompanyExists(u"M9", true); }, u"Aðildarfélag \"M9\" er ekki til."},
      {[&] { database->MembershipCompanyExists(900, true); }, u"Aðildarfélag \"900\" er ekki til."},
      {[&] { database->MembershipExists(u"M9", true); }, u"Aðildarfélag \"M9\" er ekki til."},
      {[&] { database->MembershipLaborUnionNumberExists(900, true); },
       u"Númer aðildarfélag \"900\" er ekki til."},
  };
  for (const Case& c : cases) EXPECT_EQ(test::RaisedMessage(c.lookup), c.text);
}

// The first lookup leaves the table on M7 and the spy is made after it, so that search is not
// counted. Asking for m7 then costs no key read, which also shows that letter case does not
// matter. M8 costs exactly one.
TEST_F(MembershipCompanies, TheNameOfTheRowTheTableStandsOnIsAnsweredWithoutASearch) {
  ASSERT_TRUE(database->MembershipCompanyExists(u"M7", false));
  test::KeyReadSpy spy;
  EXPECT_EQ(database->MembershipCompanyName(u"m7"), u"Verkalýðsfélag");
  EXPECT_EQ(spy.reads, 0);
  EXPECT_EQ(database->MembershipCompanyName(u"M8"), u"Án fyrirtækis");
  EXPECT_EQ(spy.reads, 1);
  // The table stood on M8 before this, so the empty answer shows that the name of an earlier row
  // is not handed out for a number that is missing.
  EXPECT_EQ(database->MembershipCompanyName(u"M9"), u"");
}

using MemberSystem = test::CompaniesTest;

// The settings stay in force from one step to the next, so the order of the steps matters. A
// company counts as a booking center either through setting 24720 or through kind 4 in setting
// 24695; kind 3 makes it a sub-company.
TEST_F(MemberSystem, SettingsOfTheCompany) {
  EXPECT_EQ(database->OrMemberSystemType(), TOrMemberSystemType::_mtNormal);
  EXPECT_FALSE(database->CompanyIsBookingCenter());
  database->SetGeCtrlNumber(24720, 1);  // a booking center while of the normal kind
  EXPECT_TRUE(database->CompanyIsBookingCenter());
  // Switched off again so that the following checks depend on the kind of company alone.
  database->SetGeCtrlNumber(24720, 0);
  database->SetGeCtrlNumber(24695, 3);
  EXPECT_TRUE(database->CompanyIsSubCompany());
  EXPECT_FALSE(database->CompanyIsBookingCenter());
  database->SetGeCtrlNumber(24695, 4);
  EXPECT_TRUE(database->CompanyIsBookingCenter());
  EXPECT_FALSE(database->CompanyIsSubCompany());

  database->SetGeCtrlNumber(24878, 1);
  EXPECT_TRUE(database->CheckMembersSIDNumberinInput());
  database->SetGeCtrlString(24728, u"HOPUR");
  EXPECT_EQ(database->ORMembershipCompanyGroupHead(), u"HOPUR");
  database->SetGeCtrlString(24755, u"fyrsta");
  database->SetGeCtrlString(24756, u"önnur");
  EXPECT_EQ(database->ORSubgroupsFromGroupInMember(1), u"fyrsta");
  EXPECT_EQ(database->ORSubgroupsFromGroupInMember(0), u"önnur");
  // Only 1 selects the first text; 0 and 2 both get the second, so a number outside the pair is
  // not refused.
  EXPECT_EQ(database->ORSubgroupsFromGroupInMember(2), u"önnur");
}

// Three things must hold together: a center is named, the link setting is on and the named company
// exists. The first check lacks the setting, the last one the company, and both answer with an
// empty id.
TEST_F(MemberSystem, TheBookingCenterLinkNeedsTheSettingAndAnExistingCompany) {
  AddCompanies({u"ALFA", u"BETA"});
  database->SetGeCtrlString(24727, u"BETA");
  EXPECT_EQ(database->GetCompanyIfLinkToBookingCenter(), u"");
  database->SetGeCtrlNumber(24767, 1);
  EXPECT_TRUE(database->CompanyIsLinkToBookingCenter());
  EXPECT_EQ(database->GetCompanyIfLinkToBookingCenter(), u"BETA");
  database->SetGeCtrlString(24727, u"ZETA");
  EXPECT_EQ(database->GetCompanyIfLinkToBookingCenter(), u"");
}

// Tables of the journal are bound to the booking center's database, whose company id comes from
// the company table: an id that would leave the company folder is refused before that database
// is made.
TEST_F(MemberSystem, ABookingCenterWhoseIdWouldLeaveTheCompanyFolderIsNeverOpened) {
  database->SetGeCtrlNumber(24767, 1);
  // Besides ids that climb or name a subfolder with either kind of slash, the list holds a..b, so
  // two dots are refused even in the middle of a name.
  for (const char16_t* center : {u"..", u".", u"../BETA", u"A/B", u"A\\B", u"..\\", u"a..b"}) {
    SCOPED_TRACE(ToUtf8(center));
    // The id is entered as a real company so that the check on existence lets it through. The
    // ASSERT below confirms this; without it the refusal could come from the wrong place.
    AddCompanies({center});
    database->SetGeCtrlString(24727, center);
    ASSERT_EQ(database->GetCompanyIfLinkToBookingCenter(), center);
    // A new table for each id, bound at first to the test's own database. It is set up by hand as
    // the journal head table, because that table is what Open moves to the booking center.
    TvqTable journal(database.get());
    journal.SetTableID(IDTABLEORJOURNALHEAD);
    journal.SetTableName(u"ORJHEAD.DAT");
    journal.SetDatapath(u"COMPANY");
    journal.UseCompany = true;
    const String raised = test::RaisedMessage([&] { journal.Open(); });
    // Only the part that names the refused id is compared, so further words around it in the
    // message do not matter.
    EXPECT_NE(raised.find(u"Invalid company id \"" + String(center) + u"\""), String::npos)
        << ToUtf8(raised);
    // After the refusal the table is still bound to the database it started with, so no half-made
    // change of database stays behind.
    EXPECT_EQ(journal.Database(), database.get());
  }
}

using CodeNames = test::CompaniesTest;

// A communication type is named by its record id, so the id after the stored one finds nothing. A
// group head needs both its type and its number: 10 exists under type 2 but not under type 3.
TEST_F(CodeNames, NamesOfCodeRowsAndGroupHeads) {
  const int32_t kind = AddRow<TTableGeCommunicationType>(
      {{u"Number", Variant::Str(u"S")}, {u"Name", Variant::Str(u"Símtal")}});
  EXPECT_EQ(database->GeCommunicationTypeName(kind), u"Símtal");
  EXPECT_EQ(database->GeCommunicationTypeName(kind + 1), u"");
  AddRow<TTableGEGroupHead>({{u"GroupTypeRecordId", Variant::Integer(2)},
                             {u"Number", Variant::Str(u"10")},
                             {u"Name", Variant::Str(u"Tíu")}});
  EXPECT_EQ(database->GeGroupHeadsName(2, u"10"), u"Tíu");
  EXPECT_EQ(database->GeGroupHeadsName(3, u"10"), u"");
}

// The search takes the first row at or after the pair and then checks the type. For type 1 and 3
// the next row is B at 10, so B is the answer although 3 lies below its start.
TEST_F(CodeNames, TheGroupOfAPairIsTheFirstAtOrAfterItOfTheSameType) {
  auto groups = database->Factory<TTableGeGroups>();
  // The row of type 2 comes straight after those of type 1, which is what lets a search for type 1
  // run over into it.
  for (const auto& [type, group, from] : {std::tuple{1, u"A", 0.0}, {1, u"B", 10.0},
                                          {2, u"C", 5.0}}) {
    AddRowTo(*groups, {{u"GroupType", Variant::Integer(type)},
                       {u"Group", Variant::Str(group)},
                       {u"Tala1", Variant::Double(from)},
                       {u"Tala2", Variant::Double(0)}});
  }
  EXPECT_EQ(database->GeGroupByTala1Tala2(1, 0, 0), u"A");
  EXPECT_EQ(database->GeGroupByTala1Tala2(1, 3, 0), u"B");
  EXPECT_EQ(database->GeGroupByTala1Tala2(1, 11, 0), u"");  // lands on type 2
  EXPECT_EQ(database->GeGroupByTala1Tala2(2, 6, 0), u"");   // past the last row
}

}  // namespace
}  // namespace brennic
