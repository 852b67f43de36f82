// The purchase-order line's field setup and its calculated fields: the input fields linked to
// their data fields, the item's location and purchase unit, the head's fields and the sales-order
// lines linked to the line.
#include <initializer_list>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/items_table.h"
#include "tables/in/stock_tables.h"
#include "tables/po/po_head_tables.h"
#include "tables/po/po_line_tables.h"
#include "tables/po/purchasing_fields.h"
#include "tables/po/purchasing_keys.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: company control numbers of the line's setup.
constexpr int32_t kCtrlEnterNetWeight = 12;         // "SO-ENTERNETWEIGHT"
constexpr int32_t kCtrlBatchOnlyInReceipts = 24645;  // "IN-BATCHUSEONLYINPURCHASEINGGOODS"
constexpr int32_t kCtrlDeliveryFields = 24634;      // "PO-ORDERUSEDELIVERYFIELDS"
constexpr int32_t kCtrlInputUnitPrice = 17431;      // "PO-INPUTUNITPRICE"
// Equal to the size of the SoLineLink field, so the list of links is asked for at the length the
// field can hold.
constexpr int32_t kLinkListLength = 100;

// Both tables are indexed like fInput and fInputSource: quantity, unit price, amount, delivered
// quantity. A change of order here has to be made in the sources array of SetInputAndDisplayFields
// and in the kDisplayAmount index too.
constexpr const char16_t* kSelfLinkTexts[TTablePOLine::kInputCount] = {
    u"PoLine:fInputQuantity = QuantityField", u"PoLIne:fInputUnitPrice = UnitPriceField",
    u"PoLine:fDisplayAmount = AmountDisplayField",
    u"PoLine:fInputQuantityDelivered = QuantityDeliveredField"};
constexpr const char16_t* kInputNames[TTablePOLine::kInputCount] = {
    u"InputQuantity", u"InputUnitPrice", u"DisplayAmount", u"InputQuantityDelivered"};

using po::View;

// A view tied to the value of another field of the line, with range index 1 unless the caller sets
// another one afterwards.
void LinkedView(TvqField* field, TvqField* link, int32_t viewId) {
  View(field, viewId);
  field->LinkToField = link;
  field->LinkToFieldRangeIndex = 1;
}

void SetUpViews(PurchaseOrderLineObject& line, TvqDefaultDatabase& db) {
  line.Vendor()->StringRJust = true;
  View(line.Vendor(), 8704);
  View(line.ItemCode(), 9216);
  line.ItemCode()->ForceViewWhenExitField = true;
  LinkedView(line.Warehouse(), line.ItemCode(), 9224);
  line.Warehouse()->ForceViewWhenExitField = true;
  View(line.ItemGroup(), 9220);
  View(line.Deliverer(), 8451);
  LinkedView(line.VendorItemCode(), line.Vendor(), 9226);
  // Has to follow LinkedView, which has just set the index to 1.
  line.VendorItemCode()->LinkToFieldRangeIndex = 4;
  LinkedView(line.BarCode(), line.ItemCode(), 9225);
  LinkedView(line.BatchNumber(), line.ItemCode(), 9240);
  View(line.ReasonCode(), IDTABLEGEGROUPS, po::kReasonCodeGroups);
  View(line.Jobnumber(), 9728);
  View(line.MainPackaging(), 12154);
  line.MainPackaging()->SetDisplayLabel(u"Megin söluumbúðir");
  // With unit codes the choice of unit depends on the line's item, so the view is linked to the
  // item code; otherwise one view serves all lines.
  if (db.InItemUnitCodesVisible()) {
    LinkedView(line.UnitCode(), line.ItemCode(), 9263);
  } else {
    View(line.UnitCode(), 9219);
  }
  line.CustomPPCode()->SetComboKey(1120);
  line.CustomPPCode()->SetDisplayLabel(u"Umbúða meðhöndlun");
}

