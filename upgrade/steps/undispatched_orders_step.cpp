// Step 353: the quantities of the confirmed sales orders' lines are added to the undispatched
// quantity of their item-warehouse rows. What is stored is added to, never reset, so the step
// counts on running once per company.
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/variant.h"
#include "tables/in/stock_tables.h"
#include "tables/so/so_line_tables.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_progress.h"

namespace brennic {
namespace {

constexpr int32_t kItemWarehouseIndex = 1;  // ItemCode, Warehouse
constexpr int32_t kLinesBySalesTypeIndex = 10;
constexpr int32_t kConfirmedSalesOrder = 7;  // PERSISTENT: the sales type
constexpr size_t kConfirmedOrdersText = 0;

}  // namespace

void Step353UndispatchedOrderQuantities(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  const std::unique_ptr<TTableSoLine> lines = database.Factory<TTableSoLine>();
  const std::unique_ptr<TTableInItemWarehouse> stock = database.Factory<TTableInItemWarehouse>();
  // The line's item, warehouse and quantity are stored fields: its looked-up fields (head,
  // customer, item, ledger) cost most of the walk and feed nothing here.
  lines->SetBoolProp(tbpDoNotCalcFields, true);
  stock->SetIndexNumber(kItemWarehouseIndex);
  lines->SetIndexNumber(kLinesBySalesTypeIndex);
  lines->SetRange({Variant::Integer(kConfirmedSalesOrder)});
  TvqField& lineItem = *lines->vqFieldByName(u"ItemCode");
  TvqField& lineWarehouse = *lines->vqFieldByName(u"Warehouse");
  TvqField& stockItem = *stock->vqFieldByName(u"ItemCode");
  TvqField& stockWarehouse = *stock->vqFieldByName(u"Warehouse");
  TvqField& undispatched = *stock->vqFieldByName(u"QuantityUndispatchedSalesOrder");
  TvqField& lineQuantity = *lines->vqFieldByName(u"Quantity");
  bool onStockRow = false;  // the stock table stands on a row of the previous line
  StartStepPhase(context, kConfirmedOrdersText, lines->GetRecordCount());
  for (lines->First(); !lines->Eof(); lines->Next()) {
    const String item = lineItem.GetAsString();
    const String warehouse = lineWarehouse.GetAsString();
    if (!onStockRow || stockItem.GetAsString() != item ||
        stockWarehouse.GetAsString() != warehouse) {
      stock->SetRange({Variant::Str(item), Variant::Str(warehouse)});
      stock->First();
      onStockRow = !stock->Eof();
    }
    if (onStockRow) {
      stock->Edit();
      undispatched.SetAsFloat(undispatched.GetAsFloat() + lineQuantity.GetAsFloat());
      stock->Post();
    }
    AdvanceStep(context);
  }
}

}  // namespace brennic
