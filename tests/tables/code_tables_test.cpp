// The shared code tables: the code-and-description rule of the code lists, the tax-return line
// codes, the depreciation groups, the permits and the customs codes with their details.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "foundation/messages.h"
#include "records/definitions/generated/gebase_records.h"
#include "support/raised_message.h"
#include "support/sample/test_installation.h"
#include "tables/system/code_list_tables.h"
#include "tables/system/customs_code_tables.h"
#include "tables/ge/dim1_tables.h"
#include "tables/pr/payroll_tables.h"
#include "tables/system/depreciation_group_tables.h"
#include "tables/table_classes.h"

namespace brennic {
namespace {

// One company, ALFA, with no templates. A table opened by a test in this file needs its name in
// this list, and the company id must match the one the fixture selects.
sample::InstallationPlan CodeTablesPlan() {
  sample::InstallationPlan plan;
  plan.tables = {u"USERS",    u"CTRLVALU", u"GECOMP",   u"ISTARF95", u"ISAT95",   u"ISAT2008",
                 u"ISCED",    u"LIFEYRSJ", u"STETTARF", u"TITLES",   u"AFGMATAR", u"BONN",
                 u"VYLYKLAR", u"GRMATAR",  u"EDIVILL",  u"SKJALAKD", u"TOLLAFGR", u"TOLLTAXT",
                 u"RSK104",   u"DEPGRPS",  u"CUSTCCAT", u"CUSTCODE", u"CUSTMISC", u"CUEXCODE",
                 u"CUEXMISC", u"LEYFI",    u"ADEPGRPS", u"SHIPS",    u"PRSHIPS",
                 u"GECTRLN",  u"GEDIM1",   u"ADFLNGJ",  u"GEDEFREC", u"GECTRLS",
                 u"RSK408",   u"LANDHARB", u"LANDGRP",  u"FISHTYPE", u"FISHMETH", u"CUSTPROC",
                 u"CUSTCLEA", u"CUSTSTOR", u"LANDNUMR", u"BUSNUMER"};
  plan.companies.emplace_back().id = u"ALFA";
  plan.templates = false;
  return plan;
}

// Every catalogue message carries its id, so that a test sees which message was given.
class CodeTables : public ::testing::Test {
 protected:
  // Table classes are registered before the database is made, since Factory and the lookups by
  // class name depend on them. Folders, company, country and user are set before SetConnected,
  // which comes last.
  CodeTables() : installation(CodeTablesPlan()) {
    EnsureTableClassesRegistered();
    // The id goes after the formatted text, as in "Til er skip með númerið 1234 #3029937". Tests
    // can then look for the text, the number or both.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    database = std::make_unique<TvqDefaultDatabase>();
    database->SetDirectory(installation.DataFolder());
    database->SetTableDefPath(installation.TableDefinitionFolder());
    database->SetCompany(u"ALFA");
    database->SetCountryDependentCode(u"IS");
    database->UserId = u"Admin";
    database->SetConnected(true);
  }
  // The database goes first, while the registry and the installation's files still exist; the
  // installation is a member and is destroyed after this body has run. The message hook is global
  // and must not outlive the test.
  ~CodeTables() override {
    database.reset();
    ShutdownDatabaseRegistry();
    MessageFormatHook = nullptr;
  }

  template <class T>
  std::unique_ptr<T> Open() {
    return database->Factory<T>();
  }

