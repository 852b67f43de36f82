// Step 353: the quantities of the confirmed sales orders' lines are added to the undispatched
// quantity of their item-warehouse rows. What is stored is added to, never reset, so the step
// counts on running once per company.
#include <map>
#include <memory>
#include <optional>
#include <utility>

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
  // Each stock row's quantity is summed in line order as the posts would sum it, and posted once
  // at the end: a post per line kept one record image per confirmed line in the step's
  // transaction. Memory grows with the stock rows the lines name, not with the lines.
  using TKey = std::pair<String, String>;               // item, warehouse
  std::map<TKey, std::optional<TKey>> stockRowOfLines;  // as the lines spell it; none: no row
  std::map<TKey, double> quantities;                    // by the stock row's own key
  StartStepPhase(context, kConfirmedOrdersText, lines->GetRecordCount());
  for (lines->First(); !lines->Eof(); lines->Next()) {
    const TKey lineKey{lineItem.GetAsString(), lineWarehouse.GetAsString()};
    auto found = stockRowOfLines.find(lineKey);
    if (found == stockRowOfLines.end()) {
      stock->SetRange({Variant::Str(lineKey.first), Variant::Str(lineKey.second)});
      stock->First();
      std::optional<TKey> row;
      if (!stock->Eof()) {
        row = TKey{stockItem.GetAsString(), stockWarehouse.GetAsString()};
        quantities.try_emplace(*row, undispatched.GetAsFloat());
      }
      found = stockRowOfLines.emplace(lineKey, std::move(row)).first;
    }
    if (found->second) quantities[*found->second] += lineQuantity.GetAsFloat();
    AdvanceStep(context);
  }
  for (const auto& [key, quantity] : quantities) {
    stock->SetRange({Variant::Str(key.first), Variant::Str(key.second)});
    stock->First();
    stock->Edit();
    undispatched.SetAsFloat(quantity);
    stock->Post();
  }
}

}  // namespace brennic
