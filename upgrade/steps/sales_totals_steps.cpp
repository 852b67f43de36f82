// Steps on the sales totals: 252 adds the pharmacy link's inventory transactions to them, 438
// turns four switches on and builds the totals once.
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/variant.h"
#include "tables/in/stock_tables.h"
#include "tables/so/so_totals_table.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_progress.h"
#include "upgrade/update_progress.h"

namespace brennic {
namespace {

// PERSISTENT: what the pharmacy link of that release wrote in Text of its transactions; the
// totals carry it as their sales person.
constexpr char16_t kPharmacyLinkText[] = u"Kvarnix";
constexpr int32_t kTransactionsByItemIndex = 2;
constexpr size_t kTransactionsCaption = 0;  // "Birgðahreyfingar..."
constexpr size_t kTransactionText = 1;      // "Skoða færslur..."

// Persistent control ids: switches turned on once, and the mark of the built sales totals.
constexpr int32_t kSwitchesOn[] = {
    24928,  // "IN-USENEWITEMVIEW"
    160,    // "PJ-USEJOBJOURNALVERSION2"
    161,    // "PJ-PRINTTIMEJOURNALVERSION2"
    162,    // "PJ-PRINTCOSTJOURNALVERSION2"
};
constexpr int32_t kNewInvoiceLook = 25868;  // "SO-NEWINVOICELOOK"
constexpr size_t kSalesTotalsText = 0;      // "Mynda samtöluskrá sölu."

double FloatOf(const TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsFloat();
}

}  // namespace

void Step252PharmacyLinkSalesTotals(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  const std::unique_ptr<TTableINTrans> transactions = database.Factory<TTableINTrans>();
  const std::unique_ptr<TTableSOTotals> totals = database.Factory<TTableSOTotals>();
  // Only stored fields are read: no customer name or invoice state per row.
  transactions->SetBoolProp(tbpDoNotCalcFields, true);
  transactions->Filter(transactions->vqFieldByName(u"Text"), Variant::Str(kPharmacyLinkText), Eq,
                       false);
  transactions->SetFiltered(true);
  transactions->SetIndexNumber(kTransactionsByItemIndex);
  const int32_t count = transactions->GetRecordCount();
  // This program has no progress window: the console's progress shows the phase instead.
  if (CreateProgressForm(StepText(context, kTransactionsCaption), count, true) == nullptr) {
    StartStepPhase(context, kTransactionsCaption, count);
  }
  const String rowText = StepText(context, kTransactionText);
  for (transactions->First(); !transactions->Eof(); transactions->Next()) {
    AdvanceStep(context, rowText);
    // Out of stock as a sale: the quantity reversed, and a unit cost that makes the row's cost
    // grow by the transaction's own cost amount reversed.
    const double quantity = -FloatOf(*transactions, u"Quantity");
    const double unitCost =
        quantity != 0 ? -FloatOf(*transactions, u"CostAmount") / quantity : 0;
    const double salesAmount = FloatOf(*transactions, u"SalesAmount");
    totals->UpdateBalance(transactions->vqFieldByName(u"JournalDate")->GetAsDate(),
                          transactions->vqFieldByName(u"ItemCode")->GetAsString(),
                          transactions->vqFieldByName(u"Warehouse")->GetAsString(),
                          transactions->vqFieldByName(u"Customer")->GetAsString(),
                          kPharmacyLinkText, salesAmount, salesAmount, 0, quantity, unitCost,
                          FloatOf(*transactions, u"CostPrice"), 0, 0, false);
  }
}

void Step438SwitchesAndSalesTotals(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  for (const int32_t id : kSwitchesOn) {
    if (database.GetGeCtrlNumber(id) == 0) database.SetGeCtrlNumber(id, 1);
  }
  if (database.GetGeCtrlNumber(kNewInvoiceLook) != 0) return;
  database.CreateSoTotals();
  StartStepPhase(context, kSalesTotalsText, 0);
  database.SetGeCtrlNumber(kNewInvoiceLook, 1);
}

}  // namespace brennic
