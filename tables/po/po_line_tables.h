// The purchase-order lines: open lines (POLINE.DAT) and the lines of received orders
// (POPLINE.DAT, posted, under the definition of POLINE), both in the company folder binding
// PurchaseOrderLineObject, details of the matching head of po_head_tables.h.
//
// State of the table object: the item and item-warehouse tables are the database's shared
// read-only look-ups (they belong to the database); the item-vendor table is its own, freed with
// it unless the database frees it; the line memo is a calculated field loaded
// with the look-up fields. Head fields and item records in po_line_tables.cpp, post and delete
// with the on-order quantity in po_line_store.cpp.
#pragma once

#include <array>
#include <cstdint>

#include "records/base/base_line_table.h"

namespace brennic {

class CustomHeadObject;
class CustomLineObject;
class InItemObject;
class InJournalHeadObject;
class InJournalLineObject;
class POrderJournalHeadObject;
class POrderJournalLineObject;
class SOHeadObject;
class SOLineObject;
class InItemVendorObject;
class PurchaseOrderHeadObject;
class PurchaseOrderLineObject;
class TTableINItemsLookup;
class TTableInItemVendorLookup;
class TTableInItemWarehouseLookup;
class TTablePOHead;
class TValidationMessages;
class TvqDefaultDatabase;

// Which vendor link of a line APINItemCodesExists looks for.
enum ItemCodeTypes : int32_t { ictVendorItemCode = 0, ictItemCode = 1, ictBoth = 2 };

class TTablePOLine : public BaseLineTable {
 public:
  static constexpr int kInputCount = 4;
  static constexpr int kDisplayAmount = 2;  // the input field that only shows its data field

  TTablePOLine();
  ~TTablePOLine() override;
  PurchaseOrderLineObject* Obj() const { return fObj; }

  // Makes this line table the detail of master, or detaches it with null.
  void LinkMaster(TTablePOHead* master);
  // The head of the current line (the master, opened on demand).
  TTablePOHead* GetHeadTable();
  // The item of the line's ItemCode (index 1, then the alias code of index 8 while the item
  // table's bar-code switch is on; an inactive alias item counts as missing); an empty record
  // when there is none. Raises while the table is not open.
  InItemObject* Initemsobj();
  // The item-vendor link of the line's ItemCode and Vendor (index 1); an empty record when there
  // is none. Raises while the table is not open.
  InItemVendorObject* InItemVendorObj();
  // Whether the line's vendor link of that kind exists; positions the item-vendor table.
  bool APINItemCodesExists(ItemCodeTypes codeType);
  TvqField* MemoText() const { return fMemoText; }
  TvqField* Location() const { return fLocation; }
  TvqField* SoLineLink() const { return fSoLineLink; }
  // InputQuantity, InputUnitPrice, DisplayAmount, InputQuantityDelivered.
  TvqField* InputField(int index) const { return fInput[index]; }
  // Links the four input fields to their data fields (po_line_fields.cpp); an input field given
  // as its own data field raises.
  void SetInputAndDisplayFields(TvqField* quantityField, TvqField* unitPriceField,
                                TvqField* amountDisplayField, TvqField* quantityDeliveredField);
  void RefreshMemoText();
  // The head's fields the line copies (and, on a new line, its head id and fixed number).
  void CopyHeadFields(const PurchaseOrderHeadObject& head);
  void AssignObjValues(const PurchaseOrderLineObject& from, const PurchaseOrderHeadObject& head);
  // Fill a line of another document from this line (po_line_copies.cpp).
  void AssignTo(InJournalLineObject& target, InJournalHeadObject& journalHead);
  void AssignTo(CustomLineObject& target, CustomHeadObject& customsHead);
  void AssignTo(POrderJournalLineObject& target, POrderJournalHeadObject& receiptHead);
  void AssignTo(SOLineObject& target, SOHeadObject& salesHead);

  void RefreshHead(BaseHeadTable* master) override;
  bool SupportsVariations() const override { return true; }
  bool ItemUsesVariations() const override;
  bool ItemUsesSerialNumbers() const override;
  void Validate(StringList* warningMessage) override;

  // Adds quantity to the item-warehouse's quantity on purchase order; nothing on the posted
  // lines or for a zero quantity.
  void UpdateWarehouseOnOrder(const String& itemCode, const String& warehouse, double quantity);

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  // po_line_changes.cpp
  void DoFieldChange(TvqField& field) override;
  void InternalOpen() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTablePOLine"; }

  virtual const char16_t* HeadClassName() const { return u"_TTablePOHead"; }
  virtual int32_t VariationMasterTableId() const;
  void UseFileOf(int32_t tableId);
  TvqDefaultDatabase& Company() const;

 private:
  // po_line_copies.cpp: a per-unit value of the line's unit as one of the item's unit.
  double InItemUnit(double value);
  void HandOverVariations(TvqField* targetField);
  // po_line_fields.cpp
  void CopyToInputField(TvqField& source);
  void LabelLookupFields();
  void LookupItemFields();
  // po_line_changes.cpp: units, prices and the cascade of a changed field.
  double UnitRatio();
  double ToLineUnits(double value);
  double FromVendorUnit(double price);
  PurchaseOrderHeadObject* HeadObj();
  double Exchange();
  void NetPriceRule();
  void ReversePriceRule();
  void ItemCodeEntered();
  void Cascade(TvqField& field);
  bool TaxRule(PurchaseOrderHeadObject* head);
  // po_line_pricing.cpp
  void ItemRule(PurchaseOrderHeadObject* head);
  void VendorPriceRule();
  void ItemPriceRule(PurchaseOrderHeadObject* head);
  void AmountRule();
  void DeliveredRule(bool unitChange);
  void DimensionRule(PurchaseOrderHeadObject* head);
  void BarCodeFollowUp();
  // po_line_store.cpp
  void MoveOnOrderQuantity();
  void ValidateItem(TValidationMessages& messages);
  void ValidateStockLimits(TValidationMessages& messages, InItemObject& item);
  void ValidateCodes(TValidationMessages& messages);
  String LinkKey() const;

  PurchaseOrderLineObject* fObj = nullptr;
  TTableINItemsLookup* fItems = nullptr;
  TTableInItemWarehouseLookup* fItemWarehouses = nullptr;
  TTableInItemVendorLookup* fItemVendors = nullptr;
  // Set while an item found through a bar code is applied (one field change only).
  bool fBarCodeFound = false;
  String fRememberedBarCode;
  TvqField* fMemoText = nullptr;
  TvqField* fLocation = nullptr;
  TvqField* fPurchaseUnitCode = nullptr;
  TvqField* fPurchaseUnitQuantity = nullptr;
  TvqField* fSoLineLink = nullptr;
  std::array<TvqField*, kInputCount> fInput{};
  std::array<TvqField*, kInputCount> fInputSource{};
  // HeadVName, HeadWarehouse, HeadShipToName, HeadConfirmedArrivalDate.
  std::array<TvqField*, 4> fHeadFields{};
};

class TTablePOPLine : public TTablePOLine {
 public:
  TTablePOPLine();

 protected:
  String ClassName() const override { return u"_TTablePOPLine"; }
  const char16_t* HeadClassName() const override { return u"_TTablePOPHead"; }
  int32_t VariationMasterTableId() const override;
};

}  // namespace brennic
