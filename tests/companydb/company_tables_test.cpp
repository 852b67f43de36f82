// The company, company-group and membership-company table classes: a company's delete with its
// refusals and failures at each stage, the group head's all-or-nothing delete, the validations
// with their exact texts and fields, and the extra fields computed while active.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "companydb/company_group_lines.h"
#include "companydb/generated/system_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/owned_table.h"
#include "db/owner_name_hash.h"
#include "db/record_manager_calls.h"
#include "db/table_ids.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "foundation/installation_secrets.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "records/companies/company_group_tables.h"
#include "records/companies/company_tables.h"
#include "records/logins/login_tables.h"
#include "support/dictionary_fixture.h"
#include "support/raised_message.h"
#include "support/sample/held_resource.h"
#include "support/table_fixture.h"
#include "tables/system/system_printers_table.h"
#include "tables/system/user_tables.h"
#include "tables/system/users_table.h"

namespace brennic {
namespace {

namespace fs = std::filesystem;

using FieldValues = std::initializer_list<std::pair<const char16_t*, Variant>>;

using test::kCompanyLine;
using test::kOtherLine;

class CompanyTables : public test::PlannedCompanyTest {
 protected:
  CompanyTables()
      : PlannedCompanyTest({u"COMPANY", u"MEMBCOMP", u"COGRHEAD", u"COGRLINE", u"COGRLINK",
                            u"COGRCODE", u"USERS", u"USERCOMP", u"SYSPRINT", u"LOGGEDIN",
                            u"VQMENUS"}) {}

  template <class T>
  int32_t AddRow(FieldValues values) {
    auto table = database->Factory<T>();
    table->Insert();
    for (const auto& [field, value] : values) table->vqFieldByName(field)->SetAsVariant(value);
    table->Post();
    TvqField* recordId = table->vqFindField(u"RecordId");
    return recordId == nullptr ? 0 : recordId->GetAsInteger();
  }
  void AddCompany(const char16_t* id) {
    AddRow<TTableCompany>({{u"CompanyId", Variant::Str(id)},
                           {u"Name", Variant::Str(String(u"Fyrirtæki ") + id)}});
  }
  void AddUser(const char16_t* id, const char16_t* name) {
    AddRow<TTableUsers>({{u"UserId", Variant::Str(id)}, {u"Name", Variant::Str(name)}});
  }
  int32_t AddHead(const char16_t* id, const char16_t* description) {
    return AddRow<TTableCompanyGroupHead>(
        {{u"CompanyGroupId", Variant::Str(id)}, {u"Description", Variant::Str(description)}});
  }
  void AddLine(int32_t head, int32_t itemType, const char16_t* company) {
    AddRow<TTableCompanyGroupLine>({{u"HeadId", Variant::Integer(head)},
                                    {u"ItemType", Variant::Integer(itemType)},
                                    {u"ItemId", Variant::Str(company)}});
  }
  void AddLink(const char16_t* group, const char16_t* user) {
    AddRow<TTableCompanyGroupLink>(
        {{u"CompanyGroupId", Variant::Str(group)}, {u"ItemId", Variant::Str(user)}});
  }
  void AddUserCompany(const char16_t* user, const char16_t* company) {
    AddRow<TTableUserCompany>({{u"UserId", Variant::Str(user)}, {u"Company", Variant::Str(company)}});
  }
  void AddPrinter(const char16_t* key, const char16_t* company) {
    AddRow<TTableSystemPrinters>({{u"Key", Variant::Str(key)}, {u"CompanyId", Variant::Str(company)}});
  }
  // Companies ALFA, BETA and GAMMA, users jon and anna, and for each company the user-company
  // rows of both users, two printer settings and a line in groups G1 and G2.
  void AddReferences() {
    for (const char16_t* company : {u"ALFA", u"BETA", u"GAMMA"}) AddCompany(company);
    AddUser(u"jon", u"Jón Jónsson");
    AddUser(u"anna", u"Anna Önnudóttir");
    const int32_t g1 = AddHead(u"G1", u"Fyrsti");
    const int32_t g2 = AddHead(u"G2", u"Annar");
    for (const char16_t* company : {u"ALFA", u"BETA", u"GAMMA"}) {
      AddUserCompany(u"jon", company);
      AddUserCompany(u"anna", company);
      AddPrinter((String(company) + u"-1").c_str(), company);
      AddPrinter((String(company) + u"-2").c_str(), company);
      AddLine(g1, kCompanyLine, company);
      AddLine(g2, kCompanyLine, company);
    }
  }
  // The rows of the file whose field holds value.
  template <class T>
  int Rows(const char16_t* field, const String& value) {
    auto table = database->Factory<T>();
    int rows = 0;
    for (table->First(); !table->Eof(); table->Next()) {
      if (table->vqFieldByName(field)->GetAsString() == value) ++rows;
    }
    return rows;
  }
  struct References {
    int row, userCompanies, printers, groupLines;
    bool operator==(const References&) const = default;
  };
  References ReferencesOf(const String& company) {
    return {Rows<TTableCompany>(u"CompanyId", company),
            Rows<TTableUserCompany>(u"Company", company),
            Rows<TTableSystemPrinters>(u"CompanyId", company),
            Rows<TTableCompanyGroupLine>(u"ItemId", company)};
  }
  static constexpr References kAllReferences{1, 2, 2, 2};
  static constexpr References kNoReferences{0, 0, 0, 0};

