// What a purchase-order line must pass before it is stored, and what storing and deleting it do
// besides the record: the item-warehouse quantity on purchase order follows every open line with
// DeliveryStatus 0, the memo is written or removed, and the sales-order links go with the line.
#include <functional>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/string_list.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/item_classes.h"
#include "tables/po/po_line_tables.h"
#include "tables/po/purchasing_keys.h"
#include "tables/validation_messages.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: the delivery status of a line on order and the settings the line reads.
constexpr int32_t kOnOrder = 0;
// This check and the two limit checks run while their setting is 0. kCtrlNoCostPriceWarning works
// the other way round: the warning is given when the setting is not 0.
constexpr int32_t kCtrlAllowItemNotOfVendor = 17426;  // "PO-ALLOWITEMNOTCONNECTEDTOVENDOR"
constexpr int32_t kCtrlAllowBelowMinimum = 17427;     // "PO-ALLOWLESSTHANMINQUANTITY"
constexpr int32_t kCtrlAllowAboveMaximum = 17428;     // "PO-ALLOWMORETHANMAXQUANTITY"
constexpr int32_t kCtrlNoCostPriceWarning = 17429;    // "PO-NOCOSTPRICEWARNING"

}  // namespace

// The quantity is a signed change, not a new total. Lines of a posted table, which TTablePOPLine
// marks with tbpIsPostedTable, never touch the on-order figure, so callers need not test for them.
void TTablePOLine::UpdateWarehouseOnOrder(const String& itemCode, const String& warehouse,
                                          double quantity) {
  if (BoolProp(tbpIsPostedTable) || IsZeroAmount(quantity)) return;
  Company().UpdateWarehouse_PoLine(itemCode, warehouse, quantity);
}

// Head id 1207 and line number 3 give "1207;3". InternalDelete clears the line's links by this
// key, so its form has to match the one the links were made with.
String TTablePOLine::LinkKey() const {
  return fObj->HeadId()->GetAsString() + u";" + fObj->FixedLineSeqNumber()->GetAsString();
}

// Gathers failures in messages and raises them together at the end, so one attempt can report
// several. Warnings go to warningMessage, which may be null, and do not stop the line from being
// stored.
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
    // Initemsobj returns a record even when it finds nothing, so an unknown code shows here as a
    // record whose own code is empty.
    messages.Fail(u"Vörunúmer \"%s\" er ekki til!", {code}, 3018312, line.ItemCode());
  } else if (item.Inactive()->GetAsBoolean()) {
    messages.Fail(u"Vörunúmer \"%s\" er óvirkt.", {code}, 3018313, line.ItemCode());
  } else if (itemClass != inventory::kStockItem && itemClass != inventory::kServiceItem &&
             itemClass != inventory::kBillOfMaterialItem) {
    messages.Fail(u"Vörunúmer \"%s\" er ekki lagervara/þjónusta/uppskrift.", {code}, 3018314,
                  line.ItemCode());
  } else if (itemClass == inventory::kBillOfMaterialItem &&
             !company.InBOMItemCodeIsProduceItem(code, false)) {
    // A bill of material passes only when InBOMItemCodeIsProduceItem accepts it; stock and service
    // items skip this question.
    messages.Fail(u"Vörunúmer \"%s\" er uppskrift sem framleidd er við sölu.", {code}, 3019805,
                  line.ItemCode());
  } else {
    // Reached only for an existing, active item of an accepted class, so the warehouse, vendor and
    // unit checks inside need not test that again.
    ValidateItem(messages);
  }
  ValidateStockLimits(messages, item);
  ValidateCodes(messages);
  // Needs both a list to write to and the setting switched on. The warning is added even when
  // failures are waiting to be raised.
  if (warningMessage != nullptr && company.GetGeCtrlNumber(kCtrlNoCostPriceWarning) != 0 &&
      IsZeroAmount(item.CostPrice()->GetAsFloat())) {
    warningMessage->Add(FormatCatalogMessage(
        u"Athugið að kostnaðarverð er ekki skráð á þessa vöru!", {}, 3008024));
  }
  // Nothing before this stops the checks on a collected failure; this call is what turns the
  // collected messages into an error.
  messages.RaiseIfAnyOnLastField();
}

