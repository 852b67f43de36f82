// Included in the body of TvqDefaultDatabase: what an item has sold over the 36 months up to
// value.iDate's month, from the posted sales lines or from the sales totals
// (companydb/trade/sales_history.cpp). Both leave their table on the index they chose and give
// its fields, block size and range back on every way out.

// The posted lines of the item, by invoice date; the last prices are left as they were.
void SaleInfo(TvqSaleInfo& value);
// The monthly totals of the item, the last sale and price from each row's latest one.
void SaleInfoNew(TvqSaleInfo& value);
