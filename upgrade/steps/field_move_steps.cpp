// Steps that retire a field: the CAR supplier invoice numbers (284), the serial numbers of fixed
// assets (305), the batch numbers of payment batches and of the rows paid through them (306),
// and the EAN numbers that become the accounting cost of customers and item receivers (315).
#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "tables/ar/customer_table.h"
#include "tables/ar/delivery_tables.h"
#include "tables/fa/fixed_assets_table.h"
#include "tables/ge/car_system_items_tables.h"
#include "tables/ge/payment_batch_table.h"
#include "tables/or/bank_transfer_tables.h"
#include "tables/or/grant_payment_tables.h"
#include "tables/pr/bank_transfer_tables.h"
#include "tables/pr/deduction_table.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/field_move.h"
#include "upgrade/steps/step_progress.h"

namespace brennic {
namespace {

constexpr size_t kFieldMovePhaseText = 0;
constexpr int32_t kByNumberIndex = 1;  // customers: Number; item receivers: Customer, Number

template <class... Tables>
std::vector<std::unique_ptr<TvqTable>> OpenTables(TvqDefaultDatabase& database) {
  std::vector<std::unique_ptr<TvqTable>> tables;
  (tables.push_back(database.Factory<Tables>()), ...);
  return tables;
}

int32_t RecordCount(const std::vector<std::unique_ptr<TvqTable>>& tables) {
  int32_t count = 0;
  for (const auto& table : tables) count += table->GetRecordCount();
  return count;
}

// Each table's rows advance the step's progress with the text of their field.
void MoveWithProgress(TStepContext& context, const std::vector<std::unique_ptr<TvqTable>>& tables,
                      const TFieldMove& move, const char16_t* rowText,
                      const TFieldMoveHook& onMoved = {}) {
  StartStepPhase(context, kFieldMovePhaseText, RecordCount(tables));
  const auto advance = [&](TvqTable& table) {
    AdvanceStep(context, table.vqFieldByName(rowText)->GetAsString());
  };
  for (const auto& table : tables) MoveRetiredField(*table, move, advance, onMoved);
}

}  // namespace

void Step284CarSupplierInvoices(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  constexpr TFieldMove kMove{.Source = u"NOT_USED_SupplierInvoiceNumber",
                             .Target = u"SupplierInvoiceNumber"};
  MoveRetiredField(*database.Factory<TTableGeCARSystemItemsOpen>(), kMove);
  MoveRetiredField(*database.Factory<TTableGeCARSystemItemsProcessed>(), kMove);
  MoveRetiredField(*database.Factory<TTableGeCARSystemItemsCompleted>(), kMove);
}

void Step305AssetSerialNumbers(TStepContext& context) {
  const auto assets = context.Company.CompanyDatabase().Factory<TTableFAAssets>();
  MoveRetiredField(*assets, {.Source = u"NotUsed_SerialNumber", .Target = u"SerialNumber"});
}

void Step306PaymentBatchNumbers(TStepContext& context) {
  const auto tables =
      OpenTables<TTableGePaymentBatch, TTableORBankTransactionsRecords, TTableORGrantPaymentHead,
                 TTableORGrantPostedPaymentHead, TTablePrDeduction,
                 TTablePrBankTransactionsRecords>(context.Company.CompanyDatabase());
  MoveWithProgress(context, tables,
                   {.Source = u"NotUsed_BatchNumber", .Target = u"BatchNumber"},
                   u"NotUsed_BatchNumber");
}

void Step315AccountingCosts(TStepContext& context) {
  const auto tables =
      OpenTables<TTableARCustomer, TTableARItemReceiver>(context.Company.CompanyDatabase());
  MoveWithProgress(
      context, tables,
      {.Source = u"EANNumber", .Target = u"AccountingCost", .Index = kByNumberIndex,
       .KeepSource = true},
      u"Name", [](TvqTable& table) { table.vqFieldByName(u"AccountingCostType")->SetAsInteger(0); });
}

}  // namespace brennic
