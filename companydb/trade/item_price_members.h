// Included in the body of TvqDefaultDatabase: item price calculation and price rounding
// (companydb/trade/item_prices.cpp, item_price_levels.cpp, item_price_records.cpp,
// rounding_rules.cpp).

// --- item prices ---
// Brings the item's cost, purchase factor and three price levels in line after sender changed;
// true when it ran (sender is a price field and no recalculation was running).
bool CalculateItemPrices(InItemObject& obj, TvqField* sender, bool inPrTrItemForm);
// On a copy of the value object's properties in the scratch item object (by name; a missing
// fieldName raises the field list's not-found error); copied back when it ran.
bool CalculateItemPrices(TBaseValueObject& obj, const String& fieldName, bool inPrTrItemForm);
// On a raw item record: each field read and, when it ran, written back at its record offset;
// false when no field lies at senderOfs.
bool CalculateItemPrices(std::span<uint8_t> rec, int32_t senderOfs, bool inPrTrItemForm);
bool CalculateItemPrices(std::span<uint8_t> rec, const String& fieldName, bool inPrTrItemForm);
// Rounds the price pair by the rounding rule of the code; an empty or unknown code rounds the
// price with VAT to the company's decimals.
void ApplyRoundingRule(const String& rule, TvqField& unitPriceWithTax, TvqField& unitPrice,
                       double taxPercent);
// The decimals prices rounded by the rule need; the unit-price decimals without a rule.
int32_t RoundingRuleDecimals(const String& rule);
// True under a manual edit; otherwise whether control number 25781 ("INSTATICCOSTPRICE") is not
// 1, which is kept in InStaticCostPrice.
bool CostPriceChangeIsEnabled();
bool InStaticCostPrice() const { return fInStaticCostPrice; }
bool INItemManualEdit() const { return fINItemManualEdit; }
void SetINItemManualEdit(bool value) { fINItemManualEdit = value; }
