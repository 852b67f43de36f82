// The inventory items: INITEMS.DAT in the company folder. Binds InItemObject. The look-up variant
// reads items (a scanned bar code finds its item); the full class carries the item rules.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "db/table/table.h"

namespace brennic {

class InItemObject;
class StringList;
class TTableInBarCodeLookup;
class TTableItemRelatedTables;
class TvqDefaultDatabase;

class TTableINItemsLookup : public TvqTable {
 public:
  TTableINItemsLookup();
  InItemObject* Obj() const { return fObj; }

  // While set, or while the table's controls are enabled, a missed item code on index 1 is
  // looked up as a bar code (Findkey).
  bool LookupInBarcode() const { return fLookupInBarcode; }
  void SetLookupInBarcode(bool value) { fLookupInBarcode = value; }
  // The database's shared bar-code table, registered on its first use; null before that.
  // Its Tag tells whether the last bar code found by Findkey led to an item (1, else 0).
  TTableInBarCodeLookup* InBarCodeTable() const { return fInBarCodeTable; }

  // The exact search. On index 1 a miss whose first key value is a non-empty text is searched on
  // index 2 of the bar-code table; a bar code found positions this table on its item. The
  // bar-code search never nests.
  bool Findkey(const std::vector<Variant>& keyValues) override;
  // On ItemCode: the search of index 1 with the bar-code fall-back on, whatever the controls;
  // index and flag are given back. Other fields: the table's own Locate.
  bool Locate(const String& keyFields, const std::vector<Variant>& keyValues);
  // A typed ItemCode that is a stored bar code becomes its item number; a valid bar code longer
  // than 7 characters that is neither gives a warning and stays as typed.
  void MapFieldData(TvqField& field, const Variant& value, String& warningText) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableINItemsLookup"; }

 private:
  TTableInBarCodeLookup& BarCodes();
  bool FindThroughBarcode(const std::vector<Variant>& keyValues);

  InItemObject* fObj = nullptr;
  TTableInBarCodeLookup* fInBarCodeTable = nullptr;
  bool fLookupInBarcode = false;
  bool fInLookupInBarcode = false;
};

// Where the next price change of an item comes from; cleared after each posted edit.
struct TPriceChange {
  int32_t Origin = 0;
  int32_t LinkId = 0;
};

class TTableINItems : public TTableINItemsLookup {
  friend class TItemValidation;

 public:
  TTableINItems();
  // Frees the private related tables, unless the database is being destroyed and frees them.
  ~TTableINItems() override;

  // The calculated quantity on hand in WarehouseRestrictTo (empty: all warehouses); computed only
  // while the field is active, and only for stock and bill-of-material items.
  TvqField& InventOnHand();