// Has to run before SetInputAndDisplayFields, which copies the decimals of the source fields to
// the input fields.
void SetUpDecimals(PurchaseOrderLineObject& line, TvqDefaultDatabase& db) {
  for (TvqField* f : {line.Quantity(), line.QuantityDelivered(), line.PUnitQuantity(),
                      line.PUnitQuantityDelivered(), line.UnitVolume()}) {
    db.SetQuantityDecimals(f);
  }
  db.SetNumberOfPackagesDecimals(line.NumberOfPackages());
  db.SetNetWeightDecimals(line.NetWeight());
  db.SetCostPriceDecimals(line.CostPrice(), false);
  db.SetCostPriceDecimals(line.CostAmount(), false);
  db.SetPurchaseDecimals(line.ForeignPrice());
  db.SetPurchaseDecimals(line.VendorListPrice());
  db.SetAmountDecimals(line.ForeignAmount(), false);
  db.SetAmountDecimals(line.UnitAmount(), false);
  db.SetUnitPriceDecimals(line.UnitPrice(), false);
  db.SetPercentDecimals(line.VendorDiscount());
  // Prices and percents are averaged in a summary, because a sum over lines would mean nothing:
  // discounts of 10 and 20 percent show as 15, not 30.
  for (TvqField* f : {line.VendorDiscount(), line.CostPrice(), line.ForeignPrice(),
                      line.UnitPrice(), line.VendorListPrice()}) {
    f->FieldOptions = foSumKindAVG;
  }
}

// Hides the fields that the company's setup does not use. The first group is hidden for every
// company, the rest by control number or setting.
void HideFields(PurchaseOrderLineObject& line, TvqDefaultDatabase& db) {
  const auto hide = [](std::initializer_list<TvqField*> fields) {
    for (TvqField* f : fields) HideField(f);
  };
  hide({line.SumLineIdFrom(), line.SumLineIdTo(), line.FixedFiller(), line.SubGroup1(),
        line.SubGroup2(), line.SubGroup3(), line.SubGroup4(), line.CustomPPWeight(),
        line.CustomPLCode(), line.CustomPLWeight()});
  if (db.GetGeCtrlNumber(kCtrlEnterNetWeight) == 0) {
    hide({line.NetWeight()});
    // The number of packages stays visible when either net weights are entered or unit codes are
    // in use; it goes when both are off.
    if (!db.InItemUnitCodesVisible()) hide({line.NumberOfPackages()});
  }
  if (!db.InWarehouseVisible()) hide({line.Warehouse()});
  // Batches can be in use in the company and still be hidden here: the control number at 1 keeps
  // them off the order lines.
  if (!db.InUseBatch() || db.GetGeCtrlNumber(kCtrlBatchOnlyInReceipts) == 1) {
    hide({line.BatchNumber()});
  }
  if (db.GetGeCtrlNumber(kCtrlDeliveryFields) == 0) {
    hide({line.RequestedArrivalDate(), line.ConfirmedArrivalDate(), line.FinalArrivalDate(),
          line.DeliveryStatus()});
  }
  if (db.GetGeCtrlNumber(kCtrlInputUnitPrice) == 0) hide({line.UnitPrice(), line.UnitAmount()});
}

}  // namespace

// Adds the calculated fields by name and size. DoCreateFields looks them up again under the same
// names, so a name changed here must be changed there as well.
void TTablePOLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  const auto add = [this](const char16_t* name, const String& label, TFieldType type,
                          int32_t size) {
    // No source table or key is given: the values are filled in by DoLookupFields and
    // LookupItemFields.
    AddLookupField(name, label, type, size, nullptr, false, 0, 0);
  };
  const auto caption = [](const char16_t* text, int32_t id) {
    return FormatCatalogMessage(text, {}, id);
  };
  add(u"MemoText", caption(u"Texti með línu", 3031296), ftString, 2001);
  // The empty labels here and on the item fields below are filled later, by
  // SetInputAndDisplayFields from the source fields and by LabelLookupFields from the look-up
  // tables.
  for (const char16_t* name : kInputNames) add(name, String(), ftFloat, 8);
  add(u"Location", String(), ftString, 41);
  add(u"PurchaseUnitCode", String(), ftString, 12);
  add(u"PurchaseUnitQuantity", String(), ftFloat, 8);
  add(u"HeadVName", caption(u"Nafn birgis", 3050684), ftString, 31);
  add(u"HeadWarehouse", caption(u"Birgðageymsla", 3050685), ftString, 5);
  add(u"HeadShipToName", caption(u"Nafn viðtakanda", 3050686), ftString, 31);
  add(u"HeadConfirmedArrivalDate", caption(u"Staðfest koma", 3050687), ftDate, 4);
  add(u"SoLineLink", caption(u"Sölupantanir", 3054936), ftString, 100);
}

