// Included in the body of TvqDefaultDatabase: what a customer pays for an item on a sales line
// (companydb/trade/sales_prices.cpp, sales_price_settlement.cpp, price_rule_search.cpp).

// The unit price without and with VAT, the discount percent and the payer share of a line, and
// where the outcome came from. The date is packed; an exchange rate of 0 is read as 1. An error of
// the special-price or price-discount search comes out after the settlement changed the outputs.
// The customer, item and rule tables are left where the resolution moved them.
TComboBox_PriceFromType SOGetPricesOrDiscount(const String& customer, const String& item,
                                              double exchange, double soHeadDiscount,
                                              int32_t date, double quantity, double& unitPrice,
                                              double& unitPriceWithTax, double& discountPerCent,
                                              double& payerSharePercentAmount,
                                              bool& usePayerShareAmount,
                                              TComboBox_PriceGroup priceGroup);
