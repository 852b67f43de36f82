// Sales budgets over real table files: a year cut over the months with the rest in December, the
// months summed back to the year and its margin, the codes checked and cleared on post, the
// descriptions of the break-on types, the index errors, and a definition with a moved field.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/string_functions.h"
#include "support/raised_message.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/sales_budget_tables.h"

namespace brennic::test {
namespace {

// OpenLines writes the company's currency under this number, and that currency decides how the
// line table rounds.
constexpr int32_t kCompanyCurrencyCode = 35;
// The values 1 to 5 run without a gap, and the posting test relies on it: it finds the code field
// of a type at index type - 1. Inserting a type among them would shift that lookup.
constexpr int32_t kSalesPerson = 1, kCustomerGroup = 2, kCustomer = 3, kItemGroup = 4, kItem = 5,
                  kEmployee = 7;

// Turns the outcome of a call into a pair the tests can compare. A database error gives its own
// number, another Exception gives -1, and a call that raises nothing gives 0 with an empty text,
// so a missing error shows up as a wrong number. The database handler must stand first, since
// handlers are tried in order and the general one would lose the number.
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

// Fixture for budget heads and lines on real files. The currencies are in place before a test
// runs, and the tests that need a working line table get it from OpenLines, because a line refuses
// edits until its break-on types are set.
class SalesBudgets : public PlannedTablesTest {
 protected:
  SalesBudgets()
      : PlannedTablesTest({u"SOBUDGH", u"SOBUDGL", u"GEBUDGH", u"GEBUDGL", u"CURHEADS",
                           u"CURLINES", u"GECURHE", u"GECURLI", u"GEDEFREC", u"GEDEFHEA",
                           u"GESPERSN", u"ARGROUPS", u"INGROUPS", u"INITEMS", u"INBARCOD",
                           u"ARCUST", u"GEEMPL", u"GEMEMO", u"NATION", u"USERS"}) {
    // These two rows give the rounding tests their two settings: whole amounts for ISK and two
    // decimals for EUR.
    AddCurrency(u"ISK", 0);
    AddCurrency(u"EUR", 2);
  }

  void AddCurrency(const char16_t* code, int32_t decimals) {
    // The decimals are stored as text and come down to two choices: 0 stays "0", and another count
    // is written as "2".
    AddRow(IDTABLECURRENCYHEADS, u"COMMON",
           {{u"CurrencyCode", code}, {u"NumberOfDecimals", decimals == 0 ? u"0" : u"2"}});
  }

  void AddRow(int32_t tableId, const char16_t* area,
              std::initializer_list<std::pair<const char16_t*, String>> values) {
    // The row goes in through a table object of its own, so a table the test has open keeps its
    // position. Fields are set in the order given, which matters where setting one field changes
    // another.
    auto table = database->Factory(tableId, area);
    table->Insert();
    for (const auto& [name, value] : values) table->vqFieldByName(name)->SetAsString(value);
    table->Post();
  }

