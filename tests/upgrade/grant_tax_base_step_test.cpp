// The 2016 grant payments split into their tax-base steps.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "support/scoped_country.h"
#include "tables/or/grant_table.h"
#include "tables/system/record_definition_tables.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

using Bases = std::tuple<double, double, double>;
// AddLines writes 7 into all three bases of each new line, and no split expected below gives 7. A
// line that still reads 7, 7, 7 was therefore passed over by the step, while a line it had cleared
// would read zeros.
constexpr Bases kUntouched{7, 7, 7};

// A payment line to insert. With the last two members left out it is a payment of type 0 in the
// middle of 2016, which the step is expected to split if its grant is taxed.
struct Line {
  int32_t sequence;
  const char16_t* grant;
  double amount;
  uint32_t date = PackDateRec(2016, 6, 1);
  int32_t typeOfPayment = 0;
};

// A member organisation with four grants and the withholding-tax parameters of one year (whose
// amounts take the decimals of the currencies).
class GrantCompany {
 public:
  explicit GrantCompany(const char16_t* parametersYear) {
    AddParameters(parametersYear);
    const auto grants = alfa.database.Factory<TTableORGrant>();
    // DEFAULT carries step 1 but has its own step switched off, so the 0 of the parameters has to
    // win. Were the flag ignored, its lines would come out like those of STEP1.
    const struct {
      const char16_t* grant;
      bool calcTax, ownStep;
      int32_t step;
    } rows[] = {{u"DEFAULT", true, false, 1},
                {u"STEP1", true, true, 1},
                {u"STEP2", true, true, 2},
                {u"UNTAXED", false, false, 0}};
    for (const auto& row : rows) {
      grants->Append();
      grants->vqFieldByName(u"FundCode")->SetAsString(u"SJ");
      grants->vqFieldByName(u"Grant")->SetAsString(row.grant);
      grants->vqFieldByName(u"CalcTax")->SetAsBoolean(row.calcTax);
      grants->vqFieldByName(u"UseSkattThrepFyrirStyrk")->SetAsBoolean(row.ownStep);
      grants->vqFieldByName(u"SkattThrepFyrirStyrk")->SetAsInteger(row.step);
      grants->Post();
    }
  }

  // The limits of the tax steps and the grants' default step 0.
  void AddParameters(const char16_t* year) {
    const auto parameters = alfa.database.Factory<TTableStadgreidsluforsendur>();
    parameters->Append();
    parameters->vqFieldByName(u"Ar")->SetAsString(year);
    // Lower limits of the three steps. Counted from the first step, they leave room for 500000 in
    // step one, 900000 - 500000 = 400000 in step two, and whatever remains in step three.
    parameters->vqFieldByName(u"TekjumorkThrep1")->SetAsFloat(0);
    parameters->vqFieldByName(u"TekjumorkThrep2")->SetAsFloat(500000);
    parameters->vqFieldByName(u"TekjumorkThrep3")->SetAsFloat(900000);
    parameters->vqFieldByName(u"SkattThrepFyrirStyrki")->SetAsInteger(0);
    parameters->Post();
  }

  // Works for the open and the posted lines alike, as both tables take the same field names. Every
  // line goes under head 1, so the sequence number alone tells the lines of a table apart.
  void AddLines(int32_t tableId, const std::vector<Line>& lines) {
    const auto table = alfa.database.Factory(tableId, u"COMPANY");
    for (const Line& line : lines) {
      table->Append();
      table->vqFieldByName(u"HeadId")->SetAsInteger(1);
      table->vqFieldByName(u"SequenceNumber")->SetAsInteger(line.sequence);
      table->vqFieldByName(u"FundCode")->SetAsString(u"SJ");
      table->vqFieldByName(u"Grant")->SetAsString(line.grant);
      table->vqFieldByName(u"PaymentDate")->SetAsDate(line.date);
      table->vqFieldByName(u"TypeOfPayment")->SetAsInteger(line.typeOfPayment);
      table->vqFieldByName(u"GrantAmount")->SetAsFloat(line.amount);
      for (const char16_t* step :
           {u"TaxBaseAmountStep1", u"TaxBaseAmountStep2", u"TaxBaseAmountStep3"}) {
        table->vqFieldByName(step)->SetAsFloat(7);
      }
      table->Post();
    }
  }

