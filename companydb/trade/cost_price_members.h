// Included in the body of TvqDefaultDatabase: the cost price of items leaving stock by their cost
// method, from a receipt the line refers to, and rolled up over a bill of material
// (companydb/trade/cost_prices.cpp, bill_cost_prices.cpp). Dates are packed, 0 for now.

// Quantity leaves stock on this line (oldQuantity is the line's quantity before the edit);
// serialNumbers null when none.
double CostPriceByMethod(const String& itemCode, const String& wareHouse, double oldQuantity,
                         double quantity, double currentCostPrice, bool fromInventory,
                         int32_t inventoryDate, const TSerialNumberCollection* serialNumbers);
// The cost of the last goods-receipt transaction of the line's item with the line's reference.
double CostPriceByReference(const SOLineObject& obj);
// The cost of quantityInBOM units of the item from the bill of material that makes it; raises for
// a missing item or bill, and for a bill that contains itself.
double CalculateCostPrice(const String& number, double quantityInBOM);
