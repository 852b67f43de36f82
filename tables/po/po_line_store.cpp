// What a purchase-order line must pass before it is stored, and what storing and deleting it do
// besides the record: the item-warehouse quantity on purchase order follows every open line with
// DeliveryStatus 0, the memo is written or removed, and the sales-order links go with the line.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "platform/string_list.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/in_records.h"
#include "tables/po/po_line_tables.h"
#include "tables/validation_messages.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: where the line memo is kept and the classes of items a purchase order takes.
constexpr int32_t kLineMemoPage = 101;
constexpr int32_t kMemoAction = 1;
constexpr int32_t kStockItem = 0, kServiceItem = 1, kBillOfMaterialItem = 4;
constexpr int32_t kOnOrder = 0;
constexpr int32_t kCtrlAllowItemNotOfVendor = 17426;  // "PO-ALLOWITEMNOTCONNECTEDTOVENDOR"

}  // namespace

void TTablePOLine::UpdateWarehouseOnOrder(const String& itemCode, const String& warehouse,
                                          double quantity) {
  if (BoolProp(tbpIsPostedTable) || IsZeroAmount(quantity)) return;
  Company().UpdateWarehouse_PoLine(itemCode, warehouse, quantity);
}

String TTablePOLine::LinkKey() const {
  return fObj->HeadId()->GetAsString() + u";" + fObj->FixedLineSeqNumber()->GetAsString();
}

void TTablePOLine::Validate(StringList* warningMessage) {
  BaseLineTable::Validate(warningMessage);
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  const String variations = VariationValidateMessage(warningMessage, false, false, false);
  if (!variations.empty()) messages.FailFormatted(variations, nullptr);
  PurchaseOrderLineObject& line = *fObj;
  InItemObject& item = *Initemsobj();
  const String code = line.ItemCode()->GetAsString();
  TvqDefaultDatabase& company = Company();
  const int32_t itemClass = item.ItemClass()->GetAsInteger();
  // The item chain stops at its first failure; the checks after it always run.
  if (code.empty()) {
    messages.Fail(u"Vörunúmer má ekki vera tómt!", 3018311, line.ItemCode());
  } else if (item.ItemCode()->GetAsString().empty()) {
    messages.Fail(u"Vörunúmer \"%s\" er ekki til!", {code}, 3018312, line.ItemCode());
  } else if (item.Inactive()->GetAsBoolean()) {
    messages.Fail(u"Vörunúmer \"%s\" er óvirkt.", {code}, 3018313, line.ItemCode());
  } else if (itemClass != kStockItem && itemClass != kServiceItem &&
             itemClass != kBillOfMaterialItem) {
    messages.Fail(u"Vörunúmer \"%s\" er ekki lagervara/þjónusta/uppskrift.", {code}, 3018314,
                  line.ItemCode());
  } else if (itemClass == kBillOfMaterialItem && !company.InBOMItemCodeIsProduceItem(code, false)) {
    messages.Fail(u"Vörunúmer \"%s\" er uppskrift sem framleidd er við sölu.", {code}, 3019805,
                  line.ItemCode());
  } else {
    ValidateItem();
  }
  messages.RaiseIfAnyOnLastField();
}