// Binds the record object and the calculated fields, sets up views, decimals and visibility, and
// then links the input fields. The order matters, as each step uses what the one before it has
// set.
void TTablePOLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  // Sets fObj, which the rest of the method and the field rules read through.
  BindRecordObject(*this, fObj);
  PurchaseOrderLineObject& line = *fObj;
  const auto calc = [this](const char16_t* name) { return vqFieldByName(name, true); };
  fMemoText = calc(u"MemoText");
  // The text is a calculated field and not part of the line's own data, so a change to it has to
  // mark the record as modified by itself. The same holds for the location below.
  fMemoText->RecordModifiedOnChange = true;
  for (int i = 0; i < kInputCount; ++i) fInput[i] = calc(kInputNames[i]);
  fLocation = calc(u"Location");
  fLocation->RecordModifiedOnChange = true;
  fPurchaseUnitCode = calc(u"PurchaseUnitCode");
  fPurchaseUnitQuantity = calc(u"PurchaseUnitQuantity");
  // The order has to match the from array in DoLookupFields, which pairs the two by index.
  fHeadFields = {calc(u"HeadVName"), calc(u"HeadWarehouse"), calc(u"HeadShipToName"),
                 calc(u"HeadConfirmedArrivalDate")};
  fSoLineLink = calc(u"SoLineLink");
  // The setup needs the company's settings; on another kind of database the fields keep their
  // defaults.
  if (auto* company = dynamic_cast<TvqDefaultDatabase*>(Database())) {
    SetUpViews(line, *company);
    SetUpDecimals(line, *company);
    HideFields(line, *company);
  }
  // The line is entered in purchase units and in the vendor's currency: these four data fields
  // stand behind the input fields. Quantity and QuantityDelivered follow from them in Cascade.
  SetInputAndDisplayFields(line.PUnitQuantity(), line.ForeignPrice(), line.ForeignAmount(),
                           line.PUnitQuantityDelivered());
  SetItemCodeField(line.ItemCode());
  SetDateField(line.PurchaseOrderDate());
  WareHouseField = line.Warehouse();
  QuantityField = line.Quantity();
  QuantityDeliveredField = line.QuantityDelivered();
  NumberOfPackagesField = line.NumberOfPackages();
  NetWeightField = line.NetWeight();
  SetVariationTransType(TComboBox_InVariatinTransType::_invTransTypePurchaseOrders);
  SetMasterVariationTableId(VariationMasterTableId());
}

// Links each input field to the data field it stands for, and takes over that field's label and
// decimals. Calling it again with other fields changes what the user enters.
void TTablePOLine::SetInputAndDisplayFields(TvqField* quantityField, TvqField* unitPriceField,
                                            TvqField* amountDisplayField,
                                            TvqField* quantityDeliveredField) {
  TvqField* const sources[kInputCount] = {quantityField, unitPriceField, amountDisplayField,
                                          quantityDeliveredField};
  for (int i = 0; i < kInputCount; ++i) {
    // An input field that was its own source would be copied onto itself on each change, so the
    // link is refused before it is stored.
    if (sources[i] == fInput[i]) throw Exception(kSelfLinkTexts[i]);
    fInputSource[i] = sources[i];
    // A null source is allowed: the input field then stands alone, and the loops over fInputSource
    // pass it by.
    if (sources[i] == nullptr) continue;
    fInput[i]->SetDisplayLabel(sources[i]->DisplayLabel());
    fInput[i]->Decimals = sources[i]->Decimals;
  }
}

// The data field's value shown in its input field, without change events.
void TTablePOLine::CopyToInputField(TvqField& source) {
  // The loop goes on after a match, since one data field may stand behind more than one input
  // field.
  for (int i = 0; i < kInputCount; ++i) {
    if (fInputSource[i] == &source && fInput[i] != nullptr) {
      // A change event here would bring DoFieldChange to write the same value back to the source
      // and run the rules again.
      AssignValueNoChangeEvent(fInput[i], source.GetAsVariant());
    }
  }
}

