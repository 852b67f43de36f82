// Included in the body of TvqDefaultDatabase: what a customer may buy and the lowest margin a
// sales person may sell an item at (companydb/trade/customer_items.cpp, min_margin_ratios.cpp).

// Whether the customer may buy the item: always, unless the customer is flagged to buy listed
// items only; then only through a row of the customer (or its group) and the item (or its
// group) that ends today or later. The customer and item tables stay on the rows found, the
// customer-item table without a range.
bool INARCustomerItemsValidItem(const String& customer, const String& itemCode);
// The minimum margin ratio of the sales person for the existing item on the packed sales date,
// by item, else item group, else discount group, the first row ending on or after the date
// deciding, showError telling whether falling below it is an error; marginRatio (and false)
// without one. The minimum-margin table is left without a range.
double SOGetMinMarginRatio(const String& salesPerson, const String& itemCode, int32_t salesDate,
                           double marginRatio, bool& showError);
