// The running figures sales lines keep: the monthly sales totals of posted lines and the back-order
// quantity of an item in a warehouse. Both run in the caller's post or delete transaction.
#include "companydb/default_database.h"
#include "db/field/date_variants.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "records/definitions/generated/so_records.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/so_sales_types.h"
#include "tables/so/so_totals_table.h"

namespace brennic {
namespace {

// PERSISTENT: control numbers and codes of the stored lines.
constexpr int32_t kCtrlNewInvoiceLook = 25868;        // "SO-NEWINVOICELOOK"
constexpr int32_t kCtrlBackOrderDeliveryFields = 24633;  // "SO-BACKORDERUSEDELIVERYFIELDS"
// The DeliveryStatus value that keeps a line out of the sales totals and, when control 24633 is
// on, out of the back-order quantity.
constexpr int32_t kDelivered = 1;

// The figures one call of UpdateBalance takes from a line.
struct TotalsFigures {
  uint32_t date = 0;
  String item, warehouse, customer, salesPerson;
  double net = 0, netWithTax = 0, discount = 0, quantity = 0;
  double costPrice = 0, unitPrice = 0, discountPercent = 0;
};

}  // namespace

void TTableSoLine::UpdateSalesTotals(bool deleting) {
  SOLineObject& line = *fObj;
  const int32_t salesType = line.SalesType()->GetAsInteger();
  if (TableID() != IDTABLESOPOSTEDLINE || IsZeroAmount(line.Quantity()->GetAsFloat()) ||
      (salesType != kSoSalesOrder && salesType != kSoPosInvoice) ||
      line.DeliveryStatus()->GetAsInteger() == kDelivered ||
      dynamic_cast<TvqDefaultDatabase&>(*Database()).GetGeCtrlNumber(kCtrlNewInvoiceLook) == 0) {
    return;
  }
  const bool editing = State() == dsEdit;
  // The stored values in edit state, else the line's own.
  const auto figures = [&](bool stored) {
    const auto text = [&](TvqField* f) { return stored ? OldValue(*f).AsString() : f->GetAsString(); };
    const auto number = [&](TvqField* f) { return stored ? OldValueFloat(*f) : f->GetAsFloat(); };
    TotalsFigures v;
    v.date = stored ? DateRecOfVariant(OldValue(*line.InvoiceDate()))
                    : line.InvoiceDate()->GetAsDate();
    v.item = text(line.ItemCode()), v.warehouse = text(line.Warehouse());
    v.customer = text(line.Customer()), v.salesPerson = text(line.SalesPerson());
    v.net = number(line.NetAmount()), v.netWithTax = number(line.NetAmountWithTax());
    v.discount = number(line.Discount()), v.quantity = number(line.Quantity());
    v.costPrice = number(line.CostPrice()), v.unitPrice = number(line.UnitPrice());
    v.discountPercent = number(line.DiscountPercent());
    return v;
  };
  OpenTableForDatabase(Database(), fSalesTotals, false);
  // The sign turns the amounts and the quantity, which are summed, but not the cost price, unit
  // price and discount percent, which describe the line. Taking off a line of 3 at 100 sends
  // quantity -3 and net -300, with the unit price still 100.
  const auto update = [&](const TotalsFigures& v, double sign, int32_t headId, bool removing) {
    fSalesTotals->UpdateBalance(v.date, v.item, v.warehouse, v.customer, v.salesPerson,
                                sign * v.net, sign * v.netWithTax, sign * v.discount,
                                sign * v.quantity, v.costPrice, v.unitPrice, v.discountPercent,
                                headId, removing);
  };
  const int32_t headId = line.HeadId()->GetAsInteger();
  if (deleting) {
    update(figures(false), -1, headId, true);
    return;
  }
  // An edit sends two updates: the new figures under the line's head id, then the stored ones with
  // a minus sign and head id 0. A quantity changed from 5 to 8 sends 8 and then -5, a net change
  // of 3. Each update carries its own date, item and warehouse, so a line moved to another item
  // leaves the old item's totals and enters the new one's.
  update(figures(false), 1, headId, false);
  if (editing) update(figures(true), -1, 0, false);
}

void TTableSoLine::UpdateBackOrderReservation(bool deleting) {
  SOLineObject& line = *fObj;
  if (line.SalesType()->GetAsInteger() != kSoBackOrder || BoolProp(tbpIsPostedTable)) return;
  TTableINTrans& transactions = StockTransactions();
  const String item = line.ItemCode()->GetAsString();
  const String warehouse = line.Warehouse()->GetAsString();
  const double quantity = line.Quantity()->GetAsFloat();
  const bool counts = line.DeliveryStatus()->GetAsInteger() != kDelivered;
  const bool editing = State() == dsEdit;
  const String oldItem = editing ? OldValue(*line.ItemCode()).AsString() : String();
  // Outside edit state the old values are blanks and 0, and no branch below reads them then.
  const String oldWarehouse = editing ? OldValue(*line.Warehouse()).AsString() : String();
  const double oldQuantity = editing ? OldValueFloat(*line.Quantity()) : 0;
  const auto reserve = [&](const String& i, const String& w, double q) {
    transactions.UpdateWarehouseTableForBackOrder(i, w, q);
  };
  if (dynamic_cast<TvqDefaultDatabase&>(*Database()).GetGeCtrlNumber(
          kCtrlBackOrderDeliveryFields) != 0) {
    // Delivered lines reserve nothing.
    if (deleting) {
      if (counts) reserve(item, warehouse, -quantity);
      return;
    }
    // The old and the new state are judged separately, each by its own delivery status. A line of
    // 10 that becomes delivered sends -10 and nothing more; one reopened from delivered sends just
    // +10; one delivered before and after sends nothing.
    if (editing && OldValue(*line.DeliveryStatus()).AsInteger() != kDelivered) {
      reserve(oldItem, oldWarehouse, -oldQuantity);
    }
    if (counts) reserve(item, warehouse, quantity);
    return;
  }
  // With the control off the delivery status plays no part: a line reserves its quantity from its
  // insertion until it is deleted.
  if (deleting) {
    reserve(item, warehouse, -quantity);
  } else if (!editing) {
    reserve(item, warehouse, quantity);
  } else if (CompareTextIcelandic(item, oldItem) == 0 &&
             CompareTextIcelandic(warehouse, oldWarehouse) == 0) {
    // With the item and warehouse unchanged one update with the difference is enough: 10 changed
    // to 7 sends -3. The comparison follows Icelandic text rules rather than exact characters.
    reserve(item, warehouse, quantity - oldQuantity);
  } else {
    // A changed item or warehouse means two stock rows: the old row gives back its old quantity
    // and the new row takes the whole new one.
    reserve(oldItem, oldWarehouse, -oldQuantity);
    reserve(item, warehouse, quantity);
  }
}

}  // namespace brennic