  // Lines of a company whose currency has the decimals (0 or 2), broken on the types given.
  std::unique_ptr<TTableSOBudgetLine> OpenLines(int32_t decimals,
                                                std::initializer_list<int32_t> types = {kCustomer}) {
    // The currency is set and the stored values are dropped before the table is opened. Tests call
    // this in a loop with differing decimals on the same database, so a line table must not start
    // from the currency of the case before.
    database->SetGeCtrlString(kCompanyCurrencyCode, decimals == 0 ? u"ISK" : u"EUR");
    database->ClearStoreValue();
    auto lines = Open<TTableSOBudgetLine>();
    // Levels count from 1 in the order of the list: {kSalesPerson, kCustomer} puts type 1 on level
    // 1 and type 3 on level 2.
    int32_t index = 1;
    for (int32_t type : types) lines->SetBreakOnType(index++, type);
    return lines;
  }
};

TEST_F(SalesBudgets, TheYearIsCutOverTheMonthsWithTheRestInDecember) {
  struct Case {
    int32_t decimals;
    bool quantity;
    double year, month, december;
  };
  // Each month takes a rounded twelfth and December takes what is left. With no decimals 1000 / 12
  // becomes 83, eleven months make 913 and December gets 87; with two decimals 11 * 83.33 is
  // 916.63, leaving 83.37. A year of 999.6 is itself rounded to 1000 first, since December would
  // otherwise get 86.6.
  const Case cases[] = {
      {0, false, 1000, 83, 87},
      {2, false, 1000, 83.33, 83.37},
      // Quantities take the amount decimals too.
      {0, true, 10, 0, 10},
      {2, true, 10, 0.83, 0.87},
      {0, false, -1000, -83, -87},
      {0, false, 999.6, 83, 87},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.decimals << (c.quantity ? " quantity " : " amount ")
                                    << c.year);
    // A new line table for each case, because the decimals change from case to case.
    auto lines = OpenLines(c.decimals);
    lines->Insert();
    (c.quantity ? lines->QuantityYear() : lines->AmountYear())->SetAsFloat(c.year);
    for (int32_t month = 1; month <= 11; ++month) {
      EXPECT_NEAR(c.quantity ? lines->getQuantity(month) : lines->getAmount(month), c.month, 1e-9);
    }
    // December is checked apart from the loop, as it carries the rounding difference: for a
    // quantity of 10 without decimals the eleven months hold 0 and December all 10.
    EXPECT_NEAR(c.quantity ? lines->getQuantity(12) : lines->getAmount(12), c.december, 1e-9);
    lines->Cancel();
  }
}

// A changed month makes the year the sum of its months, and the year's margin percent the average
// of the monthly percents weighted by amount.
TEST_F(SalesBudgets, AMonthsChangeSumsTheYearAndWeighsItsMargin) {
  struct Case {
    double year, percentEveryMonth, percentOfMarch, march;
    double expectedYear, expectedPercent;
  };
  // In the first case March goes from 83 to 183, so the year becomes 1100. The margin is 917 * 10%
  // + 183 * 20% = 91.7 + 36.6 = 128.3, and 128.3 / 1100 is 11.66 percent after rounding. In the
  // second case March gets the amount and percent it already had, so nothing moves.
  const Case cases[] = {
      {1000, 10, 20, 183, 1100, 11.66},
      {1000, 10, 10, 83, 1000, 10},
      // Without a year there is no margin to weigh.
      {0, 10, 20, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " " << c.march);
    auto lines = OpenLines(0);
    lines->Insert();
    // The order of these four edits matters. The year's amount and percent are spread over the
    // months, so setting either after March would overwrite the value March was given.
    lines->AmountYear()->SetAsFloat(c.year);
    lines->MarginRatioPercentYear()->SetAsFloat(c.percentEveryMonth);
    lines->vqFieldByName(u"MarginRatioPercentMar")->SetAsFloat(c.percentOfMarch);
    lines->vqFieldByName(u"AmountMar")->SetAsFloat(c.march);
    EXPECT_NEAR(lines->AmountYear()->GetAsFloat(), c.expectedYear, 1e-9);
    // The tolerance is far below a hundredth, so the percent must be rounded to two decimals: the
    // unrounded 11.6636 would fail.
    EXPECT_NEAR(lines->MarginRatioPercentYear()->GetAsFloat(), c.expectedPercent, 1e-9);
    lines->Cancel();
  }
}

// The year's percent is rounded before it is handed out, so the months get 12.35 and not the
// 12.345 that was typed.
TEST_F(SalesBudgets, TheYearsMarginPercentIsRoundedAndCopiedToEveryMonth) {
  auto lines = OpenLines(2);
  lines->Insert();
  lines->MarginRatioPercentYear()->SetAsFloat(12.345);
  EXPECT_DOUBLE_EQ(lines->MarginRatioPercentYear()->GetAsFloat(), 12.35);
  for (int32_t month = 1; month <= 12; ++month) {
    EXPECT_DOUBLE_EQ(lines->getMarginRatioPercent(month), 12.35);
  }
  // The other ten months are empty and count as 0, so the year's quantity is 2.5 + 1.25 = 3.75.
  lines->vqFieldByName(u"QuantityFeb")->SetAsFloat(2.5);
  lines->vqFieldByName(u"QuantityDes")->SetAsFloat(1.25);
  EXPECT_DOUBLE_EQ(lines->QuantityYear()->GetAsFloat(), 3.75);
  // 1200 gives each month 100, and at 12.35 percent that is a margin of 12.35 a month and 148.2
  // for the year.
  lines->AmountYear()->SetAsFloat(1200);
  lines->Post();
  // The margins are read after the row has been posted and fetched again, so they are tested on a
  // stored row and not on one still being edited.
  lines->First();
  EXPECT_NEAR(lines->getMarginRatio(1), 12.35, 1e-9);
  EXPECT_NEAR(lines->vqFieldByName(u"MarginRatioYear", true)->GetAsFloat(), 148.2, 1e-9);
}

TEST_F(SalesBudgets, AnEditBeforeTheTypesAreSetIsRefusedEveryTime) {
  database->ClearStoreValue();
  // Opened directly and not through OpenLines, which would set the break-on types this test needs
  // to be missing.
  auto lines = Open<TTableSOBudgetLine>();
  lines->Insert();
  // The second attempt shows that the first refusal does not count as having set the types: the
  // same edit on the same unposted row is refused again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    EXPECT_NE(RaisedMessage([&] { lines->AmountYear()->SetAsFloat(1000); })
                  .find(u"Eftir að stilla BreakONtype í TTableSOBudgetLine"),
              String::npos);
  }
  lines->Cancel();
}