  test::TestInstallation installation;
  std::unique_ptr<TvqDefaultDatabase> database;
};

// Builds the same "#number" form that the message hook appends, so it can be searched for in a
// raised text.
String Id(int32_t id) { return u"#" + FromUtf8(std::to_string(id)); }

void Set(TvqTable& table, const char16_t* field, const String& value) {
  table.vqFieldByName(field)->SetAsString(value);
}

TEST_F(CodeTables, ACodeListNeedsItsCodeAndDescriptionReportedOnTheFirstFailingField) {
  struct Table {
    std::function<std::unique_ptr<TvqTable>()> open;
    const char16_t* codeField;
    // The message ids differ between tables that share a field name, so each row gives its own. A
    // check against the text alone would not tell "Slá verður inn lýsingu" of one list from that
    // of another.
    int32_t codeId;
    const char16_t* descriptionField;  // nullptr: no description check
    int32_t descriptionId;
    const char16_t* descriptionText;
  };
  // The null pointer argument carries nothing but the type: T is deduced from it, which spares an
  // explicit template argument on a lambda. The result is a function that opens the table later
  // and hands it over as its base class.
  auto of = [this]<class T>(T*) { return [this] { return std::unique_ptr<TvqTable>(Open<T>()); }; };
  const Table tables[] = {
      {of((TTableIstarf95*)nullptr), u"Code", 3006729, u"Description", 3037466, u"Slá verður inn heiti"},
      {of((TTableIsat95*)nullptr), u"Code", 3006729, u"Description", 3037472, u"Slá verður inn lýsingu"},
      {of((TTableIsat2008*)nullptr), u"Code", 3006729, u"Description", 3037473, u"Slá verður inn lýsingu"},
      {of((TTableIsced*)nullptr), u"Code", 3006729, u"Description", 3037471, u"Slá verður inn lýsingu"},
      {of((TTableLifeyrissjodir*)nullptr), u"Code", 3006731, u"Name", 3037467, u"Slá verður inn heiti"},
      {of((TTableStettarfelog*)nullptr), u"Code", 3006731, u"Name", 3037468, u"Slá verður inn heiti"},
      {of((TTableTitle*)nullptr), u"Title", 3013494, nullptr, 0, nullptr},
      {of((TTableAfgreidslumatar*)nullptr), u"Code", 3039958, u"Description", 3039959, u"Slá verður inn lýsingu"},
      {of((TTableBonn*)nullptr), u"Code", 3039962, u"Description", 3039963, u"Slá verður inn lýsingu"},
      {of((TTableVYLyklar*)nullptr), u"Code", 3039964, u"Description", 3039965, u"Slá verður inn lýsingu"},
      {of((TTableGreidslumatar*)nullptr), u"Code", 3039966, u"Description", 3039967, u"Slá verður inn lýsingu"},
      {of((TTableEDIVillukodar*)nullptr), u"Code", 3039968, u"Description", 3039969, u"Slá verður inn lýsingu"},
      {of((TTableSkjalakodar*)nullptr), u"Code", 3039970, u"Description", 3039971, u"Slá verður inn lýsingu"},
      {of((TTableTollafgreidslustadir*)nullptr), u"Code", 3039972, u"Description", 3039973, u"Slá verður inn lýsingu"},
      {of((TTableTolltaxti*)nullptr), u"Code", 3039974, u"Description", 3039975, u"Slá verður inn lýsingu"},
  };
  // The two flags say which fields are blank under the rule, not which message appears. When both
  // are set, the code's message is the one expected.
  struct Entry {
    const char16_t* code;
    const char16_t* description;
    bool codeFails, descriptionFails;
  };
  // Fields of spaces stand beside empty ones because both must count as missing.
  const Entry entries[] = {
      {u"", u"Lýsing", true, false},
      {u"   ", u"Lýsing", true, false},
      {u"12", u"", false, true},
      {u"12", u"  ", false, true},
      {u"", u"", true, true},
      {u"12", u"Lýsing", false, false},
  };
  for (const Table& t : tables) {
    auto table = t.open();
    SCOPED_TRACE(ToUtf8(table->TableName()));
    for (const Entry& e : entries) {
      SCOPED_TRACE(ToUtf8(String(u"[") + e.code + u"|" + e.description + u"]"));
      table->Insert();
      Set(*table, t.codeField, e.code);
      if (t.descriptionField) Set(*table, t.descriptionField, e.description);
      // This table has a second code-like field. It is filled in every entry, also where Code is
      // blank, so the entry with an empty Code shows that a value here does not stand in for the
      // code.
      if (table->TableName() == u"EDIVILL.DAT") Set(*table, u"NOT_USED_Code", u"99");
      const String raised = test::RaisedMessage([&] { table->Validate(nullptr); });
      // Not collecting, the first failure is raised at once.
      const bool descriptionFails = t.descriptionField && e.descriptionFails;
      // For the entry with both fields blank, descriptionFails is true and codeFails is true, so
      // this is false: the code stops the check before the description is reached.
      const bool descriptionRaised = descriptionFails && !e.codeFails;
      // Checks both ways: the code's id must be present when the code is blank and absent when it
      // is not.
      EXPECT_EQ(raised.find(Id(t.codeId)) != String::npos, e.codeFails) << ToUtf8(raised);
      if (t.descriptionField) {
        EXPECT_EQ(raised.find(Id(t.descriptionId)) != String::npos, descriptionRaised)
            << ToUtf8(raised);
        if (descriptionRaised) {
          EXPECT_NE(raised.find(t.descriptionText), String::npos);
        }
      }
      // A list without a description check also comes here with code 12 and a blank description,
      // as descriptionFails was cleared for it above.
      if (!e.codeFails && !descriptionFails) {
        EXPECT_EQ(raised, test::kNothingRaised);
      }
      // Drops the row without storing it, so the next entry starts from a new one and no entry can
      // collide with an earlier code.
      table->Cancel();
    }
  }
}

// The lists that ask nothing of a row beyond the record manager's own checks store a blank one,
// each in its own file (the sample has no packaging codes and no product classification).
TEST_F(CodeTables, ACodeListWithoutARuleOfItsOwnStoresABlankRowInItsFile) {
  auto of = [this]<class T>(T*) { return [this] { return std::unique_ptr<TvqTable>(Open<T>()); }; };
  const struct {
    std::function<std::unique_ptr<TvqTable>()> open;
    const char16_t* file;
  } lists[] = {
      {of((TTableRSK408*)nullptr), u"RSK408.DAT"},
      {of((TTableLandingHarbours*)nullptr), u"LANDHARB.DAT"},
      {of((TTableLandingGroups*)nullptr), u"LANDGRP.DAT"},
      {of((TTableFishTypes*)nullptr), u"FISHTYPE.DAT"},
      {of((TTableFishingMethods*)nullptr), u"FISHMETH.DAT"},
      {of((TTableCustomsProcedure*)nullptr), u"CUSTPROC.DAT"},
      {of((TTableCustomsClearance*)nullptr), u"CUSTCLEA.DAT"},
      {of((TTableCustomCodeCategories*)nullptr), u"CUSTCCAT.DAT"},
      {of((TTableCustomsStorage*)nullptr), u"CUSTSTOR.DAT"},
      {of((TTableAdflutningsgjald*)nullptr), u"ADFLNGJ.DAT"},
      {of((TTableLandNumber*)nullptr), u"LANDNUMR.DAT"},
      {of((TTableFarmNumber*)nullptr), u"BUSNUMER.DAT"},
  };
  for (const auto& list : lists) {
    SCOPED_TRACE(ToUtf8(list.file));
    auto table = list.open();
    // The file name ties the class to its table. Without it, two classes that pointed at one file
    // could both seem to work.
    EXPECT_EQ(table->TableName(), list.file);
    table->Insert();
    EXPECT_EQ(test::RaisedMessage([&] { table->Validate(nullptr); }), test::kNothingRaised);
    table->Post();
    // Counted through a second object, so the number comes from what was stored and not from the
    // state of the object that posted. The file must have been empty before, as exactly one row is
    // expected.
    EXPECT_EQ(list.open()->GetRealRecordCount(), 1);
  }
}

TEST_F(CodeTables, ANewTaxReturnLineCodeStartsInColumnOneOfPageTwoAndKeepsBothInRange) {
  struct Case {
    // Minus one can serve as the mark for "leave alone" because zero is needed as a real value: it
    // is the lower out-of-range case for both fields.
    int32_t column, page;  // -1: as a new row has it
    int32_t messageId;     // 0: valid
  };
  // The cases sit on the edges. Column 3 and page 8 are the highest accepted, 4 and 9 the first
  // refused above, and 0 is refused for both. In each failing case the other field is valid, so
  // the message can be traced to one rule.
  const Case cases[] = {{-1, -1, 0}, {3, 8, 0}, {4, 2, 3041291}, {0, 2, 3041291},
                        {1, 9, 3041292}, {1, 0, 3041292}};
  auto codes = Open<TTableRSK104>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.column << "/" << c.page);
    codes->Insert();
    EXPECT_EQ(codes->vqFieldByName(u"Column")->GetAsInteger(), 1);
    EXPECT_EQ(codes->vqFieldByName(u"Page")->GetAsInteger(), 2);
    // The code is filled in so that the missing-code rule, tested at the end, does not get in
    // before the column and page rules.
    Set(*codes, u"Code", u"1234");
    if (c.column >= 0) codes->vqFieldByName(u"Column")->SetAsInteger(c.column);
    if (c.page >= 0) codes->vqFieldByName(u"Page")->SetAsInteger(c.page);
    const String raised = test::RaisedMessage([&] { codes->Validate(nullptr); });
    if (c.messageId == 0) {
      EXPECT_EQ(raised, test::kNothingRaised);
    } else {
      EXPECT_NE(raised.find(Id(c.messageId)), String::npos) << ToUtf8(raised);
    }
    codes->Cancel();
  }
  // A new row with its starting column and page but no code must fail on the code.
  codes->Insert();
  EXPECT_NE(test::RaisedMessage([&] { codes->Validate(nullptr); }).find(Id(3041290)), String::npos);
  codes->Cancel();
}

