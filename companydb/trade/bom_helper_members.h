// Included in the body of TvqDefaultDatabase: bill-of-material and production-plan figures
// (companydb/trade/bom_helpers.cpp, bom_line_items.cpp). Missing rows answer 0, false or the
// empty text.

// The BOMType of the item's bill; 2 when the item has none.
int32_t InBomType(const String& itemCode);
// The quantity (in litres with liters) of the item in the final products of BOM journal lines
// that are neither finished nor done processing. The final-product table is left on index 0
// without a range, also after an error.
double InBomTotalInProduction(const String& itemCode, bool liters);
// The stock of the item at the end of the plan's period and the quantity the item had in the
// plan's last plan; quantitySold is always 0.
void InBomProductionPlanInfo(int32_t headId, const String& itemCode, double& quantityInStock,
                             double& quantitySold, double& lastPlanQuantity);
// The first line of the item's bill whose item exists and is of the class.
bool InGetFirstBOMLineItemCode(const String& bomItemCode, TComboBox_ItemClass itemClass,
                               String& itemCode, double& bomQuantity);
// The line item of the sales bill of the item: its only line, else the first line whose code
// begins with the same 4 characters as itemCode (letter case and surrounding blanks aside).
String GetBomLineItemCodeFromSOLineItemCode(const String& itemCode);
