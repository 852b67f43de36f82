// The goods-receipt lines: open lines (POJLINE.DAT) and posted lines (PPOJLINE.DAT, the same
// definition), lines of a receipt head (journal_head_table.h), and their read-only look-ups.
// Split by subject:
//   journal_line_tables.cpp   construction, side tables, the current-record accessors, units and
//                             the values a line takes from its head
//   journal_line_fields.cpp   field setup, calculated and lookup fields
//   journal_line_prices.cpp   landed cost and the proposed sales prices
//   journal_line_validation.cpp  the checks before a line is stored
//   journal_line_store.cpp    post, booking to stock and delete
//   journal_line_changes.cpp  the field-change rules
//
// State of the table object:
//   the side tables  opened with the table (the editable items and item-vendor tables on first
//       need); the items and item-warehouse look-ups are the database's shared instances, the
//       others are the table's own, freed with it unless the database frees them itself.
//   the settings     read once when the table opens.
//   the three caches (purchase-order persons, vendor purchase prices, price-change values) feed
//       shown values only and live as long as the table object.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "records/base/base_line_table.h"
#include "tables/po/journal_line_fixed_key.h"
#include "tables/po/journal_line_link.h"

namespace brennic {

class InItemObject;
class InItemVendorObject;
class InItemWarehouseObject;
class POjTypeObject;
class POrderJournalHeadObject;
class TTableINItems;
class TTableINItemsLookup;
class TTableINTrans;
class TTableINTransLookup;
class TTableInItemVendor;
class TTableInItemVendorLookup;
class TTableInItemWarehouseLookup;
class TTableInPriceTran;
class TTablePOjTypes;
class TTablePOrderJournalHead;
class TTablePPostedOrderJournalLineLookup;
class TValidationMessages;
class TvqDefaultDatabase;

// Look-up views, display decimals and hidden fields of a line record; company may be null.
void SetupPOJournalLineFields(POrderJournalLineObject& line, TvqDefaultDatabase* company);

class TTablePOrderJournalLine : public BaseLineTable, public TPoJournalLineLink {
 public:
  TTablePOrderJournalLine();
  void SetIndexNumber(int32_t value) override;
  ~TTablePOrderJournalLine() override;
  POrderJournalLineObject* Obj() const { return fObj; }
  POrderJournalLineObject* LineObj() const override { return fObj; }
  bool IsPostedLine() const override { return BoolProp(tbpIsPostedTable); }

  bool NoCalc = false;
  bool NoSerialCheck = false;
  bool CalcNotReady = false;
  bool BookToInTrans = false;
  bool AllowNegativeInventory = false;
  bool AllowEditOnBookedToIntrans = false;
  bool SpecialTypeOfInTransaction = false;
  uint32_t IntransDate = 0;
  int32_t LastPostedInTransRecordId() const { return fLastPostedInTransRecordId; }

  // The rows of the line's item, item-vendor link, stock row and cost type. A code that is not
  // found gives the empty record (the table is cleared), never another row. Raise before open.
  InItemObject* Initemsobj();
  InItemVendorObject* InItemVendorObj();
  InItemWarehouseObject* InItemWarehouseObj();
  POjTypeObject* POjTypeObj();

  // A per-unit value of the item's stock unit in the line's unit, and back.
  double DefaultUnitMap(double value);
  double MapToUnitCode(double value);
  // A vendor price kept per purchase unit in the line's unit.
  double FromPurchaseUnit(double value);

  // Copies another line's values, then takes the head values of currentHead.
  void AssignObjValues(const POrderJournalLineObject& from, const POrderJournalHeadObject& currentHead);
  void RefreshHead(BaseHeadTable* master) override;
  // The head of the current line (the master, else one opened on the line's head).
  TTablePOrderJournalHead* GetHeadTable();

  // journal_line_prices.cpp
  void CalcCostTotals() override;
  void CalcCostPrice() override;
  // The head's recalculation chooses every price anew, also where one was chosen before.
  void DoPriceCalc() override { DoPriceCalc(true); }
  void DoPriceCalc(bool forceAssignment);
  void ReversedCostPrice(double newCostPrice);
  // The selected-price rule of a level (1..3): the input's prices with and without VAT, rounded
  // by the item's rule, and the markup and margin that follow.
  void SelectedPriceRule(int level);
  // A markup or margin entered for a level sets its selected price.
  void EnterMarkup(int level, double markup);
  void EnterMargin(int level, double margin);

  // journal_line_store.cpp
  void Validate(StringList* warningMessage) override;
  // Writes, changes or (remove, or a line that books nothing) deletes the line's inventory
  // transaction, with the item's prices and vendor link when the receipt changes them.
  void BookToInventory(bool remove);

  bool SupportsVariations() const override { return true; }
  bool ItemUsesVariations() const override;
  bool ItemUsesSerialNumbers() const override;
  bool CheckSerialNumbers() const override;

  TvqField* MemoText() const { return fMemoText; }
  TvqField* ItemLocationCode() const { return fItemLocationCode; }
  TvqField* Calc(const char16_t* name) const;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  void DoAfterEdit() override;
  void DoAfterScroll() override;
  // journal_line_changes.cpp
  void DoFieldChange(TvqField& field) override;
  void InternalOpen() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTablePOrderJournalLine"; }
  TvqDefaultDatabase& Company() const;
  TvqDefaultDatabase* CompanyOrNull() const;
  POrderJournalHeadObject* HeadObj();