TEST_F(CodeTables, ADepreciationGroupFailsOnTheFirstBrokenRule) {
  struct Case {
    const char16_t* groupId;
    double rate, minimum, maximum;
    int32_t messageId;  // 0: valid
  };
  // The id has exactly two characters, and two spaces get the blank message rather than the length
  // one. Rates of -1 and 101 are refused. With a minimum of 10 a rate of 5 fails, and with a
  // maximum of 20 a rate of 50 fails. A maximum of 0 sets no limit: rate 10 with maximum 0 is
  // valid.
  const Case cases[] = {
      {u"05", 10, 0, 0, 0},         {u"  ", 10, 0, 0, 3006756},  {u"5", 10, 0, 0, 3006757},
      {u"123", 10, 0, 0, 3006757},  {u"05", 101, 0, 0, 3006758}, {u"05", -1, 0, 0, 3006758},
      {u"05", 10, -1, 0, 3006759},  {u"05", 10, 0, 101, 3006760},
      {u"05", 5, 10, 0, 3006761},   {u"05", 50, 0, 20, 3006762},
      {u"05", 0, 0, 0, 0},          {u"05", 15, 10, 20, 0},
  };
  auto groups = Open<TTableDepreciationGroups>();
  // The method field exists in the table but must not be visible to the user here.
  EXPECT_FALSE(groups->vqFieldByName(u"DepreciationMethod")->VisibleSystemState());
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << ToUtf8(c.groupId) << " " << c.rate << " " << c.minimum
                                    << " " << c.maximum);
    groups->Insert();
    Set(*groups, u"GroupId", c.groupId);
    groups->vqFieldByName(u"Depreciation")->SetAsFloat(c.rate);
    groups->vqFieldByName(u"MinDepreciation")->SetAsFloat(c.minimum);
    groups->vqFieldByName(u"MaxDepreciation")->SetAsFloat(c.maximum);
    const String raised = test::RaisedMessage([&] { groups->Validate(nullptr); });
    if (c.messageId == 0) {
      EXPECT_EQ(raised, test::kNothingRaised);
    } else {
      EXPECT_NE(raised.find(Id(c.messageId)), String::npos) << ToUtf8(raised);
    }
    groups->Cancel();
  }
}

