// Included in the private part of TvqDefaultDatabase: the state of the item price calculation.
bool fInPriceChangeField = false;  // a recalculation runs; a nested call does nothing
bool fInStaticCostPrice = false;
bool fINItemManualEdit = false;
// The scratch item object of the value-object and record overloads, made on first use.
std::shared_ptr<InItemObject> fInitemsobj;
InItemObject& ScratchItemObject();
// The fee detail text that InExtraFeeAmount fills (item_fees.cpp).
String fInExtraFeeDetailText;
// The average cost of the serial numbers' receipts; false when none was found or the collection
// does not hold quantity serial numbers (cost_prices.cpp).
bool SerialNumbersCost(const String& itemCode, const TSerialNumberCollection& serialNumbers,
                       double quantity, double& cost);