  // The calculated and look-up fields, each under its field's name (MinInventOnHand and
  // MaxInventOnHand are the fields ...EX). Null before the first open, and for the hotel-stay
  // prices of a company without the fee.
  TvqField* VatPercent() const { return fVatPercent; }
  TvqField* InBackorders() const { return fInBackorders; }
  TvqField* InPurchaseOrder() const { return fInPurchaseOrder; }
  TvqField* InWOPJournals() const { return fInWOPJournals; }
  TvqField* InWOPJournalsPending() const { return fInWOPJournalsPending; }
  TvqField* QuantityInPoJournals() const { return fQuantityInPoJournals; }
  TvqField* QuantityBookedInPoJournals() const { return fQuantityBookedInPoJournals; }
  TvqField* MedicineInfoText() const { return fMedicineInfoText; }
  TvqField* Barcode() const { return fBarcode; }
  TvqField* Vendor() const { return fVendor; }
  TvqField* VendorLastPurchasedFrom() const { return fVendorLastPurchasedFrom; }
  TvqField* PriceWithDiscount() const { return fPriceWithDiscount; }
  TvqField* Warehouse() const { return fWarehouse; }
  TvqField* Picture() const { return fPicture; }
  TvqField* InGroupDesc() const { return fInGroupDesc; }
  TvqField* GroupName() const { return fGroupName; }
  TvqField* SubGroupName() const { return fSubGroupName; }
  TvqField* MinInventOnHand() const { return fMinInventOnHand; }
  TvqField* MaxInventOnHand() const { return fMaxInventOnHand; }
  TvqField* InventToFabricate() const { return fInventToFabricate; }
  TvqField* InventToHandle() const { return fInventToHandle; }
  TvqField* Memo() const { return fMemo; }
  TvqField* ReminderMemo() const { return fReminderMemo; }
  TvqField* ExtraDesc1() const { return fExtraDesc1; }
  TvqField* ExtraDesc2() const { return fExtraDesc2; }
  TvqField* OldISBN() const { return fOldISBN; }
  TvqField* OldISBNDesc() const { return fOldISBNDesc; }
  TvqField* InBomJournal() const { return fInBomJournal; }
  TvqField* ItemInRent() const { return fItemInRent; }
  TvqField* hasImage() const { return fHasImage; }
  TvqField* GroupSubGroupDesc() const { return fGroupSubGroupDesc; }
  TvqField* UnitPrice1WTaxAndHotelStayFee() const { return fUnitPrice1WTaxAndHotelStayFee; }
  TvqField* UnitPrice2WTaxAndHotelStayFee() const { return fUnitPrice2WTaxAndHotelStayFee; }
  TvqField* UnitPrice3WTaxAndHotelStayFee() const { return fUnitPrice3WTaxAndHotelStayFee; }
  // UnitPrice1, UnitPrice2 or UnitPrice3 for index 1 to 3; error 10013 for another index.
  TvqField& GetUnitPrice(int32_t index);
  // UnitPrice1WithTax, UnitPrice2WithTax or UnitPrice3WithTax; error 10013 for another index.
  TvqField& GetUnitPriceWithTax(int32_t index);
  // True when the company uses currencies and the current item has a price row in currencyCode.
  bool HasCurrencyPrice(const String& currencyCode);
  // The level's price with the sales VAT of today, rounded to the currency's decimals.
  double GetCalcPriceWithTax(const String& code, int32_t index);

  // Whether a warehouse counts in a stock sum; none given: every warehouse.
  using TInsideBoundsFunction = std::function<bool(TTableINItems&, const String& warehouse)>;
  // The current item's stock at the end of dateTo (packed; 0 gives 0) over the accepted
  // warehouses, or in one warehouse.
  double FindInventOnHand(int32_t dateTo, const TInsideBoundsFunction& inSideBounds);
  double FindInventOnHand(int32_t dateTo, const String& wareHouse);
  // The same by variations.
  double FindInventOnHandForVariations(int32_t dateTo, const TInsideBoundsFunction& inSideBounds);
  // Over the warehouses open to hand-held computers.
  double InventOnHandForHandcomputers();
  // The item's own limit, or its stock row's in the warehouse when warehouses are in use and the
  // row's limit is above zero.
  double FindMinInventOnHand(const String& wareHouse);
  double FindMaxInventOnHand(const String& wareHouse);
  // The location of the item's stock row in the warehouse; empty without a row.
  String FindLocation(const String& wareHouse);
  bool ExistsInWarehouse(const String& wareHouse);
  // The item's bar codes and vendors in index order; the number counts from 0, empty past the end.
  int32_t BarCodesCount();
  String BarCodes(int32_t number);
  int32_t VendorsCount();
  String Vendors(int32_t number);
  // Whether other tables still refer to the item; each leaves its range on the company's shared
  // table of that kind.
  bool HasTransactions();
  bool HasOpenSaleTransactions();
  bool HasUnfinishedRecurringOrder();
  bool IsInPurchaseOrder();
  bool IsInPurchaseOrderJournal();
  // A stock row of the item in every warehouse that has none.
  void CreateItemInAllWarehouses(const String& aItemCode);
  // The record filter: items with a stock row in the warehouse, and of the customer's item
  // lists when INARCustomerItemsCustomer is set; off when neither is given.
  void FilterWarehouse(const String& aWarehouse);
  // The warehouse of a sales person who may not change warehouse, else none; whether a
  // warehouse filter is now in force.
  bool FilterSalesPersonWarehouse(const String& salesperson);