// What a new or edited row raises: kNothingRaised, or a text that holds this.
struct RowCase {
  const char* name;
  bool edit;  // the stored row is edited instead of a new one inserted
  // The value under test. The asset group and payroll ship tests also use it to find the row to
  // edit; the department test puts it in Dim1.
  const char16_t* key;
  const char16_t* raised;
};

// The pointer is wrapped in a String so that texts are compared, not addresses. An expected
// message needs to be just a part of what was raised, while "nothing raised" must match in full.
void ExpectRaised(const String& raised, const RowCase& c) {
  if (String(c.raised) == test::kNothingRaised) {
    EXPECT_EQ(raised, test::kNothingRaised);
  } else {
    EXPECT_NE(raised.find(c.raised), String::npos) << ToUtf8(raised);
  }
}

// Group A1 is stored first, and the cases then run against it. None of them posts, so A1 stays the
// one stored group throughout.
TEST_F(CodeTables, AnAssetGroupIdIsFilledInAndUsedByOneGroupOnly) {
  auto groups = Open<TTableDepreciationAssetGroups>();
  groups->Insert();
  Set(*groups, u"AssetGroupId", u"A1");
  groups->Post();
  const RowCase cases[] = {
      {"another group's id", false, u"A1",
       u"Þegar er til færsla fyrir tiltekinn tegundarflokk (A1) #3045838"},
      {"its own id", true, u"A1", test::kNothingRaised},
      {"a new id", false, u"B2", test::kNothingRaised},
      {"blanks", false, u"  ", u"Slá verður inn tegundarflokk #3045837"},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.edit) {
      // Index 1 is searched by the group id here. The row must be found before Edit, since the
      // case is about the stored group itself.
      groups->SetIndexNumber(1);
      ASSERT_TRUE(groups->Findkey({Variant::Str(c.key)}));
      groups->Edit();
    } else {
      groups->Insert();
    }
    // On the edited row this writes back the id it already has. The search for duplicates must not
    // count the row as its own duplicate.
    Set(*groups, u"AssetGroupId", c.key);
    ExpectRaised(test::RaisedMessage([&] { groups->Validate(nullptr); }), c);
    groups->Cancel();
  }
}

