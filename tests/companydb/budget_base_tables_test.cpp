// Budget heads and lines over real table files: the year spread over the months with the
// remainder in December, the months summed to the year, the index checks, the codes kept on post
// and the head's delete of its lines.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "records/base_tables/budget_base_tables.h"
#include "records/definitions/generated/gebase_records.h"

namespace brennic {
namespace {

constexpr int32_t kCompanyCurrencyCode = 35;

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

class Budgets : public test::PlannedCompanyTest {
 protected:
  Budgets()
      : PlannedCompanyTest({u"GEBUDGH", u"GEBUDGL", u"CURHEADS", u"CURLINES", u"GECURHE",
                            u"GECURLI", u"GEDEFREC", u"GEDEFHEA", u"GESPERSN", u"ARGROUPS",
                            u"INGROUPS"}) {
    AddCurrency(u"ISK", 0);
    AddCurrency(u"EUR", 2);
  }

  // Lines of a company whose currency has the decimals (0 or 2).
  std::unique_ptr<TBaseTableGEBudgetLine> OpenLines(int32_t decimals) {
    database->SetGeCtrlString(kCompanyCurrencyCode, decimals == 0 ? u"ISK" : u"EUR");
    database->ClearStoreValue();
    auto lines = database->Factory<TBaseTableGEBudgetLine>();
    lines->Open();
    return lines;
  }
};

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
    lines->SetBreakOnType(1, kBreakOnCustomer);
    lines->Insert();
    GEBudgetLineObject& line = *lines->Obj();
    (c.quantity ? line.QuantityYear() : line.AmountYear())->SetAsFloat(c.year);
    for (int32_t month = 1; month <= 11; ++month) {
      EXPECT_DOUBLE_EQ(c.quantity ? lines->Quantity(month) : lines->Amount(month), c.month);
    }
    EXPECT_NEAR(c.quantity ? lines->Quantity(12) : lines->Amount(12), c.december, 1e-9);
    lines->Cancel();
  }
}

TEST_F(Budgets, AMonthsAmountRaisesTheYearAndWeighsTheYearsMargin) {
  auto lines = OpenLines(0);
  lines->SetBreakOnType(1, kBreakOnCustomer);
  lines->Insert();
  GEBudgetLineObject& line = *lines->Obj();
  line.AmountYear()->SetAsFloat(1200);
  line.MarginRatioPercentYear()->SetAsFloat(10);
  line.MarginRatioPercentMar()->SetAsFloat(40);
  line.AmountMar()->SetAsFloat(200);
  EXPECT_DOUBLE_EQ(line.AmountYear()->GetAsFloat(), 1300);
  // Eleven months of 100 at 10 % and March's 200 at 40 %.
  EXPECT_DOUBLE_EQ(line.MarginRatioPercentYear()->GetAsFloat(), 14.62);
  line.QuantityFeb()->SetAsFloat(2.5);
  EXPECT_DOUBLE_EQ(line.QuantityYear()->GetAsFloat(), 2.5);
  lines->Cancel();
}

