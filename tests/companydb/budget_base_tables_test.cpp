// Budget heads and lines over real table files: the year spread over the months with the
// remainder in December, the months summed to the year, the index checks, the codes kept on post,
// the calculated names and margins, and the head's delete of its lines and settings in one
// transaction.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/pj_tables.h"
#include "companydb/planned_company_fixture.h"
#include "companydb/setting_ids.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "records/base_tables/budget_base_tables.h"
#include "platform/exception.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/gebase_records.h"
#include "tables/ar/customer_table.h"

namespace brennic {
namespace {

using test::kCompanyCurrencyCode;

// Runs the action and turns its outcome into a pair to compare: the number and text of a database
// error, -1 and the text of another Exception, or 0 and an empty text when nothing is thrown.
// Exceptions of other types pass through to the test.
std::pair<int32_t, String> ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EvqDatabaseError& e) {
    return {e.ErrorNumber(), e.Message()};
  } catch (const Exception& e) {
    return {-1, e.Message()};
  }
  return {0, String()};
}

// A row of a register, its fields by name.
void AddRow(TvqTable& table, std::initializer_list<std::pair<const char16_t*, String>> values) {
  // Values are set as text in the order listed, whatever the field's type, and the row is posted
  // at once. An error in the post goes on to the caller.
  table.Insert();
  for (const auto& [name, value] : values) table.vqFieldByName(name)->SetAsString(value);
  table.Post();
}

// A company with two currencies, one without decimals and one with two. Tests choose between them
// through OpenLines, since amounts are rounded to the decimals of the company's currency.
class Budgets : public test::PlannedCompanyTest {
 protected:
  Budgets()
      : PlannedCompanyTest({u"GEBUDGH", u"GEBUDGL", u"CURHEADS", u"CURLINES", u"GECURHE",
                            u"GECURLI", u"GEDEFREC", u"GEDEFHEA", u"GESPERSN", u"ARGROUPS",
                            u"INGROUPS", u"INITEMS", u"INBARCOD", u"ARCUST", u"GEEMPL",
                            u"PJJOB", u"PJPHASES", u"GEMEMO", u"NATION", u"USERS", u"INSLCODE", u"INPLCODE", u"INITMWH", u"INCPWH"}) {
    AddCurrency(u"ISK", 0);
    AddCurrency(u"EUR", 2);
  }

  // One code in each register a line is broken down by.
  void AddOneOfEachRegister() {
    // The codes differ from register to register, so a code looked up in the wrong one is not
    // found and the mistake shows as a missing name.
    AddRow(tables::GeSalesPersonTable(*database),
           {{u"Number", u"S1"}, {u"NameOnSalesOrders", u"Jón"}});
    AddRow(tables::ARGroupTable(*database), {{u"GroupId", u"G1"}, {u"Description", u"Heildsala"}});
    AddRow(tables::ARCustomerTable(*database), {{u"Number", u"100"}, {u"Name", u"Hafið ehf."}});
    AddRow(tables::InGroupTable(*database), {{u"GroupId", u"IG"}, {u"Description", u"Vélar"}});
    AddRow(tables::InItemsTable(*database),
           {{u"ItemCode", u"V100"}, {u"Description", u"Skrúfa"}, {u"AliasItemCode", u"SKR"}});
    // Written as it stands: the job class would right-justify the owner and the supervisor.
    TvqTable jobs;
    // A plain table has no definition of its own to go by, so file name, data path, company use
    // and database are all set before it is opened.
    jobs.SetTableName(u"PJJOB.DAT");
    jobs.SetDatapath(u"COMPANY");
    jobs.UseCompany = true;
    jobs.SetDatabase(database.get());
    jobs.Open();
    AddRow(jobs,
           {{u"Number", u"P1"}, {u"Name", u"Brú"}, {u"Owner", u"Anna"}, {u"Supervisor", u"Björn"}});
    AddRow(tables::GeEmployeeTable(*database), {{u"Number", u"E1"}, {u"Name", u"Gunna"}});
    AddRow(tables::PjPhaseTable(*database), {{u"PhaseId", u"F1"}, {u"Description", u"Grunnur"}});
  }