// A line keeps a code twice, in the field of its own type and in the field of the level that is
// broken on that type.
TEST_F(SalesBudgets, ACodeOfABreakOnTypeIsCopiedToItsLevel) {
  auto lines = OpenLines(0, {kSalesPerson, kCustomer});
  // The level's label follows the type set on it, so level 2 carries the customer's label here.
  EXPECT_EQ(lines->BreakOnField(2)->DisplayLabel(), u"Skuldunautur");
  lines->Insert();
  // The customer is set before the salesperson although it sits on level 2, so the result cannot
  // come from the order of the edits.
  lines->Customer()->SetAsString(u"100");
  lines->SalesPerson()->SetAsString(u"S1");
  EXPECT_EQ(lines->BreakOnField(1)->GetAsString(), u"S1");
  // Customer codes are compared trimmed because they may come back padded; the salesperson's code
  // above is compared as it is.
  EXPECT_EQ(Trim(lines->BreakOnField(2)->GetAsString()), u"100");
  EXPECT_EQ(Trim(lines->BreakOnValue(kCustomer)), u"100");
  // A type that is on no level gives an empty text and not an error.
  EXPECT_EQ(lines->BreakOnValue(kEmployee), u"");
  lines->Cancel();
}

TEST_F(SalesBudgets, PostingChecksTheCodesAndClearsThoseOfNoBreakOn) {
  // The codes that exist for this test: S1, 100 and V100. No register gets a row for S9, which
  // makes it the unknown code in the refusals.
  AddRow(IDTABLEGESALESPERSONS, u"COMPANY", {{u"Number", u"S1"}, {u"NameOnSalesOrders", u"Jón"}});
  AddClassRow(IDTABLEARCUSTOMERS,
              {{u"Number", Variant::Str(u"100")}, {u"Name", Variant::Str(u"Hafið ehf.")}});
  AddRow(IDTABLEINITEMS, u"COMPANY", {{u"ItemCode", u"V100"}, {u"Description", u"Skrúfa"}});
  auto lines = OpenLines(0, {kSalesPerson, kCustomer});
  struct Missing {
    int32_t type;
    const char16_t* message;
  };
  const Missing missing[] = {
      {kSalesPerson, u"Sölumaður \"S9\" ekki til."},
      {kCustomerGroup, u"Flokkur skuldunauta \"S9\" ekki til."},
      {kCustomer, u"Skuldunautur \"S9\" ekki til."},
      {kItemGroup, u"Vöruflokkur \"S9\" ekki til"},
      {kItem, u"Vörunúmer \"S9\" ekki til."},
  };
  // In the order of the type numbers 1 to 5, so that type - 1 picks the field. The pointers are
  // fetched once and used through the repeated Insert and Cancel.
  TvqField* const codes[] = {lines->SalesPerson(), lines->CustomerGroup(), lines->Customer(),
                             lines->ItemGroup(), lines->ItemCode()};
  // All five codes are tried although the lines are broken on salesperson and customer alone. A
  // code of another type must therefore be looked up before it is cleared, or a wrong one would
  // vanish without a message.
  for (const Missing& m : missing) {
    SCOPED_TRACE(m.type);
    lines->Insert();
    codes[m.type - 1]->SetAsString(u"S9");
    const auto [number, message] = ErrorOf([&] { lines->Post(); });
    EXPECT_EQ(number, 10033);
    EXPECT_NE(message.find(m.message), String::npos) << ToUtf8(message);
    // The refused row is still being edited after the failed Post, so it is dropped before the
    // next Insert.
    lines->Cancel();
  }
  EXPECT_EQ(lines->GetRealRecordCount(), 0);

  lines->Insert();
  lines->SalesPerson()->SetAsString(u"S1");
  lines->Customer()->SetAsString(u"100");
  // V100 exists and passes the check, but no level is broken on items, so posting clears it: the
  // row comes back with an empty item code.
  lines->ItemCode()->SetAsString(u"V100");
  lines->Post();
  // Names are worked out only while their fields are on.
  EXPECT_EQ(lines->vqFieldByName(u"CustomerName", true)->GetAsString(), u"");
  for (const char16_t* name : {u"CustomerName", u"SalesPersonName"}) {
    lines->vqFieldByName(name, true)->SetActive(true);
  }
  // The row is fetched again after the fields are turned on, since the names are filled in as a
  // row is read.
  lines->First();
  EXPECT_EQ(lines->SalesPerson()->GetAsString(), u"S1");
  EXPECT_EQ(Trim(lines->Customer()->GetAsString()), u"100");
  EXPECT_EQ(lines->ItemCode()->GetAsString(), u"");
  EXPECT_EQ(lines->vqFieldByName(u"CustomerName", true)->GetAsString(), u"Hafið ehf.");
  EXPECT_EQ(lines->vqFieldByName(u"SalesPersonName", true)->GetAsString(), u"Jón");
}

