// A sales line copied into an inventory journal line: the line's own values, the item's prices,
// and the line's serial numbers and variations when the journal line belongs to a line table.
#include <initializer_list>
#include <utility>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "records/base/base_variation_table.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/in/inventory_journal_head.h"
#include "tables/so/so_line_tables.h"

namespace brennic {
namespace {

void Copy(TvqField* to, const TvqField* from) { to->SetAsVariant(from->GetAsVariant()); }

}  // namespace

// Fills the journal line from the current sales line and from its item. The journal head is only
// consulted for its kind and for the sign of the quantity, so its inventory code must be set
// before the call.
void TTableSoLine::AssignTo(InJournalLineObject& injlObj, InJournalHeadObject& injhObj) {
  const SOLineObject& line = *fObj;
  InItemObject& item = Initemsobj();
  const int32_t kind = injhObj.InventoryCode()->GetAsInteger();
  const bool reversed = InJournalHeadReversesQuantities(injhObj);
  // In this order: the journal line's own field rules follow each value.
  const auto copyAll = [](std::initializer_list<std::pair<TvqField*, const TvqField*>> pairs) {
    // A braced list is walked from first to last, so the order of the rows is the order of
    // assignment, and moving a row changes which field rules run before it.
    for (auto [to, from] : pairs) Copy(to, from);
  };
  copyAll({{injlObj.RecordCreator(), line.RecordCreator()},
           {injlObj.RecordCreated(), line.RecordCreated()},
           {injlObj.RecordModifier(), line.RecordModifier()},
           {injlObj.RecordModified(), line.RecordModified()},
           {injlObj.JournalDate(), line.InvoiceDate()},
           {injlObj.ItemCode(), line.ItemCode()},
           {injlObj.Text(), line.ItemDescription()},
           {injlObj.Warehouse(), line.Warehouse()}});
  if (kind == injkTransfer) Copy(injlObj.ToWarehouse(), line.Warehouse());
  if (kind == injkMovement) {
    // Casting to a reference throws std::bad_cast on a database of another type instead of giving
    // null, so a movement needs a company database.
    auto& company = dynamic_cast<TvqDefaultDatabase&>(*Database());
    injlObj.Vendor()->SetAsString(company.GetLastVendorPurchasedBy(line.ItemCode()->GetAsString()));
  }
  copyAll({{injlObj.Dim1(), line.Dim1()},
           {injlObj.Dim2(), line.Dim2()},
           {injlObj.Dim3(), line.Dim3()}});
  const double quantity = line.Quantity()->GetAsFloat();
  // When the head reverses quantities, 5 sold becomes -5 in the journal and a returned -2 becomes
  // 2.
  injlObj.Qantity()->SetAsFloat(reversed ? -quantity : quantity);
  // Cost price, currency and reference come from the sales line; purchase price, the three sales
  // prices with their profit ratios, weight and volume come from the item's row.
  copyAll({{injlObj.PurchasePrice(), item.PurchasePrice()},
           {injlObj.CostPrice(), line.CostPrice()},
           {injlObj.CurrencyCode(), line.CurrencyCode()},
           {injlObj.Price1(), item.UnitPrice1()},
           {injlObj.Price2(), item.UnitPrice2()},
           {injlObj.Price3(), item.UnitPrice3()},
           {injlObj.ProfitRatio1(), item.ProfitRatio1()},
           {injlObj.ProfitRatio2(), item.ProfitRatio2()},
           {injlObj.ProfitRatio3(), item.ProfitRatio3()},
           {injlObj.Reference(), line.Reference()},
           {injlObj.NetWeight(), item.NetWeight()},
           {injlObj.UnitVolume(), item.UnitVolume()}});
  // The table behind the journal object is found through one of its fields. Each cast below gives
  // null when that table lacks the capability, and that step is then skipped.
  DataSetCore* owner = injlObj.ItemCode()->DataSet();
  auto* serials = dynamic_cast<TTableBaseSerial*>(owner);
  // Serial numbers go along for a movement only, whereas the variations below are handed on for
  // every kind.
  if (serials != nullptr && kind == injkMovement) {
    serials->SetSerialNumbers(&SerialNumbers());
  }
  if (auto* journal = dynamic_cast<TBaseVariationTable*>(owner)) {
    HandVariationsOn(injhObj, Variations(), *journal);
  }
}

}  // namespace brennic
