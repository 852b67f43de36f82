// Included in the private part of TvqDefaultDatabase: the state of the item price calculation.
bool fInPriceChangeField = false;  // a recalculation runs; a nested call does nothing
bool fInStaticCostPrice = false;
bool fINItemManualEdit = false;
// The scratch item object of the value-object and record overloads, made on first use.
std::shared_ptr<InItemObject> fInitemsobj;
InItemObject& ScratchItemObject();
// The fee detail text that InExtraFeeAmount fills (item_fees.cpp).
String fInExtraFeeDetailText;
