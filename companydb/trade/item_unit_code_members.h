// Included in the body of TvqDefaultDatabase: item unit codes and small item attributes
// (companydb/trade/item_unit_codes.cpp, item_unit_links.cpp). While item unit codes are not in
// use every unit behaves as the item's base unit. Unit codes compare the Icelandic way.

// --- quantities, ratios and prices between an item's units ---
// Quantity units of unitCode in base units; unchanged for the default unit, without a link or
// with a link whose UnitQuantity is not positive.
double GetInItemUnitCodeQuantity(const String& itemCode, const String& defaultUnitCode,
                                 const String& unitCode, double quantity);
// The same with the item's own UnitCode as the default unit; unchanged for an unknown item.
double GetInItemUnitCodeQuantity(const String& itemCode, const String& unitCode, double quantity);
double UnitCodeRatio(const String& itemCode, const String& unitCode);
double UnitUnitQuantity(const String& itemCode, const String& unitCode);
double UnitQuantity(const String& itemCode, const String& unitCode, double numberOfPackages);
double UnitQuantityDelivered(const String& itemCode, const String& unitCode,
                             double quantityDelivered);
// Quantity / the ratio; the quantity itself when the ratio is zero within 10^-6.
double UnitNumberOfPackages(const String& itemCode, const String& unitCode, double quantity);
double GetBOMInItemUnitCodeQuantity(const String& bomNumber, const String& unitCode,
                                    double quantity);
double GetInItemUnitCodeDefaultSaleQuantity(const String& itemCode, const String& unitCode);
// 1 without a link or with a zero ratio.
double GetInItemUnitCodeUnitPriceRatio(const String& itemCode, const String& unitCode);
// The price of one unitCode from the item's UnitPrice1; 0 without a link.
double GetInItemUnitCodeUnitPrice(const String& itemCode, const String& unitCode);
double UnitUnitPrice(const String& itemCode, const String& unitCode, double unitPrice);
// A per-unit value of unitFrom (or, when empty, of the unit in the items table's field named
// itemUnitFieldIfFromEmpty) as a value per unitTo.
double MapItemUnitFromTo(const String& itemCode, const String& unitFrom, const String& unitTo,
                         double value, const String& itemUnitFieldIfFromEmpty);

// --- weights ---
double GetInItemUnitCodeNetWeight(const String& itemCode, const String& unitCode,
                                  double netWeight);
// The item's NetWeight per base unit (of NetWeightUnitCode, else UnitCode); 0 for no item.
double GetNetWeightPerBaseUnit(const String& itemCode);

// --- unit codes and links (item_unit_links.cpp) ---
String GetInItemUnitCode(const String& itemCode);
String GetInItemSalesUnitCode(const String& itemCode);
String GetInItemPurchaseUnitCode(const String& itemCode);
bool InItemUnitCodeLinkExists(const String& itemCode, const String& unitCode,
                              bool checkBaseUnitCode);
bool BomItemUnitCodeLinkExists(const String& bomNumber, const String& unitCode);
void CreateInItemUnitCodeLink(const String& itemCode, const String& unitCode, double quantity,
                              bool updateIfFound);
// The link of the unit, or every link of the item for an empty unit code.
void DeleteInItemUnitCodeLink(const String& itemCode, const String& unitCode);

// --- item attributes ---
// The VAT percent of the item's SalesTaxCode; an empty code (record id 0) takes the item the
// items table is on; 0 for no item.
double GetInItemSaleTaxpercent(const String& itemCode);
double GetInItemSaleTaxpercent(int32_t itemRecordId);
bool IsInItemOnMedSpecialList(const String& itemCode);
bool BomCloseIfLackOfcomponents(const String& bomNumber);