// The shared ship register against the open company's payroll ships.
TEST_F(CodeTables, ANewShipsCodeIsFilledInAndNotYetAPayrollShip) {
  // Without the first dimension a ship needs no department, and the import duties hide theirs.
  EXPECT_FALSE(Open<TTableAdflutningsgjald>()->vqFieldByName(u"Dim1")->VisibleSystemState());
  // The ship is stored while no payroll ship has the code, and the payroll ship follows. That
  // leaves a stored ship to edit and a payroll ship that blocks a new ship with the same code
  // 1234.
  auto ships = Open<TTableShips>();
  ships->Insert();
  Set(*ships, u"Code", u"1234");
  Set(*ships, u"Name", u"Sæbjörg");
  ships->Post();
  auto payrollShips = Open<TTablePrShips>();
  payrollShips->Insert();
  Set(*payrollShips, u"Code", u"1234");
  payrollShips->Post();
  const RowCase cases[] = {
      {"a payroll ship's code", false, u"1234", u"Til er skip með númerið 1234 #3029937"},
      {"an edited ship is not searched", true, u"1234", test::kNothingRaised},
      {"a new code", false, u"5678", test::kNothingRaised},
      {"no code", false, u"", u"Nauðsynlegt að fylla út númer #3029936"},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.edit) {
      // Index 2 is the one searched by the ship's code. The edited row is validated unchanged: its
      // code 1234 is also a payroll ship's, yet nothing may be raised because it is not a new row.
      ships->SetIndexNumber(2);
      ASSERT_TRUE(ships->Findkey({Variant::Str(c.key)}));
      ships->Edit();
    } else {
      ships->Insert();
      Set(*ships, u"Code", c.key);
      Set(*ships, u"Name", u"Sæbjörg");
    }
    ExpectRaised(test::RaisedMessage([&] { ships->Validate(nullptr); }), c);
    ships->Cancel();
  }
  // The code 9 is new and filled in, so both code rules pass and the missing name is what gets
  // reported.
  ships->Insert();
  Set(*ships, u"Code", u"9");
  EXPECT_NE(test::RaisedMessage([&] { ships->Validate(nullptr); })
                .find(u"Nauðsynlegt að fylla út nafn #3029938"),
            String::npos);
  ships->Cancel();
}

// The first dimension is asked once per log-on, so it is switched on before anything asks.
TEST_F(CodeTables, WithTheFirstDimensionOnAShipNeedsAnExistingDepartment) {
  database->SetGeCtrlNumber(2, 1);  // "GE-DIM1"
  // The counterpart of the check with the dimension off: the same field of the import duties is
  // now visible.
  EXPECT_TRUE(Open<TTableAdflutningsgjald>()->vqFieldByName(u"Dim1")->VisibleSystemState());
  auto departments = Open<TTableGEDim1>();
  departments->Insert();
  Set(*departments, u"Number", u"10");
  departments->Post();
  // The last case shows that the department rule holds for edited ships as well, unlike the search
  // among payroll ships, which is made for new ones.
  const RowCase cases[] = {
      {"a department", false, u"10", test::kNothingRaised},
      {"an unknown department", false, u"99", u"Deildin 99 er ekki til #3029816"},
      {"none", false, u"", u"Nauðsynlegt að fylla út deild #3029815"},
      {"none on an edited ship", true, u"", u"Nauðsynlegt að fylla út deild #3029815"},
  };
  auto ships = Open<TTableShips>();
  ships->Insert();
  Set(*ships, u"Code", u"1234");
  Set(*ships, u"Name", u"Sæbjörg");
  Set(*ships, u"Dim1", u"10");
  ships->Post();
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.edit) {
      // No search is needed before Edit: 1234 is the one stored ship, as each of the cases before
      // ended in Cancel.
      ships->Edit();
    } else {
      ships->Insert();
      Set(*ships, u"Code", u"5678");
      Set(*ships, u"Name", u"Sæbjörg");
    }
    Set(*ships, u"Dim1", c.key);
    ExpectRaised(test::RaisedMessage([&] { ships->Validate(nullptr); }), c);
    ships->Cancel();
  }
}