  // Lines of a company whose currency has the decimals (0 or 2).
  std::unique_ptr<TBaseTableGEBudgetLine> OpenLines(int32_t decimals) {
    // The currency is changed first, then the stored values are cleared, and only then is the
    // table made. A test that goes through both currencies thus does not carry the former one's
    // decimals into the next case. Any number other than 0 gives EUR.
    database->SetGeCtrlString(kCompanyCurrencyCode, decimals == 0 ? u"ISK" : u"EUR");
    database->ClearStoreValue();
    auto lines = database->Factory<TBaseTableGEBudgetLine>();
    lines->Open();
    return lines;
  }
};

// 1000 / 12 is 83 without decimals, and 11 x 83 = 913 leaves 87 for December. With two decimals it
// is 83.33, and 1000 - 916.63 leaves 83.37. Quantities keep two decimals in both currencies: 10
// gives 0.83 a month and 0.87 in December.
TEST_F(Budgets, TheYearIsSpreadOverTheMonthsWithTheRemainderInDecember) {
  struct Case {
    int32_t decimals;
    bool quantity;
    double year, month, december;
  };
  const Case cases[] = {
      {0, false, 1000, 83, 87},
      {2, false, 1000, 83.33, 83.37},
      {0, true, 10, 0.83, 0.87},
      {2, true, 10, 0.83, 0.87},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.decimals << (c.quantity ? " quantity" : " amount"));
    auto lines = OpenLines(c.decimals);
    // A break-on type has to be set before an amount or quantity changes, as the change raises an
    // error otherwise.
    lines->SetBreakOnType(1, kBreakOnCustomer);
    lines->Insert();
    GEBudgetLineObject& line = *lines->Obj();
    (c.quantity ? line.QuantityYear() : line.AmountYear())->SetAsFloat(c.year);
    for (int32_t month = 1; month <= 11; ++month) {
      EXPECT_DOUBLE_EQ(c.quantity ? lines->Quantity(month) : lines->Amount(month), c.month);
    }
    // December is what remains after subtracting eleven rounded months, so it can differ from the
    // written decimal in its last bits and is compared with a tolerance.
    EXPECT_NEAR(c.quantity ? lines->Quantity(12) : lines->Amount(12), c.december, 1e-9);
    // The line is never posted. Cancelling drops it, so the cases leave no rows behind.
    lines->Cancel();
  }
}

// Changes in a month work upwards into the year, the opposite way to the test before. The year's
// margin is an average weighted by the months' amounts, not the plain average of their
// percentages.
TEST_F(Budgets, AMonthsAmountRaisesTheYearAndWeighsTheYearsMargin) {
  struct Case {
    int32_t decimals;
    double year;
  };
  // March's 200.25 is summed into the year at the company's decimals.
  for (const Case c : {Case{0, 1300}, Case{2, 1300.25}}) {
    SCOPED_TRACE(c.decimals);
    auto lines = OpenLines(c.decimals);
    lines->SetBreakOnType(1, kBreakOnCustomer);
    lines->Insert();
    GEBudgetLineObject& line = *lines->Obj();
    // The year's values come first because they are spread over the months, giving 100 at 10 % in
    // each. Set after March's values, they would overwrite them.
    line.AmountYear()->SetAsFloat(1200);
    line.MarginRatioPercentYear()->SetAsFloat(10);
    line.MarginRatioPercentMar()->SetAsFloat(40);
    line.AmountMar()->SetAsFloat(200.25);
    // Eleven months of 100 and 200.25 make 1300.25, kept with two decimals and rounded to 1300
    // without. The margin of 190.1 is 14.62 % of either year, so one expected percentage serves
    // both cases.
    EXPECT_DOUBLE_EQ(line.AmountYear()->GetAsFloat(), c.year);
    // Eleven months of 100 at 10 % and March's 200.25 at 40 %: 190.1 of the year.
    EXPECT_DOUBLE_EQ(line.MarginRatioPercentYear()->GetAsFloat(), 14.62);
    // Quantities are summed separately from amounts. With February the one month filled, the year
    // is 2.5, and it is not rounded to whole units even when the currency has no decimals.
    line.QuantityFeb()->SetAsFloat(2.5);
    EXPECT_DOUBLE_EQ(line.QuantityYear()->GetAsFloat(), 2.5);
    lines->Cancel();
  }
}