  fs::path Folder(const String& company) { return NativePath(installation.CompanyFolder(company)); }
  String FolderText(const String& company) {
    return IncludeTrailingPathDelimiter(database->DataCompanyPath(company, false));
  }
  // Deletes the company's row through a company table that prepare may set up first.
  String DeleteCompany(const String& company,
                       const std::function<void(TTableCompany&)>& prepare = nullptr) {
    companies = database->Factory<TTableCompany>();
    companies->SetIndexNumber(1);
    EXPECT_TRUE(companies->Findkey({Variant::Str(company)}));
    if (prepare) prepare(*companies);
    return test::RaisedMessage([&] { companies->Delete(); });
  }

  std::unique_ptr<TTableCompany> companies;
};

TEST_F(CompanyTables, DeletingACompanyTakesItsReferencesAndItsFolder) {
  AddReferences();
  ASSERT_TRUE(fs::exists(Folder(u"BETA") / "GECOMP.DAT"));
  EXPECT_EQ(DeleteCompany(u"BETA"), test::kNothingRaised);
  EXPECT_EQ(ReferencesOf(u"BETA"), kNoReferences);
  EXPECT_FALSE(fs::exists(Folder(u"BETA")));
  EXPECT_EQ(ReferencesOf(u"ALFA"), kAllReferences);
  EXPECT_TRUE(fs::exists(Folder(u"ALFA")));
}

TEST_F(CompanyTables, SkipDeleteDirectoryKeepsTheFolderAndStillTakesTheReferences) {
  AddReferences();
  // GAMMA has no folder company file: with the folder kept, nothing refuses.
  EXPECT_EQ(DeleteCompany(u"GAMMA", [](TTableCompany& t) { t.SkipDeleteDirectory = true; }),
            test::kNothingRaised);
  EXPECT_EQ(DeleteCompany(u"BETA", [](TTableCompany& t) { t.SkipDeleteDirectory = true; }),
            test::kNothingRaised);
  EXPECT_EQ(ReferencesOf(u"BETA"), kNoReferences);
  EXPECT_TRUE(fs::exists(Folder(u"BETA") / "GECOMP.DAT"));
}

TEST_F(CompanyTables, AFolderWithoutItsCompanyFileRefusesTheDeleteBeforeAnythingGoes) {
  AddReferences();
  fs::create_directories(Folder(u"GAMMA"));
  std::ofstream(Folder(u"GAMMA") / "NOTES.TXT") << "x";
  EXPECT_EQ(DeleteCompany(u"GAMMA"),
            u"Directory " + FolderText(u"GAMMA") + u" is not legal vq company directory.");
  EXPECT_EQ(ReferencesOf(u"GAMMA"), kAllReferences);
  EXPECT_TRUE(fs::exists(Folder(u"GAMMA") / "NOTES.TXT"));
  // The table is usable after the refusal.
  EXPECT_EQ(companies->State(), dsBrowse);
  EXPECT_EQ(companies->Obj()->CompanyId()->GetAsString(), u"GAMMA");
}

TEST_F(CompanyTables, AFailingPrinterDeleteRollsTheReferencesBackAndKeepsTheFolder) {
  AddReferences();
  tables::SystemPrintersTable(*database).BeforeDelete = [](DataSetCore&) {
    throw Exception(u"printer row locked");
  };
  EXPECT_EQ(DeleteCompany(u"BETA"), u"printer row locked");
  tables::SystemPrintersTable(*database).BeforeDelete = nullptr;
  EXPECT_EQ(ReferencesOf(u"BETA"), kAllReferences);  // the user-company rows came back
  EXPECT_TRUE(fs::exists(Folder(u"BETA") / "GECOMP.DAT"));
  EXPECT_FALSE(database->TransactionActive());
}

TEST_F(CompanyTables, AFolderThatCannotGoAfterTheCommitLeavesItForASecondDelete) {
  AddReferences();
  AddRow<TTableLoggedIn>({{u"RecordType", Variant::Integer(1)},
                          {u"System", Variant::Str(u"vq")},
                          {u"UserId", Variant::Str(u"JON")},
                          {u"CompanyId", Variant::Str(u"BETA")}});
  std::optional<test::HeldResource> jon;
  // JON logs in to BETA while the row goes.
  const String raised = DeleteCompany(u"BETA", [&](TTableCompany& t) {
    t.AfterPostDelete = [&](TvqTable&) {
      jon.emplace(test::HoldRecordLock(
          ResolvePath(installation.SystemFolder() + u"LOGGEDIN.DAT"), 1, u"JON"));
    };
  });
  EXPECT_EQ(raised.rfind(u"Directory " + FolderText(u"BETA") + u" is in use. User: JON", 0), 0u)
      << ToUtf8(raised);
  EXPECT_EQ(ReferencesOf(u"BETA"), kNoReferences);
  EXPECT_TRUE(fs::exists(Folder(u"BETA") / "GECOMP.DAT"));
  EXPECT_EQ(companies->State(), dsBrowse);
  companies->First();
  EXPECT_EQ(companies->Obj()->CompanyId()->GetAsString(), u"ALFA");

  jon->Release();
  database->DeleteCompanyDirectory(u"BETA");
  EXPECT_FALSE(fs::exists(Folder(u"BETA")));
}

// The folder cannot come back with a rollback, so a delete that would take it is refused inside a
// caller's transaction before anything changes; one that keeps the folder goes with the caller's
// transaction, both ways.
TEST_F(CompanyTables, InsideACallersTransactionOnlyADeleteThatKeepsTheFolderRuns) {
  AddReferences();
  database->StartTransaction();
  EXPECT_EQ(DeleteCompany(u"BETA"),
            u"Company BETA can only be deleted outside a transaction, since its folder cannot "
            u"come back with a rollback.");
  EXPECT_EQ(companies->State(), dsBrowse);
  EXPECT_EQ(DeleteCompany(u"BETA", [](TTableCompany& t) { t.SkipDeleteDirectory = true; }),
            test::kNothingRaised);
  EXPECT_EQ(ReferencesOf(u"BETA"), kNoReferences);
  database->Rollback();
  EXPECT_EQ(ReferencesOf(u"BETA"), kAllReferences);
  EXPECT_TRUE(fs::exists(Folder(u"BETA") / "GECOMP.DAT"));

  database->StartTransaction();
  EXPECT_EQ(DeleteCompany(u"BETA", [](TTableCompany& t) { t.SkipDeleteDirectory = true; }),
            test::kNothingRaised);
  database->Commit();
  EXPECT_EQ(ReferencesOf(u"BETA"), kNoReferences);
  EXPECT_TRUE(fs::exists(Folder(u"BETA") / "GECOMP.DAT"));
}

// Fails the record manager's n-th delete while it lives.
class FailingDelete {
 public:
  explicit FailingDelete(int n) {
    gFailAt = n;
    gDeletes = 0;
    SetRecordManagerEntry(&Entry);
  }
  ~FailingDelete() { SetRecordManagerEntry(nullptr); }

