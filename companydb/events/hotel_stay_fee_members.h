// Included in the body of TvqDefaultDatabase: the hotel-stay fee of a fee item
// (companydb/events/hotel_stay_fees.cpp).

// The UnitPrice1 and UnitPrice1WithTax of a hotel-stay fee item (class 7), through the second
// items table so that the caller's item row stays current; 0 and 0 for any other or no item.
void GetEMHotelStayFeePrices(const String& itemCode, double& fee, double& feeWithTax);