  // SequenceNumber -> the three tax bases.
  std::map<int32_t, Bases> TaxBases(int32_t tableId) {
    // Keyed by sequence number, so the order in which the table is walked does not matter; a
    // repeated number would overwrite the earlier entry.
    std::map<int32_t, Bases> bases;
    const auto table = alfa.database.Factory(tableId, u"COMPANY");
    // Reads from whichever row the table stands on, so it is only meaningful inside the loop.
    auto amount = [&](const char16_t* field) { return table->vqFieldByName(field)->GetAsFloat(); };
    for (table->First(); !table->Eof(); table->Next()) {
      bases[table->vqFieldByName(u"SequenceNumber")->GetAsInteger()] = {
          amount(u"TaxBaseAmountStep1"), amount(u"TaxBaseAmountStep2"),
          amount(u"TaxBaseAmountStep3")};
    }
    return bases;
  }

  // Built before the constructor's body runs, which already adds rows through its database. It
  // stands at 361, so that Run(362) is the step under test.
  StepInstallation alfa{AlfaAt(361), {u"STADGR", u"CURHEADS", u"ORGRANT", u"ORGRPALI", u"ORGRPPAL"}};
};

TEST(GrantTaxBaseStep, SplitsEachTaxedPaymentOf2016ByItsGrantsStep) {
  GrantCompany company(u"2016");
  company.AddLines(IDTABLEORGRANTPAYMENTLINE,
                   {
                       {1, u"DEFAULT", 1000000},
                       {2, u"DEFAULT", -1000000},
                       {3, u"DEFAULT", 300000},
                       {4, u"STEP1", 1000000},
                       {5, u"STEP1", 300000},
                       {6, u"STEP2", 1000000},
                       {7, u"UNTAXED", 1000000},
                       {8, u"UNKNOWN", 1000000},
                       {9, u"DEFAULT", 1000000, PackDateRec(2016, 3, 1), 1},
                       {10, u"DEFAULT", 1000000, PackDateRec(2015, 12, 31)},
                       {11, u"DEFAULT", 1000000, PackDateRec(2017, 1, 1)},
                       {12, u"DEFAULT", 1000000, PackDateRec(2016, 12, 31)},
                   });
  // The posted lines are split by the same rule, here on the first day of the year: 950000 from
  // step 1 gives 900000 and the remaining 50000.
  company.AddLines(IDTABLEORGRANTPOSTEDPAYMENTLINE,
                   {{1, u"STEP1", 950000, PackDateRec(2016, 1, 1)}});
  company.alfa.Run(362);
  const std::map<int32_t, Bases> open = {
      {1, {500000, 400000, 100000}},
      {2, {-500000, -400000, -100000}},
      {3, {300000, 0, 0}},
      {4, {0, 900000, 100000}},
      {5, {0, 300000, 0}},
      {6, {0, 0, 1000000}},
      {7, kUntouched},  // the grant is not taxed
      {8, kUntouched},  // no such grant
      {9, kUntouched},  // not an ordinary payment
      {10, kUntouched},
      {11, kUntouched},
      {12, {500000, 400000, 100000}},
  };
  EXPECT_EQ(company.TaxBases(IDTABLEORGRANTPAYMENTLINE), open);
  EXPECT_EQ(company.TaxBases(IDTABLEORGRANTPOSTEDPAYMENTLINE),
            (std::map<int32_t, Bases>{{1, {0, 900000, 50000}}}));
}

TEST(GrantTaxBaseGuard, NeedsIcelandAndTheParametersOf2016) {
  // Each case breaks one condition and keeps the other. The lines themselves are dated 2016 and
  // belong to a taxed grant, so only the guard can keep them from being split.
  const struct {
    const char* name;
    const char16_t* country;
    const char16_t* year;
  } cases[] = {{"another country", u"DK", u"2016"}, {"another year", u"IS", u"2017"}};
  for (const auto& c : cases) {
    // Declared before the company, so the country is in force while the company is built and the
    // step runs, and is given up only after the company is gone.
    test_support::ScopedCountry country(c.country);
    GrantCompany company(c.year);
    company.AddLines(IDTABLEORGRANTPAYMENTLINE, {{1, u"DEFAULT", 1000000}});
    company.AddLines(IDTABLEORGRANTPOSTEDPAYMENTLINE, {{1, u"DEFAULT", 1000000}});
    company.alfa.Run(362);
    for (const int32_t table : {IDTABLEORGRANTPAYMENTLINE, IDTABLEORGRANTPOSTEDPAYMENTLINE}) {
      EXPECT_EQ(company.TaxBases(table), (std::map<int32_t, Bases>{{1, kUntouched}})) << c.name;
    }
  }
}

}  // namespace
}  // namespace brennic::test