// Holds the line's quantity plus the stock on hand against the item's limits, where a limit of 0
// means none. With 30 on hand and 20 on the line the total is 50: a maximum of 40 or a minimum of
// 60 fails, while a limit of exactly 50 passes.
void TTablePOLine::ValidateStockLimits(TValidationMessages& messages, InItemObject& item) {
  TvqDefaultDatabase& company = Company();
  PurchaseOrderLineObject& line = *fObj;
  const String code = line.ItemCode()->GetAsString();
  const double total = line.Quantity()->GetAsFloat() + company.InVentOnHandTotal(code, String());
  const double minimum = item.MinInventOnHand()->GetAsFloat();
  if (minimum != 0 && company.GetGeCtrlNumber(kCtrlAllowBelowMinimum) == 0 &&
      IsAmountGreater(minimum, total)) {
    messages.Fail(u"Ekki má skrá minna magn en lágmarksmagn [%s] fyrir vöru %s segir til um.",
                  {item.MinInventOnHand()->GetText(true), code}, 3050318, line.Quantity());
  }
  const double maximum = item.MaxInventOnHand()->GetAsFloat();
  if (maximum != 0 && company.GetGeCtrlNumber(kCtrlAllowAboveMaximum) == 0 &&
      IsAmountGreater(total, maximum)) {
    messages.Fail(u"Ekki má skrá meira magn en hámarksmagn [%s] fyrir vöru %s segir til um.",
                  {item.MaxInventOnHand()->GetText(true), code}, 3050319, line.Quantity());
  }
}

void TTablePOLine::ValidateCodes(TValidationMessages& messages) {
  TvqDefaultDatabase& company = Company();
  PurchaseOrderLineObject& line = *fObj;
  const String reason = line.ReasonCode()->GetAsString();
  // An empty reason is allowed; one that is filled in must exist in the reason code groups.
  if (!reason.empty() && !company.GeGroupsExists(po::kReasonCodeGroups, reason)) {
    messages.Fail(u"%s %s er ekki til.",
                  {line.ReasonCode()->DisplayLabel(), line.ReasonCode()->GetText(true)}, 3026843,
                  line.ReasonCode());
  }
  // One row for each dimension, so that the loop below can treat them alike. The functions put off
  // the look-up and the fetching of the table until a value needs them. They hold references to
  // locals of this method and must not outlive it.
  struct Dimension {
    bool used;
    TvqField* field;
    bool trimmed;
    std::function<bool(const String&)> exists;
    std::function<TvqTable&()> table;
    const char16_t* missing;
    int32_t missingId;
    const char16_t* closed;
    int32_t closedId;
  };
  const Dimension dimensions[] = {
      {company.Dim1Visible(), line.Dim1(), true,
       [&](const String& v) { return company.Dim1Exists(v, false); },
       [&]() -> TvqTable& { return tables::GEDim1Table(company); }, u"Deild er ekki til", 3000873,
       u"Deild er lokuð og því má ekki bóka á deildina", 3000996},
      {company.Dim2Visible(), line.Dim2(), true,
       [&](const String& v) { return company.Dim2Exists(v, false); },
       [&]() -> TvqTable& { return tables::GEDim2Table(company); },
       u"Verkefni er ekki til í verkefnaskrá", 3000995,
       u"Verkefni er lokað og því má ekki bóka á verkefnið", 3000997},
      {company.Dim3Visible(), line.Dim3(), false,
       [&](const String& v) { return company.Dim3Exists(v, false); },
       [&]() -> TvqTable& { return tables::GEDim3Table(company); },
       u"Innslegin viðfangsefni er ekki til.", 3031572,
       u"Innslegin viðfangsefni er lokað fyrir bókun.", 3031573},
  };
  for (const Dimension& d : dimensions) {
    const String value = d.field->GetAsString();
    // A hidden dimension is not checked, whatever it holds. A value of spaces alone counts as
    // empty for the first two dimensions but is looked up for the third.
    if (!d.used || (d.trimmed ? OnlySpaces(value) : value.empty())) continue;
    // The Closed flag is read from the row the dimension table stands on, so the existence check
    // has to come first. A dimension gets one message at most: missing or closed.
    if (!d.exists(value)) {
      messages.Fail(d.missing, d.missingId, d.field);
    } else if (d.table().vqFieldByName(u"Closed")->GetAsBoolean()) {
      messages.Fail(d.closed, d.closedId, d.field);
    }
  }
  const String job = line.Jobnumber()->GetAsString();
  if (!job.empty() && !company.PjJobExists(job, false)) {
    messages.Fail(u"Verknúmer %s finnst ekki í verknúmeraskrá.", {job}, 3029753, line.Jobnumber());
  }
}