void TTablePOLine::ValidateItem() {
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  PurchaseOrderLineObject& line = *fObj;
  TvqDefaultDatabase& company = Company();
  const String code = line.ItemCode()->GetAsString();
  const String warehouse = line.Warehouse()->GetAsString();
  if (company.InWarehouseVisible() && !company.WarehouseExists(warehouse, false)) {
    messages.Fail(u"Birgðageymsla \"%s\" er ekki til!", {warehouse}, 3018317, line.Warehouse());
  }
  if (!company.ItemExistsInWarehouse(code, warehouse)) {
    messages.Fail(u"Vörunúmer \"%s\" er ekki til í birgðageymslu \"%s\"!", {code, warehouse},
                  3018318, line.ItemCode());
  }
  const String vendorCode = line.VendorItemCode()->GetAsString();
  if (company.GetGeCtrlNumber(kCtrlAllowItemNotOfVendor) == 0 &&
      !company.VendorItemCodeExists(line.Vendor()->GetAsString(), vendorCode, code, false)) {
    messages.Fail(u"Vörunúmer birgis \"%s\" er ekki tengt vörunúmeri \"%s\"!", {vendorCode, code},
                  3018319, vendorCode.empty() ? line.ItemCode() : line.VendorItemCode());
  }
  if (IsZeroAmount(line.PUnitQuantity()->GetAsFloat())) {
    messages.Fail(u"Skrá verður inn magn!", 3018320, line.PUnitQuantity());
  }
  if (line.Quantity()->GetAsFloat() < 0) {
    messages.Fail(u"Ekki má skrá minna magn 0.", 3008021, line.Quantity());
  }
  const double discount = line.VendorDiscount()->GetAsFloat();
  if (discount < 0 || discount > 100) {
    messages.Fail(u"Afsláttur þarf að vera á bilinu 0..100!", 3018321, line.VendorDiscount());
  }
  messages.RaiseIfAnyOnLastField();
}

// Each insert, edit and delete moves the on-order quantity by exactly the line's own change.
void TTablePOLine::MoveOnOrderQuantity() {
  PurchaseOrderLineObject& line = *fObj;
  const String item = line.ItemCode()->GetAsString();
  const String warehouse = line.Warehouse()->GetAsString();
  const bool onOrder = line.DeliveryStatus()->GetAsInteger() == kOnOrder;
  const double quantity = line.Quantity()->GetAsFloat();
  if (State() == dsInsert) {
    if (onOrder) UpdateWarehouseOnOrder(item, warehouse, quantity);
    return;
  }
  if (State() != dsEdit) return;
  const String oldItem = OldValue(*line.ItemCode()).AsString();
  const String oldWarehouse = OldValue(*line.Warehouse()).AsString();
  const bool oldOnOrder = OldValue(*line.DeliveryStatus()).AsInteger() == kOnOrder;
  const double oldQuantity = OldValueFloat(*line.Quantity());
  const bool sameRow = CompareTextIcelandic(oldItem, item) == 0 &&
                       CompareTextIcelandic(oldWarehouse, warehouse) == 0;
  if (sameRow && oldOnOrder == onOrder) {
    if (onOrder) UpdateWarehouseOnOrder(item, warehouse, quantity - oldQuantity);
    return;
  }
  if (oldOnOrder) UpdateWarehouseOnOrder(oldItem, oldWarehouse, -oldQuantity);
  if (onOrder) UpdateWarehouseOnOrder(item, warehouse, quantity);
}

void TTablePOLine::InternalPost() {
  const bool memoChanged = fMemoText != nullptr && fMemoText->Modified();
  const String memo = memoChanged ? fMemoText->GetAsString() : String();
  RunInTransaction(*Database(), [&] {
    MoveOnOrderQuantity();
    BaseLineTable::InternalPost();
    if (memoChanged) {
      Company().InsertUpdateGeMemo(TableID(), fObj->HeadId()->GetAsInteger(),
                                   fObj->FixedLineSeqNumber()->GetAsInteger(), kLineMemoPage, memo,
                                   kMemoAction, Database());
    }
  });
}

void TTablePOLine::InternalDelete() {
  try {
    RunInTransaction(*Database(), [&] {
      PurchaseOrderLineObject& line = *fObj;
      TvqDefaultDatabase& company = Company();
      company.DeleteGeMemo(TableID(), line.HeadId()->GetAsInteger(), Database(),
                           line.FixedLineSeqNumber()->GetAsInteger(), kLineMemoPage);
      if (line.DeliveryStatus()->GetAsInteger() == kOnOrder) {
        UpdateWarehouseOnOrder(line.ItemCode()->GetAsString(), line.Warehouse()->GetAsString(),
                               -line.Quantity()->GetAsFloat());
      }
      company.ClearGeLinks(TComboBox_GeLinksSystemUnit::_cbGeLinkSoLineToPoLine, LinkKey());
      BaseLineTable::InternalDelete();
    });
  } catch (...) {
    EndDeleteProcess();
    throw;
  }
}

}  // namespace brennic
