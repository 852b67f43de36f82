// Included in the body of TvqDefaultDatabase: the default prices of a resource booking from its
// group's price list, the price-list check, overlapping date ranges, a group's availability and
// the booking's price rows (companydb/events/resource_prices.cpp, resource_price_setup.cpp).

// --- default prices (resource_prices.cpp) ---
// The sums over the group's price rows that the span crosses, each row weighted by its share of
// the span's units; null when the group does not exist. resourceCount is not used.
std::unique_ptr<TItemPriceInfo> GetEMResourceBookingDefaultPrices(
    const String& resourceGroup, int32_t ownerRecID, TDateTime dateFrom, TDateTime dateTo,
    int32_t resourceCount, const String& currencyCode, TComboBox_PriceGroup priceGroup,
    bool includeHotelStayFee);
// The units of the span by the group's price type; 0 and False for a missing group.
bool GetEMResourceBookingDayRatio(TDateTime dateFrom, TDateTime dateTo,
                                  const String& resourceGroupID, int32_t ownerRecordId,
                                  double& totalDateDiff);
// The item of the group's first price row from the day of dateFrom on; dateTo is not used.
String GetEMResourceBookingDefaultPriceItemCode(const String& resourceGroup, int32_t ownerRecID,
                                                TDateTime dateFrom, TDateTime dateTo);

// --- price list check, overlaps, availability, booking price rows (resource_price_setup.cpp) ---
// True when the group's price rows cover periodFrom to periodTo without a missing day;
// resourcePricesString lists the rows read. Raises 3034427 on a row that ends before it starts.
bool IsResourceGroupPriceSetupOK(const String& resourceGroup, int32_t ownerRecID,
                                 TDateTime periodFrom, TDateTime periodTo,
                                 String& resourcePricesString);
// Whether another row of the group (or room option selection) overlaps the dates; touching
// ranges do not.
bool EMResourcePricesDatesIntersect(int32_t ownerRecordId, const String& resourceGroupID,
                                    int32_t resourcePriceRecID, TDateTime dateFrom,
                                    TDateTime dateTo);
bool EMResourceAvailabilityDatesIntersect(int32_t ownerRecordId, const String& resourceGroupID,
                                          int32_t resourceAvailabilityRecID, TDateTime dateFrom,
                                          TDateTime dateTo);
bool EMHotelRoomPricesDatesIntersect(int32_t hotelroomOptionsSelectionRecId,
                                     int32_t hotelRoomPriceRecID, TDateTime dateFrom,
                                     TDateTime dateTo);
int32_t GetEMResourceAvailability(const String& resourceGroup, int32_t ownerRecordId,
                                  TDateTime date);
// All of the booking's price rows or none; the old values are not used.
void UpdateEMResourceBookingPricesExchange(const String& bookingNumber,
                                           const String& newCurrencyCode, double newExchange,
                                           const String& oldCurrencyCode, double oldExchange);
bool HasEMResourceBookingPrices(int32_t resourceBookingRecID);
// Walks the booking's price rows and fills nothing; False.
bool GetEMResourceBookingPrices(int32_t resourceBookingRecID, TItemPriceInfo& priceInfo);
// Change nothing.
void UpdateEMResourceBookingPrices(int32_t resourceBookingRecID, int32_t subResourceBookingRecID,
                                   TDateTime oldDateFrom, TDateTime oldDateTo,
                                   TDateTime newDateFrom, TDateTime newDateTo, double price);
void UpdateEMResourceBookingPrices(int32_t resourceBookingRecID, int32_t subResourceBookingRecID,
                                   TDateTime dateFrom, TDateTime dateTo, double price);