// The labels that name the look-ups' fields, once they are open.
void TTablePOLine::LabelLookupFields() {
  TvqDefaultDatabase& company = Company();
  InItemObject& item = *fItems->Obj();
  // The location's label comes from the item-warehouse table when warehouses are in use and that
  // table has its record object, otherwise from the item. LookupItemFields chooses the value in a
  // similar way.
  fLocation->SetDisplayLabel(company.InWarehouseVisible() && fItemWarehouses->Obj() != nullptr
                                 ? fItemWarehouses->vqFieldByName(u"ItemLocationInWarehouse")
                                       ->DisplayLabel()
                                 : item.ItemLocationInWarehouse()->DisplayLabel());
  fPurchaseUnitCode->SetDisplayLabel(item.PurchaseUnitCode()->DisplayLabel());
  fPurchaseUnitQuantity->SetDisplayLabel(item.PurchaseUnitQuantity()->DisplayLabel());
}

// Fills the calculated fields of the current line: input fields first, then the head's fields, the
// memo text and the item's. Apart from the input fields, work is done just for fields that are
// active, which spares the searches on long lists.
void TTablePOLine::DoLookupFields() {
  BaseLineTable::DoLookupFields();
  // The base class can ask for look-ups before DoCreateFields has bound the calculated fields.
  if (fMemoText == nullptr) return;
  for (TvqField* source : fInputSource) {
    if (source != nullptr) CopyToInputField(*source);
  }
  // One active head field is enough to fetch the head, and then all four are filled.
  bool headActive = false;
  for (TvqField* field : fHeadFields) headActive = headActive || field->Active();
  if (headActive) {
    TTablePOHead* headTable = GetHeadTable();
    PurchaseOrderHeadObject* head = headTable != nullptr ? headTable->Obj() : nullptr;
    // Without a head the entries are null and the fields are left as they are, not cleared.
    TvqField* const from[] = {head ? head->VName() : nullptr, head ? head->Warehouse() : nullptr,
                              head ? head->ShipToName() : nullptr,
                              head ? head->ConfirmedArrivalDate() : nullptr};
    for (size_t i = 0; i < fHeadFields.size(); ++i) {
      if (from[i] != nullptr) AssignValueNoChangeEvent(fHeadFields[i], from[i]->GetAsVariant());
    }
  }
  if (fMemoText->Active()) RefreshMemoText();
  LookupItemFields();
}

// Searches the item once for the location and the two purchase-unit fields, and not at all when
// none of them is active or the item table is closed.
void TTablePOLine::LookupItemFields() {
  TvqDefaultDatabase& company = Company();
  PurchaseOrderLineObject& line = *fObj;
  const bool itemNeeded =
      fLocation->Active() || fPurchaseUnitCode->Active() || fPurchaseUnitQuantity->Active();
  InItemObject* item = itemNeeded && fItems != nullptr && fItems->Active() ? Initemsobj() : nullptr;
  if (fLocation->Active()) {
    // With warehouses in use the location belongs to the item in the line's warehouse and is found
    // without the item record. Otherwise it is the item's single location, or empty when there is
    // no item.
    const String location = company.InWarehouseVisible()
                                ? company.ItemLocation(line.ItemCode()->GetAsString(),
                                                       line.Warehouse()->GetAsString())
                                : (item ? item->ItemLocationInWarehouse()->GetAsString() : String());
    fLocation->SetAsString(location);
    // The location marks the record as modified on change, so the mark is taken off again: showing
    // a stored line must not look like an edit of it.
    fLocation->SetModified(false);
  }
  // Without an item record the two purchase-unit fields keep their value.
  if (item != nullptr && fPurchaseUnitCode->Active()) {
    fPurchaseUnitCode->SetAsString(item->PurchaseUnitCode()->GetAsString());
  }
  if (item != nullptr && fPurchaseUnitQuantity->Active()) {
    fPurchaseUnitQuantity->SetAsFloat(item->PurchaseUnitQuantity()->GetAsFloat());
  }
  if (fSoLineLink->Active()) {
    // The sales-order lines linked to this line, found by its LinkKey and joined with commas, for
    // display.
    fSoLineLink->SetAsString(company.GeLinksValueList(
        false, TComboBox_GeLinksSystemUnit::_cbGeLinkSoLineToPoLine, LinkKey(), u", ",
        kLinkListLength, true, true));
  }
}

}  // namespace brennic
