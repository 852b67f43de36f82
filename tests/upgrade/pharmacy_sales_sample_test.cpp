// Step 252 over the old sample company's rows (tools/sample/step_rows_pharmacy_sales.cpp and the
// sales rows' "Kvarnix" transactions): the pharmacy link's transactions of a sales invoice, of an
// inventory journal and without an origin go into the sales totals as sales out of stock, by
// month, item, customer and warehouse; the company's other transactions stay out. (The whole run's rebuild of the totals, 438, then drops them again:
// the end-to-end data test registers no such rows.)
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/paths_manager.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_totals_table.h"
#include "tools/sample/step_rows.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

// Period, item, customer, sales person, warehouse, quantity, cost amount, net amount, net amount
// with tax, last date, last price, last quantity, invoice count, item invoice count.
using PharmacyTotalsRow = std::tuple<int32_t, String, String, String, String, double, double, double,
                             double, String, double, double, int32_t, int32_t>;

sample::CompanyPlan OldCompanyWithStepRows() {
  sample::CompanyPlan company = AlfaAt(251);
  company.withStepRows = true;
  return company;
}

std::vector<PharmacyTotalsRow> Totals(TvqDefaultDatabase& database) {
  const auto totals = database.Factory<TTableSOTotals>();
  totals->SetIndexNumber(1);
  std::vector<PharmacyTotalsRow> rows;
  for (totals->First(); !totals->Eof(); totals->Next()) {
    const SOTotalsObject& row = *totals->Obj();
    rows.emplace_back(row.Period()->GetAsInteger(), row.ItemCode()->GetAsString(),
                      row.Customer()->GetAsString(), row.SalesPerson()->GetAsString(),
                      row.Warehouse()->GetAsString(), row.Quantity()->GetAsFloat(),
                      row.CostAmount()->GetAsFloat(), row.NetAmount()->GetAsFloat(),
                      row.NetAmountWithTax()->GetAsFloat(), row.LastDate()->GetAsString(),
                      row.LastPrice()->GetAsFloat(), row.LastQuantity()->GetAsFloat(),
                      row.CustSalespeInvoiceCount()->GetAsInteger(),
                      row.ItemCodeInvoiceCount()->GetAsInteger());
  }
  return rows;
}

TEST(PharmacySalesSample, TheLinksTransactionsOfTheSampleBecomeItsSalesTotals) {
  StepInstallation company(OldCompanyWithStepRows(),
                           {u"SOTOTALS", u"INTRANS", u"CURHEADS", u"USERS", u"INITEMS"});
  const String savedTemplates = ThePathsManager().DataEmptyDBPath;
  ThePathsManager().DataEmptyDBPath = company.installation.Root() + u"EmptyDB/";
  company.Run(252);
  ThePathsManager().DataEmptyDBPath = savedTemplates;
  // The sales rows' two, each on a row of its own. March: the invoice's 2 and the journal's 1 to the same customer, at their own cost amounts
  // reversed; the last price is the cost price of the latest. April: the journal without a
  // customer. No head is counted as an invoice.
  const String item = sample::kSamplePharmacyItem;
  const String link = sample::kSamplePharmacyLinkText;
  EXPECT_EQ(Totals(company.database),
            (std::vector<PharmacyTotalsRow>{
                {201903, u"A1", u"         500", link, u"AP", 2, 60, 100, 100, u"25.03.2019", 30, 2,
                 0, 0},
                {201903, item, sample::kSamplePharmacyCustomer, link, u"AP", 3, 90, 135, 135,
                 u"20.03.2019", 30, 1, 0, 0},
                {201904, item, u"", link, u"AP", 4, 120, 180, 180, u"02.04.2019", 30, 4, 0, 0},
                {201905, u"C3", u"         500", link, u"AP", 1, 8, 20, 20, u"06.05.2019", 8, 1, 0,
                 0}}));
}

}  // namespace
}  // namespace brennic::test