 private:
  TLineFixedNumberKey fFixedNumberKey;
  void TakeHeadValues(const POrderJournalHeadObject& head);
  void FollowHeadWarehouse(TTablePOrderJournalHead& head);
  void DimensionsForItem(const POrderJournalHeadObject& head);
  void FollowInputCodeView();
  // journal_line_fields.cpp
  String PurchaseOrderPerson();
  String ItemLocation();
  void FillLookupFields(InItemObject& item);
  // journal_line_store.cpp
  void ValidateItemLine(TValidationMessages& messages, StringList* warningMessage);
  void ValidateOtherLine(TValidationMessages& messages, int32_t kind);
  void ValidateCodes(TValidationMessages& messages);
  // journal_line_batches_jobs.cpp
  void BatchExpiryEntered();
  void ValidateBatch(TValidationMessages& messages, InItemObject& item);
  void ValidateJob(TValidationMessages& messages);
  void ValidatePhaseAndTask(TValidationMessages& messages, const String& job, const String& request);
  TTableINItems& EditableItems();
  TTableInItemVendor& EditableItemVendors();
  void MoveJournalQuantity();
  void TakeTextIntoEmptyDescriptions();
  bool LaterReceiptExists();
  void UpdateItemFromLine(InItemObject& item, POrderJournalHeadObject& head);
  void UpdateVendorLinkFromLine(POrderJournalHeadObject& head);
  void WriteTransaction(InItemObject& item, POrderJournalHeadObject& head, bool exists);
  void RemoveTransaction();
  int32_t ReceiptOrigin() const;
  int32_t LineNumber() const;
  // Raises 3019354 for a booked open line in edit state unless booking or editing is allowed.
  void RefuseChangeOfBookedLine();
  // journal_line_changes.cpp
  void RunFieldRule(TvqField& field);
  void RunItemLineRule(TvqField& field);
  void ClearLine();
  void CostTypeChosen();
  void AccountChosen();
  void VatFromItem();
  void AmountEntered(bool vendorPrices, bool quantityAmounts);
  void VendorPriceEntered(bool entered);
  void QuantityAmountEntered(bool entered);
  void DiscountEntered();
  void QuantityEntered(bool recomputeLineUnits);
  void LineQuantityEntered();
  void UnitEntered();
  void WarehouseEntered();
  void VendorItemCodeEntered();
  void ItemChosen();
  void VariationFromBarcode(const String& itemCode, const String& typed);
  void TakeVendorPrice(InItemVendorObject& link, bool headWithTax);
  double WithTax(double amount);
  double WithoutTax(double amount);
  bool HeadWithTax();
  // journal_line_prices.cpp
  struct PriceSettings {
    int32_t selection[3] = {0, 0, 0};
    double tolerance[3] = {0, 0, 0};
    bool showWithoutVat = false;
    int32_t decimals = 0;
    int32_t basis = 0;
    bool spreadByWeight = false;
    bool usePurchaseFactor = false;
  };
  void ReadPriceSettings();
  bool LevelVisible(int level);
  int32_t HeadPhase();
  bool KeepsItemPrice(InItemObject& item);
  double CalcSalesPrice(int level, double markup, InItemObject& item, POrderJournalHeadObject& head);
  double MarkupOfLevel(int level, InItemObject& item);
  double PostedPriceChange(int levelIndex, const String& fieldName);
  double UnitCost();
  double ShownVatFactor(InItemObject& item);
  void CalcPriceFields(InItemObject& item, POrderJournalHeadObject* head);
  void ShowMarkupsAndMargins(InItemObject& item);

  POrderJournalLineObject* fObj = nullptr;
  TTableINTrans* fTrans = nullptr;
  TTableINTransLookup* fTransLookup = nullptr;
  TTableINItemsLookup* fItems = nullptr;
  TTableInItemWarehouseLookup* fItemWarehouses = nullptr;
  TTableInItemVendorLookup* fItemVendors = nullptr;
  TTablePOjTypes* fCostTypes = nullptr;
  TTableInPriceTran* fPriceChanges = nullptr;
  TTablePPostedOrderJournalLineLookup* fPostedLines = nullptr;
  TTableINItems* fEditItems = nullptr;
  TTableInItemVendor* fEditItemVendors = nullptr;
  int32_t fLastPostedInTransRecordId = 0;
  PriceSettings fPrices;
  std::unordered_map<String, String> fOrderPersons;
  std::unordered_map<String, double> fPurchasePrices;
  std::unordered_map<String, double> fPriceChangeValues;
  TvqField* fMemoText = nullptr;
  TvqField* fItemLocationCode = nullptr;
};

class TTablePPostedOrderJournalLine : public TTablePOrderJournalLine {
 public:
  TTablePPostedOrderJournalLine();

 protected:
  String ClassName() const override { return u"_TTablePPostedOrderJournalLine"; }
};

class TTablePOrderJournalLineLookup : public TvqTable {
 public:
  TTablePOrderJournalLineLookup();
  POrderJournalLineObject* Obj() const { return fObj; }
  void SetIndexNumber(int32_t value) override;

 protected:
  void DoCreateFields() override;
  void InternalOpen() override;
  String ClassName() const override { return u"_TTablePOrderJournalLineLookup"; }

 private:
  POrderJournalLineObject* fObj = nullptr;
  TLineFixedNumberKey fFixedNumberKey;
};

class TTablePPostedOrderJournalLineLookup : public TTablePOrderJournalLineLookup {
 public:
  TTablePPostedOrderJournalLineLookup();

 protected:
  String ClassName() const override { return u"_TTablePPostedOrderJournalLineLookup"; }
};

}  // namespace brennic