TEST_F(Budgets, AChangeBeforeTheBreakOnTypesWereSetFails) {
  auto lines = OpenLines(0);
  lines->Insert();
  // Setting the year's amount is enough to raise the error, with no post needed. The test goes by
  // the message and leaves the number unchecked.
  const auto [number, message] = ErrorOf([&] { lines->Obj()->AmountYear()->SetAsFloat(5); });
  EXPECT_NE(message.find(u"Eftir að stilla BreakONtype í TTableSOBudgetLine"), String::npos)
      << ToUtf8(message);
  // The failed change leaves the new line still being inserted, so it is cancelled before the
  // table goes.
  lines->Cancel();
}

TEST_F(Budgets, AnIndexOutOfItsRangeIsError10013NamingTheTable) {
  auto lines = OpenLines(0);
  auto heads = database->Factory<TBaseTableGEBudgetHead>();
  heads->Open();
  struct Case {
    const char* name;
    std::function<void()> action;
    const char16_t* text;
  };
  // The indexes lie just outside the ranges: 0 and 5 around the four break-on levels, 0 and 13
  // around the twelve months. Reading and setting a break-on type have texts of their own, so both
  // are tried.
  const Case cases[] = {
      {"head", [&] { heads->BreakOn(5); }, u"for property BreakOn in table \"GEBUDGH.DAT\""},
      {"get", [&] { lines->BreakOnType(0); }, u"for get property BreakOnType in table"},
      {"set", [&] { lines->SetBreakOnType(5, 1); }, u"for set property BreakOnType in table"},
      {"month 0", [&] { lines->Amount(0); }, u"Index \"0\" out of range"},
      {"month 13", [&] { lines->MarginRatioPercent(13); }, u"Index \"13\" out of range"},
      {"margin 0", [&] { lines->MarginRatio(0); }, u"Index \"0\" out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same number covers heads and lines, levels and months. The text is searched for a part
    // of it, so wording around that part may change without breaking the test.
    const auto [number, message] = ErrorOf(c.action);
    EXPECT_EQ(number, 10013);
    EXPECT_NE(message.find(c.text), String::npos) << ToUtf8(message);
  }
}

TEST_F(Budgets, APostKeepsTheCodesOfTheBreakOnTypesAndClearsTheOthers) {
  auto lines = OpenLines(0);
  // Levels 1 and 2 are set and the other two left alone. The employee code filled in below thus
  // belongs to no level and is the one that the post has to clear.
  lines->SetBreakOnType(1, kBreakOnProject);
  lines->SetBreakOnType(2, kBreakOnPhase);
  lines->Insert();
  GEBudgetLineObject& line = *lines->Obj();
  line.HeadId()->SetAsInteger(1);
  // The codes of the registers a post does not check.
  for (TvqField* code : {line.JobNumber(), line.EmplNumber(), line.Phase()}) {
    code->SetAsString(u"K1");
  }
  // The level's value already follows the code while the line is being edited, before any post.
  EXPECT_EQ(line.BreakOn1()->GetAsString(), u"K1");
  lines->Post();
  EXPECT_EQ(line.JobNumber()->GetAsString(), u"K1");
  EXPECT_EQ(line.Phase()->GetAsString(), u"K1");
  // Not one of the line's break-on types, so the post empties it. A code typed before the types
  // are settled is lost in this way.
  EXPECT_EQ(line.EmplNumber()->GetAsString(), u"");
}

TEST_F(Budgets, APostRefusesTheFirstMissingCodeInRegisterOrder) {
  auto lines = OpenLines(0);
  // Sales person is the one type set, yet codes of the other registers are refused too. The check
  // therefore covers filled codes whether or not they are break-on types, and a code that the post
  // would clear can still stop it.
  lines->SetBreakOnType(1, kBreakOnSalesPerson);
  struct Case {
    const char* name;
    std::vector<TvqField* (GEBudgetLineObject::*)() const> codes;
    const char16_t* text;
  };
  // Where a case has two codes, the one checked later is filled first, so the error follows the
  // order of the registers and not the order of entry. Item group and item, for example, are both
  // missing, and the item group is reported.
  const Case cases[] = {
      {"sales person first", {&GEBudgetLineObject::ItemGroup, &GEBudgetLineObject::SalesPerson},
       u"Sölumaður \"S1\" ekki til."},
      {"customer group", {&GEBudgetLineObject::ItemGroup, &GEBudgetLineObject::CustomerGroup},
       u"Flokkur skuldunauta \"S1\" ekki til."},
      {"customer", {&GEBudgetLineObject::ItemCode, &GEBudgetLineObject::Customer},
       u"Skuldunautur \"S1\" ekki til."},
      {"item group", {&GEBudgetLineObject::ItemCode, &GEBudgetLineObject::ItemGroup},
       u"Vöruflokkur \"S1\" ekki til"},
      {"item", {&GEBudgetLineObject::ItemCode}, u"Vörunúmer \"S1\" ekki til."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines->Insert();
    // The cases hold pointers to the accessors, because the fields belong to the line's record
    // object and are reached through it here. No register holds S1 in this test, so each filled
    // code is a missing one.
    for (auto code : c.codes) ((*lines->Obj()).*code)()->SetAsString(u"S1");
    const auto [number, message] = ErrorOf([&] { lines->Post(); });
    EXPECT_EQ(number, 10033);
    EXPECT_NE(message.find(c.text), String::npos) << ToUtf8(message);
    // A refused post leaves the line being inserted. It has to be cancelled before the next case
    // inserts its own.
    lines->Cancel();
  }
}

TEST_F(Budgets, TheDescriptionOfABreakOnIsTheRegistersOrEkkiTil) {
  auto lines = OpenLines(0);
  AddOneOfEachRegister();
  // A sales person who exists but has no name. The description must then be empty and not "Ekki
  // til", so a missing row cannot be told from an empty name.
  AddRow(tables::GeSalesPersonTable(*database), {{u"Number", u"S2"}, {u"NameOnSalesOrders", u""}});
  struct Case {
    int32_t type;
    const char16_t* code;
    const char16_t* description;
  };
  // The codes that should fail are mostly valid in another register, which shows that the type
  // decides where to look. Type none gives an empty text even for an existing code, while the
  // unknown type 9 gives "Ekki til".
  const Case cases[] = {
      {kBreakOnNone, u"S1", u""},
      {kBreakOnSalesPerson, u"S1", u"Jón"},
      {kBreakOnSalesPerson, u"S2", u""},
      {kBreakOnSalesPerson, u"S9", u"Ekki til"},
      {kBreakOnCustomerGroup, u"G1", u"Heildsala"},
      {kBreakOnCustomerGroup, u"S1", u"Ekki til"},
      {kBreakOnCustomer, u"100", u"Hafið ehf."},
      {kBreakOnCustomer, u"G1", u"Ekki til"},
      {kBreakOnItemGroup, u"IG", u"Vélar"},
      {kBreakOnItemGroup, u"G1", u"Ekki til"},
      {kBreakOnItem, u"V100", u"Skrúfa"},
      {kBreakOnItem, u"IG", u"Ekki til"},
      {kBreakOnProject, u"P1", u"Brú"},
      {kBreakOnProject, u"V100", u"Ekki til"},
      {kBreakOnEmployee, u"E1", u"Gunna"},
      {kBreakOnEmployee, u"P1", u"Ekki til"},
      {kBreakOnPhase, u"F1", u"Grunnur"},
      {kBreakOnPhase, u"E1", u"Ekki til"},
      {9, u"S1", u"Ekki til"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << ToUtf8(c.code));
    EXPECT_EQ(lines->ReturnDescriptionForBreakOn(c.type, c.code), c.description);
  }
}

// The customers keep their numbers right-justified in 12 characters, as the budget line keeps
// its customer, so a customer entered through its own table is found from a line.
TEST_F(Budgets, ACustomerNumberIsStoredRightJustifiedAndFoundFromALine) {
  struct Case {
    const char16_t* typed;
    const char16_t* stored;
  };
  const Case cases[] = {
      {u"100", u"         100"},
      {u"  200 ", u"         200"},
  };
  // The blanks around a typed number are dropped before it is padded: "  200 " is stored as nine
  // blanks and 200, twelve characters in all. The payer number is stored the same way.
  auto customers = database->Factory<TTableARCustomer>();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.typed));
    customers->Insert();
    customers->Obj()->Number()->SetAsString(c.typed);
    customers->Obj()->PayerNumber()->SetAsString(c.typed);
    customers->Obj()->Name()->SetAsString(u"Hafið ehf.");
    customers->Post();
    EXPECT_EQ(customers->Obj()->Number()->GetAsString(), c.stored);
    EXPECT_EQ(customers->Obj()->PayerNumber()->GetAsString(), c.stored);
    // The lookup accepts the number both as typed and as stored, so callers need not pad it
    // themselves.
    EXPECT_TRUE(database->CustomerExists(c.typed, false));
    EXPECT_TRUE(database->CustomerExists(c.stored, false));
  }
  auto lines = OpenLines(0);
  lines->SetBreakOnType(1, kBreakOnCustomer);
  // The short form finds the padded customer from the line table as well. 300 was never entered,
  // which shows that a missing number is still reported.
  EXPECT_EQ(lines->ReturnDescriptionForBreakOn(kBreakOnCustomer, u"100"), u"Hafið ehf.");
  EXPECT_EQ(lines->ReturnDescriptionForBreakOn(kBreakOnCustomer, u"300"), u"Ekki til");
}

