// Company groups: the lookups, the access of users to companies in both forms (the kept access
// pairs and the tables read every time) with the exempt users, and the clean-ups of a deleted
// company or user.
#include <gtest/gtest.h>

#include "companydb/companies_fixture.h"
#include "companydb/company_group_lines.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/paths_manager.h"
#include "records/companies/company_group_tables.h"
#include "support/temp_dir.h"
#include "tables/system/users_table.h"
#include "tools/sample/sample_files.h"
#include "support/raised_message.h"

namespace brennic {
namespace {

using test::kCompanyLine;
using test::kOtherLine;

class CompanyGroups : public test::CompaniesTest {
 protected:
  int32_t AddHead(const char16_t* id, const char16_t* description, int32_t groupNumber = 0) {
    return AddRow<TTableCompanyGroupHead>({{u"CompanyGroupId", Variant::Str(id)},
                                           {u"Description", Variant::Str(description)},
                                           {u"GroupNumberId", Variant::Integer(groupNumber)}});
  }
  void AddLine(int32_t head, int32_t itemType, const char16_t* item) {
    AddRow<TTableCompanyGroupLine>({{u"HeadId", Variant::Integer(head)},
                                    {u"ItemType", Variant::Integer(itemType)},
                                    {u"ItemId", Variant::Str(item)}});
  }
  void AddLink(const char16_t* group, const char16_t* user) {
    AddRow<TTableCompanyGroupLink>({{u"CompanyGroupId", Variant::Str(group)},
                                    {u"ItemId", Variant::Str(user)}});
  }
  // G1 "Fyrsti" holds ALFA and user jon; G2 "Annar" holds ALFA, a line of another kind with the
  // id BETA, and user Anna.
  void AddTwoGroups() {
    g1 = AddHead(u"G1", u"Fyrsti", 11);
    g2 = AddHead(u"G2", u"Annar", 12);
    AddLine(g1, kCompanyLine, u"ALFA");
    AddLine(g2, kCompanyLine, u"ALFA");
    AddLine(g2, kOtherLine, u"BETA");
    AddLink(u"G1", u"jon");
    AddLink(u"G2", u"Anna");
  }
  // Both forms of the question; they must agree while nothing changed.
  bool Linked(const char16_t* user, const char16_t* company) {
    const bool kept = database->UserAndCompanyLinkExists(user, company);
    EXPECT_EQ(database->UserAndCompanyLinkExistsLegacy(user, company), kept)
        << ToUtf8(user) << " in " << ToUtf8(company);
    return kept;
  }
  int32_t g1 = 0, g2 = 0;
};

TEST_F(CompanyGroups, WithoutAnyGroupHeadEveryUserMayUseEveryCompany) {
  AddLink(u"G1", u"jon");  // a link alone makes no group
  EXPECT_TRUE(Linked(u"jon", u"ALFA"));
  EXPECT_TRUE(Linked(u"hver", u"BETA"));
}

TEST_F(CompanyGroups, AUserMayUseTheCompaniesOfItsGroupsOnly) {
  AddTwoGroups();
  struct Case {
    const char16_t *user, *company;
    bool linked;
  };
  const Case cases[] = {
      {u"jon", u"ALFA", true},   {u"Anna", u"ALFA", true},  {u"pall", u"ALFA", false},
      {u"jon", u"BETA", false},
      {u"Anna", u"BETA", false},  // BETA is a line of another kind in Anna's group
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Linked(c.user, c.company), c.linked) << ToUtf8(c.user) << " in " << ToUtf8(c.company);
  }
}

TEST_F(CompanyGroups, TheAccessPairsIgnoreTheCaseOfTheLettersAToZOnly) {
  const int32_t head = AddHead(u"G1", u"Fyrsti");
  AddLine(head, kCompanyLine, u"ÁS");
  AddLink(u"G1", u"jon");
  EXPECT_TRUE(database->UserAndCompanyLinkExists(u"JON", u"ÁS"));
  EXPECT_TRUE(database->UserAndCompanyLinkExists(u"Jon", u"Ás"));
  EXPECT_FALSE(database->UserAndCompanyLinkExists(u"jon", u"ás"));
}

TEST_F(CompanyGroups, TheAccessPairsAreKeptWhileTheLegacyFormReadsTheTables) {
  AddTwoGroups();
  ASSERT_TRUE(Linked(u"jon", u"ALFA"));
  String deleted;
  ASSERT_TRUE(database->DeleteUserFromUsersGroups(u"jon", deleted));
  EXPECT_TRUE(database->UserAndCompanyLinkExists(u"jon", u"ALFA"));
  EXPECT_FALSE(database->UserAndCompanyLinkExistsLegacy(u"jon", u"ALFA"));
  auto fresh = database->Factory(u"ALFA", true);
  EXPECT_FALSE(fresh->UserAndCompanyLinkExists(u"jon", u"ALFA"));
}

TEST_F(CompanyGroups, DeletingACompanyTakesItsLinesOutOfEveryGroup) {
  String deleted = u"old";
  EXPECT_FALSE(database->DeleteCompanyFromCompanyGroups(u"ALFA", deleted));
  EXPECT_EQ(deleted, u"");

  AddTwoGroups();
  EXPECT_TRUE(database->DeleteCompanyFromCompanyGroups(u"ALFA", deleted));
  EXPECT_EQ(deleted, u"G1 Fyrsti,G2 Annar");
  EXPECT_FALSE(database->CompanyGroupLineExists(g1, kCompanyLine, u"ALFA", false));
  EXPECT_FALSE(database->CompanyGroupLineExists(g2, kCompanyLine, u"ALFA", false));
  EXPECT_TRUE(database->CompanyGroupLineExists(g2, kOtherLine, u"BETA", false));
  EXPECT_FALSE(database->DeleteCompanyFromCompanyGroups(u"ALFA", deleted));
  EXPECT_EQ(deleted, u"");
}

TEST_F(CompanyGroups, DeletingAUserTakesItsLinksOutOfEveryGroup) {
  AddTwoGroups();
  AddLink(u"G2", u"jon");
  String deleted = u"old";
  EXPECT_FALSE(database->DeleteUserFromUsersGroups(u"pall", deleted));
  EXPECT_EQ(deleted, u"");
  EXPECT_TRUE(database->DeleteUserFromUsersGroups(u"jon", deleted));
  EXPECT_EQ(deleted, u"G1,G2");
  EXPECT_FALSE(database->CompanyGroupLinkExists(u"G1", u"jon", false));
  EXPECT_TRUE(database->CompanyGroupLinkExists(u"G2", u"Anna", false));
}

TEST_F(CompanyGroups, LookupsOfHeadsLinesAndLinks) {
  AddTwoGroups();
  EXPECT_TRUE(database->CompanyGroupHeadExists(u"G1", true));
  EXPECT_EQ(database->CompanyGroupHeadDescription(u"G2"), u"Annar");
  EXPECT_EQ(database->CompanyGroupHeadDescription(u"G3"), u"");
  EXPECT_TRUE(database->CompanyGroupLineExists(g1, kCompanyLine, u"ALFA", true));
  EXPECT_TRUE(database->CompanyGroupLinkExists(u"G2", u"Anna", true));
  EXPECT_FALSE(database->CompanyGroupHeadExists(u"", false));
  EXPECT_FALSE(database->CompanyGroupLineExists(g1, kCompanyLine, u"", false));
  EXPECT_FALSE(database->CompanyGroupLinkExists(u"", u"Anna", false));
  EXPECT_FALSE(database->CompanyGroupLinkExists(u"G2", u"", false));

  struct Case {
    std::function<void()> lookup;
    const char16_t* text;
  };
  const Case cases[] = {
      {[&] { database->CompanyGroupHeadExists(u"G3", true); },
       u"Fyrirtækjahópur \"G3\" er ekki til."},
      {[&] { database->CompanyGroupLineExists(g1, kCompanyLine, u"BETA", true); },
       u"Fyrirtæki í hóp \"BETA\" er ekki til."},
      {[&] { database->CompanyGroupLinkExists(u"G1", u"Anna", true); },
       u"Fyrirtækjahópur \"G1\" er ekki til."},
  };
  for (const Case& c : cases) EXPECT_EQ(test::RaisedMessage(c.lookup), c.text);
}

TEST_F(CompanyGroups, TheGroupOfAGroupNumberComesFromTheCustomersCodeFirst) {
  AddTwoGroups();
  AddRow<TTableCompanyGroupCode>({{u"CompGroupRecordId", Variant::Integer(g2)},
                                  {u"Customer", Variant::Str(u"C1")},
                                  {u"GroupNumberId", Variant::Integer(11)}});
  TvqTable& heads = tables::CompanyGroupHeadTable(*database);
  auto group = [&] { return heads.vqFieldByName(u"CompanyGroupId")->GetAsString(); };
  ASSERT_TRUE(database->GetCompanyGroupByGroupNumberId(u"C1", 11));
  EXPECT_EQ(group(), u"G2");
  ASSERT_TRUE(database->GetCompanyGroupByGroupNumberId(u"C2", 11));
  EXPECT_EQ(group(), u"G1");
  EXPECT_FALSE(database->GetCompanyGroupByGroupNumberId(u"C2", 13));
}

// The program's folder points at a folder of the test's own while it lives.
class ProgramFolder {
 public:
  ProgramFolder() : fSaved(ThePathsManager().ExePath) { ThePathsManager().ExePath = dir.Path(); }
  ~ProgramFolder() { ThePathsManager().ExePath = fSaved; }
  test::TempDir dir;