// The description is looked up by the type and code passed in. The lines here are broken on
// customers, yet item groups are described as well.
TEST_F(SalesBudgets, EachBreakOnTypeIsDescribedFromItsRegister) {
  AddClassRow(IDTABLEARCUSTOMERS,
              {{u"Number", Variant::Str(u"100")}, {u"Name", Variant::Str(u"Hafið ehf.")}});
  AddRow(IDTABLEINGROUPS, u"COMPANY", {{u"GroupId", u"IG"}, {u"Description", u"Vélar"}});
  auto lines = OpenLines(0);
  struct Case {
    int32_t type;
    const char16_t* code;
    const char16_t* description;
  };
  // An unknown code and the unknown type 9 both answer "Ekki til", while type 0 gives an empty
  // text.
  const Case cases[] = {
      {kCustomer, u"100", u"Hafið ehf."}, {kCustomer, u"999", u"Ekki til"},
      {kItemGroup, u"IG", u"Vélar"},      {kEmployee, u"E1", u"Ekki til"},
      {6, u"P1", u"Ekki til"},        {0, u"100", u""},
      {9, u"100", u"Ekki til"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << ToUtf8(c.code));
    EXPECT_EQ(lines->ReturnDescriptionForBreakOn(c.type, c.code), c.description);
  }
}