  // Posting creates the item's group when it does not exist.
  bool CreateGroupOnPost = false;
  // The customer whose item lists filter the table.
  String INARCustomerItemsCustomer;
  // The warehouse the stock calculated fields count; empty: all.
  String WarehouseRestrictTo;
  // Written into the next price-change row, then reset to 0.
  double PurchaseDiscountRation = 0;
  double TransferCost = 0;
  // Progress of a group change carried to the sales lines.
  NotifyEvent OnUpdateChangeEvent;
  // Passed to the company database while prices are recalculated.
  bool INItemManualEdit = false;
  TPriceChange PriceChange;

  // The tables around an item. Shared ones are the database's look-up tables; private ones are
  // made on first use on this table's database, without calculated fields, and live as long as
  // this table. Callers position them; nothing restores them.
  TTableItemRelatedTables& Related();

 protected:
  String ClassName() const override { return u"_TTableINItems"; }
  // Captions, views, value lists, visibility and decimals of the fields after the company's
  // settings and the user's rights (item_field_layout.cpp).
  void DoCreateFields() override;
  // The calculated stock, VAT, group and medicine fields (item_fields.cpp); the memo, rental,
  // picture, hotel-stay and facility-fee look-up fields (item_lookup_fields.cpp).
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  // New record, field change, post and delete (item_posting.cpp, item_deletion.cpp).
  void DoOnNewRecord() override;
  void DoAfterInsert() override;
  void InternalCancel() override;
  void DoFieldChange(TvqField& field) override;
  void InternalPost() override;
  void InternalDelete() override;

 public:
  // Every rule of the item (item_validation.cpp, item_ledger_validation.cpp); the refusal points
  // at the last failing field.
  void Validate(StringList* warningMessage) override;
  // Refused while other documents still use the item, with their text.
  bool CanDelete(String& errorText) override;
  // The three hotel-stay price fields = each level's price with VAT plus the hotel-stay fee.
  void RefreshHotelStayFeePrices();

 private:
  TvqField* OwnField(const char16_t* name);
  void HideFields(std::initializer_list<const char16_t*> names);
  void Caption(const char16_t* name, const String& caption);
  void SetLookupViews(TvqDefaultDatabase* company);
  void SetCaptions(TvqDefaultDatabase* company);
  void SetCalcFieldCaptions();
  void SetCalcFieldStates();
  void HideBySettings(TvqDefaultDatabase& company);
  void HidePriceLevels(TvqDefaultDatabase& company);
  void CloseSalesPersonPriceLevels(TvqDefaultDatabase& company);
  void SetFieldDecimals(TvqDefaultDatabase& company);
  void SetStockFieldDecimals();
  void CalcStockFields(TvqDefaultDatabase& company);
  bool BomInProductionJournal();
  void LookupFacilityFee();
  // PERSISTENT: the links table's SystemUnit of the facility-fee rows.
  static constexpr int32_t kFacilityFeeUnit = 20;
  std::vector<Variant> FacilityFeeKey(uint32_t date) const;
  // Item code, inactive flag and item class are always read: switched off, they switch on again.
  void KeepFieldActive(TvqField& field);
  // The medicine summary switches on the fields it is made of.
  void ActivateMedicineInfoSources(TvqField& field);
  // Bar codes, vendors and warehouses entered in the calculated fields, made as rows after a
  // post; each list is made on first use.
  StringList& CreateList(std::unique_ptr<StringList>& list);
  void QueueEntry(std::unique_ptr<StringList>& list, const String& entry);
  // The value the field held before the edit began (the current value outside an edit).
  Variant OldValue(TvqField& field);
  void SetNewItemDefaults();
  bool Differs(const char16_t* name);
  void SetHotelStayPriceFromTotal(TvqField*& field);
  void RecalculatePrices(TvqField& field);
  void CopyPublisherOrSupplier(TvqField& field);
  void PostSideRows(bool inserting, const String& oldGroup);
  void StoreFacilityFee();
  void StoreDefaultWarehouse();
  void LogPriceChanges();
  void WritePriceTransaction(int32_t level, double profitRatio, double marginRatio, double margin,
                             double priceWithTax, double price);
  void CreateBarcodesFromList();
  void CreateVendorsFromList();
  void CreateWarehousesFromList();
  void StorePictureLink(const String& picture);
  void StoreMemoText(const String& text, int32_t kind);
  void DeleteItemRows(TvqTable& table, int32_t index);
  void DeleteFacilityFees();
  String CurrentItemCode() const;
  void ForEachAcceptedStockRow(const TInsideBoundsFunction& inSideBounds,
                               const std::function<void(TvqTable&)>& visit);
  bool WarehouseInsideBounds(const String& warehouse) const;
  bool FindStockRow(const String& wareHouse);
  double StockLimit(const String& wareHouse, const char16_t* field);
  // The field of the number-th row of the item on index 1, or with count the rows counted.
  String NthRowField(TvqTable& table, int32_t number, const char16_t* field, int32_t* count);
  void ApplyItemFilter();
  void FilterItemRecord(bool& accept);
  static bool RangeHoldsRow(TvqTable& table, int32_t index, const std::vector<Variant>& key);