 private:
  String fSaved;
};

TEST_F(CompanyGroups, ExemptUsersMayUseEveryCompanyOthersNeedALink) {
  AddTwoGroups();
  AddRow<TTableUsers>({{u"UserId", Variant::Str(u"thjon")},
                       {u"HasASPServiceRights", Variant::Boolean(true)}});
  AddRow<TTableUsers>({{u"UserId", Variant::Str(u"jon")}});
  struct Case {
    const char16_t *loggedOn, *user, *company;
    bool mayUse;
  };
  const Case cases[] = {
      {u"Admin", u"pall", u"BETA", true},   // the administrator logged on
      {u"thjon", u"pall", u"BETA", true},   // service rights
      {u"jon", u"", u"ALFA", true},         // the logged-on user's own link
      {u"jon", u"", u"BETA", false},
      {u"jon", u"Anna", u"ALFA", true},
      {u"jon", u"pall", u"ALFA", false},
  };
  for (const Case& c : cases) {
    database->UserId = c.loggedOn;
    EXPECT_EQ(database->UserCanUseCompany(c.company, c.user), c.mayUse)
        << ToUtf8(c.loggedOn) << " asking for " << ToUtf8(c.user) << " in " << ToUtf8(c.company);
  }
}

TEST_F(CompanyGroups, AFileUsvalidBesideTheProgramExemptsEveryUserOfDatabasesMadeAfterIt) {
  AddTwoGroups();
  ProgramFolder program;
  auto before = database->Factory(u"ALFA", true);
  sample::WriteTextFile(program.dir.File(u"usvalid.txt"), "");
  auto after = database->Factory(u"ALFA", true);
  for (TvqDefaultDatabase* db : {before.get(), after.get()}) db->UserId = u"pall";
  EXPECT_FALSE(before->USVALID());
  EXPECT_FALSE(before->UserCanUseCompany(u"ALFA", u""));
  EXPECT_TRUE(after->USVALID());
  EXPECT_TRUE(after->UserCanUseCompany(u"ALFA", u""));
}

}  // namespace
}  // namespace brennic