TEST_F(Budgets, DeletingAHeadDeletesItsLinesOnly) {
  auto heads = database->Factory<TBaseTableGEBudgetHead>();
  heads->Open();
  int32_t ids[2] = {};
  // The record id is read after the post, when the head has been stored, and then ties the lines
  // to it.
  for (int32_t& id : ids) {
    heads->Insert();
    heads->Post();
    id = heads->RecordId()->GetAsInteger();
  }
  // The line table belongs to the head table, so this reference is good only as long as heads
  // lives.
  TBaseTableGEBudgetLine& lines = *heads->SlaveTable();
  lines.SetBreakOnType(1, kBreakOnCustomer);
  // Two lines for the head to be deleted and one for the other, so both a line left behind and a
  // line too many deleted would show in the count.
  for (int32_t head : {ids[0], ids[0], ids[1]}) {
    lines.Insert();
    lines.Obj()->HeadId()->SetAsInteger(head);
    lines.Post();
  }
  heads->SetIndexNumber(0);
  // Delete acts on the current row. If the head were not found the test must stop here, or it
  // would delete another one.
  ASSERT_TRUE(heads->Findkey({Variant::Integer(ids[0])}));
  heads->Delete();
  EXPECT_FALSE(heads->Findkey({Variant::Integer(ids[0])}));
  // A range still set on the line table would hide rows from the walk. Without one, the walk meets
  // the lines of both heads and can show that just the other head's line is left.
  lines.CancelRange();
  int32_t left = 0;
  for (lines.First(); !lines.Eof(); lines.Next()) {
    EXPECT_EQ(lines.Obj()->HeadId()->GetAsInteger(), ids[1]);
    ++left;
  }
  EXPECT_EQ(left, 1);
}