TEST_F(Budgets, AChangeBeforeTheBreakOnTypesWereSetFails) {
  auto lines = OpenLines(0);
  lines->Insert();
  const auto [number, message] = ErrorOf([&] { lines->Obj()->AmountYear()->SetAsFloat(5); });
  EXPECT_NE(message.find(u"Eftir að stilla BreakONtype í TTableSOBudgetLine"), String::npos)
      << ToUtf8(message);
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
  const Case cases[] = {
      {"head", [&] { heads->BreakOn(5); }, u"for property BreakOn in table \"GEBUDGH.DAT\""},
      {"get", [&] { lines->BreakOnType(0); }, u"for get property BreakOnType in table"},
      {"set", [&] { lines->SetBreakOnType(5, 1); }, u"for set property BreakOnType in table"},
      {"month 0", [&] { lines->Amount(0); }, u"Index \"0\" out of range"},
      {"month 13", [&] { lines->MarginRatioPercent(13); }, u"Index \"13\" out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [number, message] = ErrorOf(c.action);
    EXPECT_EQ(number, 10013);
    EXPECT_NE(message.find(c.text), String::npos) << ToUtf8(message);
  }
}

TEST_F(Budgets, APostKeepsTheCodesOfTheBreakOnTypesAndClearsTheOthers) {
  auto lines = OpenLines(0);
  lines->SetBreakOnType(1, kBreakOnProject);
  lines->SetBreakOnType(2, kBreakOnPhase);
  lines->Insert();
  GEBudgetLineObject& line = *lines->Obj();
  line.HeadId()->SetAsInteger(1);
  // The codes of the registers a post does not check.
  for (TvqField* code : {line.JobNumber(), line.EmplNumber(), line.Phase()}) {
    code->SetAsString(u"K1");
  }
  EXPECT_EQ(line.BreakOn1()->GetAsString(), u"K1");
  lines->Post();
  EXPECT_EQ(line.JobNumber()->GetAsString(), u"K1");
  EXPECT_EQ(line.Phase()->GetAsString(), u"K1");
  EXPECT_EQ(line.EmplNumber()->GetAsString(), u"");
}

TEST_F(Budgets, APostRefusesTheFirstMissingCodeInRegisterOrder) {
  auto lines = OpenLines(0);
  lines->SetBreakOnType(1, kBreakOnSalesPerson);
  struct Case {
    const char* name;
    std::vector<TvqField* (GEBudgetLineObject::*)() const> codes;
    const char16_t* text;
  };
  const Case cases[] = {
      {"sales person first", {&GEBudgetLineObject::ItemGroup, &GEBudgetLineObject::SalesPerson},
       u"Sölumaður \"S1\" ekki til."},
      {"customer group", {&GEBudgetLineObject::ItemGroup, &GEBudgetLineObject::CustomerGroup},
       u"Flokkur skuldunauta \"S1\" ekki til."},
      {"item group", {&GEBudgetLineObject::ItemGroup}, u"Vöruflokkur \"S1\" ekki til"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines->Insert();
    for (auto code : c.codes) ((*lines->Obj()).*code)()->SetAsString(u"S1");
    const auto [number, message] = ErrorOf([&] { lines->Post(); });
    EXPECT_EQ(number, 10033);
    EXPECT_NE(message.find(c.text), String::npos) << ToUtf8(message);
    lines->Cancel();
  }
}

TEST_F(Budgets, TheDescriptionOfABreakOnIsTheRegistersOrEkkiTil) {
  auto lines = OpenLines(0);
  auto add = [](TvqTable& table, const char16_t* key, const String& code, const char16_t* field,
                const String& text) {
    table.Insert();
    table.vqFieldByName(key)->SetAsString(code);
    table.vqFieldByName(field)->SetAsString(text);
    table.Post();
  };
  add(tables::GeSalesPersonTable(*database), u"Number", u"S1", u"NameOnSalesOrders", u"Jón");
  add(tables::GeSalesPersonTable(*database), u"Number", u"S2", u"NameOnSalesOrders", u"");
  add(tables::ARGroupTable(*database), u"GroupId", u"G1", u"Description", u"Heildsala");
  add(tables::InGroupTable(*database), u"GroupId", u"V1", u"Description", u"Vélar");
  struct Case {
    int32_t type;
    const char16_t* code;
    const char16_t* description;
  };
  const Case cases[] = {
      {kBreakOnNone, u"S1", u""},           {kBreakOnSalesPerson, u"S1", u"Jón"},
      {kBreakOnSalesPerson, u"S2", u""},    {kBreakOnSalesPerson, u"S9", u"Ekki til"},
      {kBreakOnCustomerGroup, u"G1", u"Heildsala"}, {kBreakOnCustomerGroup, u"S1", u"Ekki til"},
      {kBreakOnItemGroup, u"V1", u"Vélar"}, {kBreakOnItemGroup, u"G1", u"Ekki til"},
      {9, u"S1", u"Ekki til"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << ToUtf8(c.code));
    EXPECT_EQ(lines->ReturnDescriptionForBreakOn(c.type, c.code), c.description);
  }
}

TEST_F(Budgets, DeletingAHeadDeletesItsLinesOnly) {
  auto heads = database->Factory<TBaseTableGEBudgetHead>();
  heads->Open();
  int32_t ids[2] = {};
  for (int32_t& id : ids) {
    heads->Insert();
    heads->Post();
    id = heads->RecordId()->GetAsInteger();
  }
  TBaseTableGEBudgetLine& lines = *heads->SlaveTable();
  lines.SetBreakOnType(1, kBreakOnCustomer);
  for (int32_t head : {ids[0], ids[0], ids[1]}) {
    lines.Insert();
    lines.Obj()->HeadId()->SetAsInteger(head);
    lines.Post();
  }
  heads->SetIndexNumber(0);
  ASSERT_TRUE(heads->Findkey({Variant::Integer(ids[0])}));
  heads->Delete();
  EXPECT_FALSE(heads->Findkey({Variant::Integer(ids[0])}));
  lines.CancelRange();
  int32_t left = 0;
  for (lines.First(); !lines.Eof(); lines.Next()) {
    EXPECT_EQ(lines.Obj()->HeadId()->GetAsInteger(), ids[1]);
    ++left;
  }
  EXPECT_EQ(left, 1);
}

}  // namespace
}  // namespace brennic
