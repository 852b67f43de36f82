// Included in the private part of TvqDefaultDatabase: the discount permission of the current item
// row (companydb/trade/sales_prices.cpp).

// The item allows discounts, or the sale is not of price group 1 and control number 24890
// ("DISCOUNTALLOWED23") is 1.
bool ItemDiscountAllowed(TComboBox_PriceGroup priceGroup);