TEST_F(Budgets, TheCalculatedFieldsComeInOrderTheMonthsNamedInIcelandic) {
  auto lines = OpenLines(0);
  const char16_t* const names[] = {
      u"SalesPersonName",   u"CustomerGroupName",  u"CustomerName",       u"ItemCodeName",
      u"ItemGroupName",     u"JobName",            u"PhaseName",          u"EmployeeName",
      u"Owner",             u"Supervisor",         u"ItemAliasNumber",    u"BasedOnMarginRatio",
      u"MarginRatioYear",   u"MarginRatioJanúar",  u"MarginRatioFebrúar", u"MarginRatioMars",
      u"MarginRatioApríl",  u"MarginRatioMaí",     u"MarginRatioJúní",    u"MarginRatioJúlí",
      u"MarginRatioÁgúst",  u"MarginRatioSeptember", u"MarginRatioOktóber",
      u"MarginRatioNóvember", u"MarginRatioDesember"};
  // The count starts at a stored field, so the first calculated field must come after it. Each
  // later one needs a higher number than the one before, though not the very next.
  int32_t previous = lines->FieldNumber(lines->Obj()->BasedOnYearMarginRatioPercent());
  for (const char16_t* name : names) {
    SCOPED_TRACE(ToUtf8(name));
    TvqField* field = lines->vqFieldByName(name, true);
    // Stops the test when a name is missing, since the field is used right after.
    ASSERT_NE(field, nullptr);
    EXPECT_GT(lines->FieldNumber(field), previous);
    previous = lines->FieldNumber(field);
  }
  // The month is capitalised in the field's name but written in small letters in its label, so the
  // label is not simply the name's ending.
  EXPECT_EQ(lines->vqFieldByName(u"MarginRatioÁgúst", true)->DisplayLabel(), u"Framlegð ágúst");
  EXPECT_EQ(lines->vqFieldByName(u"MarginRatioJanúar", true)->DisplayLabel(), u"Framlegð janúar");
  EXPECT_EQ(lines->EmployeeName()->DisplayLabel(), u"Heiti starfsmanns");
  EXPECT_EQ(lines->PhaseName()->DisplayLabel(), u"Verkþ. heiti");
}