TEST_F(CodeTables, APermitOfBlanksHasNoCode) {
  auto permits = Open<TTableLeyfi>();
  permits->Insert();
  // Three spaces, not an empty string: the rule must treat them as no code. The description is
  // filled in so that it cannot be the cause of the message.
  Set(*permits, u"Code", u"   ");
  Set(*permits, u"Description", u"Innflutningsleyfi");
  EXPECT_NE(test::RaisedMessage([&] { permits->Validate(nullptr); })
                .find(u"Slá verður inn auðkenni leyfis."),
            String::npos);
  permits->Cancel();
}

// Both customs code tables over their detail tables: two codes, the first with details of two
// types.
template <class Codes>
class CustomsCodes : public CodeTables {
 protected:
  using Details = std::remove_pointer_t<decltype(std::declval<Codes&>().OpenCustMiscTable())>;

  // Stores four details: three under 0101, of which two are of type 1 and one of type 2, and one
  // of type 1 under 0102. The tests count on these numbers, so a change here changes their
  // expected results.
  CustomsCodes() {
    codes = Open<Codes>();
    for (const char16_t* number : {u"0101", u"0102"}) {
      codes->Insert();
      Set(*codes, u"CustNumber", number);
      Set(*codes, u"Description", u"Hestar");
      codes->Post();
    }
    Details& details = *codes->OpenCustMiscTable();
    const struct {
      int32_t type;
      const char16_t* number;
    } rows[] = {{1, u"0101"}, {1, u"0101"}, {2, u"0101"}, {1, u"0102"}};
    for (const auto& row : rows) {
      details.Insert();
      details.vqFieldByName(u"MiscType")->SetAsInteger(row.type);
      Set(details, u"CustNumber", row.number);
      details.Post();
    }
  }
  // The code table is released here because this body runs before the base destructor, which
  // destroys the database the table was opened from.
  ~CustomsCodes() override {
    codes.reset();
    RegisterTableClasses();  // a test may have put a failing detail class in place
  }

  // A failed ASSERT in a helper leaves the helper, not the test that called it. The test then goes
  // on with the table wherever it stands, and later failures may follow from this one.
  void GoTo(const char16_t* number) {
    codes->SetIndexNumber(1);
    ASSERT_TRUE(codes->Findkey({Variant::Str(number)}));
  }

  // What is stored, read through objects of their own.
  int32_t StoredCodes() { return Open<Codes>()->GetRecordCount(); }
  // A new object per call, so the count does not depend on a range or position left in the code
  // table's own detail table.
  int32_t StoredDetails() { return Open<Details>()->GetRecordCount(); }

  std::unique_ptr<Codes> codes;
};

using CustomsCodeTables = ::testing::Types<TTableCustCode, TTableCustomExportCodes>;
// Each test below runs once for the tariff codes and once for the export codes, with the detail
// class taken from what OpenCustMiscTable returns.
TYPED_TEST_SUITE(CustomsCodes, CustomsCodeTables);