// Checks the line against an item already known to be usable. The tests are independent of each
// other, so each failure adds its own message.
void TTablePOLine::ValidateItem(TValidationMessages& messages) {
  PurchaseOrderLineObject& line = *fObj;
  TvqDefaultDatabase& company = Company();
  const String code = line.ItemCode()->GetAsString();
  const String warehouse = line.Warehouse()->GetAsString();
  // The warehouse itself is checked only when warehouses are in use, but the item must exist in
  // the line's warehouse either way.
  if (company.InWarehouseVisible() && !company.WarehouseExists(warehouse, false)) {
    messages.Fail(u"Birgðageymsla \"%s\" er ekki til!", {warehouse}, 3018317, line.Warehouse());
  }
  if (!company.ItemExistsInWarehouse(code, warehouse)) {
    messages.Fail(u"Vörunúmer \"%s\" er ekki til í birgðageymslu \"%s\"!", {code, warehouse},
                  3018318, line.ItemCode());
  }
  const String vendorCode = line.VendorItemCode()->GetAsString();
  // With the setting at 0 the vendor, vendor item code and item code must be linked. If the vendor
  // code is empty the error is put on the item code instead.
  if (company.GetGeCtrlNumber(kCtrlAllowItemNotOfVendor) == 0 &&
      !company.VendorItemCodeExists(line.Vendor()->GetAsString(), vendorCode, code, false)) {
    messages.Fail(u"Vörunúmer birgis \"%s\" er ekki tengt vörunúmeri \"%s\"!", {vendorCode, code},
                  3018319, vendorCode.empty() ? line.ItemCode() : line.VendorItemCode());
  }
  // Zero is tested in purchase units and a negative value on Quantity, so each message points at
  // the field it concerns.
  if (IsZeroAmount(line.PUnitQuantity()->GetAsFloat())) {
    messages.Fail(u"Skrá verður inn magn!", 3018320, line.PUnitQuantity());
  }
  if (line.Quantity()->GetAsFloat() < 0) {
    messages.Fail(u"Ekki má skrá minna magn 0.", 3008021, line.Quantity());
  }
  const double discount = line.VendorDiscount()->GetAsFloat();
  // Both ends are allowed: 0 and 100 pass.
  if (discount < 0 || discount > 100) {
    messages.Fail(u"Afsláttur þarf að vera á bilinu 0..100!", 3018321, line.VendorDiscount());
  }
  const String unit = line.UnitCode()->GetAsString();
  // An empty unit and the item's own unit need no link; any other unit must be linked to the item.
  if (company.InItemUnitCodesVisible() && !unit.empty() &&
      CompareTextIcelandic(unit, Initemsobj()->UnitCode()->GetAsString()) != 0 &&
      !company.InItemUnitCodeLinkExists(code, unit, false)) {
    messages.Fail(u"Ekkk er til tenging við eininguna %s fyrir %s fyrir vörunúmer %s",
                  {line.UnitCode()->GetText(true), line.UnitCode()->DisplayLabel(), code}, 3030595,
                  line.UnitCode());
  }
}

