// Included in the body of TvqDefaultDatabase: the hotel-stay fee of a fee item
// (companydb/events/hotel_stay_fees.cpp).

// The UnitPrice1 and UnitPrice1WithTax of a hotel-stay fee item (class 7), through the second
// items table so that the caller's item row stays current; 0 and 0 for any other or no item.
void GetEMHotelStayFeePrices(const String& itemCode, double& fee, double& feeWithTax);
// The same; before 1 September 2017 (the day of compareDate) the fixed fee 100 and 111 with tax.
void GetEMHotelStayFeePricesForDate(const String& itemCode, TDateTime compareDate, double& fee,
                                    double& feeWithTax);