TYPED_TEST(CustomsCodes, DetailsAreWalkedByTypeOfTheCurrentCode) {
  this->GoTo(u"0101");
  int32_t typeOne = 0;
  // GetFirstMiscRec sets the type for the whole walk, and GetNextMiscRec takes no argument and
  // continues it. Under 0101 the walk over type 1 must give two rows and leave out the one of type
  // 2.
  for (bool more = this->codes->GetFirstMiscRec(1); more; more = this->codes->GetNextMiscRec()) {
    EXPECT_EQ(this->codes->GetCustMiscObj()->CustNumber()->GetAsString(), u"0101");
    ++typeOne;
  }
  EXPECT_EQ(typeOne, 2);
  EXPECT_FALSE(this->codes->GetFirstMiscRec(3));
  this->GoTo(u"0102");
  // A detail of type 2 exists, but it belongs to 0101. This fails if the walk looks at the type
  // and not at the code.
  EXPECT_FALSE(this->codes->GetFirstMiscRec(2));
}

TYPED_TEST(CustomsCodes, TheDetailObjectIsRefusedBeforeTheDetailTableIsOpen) {
  // Made directly, not through Open, so no detail table has been opened for it. Asking for the
  // detail object must raise an error instead of handing out a record with no table behind it.
  TypeParam unopened;
  EXPECT_EQ(test::RaisedMessage([&] { unopened.GetCustMiscObj(); }),
            u"Error _TTableCustMisc.GetCustMiscObj");
}

TYPED_TEST(CustomsCodes, ACodeIsDeletedWithAllItsDetailsOfEveryType) {
  this->GoTo(u"0101");
  // No type is given, so the delete has to take the type 1 and type 2 details alike. Of two codes
  // and four details, one of each is left.
  this->codes->Delete();
  EXPECT_EQ(this->StoredCodes(), 1);
  EXPECT_EQ(this->StoredDetails(), 1);  // the other code's
}

// Counts detail deletes and fails the second.
int detailDeletes = 0;
// The first call passes and the second throws, so the failure comes when one detail has already
// been deleted. A throw on the first call would not show whether a finished delete is undone.
void CountDetailDelete() {
  if (++detailDeletes == 2) throw Exception(u"injected");
}

// The tariff codes delete their details through objects of the registered class.
class FailingCustMisc : public TTableCustMisc {
 protected:
  // Counts before the base class does its work, so the detail on which the exception is thrown has
  // not been deleted itself.
  void InternalDelete() override {
    CountDetailDelete();
    TTableCustMisc::InternalDelete();
  }
};

TYPED_TEST(CustomsCodes, AFailedSecondDetailDeleteKeepsTheCodeAndAllItsDetails) {
  // The counter is global and both code tables run this test in one program, so it has to start
  // from zero each time.
  detailDeletes = 0;
  if constexpr (std::is_same_v<TypeParam, TTableCustCode>) {
    RegisterTableClass({u"_TTableCustMisc", IDTABLECUSTMISC,
                        [] { return static_cast<TvqTable*>(new FailingCustMisc); }});
  } else {
    // The export codes delete through the detail table they have open, so the fault goes on that
    // object. This relies on OpenCustMiscTable giving the same table here as the one the delete
    // uses.
    this->codes->OpenCustMiscTable()->BeforeDelete = [](DataSetCore&) { CountDetailDelete(); };
  }
  this->GoTo(u"0101");
  EXPECT_EQ(test::RaisedMessage([&] { this->codes->Delete(); }), u"injected");
  // Code 0101 has three details. Two calls mean that the delete stopped at the fault and did not
  // try the third.
  EXPECT_EQ(detailDeletes, 2);
  EXPECT_EQ(this->StoredCodes(), 2);
  // All four must be there, including the one whose delete went through before the exception. That
  // one is back only if the deletes and the code's own delete are undone together.
  EXPECT_EQ(this->StoredDetails(), 4);
  // Nothing is left half done: the same code deletes once the fault is gone.
  RegisterTableClasses();
  // Both kinds of fault are removed whichever was set: the line above restores the registered
  // class and this clears the handler. Clearing a handler that was not set does no harm.
  this->codes->OpenCustMiscTable()->BeforeDelete = nullptr;
  // Finds the code again before the second attempt, so the delete does not depend on where the
  // failed one left the cursor.
  this->GoTo(u"0101");
  EXPECT_EQ(test::RaisedMessage([&] { this->codes->Delete(); }), test::kNothingRaised);
  EXPECT_EQ(this->StoredCodes(), 1);
  EXPECT_EQ(this->StoredDetails(), 1);
}

}  // namespace
}  // namespace brennic
