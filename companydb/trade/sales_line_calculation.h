// One run of the sales-line calculation over the head, line, item and customer objects: the
// dispatch by kind, the recalculation driven by the changed field, the amounts and the price,
// item and cost steps. Internal to companydb/trade/sales_line_*.cpp.
#pragma once

#include <cstdint>

#include "companydb/trade/sales_line_types.h"
#include "platform/text.h"
#include "platform/variant.h"

namespace brennic {

class ARCustomerObject;
class BaseRawLineTable;
class InItemObject;
class SOHeadObject;
class SOLineObject;
class TvqDefaultDatabase;
class TvqField;

class TSalesLineCalculation {
 public:
  struct Call {
    TvqField* sender;
    bool findNewPrice;
    TCalcLineType kind;
    bool oldvalueCheck;
    bool doNotRoundNetAmountWithTax;
  };
  TSalesLineCalculation(TvqDefaultDatabase& database, SOHeadObject& head, SOLineObject& line,
                        ARCustomerObject& customer, InItemObject& item, const Call& call);

  void Run();

  // --- whole-line kinds (sales_line_calculation.cpp) ---
  void SyncHeadLineFields();
  void CheckItem();
  void CheckedItemBaseFields();
  void RefreshPrices();
  void RefreshCostPriceAndAmounts();
  void RefreshTaxAndAmounts();
  void FixLocalAmounts();
  void JustLine();

  // --- the recalculation driven by the changed field (sales_line_fields.cpp) ---
  void FieldDrivenRecalculation();
  void OnQuantityDelivered();
  void OnUNCQuantityDelivered();
  void OnPackagesOrUnitCode();
  void OnDiscount();
  void OnDiscountWithTax();
  void OnDiscountPercent();
  void OnUnitPrice();
  void OnUnitPriceWithTax();
  void OnUnitPriceForeign();
  void OnUnitPriceForeignWithTax();
  void OnUNCUnitPrice();
  void OnUNCUnitPriceTax();
  void OnPriceUnitCode();
  void OnMargin();
  void OnCostPrice();
  void OnWarehouse();
  void OnTaxCode();
  void OnPayerShare();

  // --- amounts (sales_line_amounts.cpp) ---
  void TaxRefresh(bool copyCode);
  void TaxRefreshWithChangeDetection();
  double GrossAmount(bool withTax);
  double ForeignGrossAmount(bool withTax);
  void DiscountFromPercent() { DiscountStep(false); }
  void DiscountFromAmounts() { DiscountStep(true); }
  void DiscountStep(bool fromAmounts);
  void AmountsStep();

  // --- prices, quantities and signs (sales_line_prices.cpp) ---
  void ForeignPriceFromLocal();
  void LocalPriceFromForeign();
  void UnitCodePrices(bool cascade);
  void PricesFromUnitCodePrice();
  void PriceFromMargin(bool fromPercent);
  void SyncDeliveredQuantity(bool fromUnitCode);
  void ChangeSign();
  void MarkPriceOrigin();
  void Margin();

  // --- price, item and cost steps (sales_line_steps.cpp) ---
  void LookUpPrice();
  double CombineDiscount(double percent, bool reset, int32_t priceOrigin);
  void ItemBasePrice();
  void DeductHotelStayFee();
  void ChangeItem();
  void RefreshItemBaseFields();
  void RefreshDimensions();
  void RefreshCostPrice();

 private:
  friend class TSalesLineAmounts;
  // PERSISTENT: control numbers and a head's SalesType that more than one step reads.
  static constexpr int32_t kEnterDiscountAmount = 98;            // SO-ENTERDISCOUNTAMOUNT
  static constexpr int32_t kDontEnterDeliveredQuantity = 24781;  // SO-BACKORDERDONTENTERDELQUANTITY
  static constexpr int32_t kRecurringOrder = 3;                  // head SalesType

  // Some amount fields may be texts: an empty one reads as 0.
  double Get(TvqField* field) const;
  // By the field's own test at its decimals.
  bool ZeroField(TvqField* field) const;
  void Set(TvqField* field, double value);
  bool IsForeign();
  bool HasItem() const;
  bool UnitCodesInUse();
  bool PurchaseSide() const;  // the head's TypeOfSalesOrder is 3 or 4
  // The head's Origin, a text field, as its number (0 when it holds none).
  int32_t HeadOrigin() const;
  double TaxFactor() const;   // f
  // The entered unit's quantity in base units (1 without item unit codes).
  double EnteredUnitQuantity();
  // The unit a unit price is entered in: INItemPriceUnitCode when filled, else UnitCode.
  String PriceUnitCode() const;
  // The line's table while it edits a stored row, else null.
  BaseRawLineTable* EditingLineTable() const;
  BaseRawLineTable* LineTable() const;
  // With no stored row being edited every field counts as changed.
  bool DiffersFromOldValue(TvqField* field) const;
  double OldFloat(TvqField* field) const;

  TvqDefaultDatabase& fDatabase;
  SOHeadObject& fHead;
  SOLineObject& fLine;
  ARCustomerObject& fCustomer;
  InItemObject& fItem;
  TvqField* fSender;
  bool fFindNewPrice;
  const TCalcLineType fKind;
  const bool fOldvalueCheck;
  const bool fDoNotRound;
  const bool fW;         // amounts without decimals, head Origin not 5
  const bool fOrigin9;   // the head's Origin 9 suppresses W's roundings
  const int16_t fDecimals;
  bool fChanged = false;
};

}  // namespace brennic
