// Included in the private part of TvqDefaultDatabase: the re-entry guard of the sales-line
// calculation (companydb/trade/sales_line_calculation.cpp).
bool fInCalculateSalesLine = false;