// An index is refused on both sides of its range: level 0 on reading a type, level 5 on setting
// one, and month 13 for an amount.
TEST_F(SalesBudgets, AnIndexOutOfItsRangeIsError10013) {
  auto lines = OpenLines(0);
  auto heads = Open<TTableSOBudgetHead>();
  struct Case {
    std::function<void()> call;
    const char16_t* message;
  };
  // The calls hold references to the two tables above, so they may run only while those are open.
  // The month's error names the field AmountYear, not a month's field.
  const Case cases[] = {
      {[&] { heads->BreakOn(5); },
       u"Index \"5\" out of range for property BreakOn in table \"SOBUDGH.DAT\""},
      {[&] { lines->GetBreakOnType(0); },
       u"Index \"0\" out of range for get property BreakOnType in table \"SOBUDGL.DAT\""},
      {[&] { lines->SetBreakOnType(5, 1); },
       u"Index \"5\" out of range for set property BreakOnType in table \"SOBUDGL.DAT\""},
      {[&] { lines->getAmount(13); }, u"Index \"13\" out of range for field \"AmountYear\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.message));
    const auto [number, message] = ErrorOf(c.call);
    EXPECT_EQ(number, 10013);
    EXPECT_NE(message.find(c.message), String::npos) << ToUtf8(message);
  }
}

TEST_F(SalesBudgets, ADefinitionWithAMovedFieldIsRefused) {
  // The ledger's budgets have other fields at the positions the sales budgets read.
  struct Case {
    std::unique_ptr<TvqTable> table;
    const char16_t* file;
    const char16_t* expected;
  };
  // Each table class is pointed at a ledger file. The error must name the field found and the one
  // expected in its place, so that a shifted layout is not read as sales figures.
  Case cases[] = {{std::make_unique<TTableSOBudgetHead>(), u"GEBUDGH.DAT", u"\"ModuleID\" where \"BudgetType\""},
                  {std::make_unique<TTableSOBudgetLine>(), u"GEBUDGL.DAT", u"\"JobNumber\" where \"AmountYear\""}};
  // Taken by reference because each case owns its table and cannot be copied.
  for (Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.file));
    c.table->SetTableName(c.file);
    c.table->SetDatabase(database.get());
    const String message = RaisedMessage([&] { c.table->Open(); });
    EXPECT_NE(message.find(c.file), String::npos) << ToUtf8(message);
    EXPECT_NE(message.find(c.expected), String::npos) << ToUtf8(message);
    // The refusal must leave the table closed, so that no field can be read through the wrong
    // positions.
    EXPECT_FALSE(c.table->Active());
  }
}

TEST_F(SalesBudgets, TheHeadAnswersItsBreakOnTypesAndTakesItsSettingsWhenDeleted) {
  // The two numbers under which the head's settings are stored; together with the user and the
  // head's record id they pick out one stored setting.
  constexpr int32_t kSettingsType = 20484, kSettingsItem = 4;
  const std::vector<uint8_t> settings(16, 7);
  // Deleting must remove the settings of the current user as well as those of Admin, so the
  // current user is given a name that differs from Admin.
  database->UserId = u"JON";
  auto heads = Open<TTableSOBudgetHead>();
  heads->Insert();
  heads->BudgetCode()->SetAsString(u"B1");
  heads->vqFieldByName(u"BreakOn1")->SetAsInteger(kSalesPerson);
  // Level 2 is left empty on purpose: HasBreakOn must look past the gap to find the type on level
  // 3.
  heads->vqFieldByName(u"BreakOn3")->SetAsInteger(kItem);
  heads->Post();
  EXPECT_EQ(heads->BreakOn(3), kItem);
  EXPECT_TRUE(heads->HasBreakOn(kItem));
  EXPECT_FALSE(heads->HasBreakOn(kCustomer));
  // Read before the delete, because afterwards there is no row to take the id from.
  const int32_t id = heads->RecordId()->GetAsInteger();
  // Another head's settings stay.
  for (const int32_t owner : {id, id + 1}) {
    for (const char16_t* user : {u"JON", u"Admin"}) {
      // Stops the test if the settings cannot be stored; otherwise their absence after the delete
      // would prove nothing.
      ASSERT_TRUE(
          database->InsertUpdateDefaultRec(kSettingsType, kSettingsItem, user, settings, owner, 0));
    }
  }
  heads->Delete();
  EXPECT_EQ(heads->GetRealRecordCount(), 0);
  for (const char16_t* user : {u"JON", u"Admin"}) {
    SCOPED_TRACE(ToUtf8(user));
    EXPECT_FALSE(database->HasDefaultRec(kSettingsType, kSettingsItem, user, id, 0));
    EXPECT_TRUE(database->HasDefaultRec(kSettingsType, kSettingsItem, user, id + 1, 0));
  }
}

}  // namespace
}  // namespace brennic::test