 private:
  static int16_t Entry(uint16_t operation, void* block, void* data, uint32_t* length, void* key,
                       uint8_t keyLength, int8_t keyNumber, void* clientId) {
    if (operation == engine::kOpDelete && ++gDeletes == gFailAt) return engine::kStatusIoError;
    return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
  }
  static inline int gFailAt = 0;
  static inline int gDeletes = 0;
};

class CompanyGroupHeads : public CompanyTables {
 protected:
  // G1 with the lines ALFA and BETA and the links jon and anna; G2 with a line and a link.
  CompanyGroupHeads() {
    for (const char16_t* company : {u"ALFA", u"BETA"}) AddCompany(company);
    AddUser(u"jon", u"Jón");
    AddUser(u"anna", u"Anna");
    g1 = AddHead(u"G1", u"Fyrsti");
    g2 = AddHead(u"G2", u"Annar");
    AddLine(g1, kCompanyLine, u"ALFA");
    AddLine(g1, kCompanyLine, u"BETA");
    AddLine(g2, kCompanyLine, u"ALFA");
    AddLink(u"G1", u"jon");
    AddLink(u"G1", u"anna");
    AddLink(u"G2", u"jon");
  }
  struct Group {
    int heads, lines, links;
    bool operator==(const Group&) const = default;
  };
  Group GroupOf(int32_t head, const String& id) {
    return {Rows<TTableCompanyGroupHead>(u"CompanyGroupId", id),
            Rows<TTableCompanyGroupLine>(u"HeadId", IntToStr(head)),
            Rows<TTableCompanyGroupLink>(u"CompanyGroupId", id)};
  }
  String DeleteHead(const String& id) {
    auto heads = database->Factory<TTableCompanyGroupHead>();
    heads->SetIndexNumber(1);
    EXPECT_TRUE(heads->Findkey({Variant::Str(id)}));
    return test::RaisedMessage([&] { heads->Delete(); });
  }
  int32_t g1 = 0, g2 = 0;
};

TEST_F(CompanyGroupHeads, DeletingAHeadTakesItsLinesAndLinks) {
  EXPECT_EQ(DeleteHead(u"G1"), test::kNothingRaised);
  EXPECT_EQ(GroupOf(g1, u"G1"), (Group{0, 0, 0}));
  EXPECT_EQ(GroupOf(g2, u"G2"), (Group{1, 1, 1}));
}

TEST_F(CompanyGroupHeads, AFailingSecondLineDeleteLeavesTheWholeGroup) {
  String raised;
  {
    FailingDelete second(2);
    raised = DeleteHead(u"G1");
  }
  EXPECT_NE(raised, test::kNothingRaised);
  EXPECT_EQ(GroupOf(g1, u"G1"), (Group{1, 2, 2}));
  EXPECT_FALSE(database->TransactionActive());
}

// A rule broken on insert (or, with edit, on an edit of the row whose index-1 key the values are).
struct RuleCase {
  const char* name;
  FieldValues values;
  const char16_t* field;    // nullptr: accepted
  String message;           // the message's text within the error
};

template <class T>
void ExpectRules(TvqDefaultDatabase& database, const std::vector<RuleCase>& cases,
                 bool edit = false) {
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto table = database.Factory<T>();
    if (edit) {
      table->SetIndexNumber(1);
      std::vector<Variant> key;
      for (const auto& [field, value] : c.values) key.push_back(value);
      ASSERT_TRUE(table->Findkey(key));
      table->Edit();
    } else {
      table->Insert();
    }
    for (const auto& [field, value] : c.values) table->vqFieldByName(field)->SetAsVariant(value);
    try {
      table->ValidatePost();
      EXPECT_EQ(c.field, nullptr) << "accepted";
    } catch (const EvqDatabaseError& error) {
      ASSERT_NE(c.field, nullptr) << ToUtf8(error.Message());
      const String text = error.Message();
      EXPECT_NE(text.find(u"]  - " + c.message + u" ["), String::npos) << ToUtf8(text);
      EXPECT_EQ(error.Field(), table->vqFieldByName(c.field));
      table->Cancel();
    }
  }
}

TEST_F(CompanyGroupHeads, TheRulesOfHeadsLinesAndLinks) {
  ExpectRules<TTableCompanyGroupHead>(
      *database, {
                     {"no id", {{u"CompanyGroupId", Variant::Str(u"")}}, u"CompanyGroupId",
                      u"Auðkenni má ekki vanta."},
                     {"unknown main company",
                      {{u"CompanyGroupId", Variant::Str(u"G3")},
                       {u"MainCompanyId", Variant::Str(u"ZETA")}},
                      u"MainCompanyId", u"Fyrirtækið ZETA er ekki til."},
                     {"known main company",
                      {{u"CompanyGroupId", Variant::Str(u"G3")},
                       {u"MainCompanyId", Variant::Str(u"ALFA")}},
                      nullptr, u""},
                 });
  ExpectRules<TTableCompanyGroupLine>(
      *database,
      {
          {"blank company",
           {{u"HeadId", Variant::Integer(g2)}, {u"ItemId", Variant::Str(u"  ")}},
           u"ItemId", u"Slá verður inn Fyrirtæki."},
          {"unknown company",
           {{u"HeadId", Variant::Integer(g2)}, {u"ItemId", Variant::Str(u"ZETA")}},
           u"ItemId", u"Fyrirtækið ZETA er ekki til."},
          {"company already in the group",
           {{u"HeadId", Variant::Integer(g2)}, {u"ItemId", Variant::Str(u"ALFA")}},
           u"ItemId", u"Fyrirtækið ALFA er nú þegar til."},
          {"the same company as another kind of line",
           {{u"HeadId", Variant::Integer(g2)},
            {u"ItemType", Variant::Integer(kOtherLine)},
            {u"ItemId", Variant::Str(u"ALFA")}},
           nullptr, u""},
          {"a company new to the group",
           {{u"HeadId", Variant::Integer(g2)}, {u"ItemId", Variant::Str(u"BETA")}},
           nullptr, u""},
      });
  ExpectRules<TTableCompanyGroupLink>(
      *database,
      {
          {"no user",
           {{u"CompanyGroupId", Variant::Str(u"G2")}, {u"ItemId", Variant::Str(u" ")}},
           u"ItemId", u"Slá verður inn notanda."},
          {"unknown user",
           {{u"CompanyGroupId", Variant::Str(u"G2")}, {u"ItemId", Variant::Str(u"pall")}},
           u"ItemId", u"Notandi pall er ekki til."},
          {"user already linked",
           {{u"CompanyGroupId", Variant::Str(u"G2")}, {u"ItemId", Variant::Str(u"jon")}},
           u"ItemId", u"Notandi jon er nú þegar til."},
          {"user new to the group",
           {{u"CompanyGroupId", Variant::Str(u"G2")}, {u"ItemId", Variant::Str(u"anna")}},
           nullptr, u""},
      });
}

TEST_F(CompanyGroupHeads, EditingALineOrLinkWithoutChangingItIsNoDuplicate) {
  ExpectRules<TTableCompanyGroupLine>(
      *database,
      {{"line",
        {{u"HeadId", Variant::Integer(g1)},
         {u"ItemType", Variant::Integer(kCompanyLine)},
         {u"ItemId", Variant::Str(u"ALFA")}},
        nullptr, u""}},
      true);
  ExpectRules<TTableCompanyGroupLink>(
      *database,
      {{"link", {{u"CompanyGroupId", Variant::Str(u"G1")}, {u"ItemId", Variant::Str(u"jon")}},
        nullptr, u""}},
      true);
}

TEST_F(CompanyGroupHeads, TheExtraFieldsAreComputedWhileActive) {
  AddLink(u"G2", u"anna");
  // anna's row goes without the users table's cascade, so her links stay.
  std::unique_ptr<TvqTable> users = database->Factory(IDTABLEUSERS, u"SYSTEM");
  users->SetIndexNumber(1);
  ASSERT_TRUE(users->Findkey({Variant::Str(u"anna")}));
  users->Delete();

  auto lines = database->Factory<TTableCompanyGroupLine>();
  lines->First();
  EXPECT_EQ(lines->Name()->GetAsString(), u"");  // inactive
  lines->Name()->SetActive(true);
  lines->First();
  EXPECT_EQ(lines->Name()->GetAsString(), u"Fyrirtæki ALFA");
  EXPECT_EQ(lines->Name()->DisplayLabel(), u"Nafn fyrirtækis");

  auto links = database->Factory<TTableCompanyGroupLink>();
  links->Description()->SetActive(true);
  links->UserName()->SetActive(true);
  struct Case {
    const char16_t *group, *user, *description, *name;
  };
  const Case cases[] = {
      {u"G1", u"jon", u"Fyrsti", u"Jón"},
      {u"G2", u"anna", u"Annar", u"Notandi finnst ekki!"},
  };
  links->SetIndexNumber(1);
  for (const Case& c : cases) {
    ASSERT_TRUE(links->Findkey({Variant::Str(c.group), Variant::Str(c.user)}));
    EXPECT_EQ(links->Description()->GetAsString(), c.description);
    EXPECT_EQ(links->UserName()->GetAsString(), c.name);
  }
  EXPECT_EQ(database->UserName(u"jon"), u"Jón");
  EXPECT_EQ(database->UserName(u"anna"), u"");
}

class MembershipCompanyRules : public CompanyTables {
 protected:
  MembershipCompanyRules() {
    AddCompany(u"ALFA");
    AddRow<TTableMembershipCompany>({{u"Number", Variant::Str(u"M7")},
                                     {u"MainCompanyId", Variant::Str(u"ALFA")},
                                     {u"LaborUnionNumber", Variant::Integer(700)}});
  }
  // The message's first part: the field's label and its display text (an integer's ends with a
  // blank), each in double quotes.
  String Shown(const char16_t* field, const String& text) {
    auto table = database->Factory<TTableMembershipCompany>();
    return u"\"" + table->vqFieldByName(field)->DisplayLabel() + u"\" \"" + text + u"\" ";
  }
};

TEST_F(MembershipCompanyRules, TheRulesOfNewMembershipCompanies) {
  ExpectRules<TTableMembershipCompany>(
      *database,
      {
          {"no number", {{u"Number", Variant::Str(u"")}}, u"Number",
           Shown(u"Number", u"") + u"þarf að fylla út."},
          {"number taken",
           {{u"Number", Variant::Str(u"M7")}, {u"LaborUnionNumber", Variant::Integer(701)}},
           u"Number", Shown(u"Number", u"M7") + u"er þegar til."},
          {"unknown main company",
           {{u"Number", Variant::Str(u"M8")},
            {u"MainCompanyId", Variant::Str(u"ZETA")},
            {u"LaborUnionNumber", Variant::Integer(801)}},
           u"MainCompanyId", Shown(u"MainCompanyId", u"ZETA") + u"er ekki til."},
          {"labour-union number of another",
           {{u"Number", Variant::Str(u"M9")}, {u"LaborUnionNumber", Variant::Integer(700)}},
           u"LaborUnionNumber", Shown(u"LaborUnionNumber", u"700 ") + u"er þegar til á öðru aðildarfélagi."},
          {"new and known",
           {{u"Number", Variant::Str(u"M9")},
            {u"MainCompanyId", Variant::Str(u"ALFA")},
            {u"LaborUnionNumber", Variant::Integer(900)}},
           nullptr, u""},
      });
}

// A labour-union number of 0 is none, as the lookups answer 0 for none: companies without one do
// not refuse each other, while a number in use is still refused.
TEST_F(MembershipCompanyRules, MembershipCompaniesWithoutALabourUnionNumberDoNotRefuseEachOther) {
  AddRow<TTableMembershipCompany>({{u"Number", Variant::Str(u"M1")}});
  ExpectRules<TTableMembershipCompany>(
      *database,
      {
          {"none beside another without", {{u"Number", Variant::Str(u"M2")}}, nullptr, u""},
          {"0 beside another without",
           {{u"Number", Variant::Str(u"M3")}, {u"LaborUnionNumber", Variant::Integer(0)}},
           nullptr,
           u""},
          {"a number in use",
           {{u"Number", Variant::Str(u"M4")}, {u"LaborUnionNumber", Variant::Integer(700)}},
           u"LaborUnionNumber",
           Shown(u"LaborUnionNumber", u"700 ") + u"er þegar til á öðru aðildarfélagi."},
      });
}

TEST_F(MembershipCompanyRules, AnEditKeepsItsNumberAndItsOwnLabourUnionNumber) {
  ExpectRules<TTableMembershipCompany>(
      *database, {{"edit", {{u"Number", Variant::Str(u"M7")}}, nullptr, u""}}, true);
  auto members = database->Factory<TTableMembershipCompany>();
  members->CompanyName()->SetActive(true);
  members->First();
  EXPECT_EQ(members->CompanyName()->GetAsString(), u"Fyrirtæki ALFA");
}

TEST_F(CompanyTables, DataEncryptedTellsACompanyWhoseCustomerUsersFileHasAnOwner) {
  SetFixedSalt(u"_Test_");
  SetInstallationSecret(kProbeOwnerNameSetting, u"PROBEXYZ");
  for (const char16_t* company : {u"ALFA", u"BETA", u"GAMMA"}) AddCompany(company);
  test::WriteTabFile(installation.TableDefinitionFolder() + u"ARUSERS.TAB", test::SampleFields());
  for (const char16_t* company : {u"ALFA", u"BETA"}) {
    test::CreateSampleTable(installation.CompanyFolder(company), u"ARUSERS.DAT", {{1, "A", 0, 0, 0}});
  }
  database->SetTableOwner(u"company seed");
  ASSERT_TRUE(OpenOwnedTable(u"ARUSERS.DAT", *database, true, u"company seed"));  // ALFA's

  auto table = database->Factory<TTableCompany>();
  table->SetBoolProp(tbpDoNotCalcFields, false);
  table->DataEncryptedField()->SetActive(true);
  EXPECT_EQ(table->DataEncryptedField()->DisplayLabel(), u"Dulkóðað");
  struct Case {
    const char16_t* company;
    bool encrypted;
  };
  for (const Case& c : {Case{u"ALFA", true}, Case{u"BETA", false}, Case{u"GAMMA", false}}) {
    table->SetIndexNumber(1);
    ASSERT_TRUE(table->Findkey({Variant::Str(c.company)}));
    EXPECT_EQ(table->DataEncryptedField()->GetAsBoolean(), c.encrypted) << ToUtf8(c.company);
  }
  SetInstallationSecret(kProbeOwnerNameSetting, String());
}

}  // namespace
}  // namespace brennic