  // The members of the calculated and look-up fields, bound when the fields are made.
  void BindCalcFields();
  TvqField* fVatPercent = nullptr;
  TvqField* fInventOnHand = nullptr;
  TvqField* fInBackorders = nullptr;
  TvqField* fInPurchaseOrder = nullptr;
  TvqField* fInWOPJournals = nullptr;
  TvqField* fInWOPJournalsPending = nullptr;
  TvqField* fQuantityInPoJournals = nullptr;
  TvqField* fQuantityBookedInPoJournals = nullptr;
  TvqField* fMedicineInfoText = nullptr;
  TvqField* fBarcode = nullptr;
  TvqField* fVendor = nullptr;
  TvqField* fVendorLastPurchasedFrom = nullptr;
  TvqField* fPriceWithDiscount = nullptr;
  TvqField* fWarehouse = nullptr;
  TvqField* fPicture = nullptr;
  TvqField* fInGroupDesc = nullptr;
  TvqField* fGroupName = nullptr;
  TvqField* fSubGroupName = nullptr;
  TvqField* fMinInventOnHand = nullptr;
  TvqField* fMaxInventOnHand = nullptr;
  TvqField* fInventToFabricate = nullptr;
  TvqField* fInventToHandle = nullptr;
  TvqField* fMemo = nullptr;
  TvqField* fReminderMemo = nullptr;
  TvqField* fExtraDesc1 = nullptr;
  TvqField* fExtraDesc2 = nullptr;
  TvqField* fOldISBN = nullptr;
  TvqField* fOldISBNDesc = nullptr;
  TvqField* fInBomJournal = nullptr;
  TvqField* fItemInRent = nullptr;
  TvqField* fHasImage = nullptr;
  TvqField* fGroupSubGroupDesc = nullptr;
  TvqField* fUnitPrice1WTaxAndHotelStayFee = nullptr;
  TvqField* fUnitPrice2WTaxAndHotelStayFee = nullptr;
  TvqField* fUnitPrice3WTaxAndHotelStayFee = nullptr;
  TvqField* fFeePercent = nullptr;
  TvqField* fFeeDateFrom = nullptr;
  // The three hotel-stay prices, level 1 first, when all three are there.
  bool HotelStayPrices(TvqField* (&prices)[3]) const;
  // The stock figures that one call of the company's stock query fills.
  std::array<TvqField*, 8> StockFields() const;

  std::unique_ptr<TTableItemRelatedTables> fRelated;
  std::unique_ptr<StringList> fBarcodesCreateList, fVendorCreateList, fWarehouseCreateList;
  String fWarehouseValue;
  String fWareHouseInsideBounds;
  bool fChangingUnitPriceHotelStayFee = false;
};

}  // namespace brennic
