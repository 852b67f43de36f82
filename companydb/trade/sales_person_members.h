// Included in the body of TvqDefaultDatabase: the sales settings of sales persons and sales
// users (companydb/trade/sales_persons.cpp).

// Control number 24950 is not 0: sales amounts are calculated without decimals.
bool SoCalcAmountWithoutDecimals();
// Control number 7; on a computer registered in a sales register of the retail module, control
// number 99 instead. 1 is the price with VAT.
TSOSalesOrdersUnitPrice GetSalesOrdersUnitPrice();