TEST_F(Budgets, ALineNamesEachCodeFromItsOwnRegisterAndGivesItsMargins) {
  AddOneOfEachRegister();

  using Code = TvqField* (GEBudgetLineObject::*)() const;
  using Calc = TvqField* (TBaseTableGEBudgetLine::*)() const;
  // One kind of pointer names the codes to fill on the record object, the other the calculated
  // fields to read on the table. That lets both cases run through the same steps.
  struct Case {
    const char* name;
    int32_t types[4];
    std::vector<std::pair<Code, const char16_t*>> codes;
    std::vector<std::pair<Calc, const char16_t*>> texts;
  };
  // Four levels fit on a line, so two cases are needed for the eight types. Registers that a case
  // leaves out have an empty code and give "Ekki til" as the name, while owner, supervisor and
  // alias would be empty.
  const Case cases[] = {
      {"sales person, item, project, employee",
       {kBreakOnSalesPerson, kBreakOnItem, kBreakOnProject, kBreakOnEmployee},
       {{&GEBudgetLineObject::SalesPerson, u"S1"},
        {&GEBudgetLineObject::ItemCode, u"V100"},
        {&GEBudgetLineObject::JobNumber, u"P1"},
        {&GEBudgetLineObject::EmplNumber, u"E1"}},
       {{&TBaseTableGEBudgetLine::SalesPersonName, u"Jón"},
        {&TBaseTableGEBudgetLine::ItemCodeName, u"Skrúfa"},
        {&TBaseTableGEBudgetLine::ItemAliasNumber, u"SKR"},
        {&TBaseTableGEBudgetLine::JobName, u"Brú"},
        {&TBaseTableGEBudgetLine::Owner, u"Anna"},
        {&TBaseTableGEBudgetLine::Supervisor, u"Björn"},
        {&TBaseTableGEBudgetLine::EmployeeName, u"Gunna"},
        {&TBaseTableGEBudgetLine::CustomerName, u"Ekki til"},
        {&TBaseTableGEBudgetLine::PhaseName, u"Ekki til"}}},
      {"customer group, customer, item group, phase",
       {kBreakOnCustomerGroup, kBreakOnCustomer, kBreakOnItemGroup, kBreakOnPhase},
       {{&GEBudgetLineObject::CustomerGroup, u"G1"},
        {&GEBudgetLineObject::Customer, u"100"},
        {&GEBudgetLineObject::ItemGroup, u"IG"},
        {&GEBudgetLineObject::Phase, u"F1"}},
       {{&TBaseTableGEBudgetLine::CustomerGroupName, u"Heildsala"},
        {&TBaseTableGEBudgetLine::CustomerName, u"Hafið ehf."},
        {&TBaseTableGEBudgetLine::ItemGroupName, u"Vélar"},
        {&TBaseTableGEBudgetLine::PhaseName, u"Grunnur"},
        // No project: no owner; a missing item has neither name nor alias.
        {&TBaseTableGEBudgetLine::Owner, u""},
        {&TBaseTableGEBudgetLine::ItemCodeName, u"Ekki til"},
        {&TBaseTableGEBudgetLine::ItemAliasNumber, u""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto lines = OpenLines(0);
    // Levels count from 1 and the array from 0. The types are set before the insert, as both the
    // changes to amounts and the post depend on them.
    for (int32_t level = 1; level <= 4; ++level) lines->SetBreakOnType(level, c.types[level - 1]);
    lines->Insert();
    GEBudgetLineObject& line = *lines->Obj();
    line.HeadId()->SetAsInteger(1);
    for (const auto& [code, value] : c.codes) (line.*code)()->SetAsString(value);
    // The year is spread as 100 a month at 10 % before March gets its own 40 %. In the other order
    // the year's percentage would replace March's.
    line.AmountYear()->SetAsFloat(1200);
    line.MarginRatioPercentYear()->SetAsFloat(10);
    line.MarginRatioPercentMar()->SetAsFloat(40);
    line.BasedOnYearAmount()->SetAsFloat(500);
    line.BasedOnYearMarginRatioPercent()->SetAsFloat(20);
    lines->Post();
    // The item's name comes with its alias even while the name itself is off.
    for (TvqField* text : {lines->SalesPersonName(), lines->CustomerGroupName(),
                           lines->CustomerName(), lines->ItemGroupName(), lines->JobName(),
                           lines->PhaseName(), lines->EmployeeName(), lines->Owner(),
                           lines->Supervisor(), lines->ItemAliasNumber()}) {
      // The fields are switched on after the post, and moving to the first row then has them
      // calculated. ItemCodeName is left off on purpose, as its value has to come along with the
      // alias.
      text->SetActive(true);
    }
    lines->First();
    for (const auto& [calc, text] : c.texts) {
      EXPECT_EQ(((*lines).*calc)()->GetAsString(), text) << ToUtf8(((*lines).*calc)()->FieldName());
    }
    // Eleven months of 100 at 10 % and March's 100 at 40 %: 150 in the year.
    EXPECT_DOUBLE_EQ(lines->MarginRatio(1), 10);
    // A margin is the month's amount times its percentage: 10 in January, 40 in March, and 11 x 10
    // + 40 = 150 for the year. The figures it is based on give 500 x 20 % = 100.
    EXPECT_DOUBLE_EQ(lines->MarginRatio(3), 40);
    EXPECT_DOUBLE_EQ(lines->MarginRatioYear()->GetAsFloat(), 150);
    EXPECT_DOUBLE_EQ(lines->BasedOnMarginRatio()->GetAsFloat(), 100);
    // The next case opens the same files and goes to the first row, which has to be its own.
    lines->Delete();
  }
}

TEST_F(Budgets, AHeadsDeleteThatFailsAtItsSecondLineKeepsTheHeadItsLinesAndSettings) {
  constexpr int32_t kSettingsType = 20487, kSettingsItem = 7;
  const std::vector<uint8_t> settings(16, 7);
  // Settings are stored both for this user and for Admin. The delete has to remove the two
  // together, or keep them both when it fails.
  database->UserId = u"JON";
  struct Case {
    const char* name;
    int failingLineDelete;  // 0: none fails
  };
  // The failing case runs first and leaves its head, lines and settings in the files. The second
  // case makes a new head with its own id, and the checks look at that id alone.
  for (const Case c : {Case{"a failing second line", 2}, Case{"nothing failing", 0}}) {
    SCOPED_TRACE(c.name);
    auto heads = database->Factory<TBaseTableGEBudgetHead>();
    heads->Open();
    heads->Insert();
    heads->Post();
    const int32_t id = heads->RecordId()->GetAsInteger();
    for (const String& user : {String(u"JON"), String(u"Admin")}) {
      ASSERT_TRUE(database->InsertUpdateDefaultRec(kSettingsType, kSettingsItem, user, settings,
                                                   id, 0));
    }
    TBaseTableGEBudgetLine& lines = *heads->SlaveTable();
    lines.SetBreakOnType(1, kBreakOnCustomer);
    for (int i = 0; i < 2; ++i) {
      lines.Insert();
      lines.Obj()->HeadId()->SetAsInteger(id);
      lines.Post();
    }
    int deletes = 0;
    lines.BeforeDelete = [&](DataSetCore&) {
      // The counter is raised before it is compared, so 0 never matches and nothing fails. With 2,
      // the first line is already deleted when the error comes, and finding both lines afterwards
      // shows that its delete was undone.
      if (++deletes == c.failingLineDelete) throw Exception(u"the line is locked");
    };
    heads->SetIndexNumber(0);
    ASSERT_TRUE(heads->Findkey({Variant::Integer(id)}));
    const auto [number, message] = ErrorOf([&] { heads->Delete(); });
    // The handler refers to the counter, which goes out of scope before the tables do.
    lines.BeforeDelete = nullptr;

    const bool kept = c.failingLineDelete != 0;
    // The error from the line reaches the caller of the head's delete with its text unchanged.
    // Without a failure the text is empty.
    EXPECT_EQ(message, kept ? u"the line is locked" : u"");
    EXPECT_EQ(heads->Findkey({Variant::Integer(id)}), kept);
    for (const String& user : {String(u"JON"), String(u"Admin")}) {
      EXPECT_EQ(database->HasDefaultRec(kSettingsType, kSettingsItem, user, id, 0), kept)
          << ToUtf8(user);
    }
    // Index 0 of the lines starts with the head's id, so the range holds this head's lines and
    // leaves out those kept from the case before.
    lines.SetIndexNumber(0);
    lines.SetRange({Variant::Integer(id)});
    int32_t left = 0;
    for (lines.First(); !lines.Eof(); lines.Next()) ++left;
    lines.CancelRange();
    EXPECT_EQ(left, kept ? 2 : 0);
  }
}

TEST_F(Budgets, ADatabaseFreesAHeadItOwnsAndItsLinesOnce) {
  // The database frees the table, so the smart pointer has to give it up. Were both to own it, it
  // would be freed twice.
  auto* heads = database->Factory<TBaseTableGEBudgetHead>().release();
  heads->Open();
  ASSERT_NE(heads->SlaveTable(), nullptr);
  // Opening the head table has opened its line table too, so there is an open table below the head
  // when the database goes.
  EXPECT_TRUE(heads->SlaveTable()->Active());
  // From here on heads points to freed memory and must not be used. There is nothing to compare:
  // the test passes if freeing the head and its lines goes through without a crash.
  database.reset();  // frees the head and its line table
}

}  // namespace
}  // namespace brennic