// Each insert, edit and delete moves the on-order quantity by exactly the line's own change.
void TTablePOLine::MoveOnOrderQuantity() {
  // Compares the line with its old field values, so InternalPost calls this before the record is
  // stored. Deleting does not come through here; InternalDelete takes the quantity off itself.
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
  // With item, warehouse and status unchanged only the difference is sent: from 10 to 15 adds 5. A
  // line that was not on order and still is not sends nothing.
  if (sameRow && oldOnOrder == onOrder) {
    if (onOrder) UpdateWarehouseOnOrder(item, warehouse, quantity - oldQuantity);
    return;
  }
  // The old place gives back the old quantity and the new place receives the new one. Moving 10 in
  // warehouse A to 15 in B sends -10 to A and 15 to B; closing the line sends only the first,
  // reopening it only the second.
  if (oldOnOrder) UpdateWarehouseOnOrder(oldItem, oldWarehouse, -oldQuantity);
  if (onOrder) UpdateWarehouseOnOrder(item, warehouse, quantity);
}

// Stores the line and what hangs on it in one transaction, so a failure in any step should leave
// no part behind. The memo's text and both Modified flags are read beforehand, because
// RefreshMemoText replaces the text and clears its flag.
void TTablePOLine::InternalPost() {
  const bool memoChanged = fMemoText != nullptr && fMemoText->Modified();
  const String memo = memoChanged ? fMemoText->GetAsString() : String();
  const bool locationChanged = fLocation != nullptr && fLocation->Modified();
  RunInTransaction(*Database(), [&] {
    MoveOnOrderQuantity();
    if (locationChanged) {
      Company().UpdateItemLocation(fObj->ItemCode()->GetAsString(),
                                   fObj->Warehouse()->GetAsString(), fLocation->GetAsString());
    }
    BaseLineTable::InternalPost();
    // The memo is filed under table id, head id and fixed line number, the same key
    // RefreshMemoText reads and InternalDelete removes. An untouched memo is not written again.
    if (memoChanged) {
      Company().InsertUpdateGeMemo(TableID(), fObj->HeadId()->GetAsInteger(),
                                   fObj->FixedLineSeqNumber()->GetAsInteger(), po::kLineMemoPage,
                                   memo, po::kLineMemoAction, Database());
    }
  });
}

// Clears the memo, the on-order quantity and the links before the record itself, while the line's
// fields still supply their keys.
void TTablePOLine::InternalDelete() {
  try {
    RunInTransaction(*Database(), [&] {
      PurchaseOrderLineObject& line = *fObj;
      TvqDefaultDatabase& company = Company();
      company.DeleteGeMemo(TableID(), line.HeadId()->GetAsInteger(), Database(),
                           line.FixedLineSeqNumber()->GetAsInteger(), po::kLineMemoPage);
      // Only a line still on order is counted in the figure, so only such a line is taken off: a
      // quantity of 10 sends -10.
      if (line.DeliveryStatus()->GetAsInteger() == kOnOrder) {
        UpdateWarehouseOnOrder(line.ItemCode()->GetAsString(), line.Warehouse()->GetAsString(),
                               -line.Quantity()->GetAsFloat());
      }
      company.ClearGeLinks(TComboBox_GeLinksSystemUnit::_cbGeLinkSoLineToPoLine, LinkKey());
      BaseLineTable::InternalDelete();
    });
  } catch (...) {
    // A failed delete must also end the delete process before the error goes on to the caller.
    EndDeleteProcess();
    throw;
  }
}

}  // namespace brennic
