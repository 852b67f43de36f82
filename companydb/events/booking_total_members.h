// Included in the body of TvqDefaultDatabase: a booking's resource-booking totals, deposits,
// sale-line totals and invoiced amounts, and its price rows (companydb/events/booking_totals.cpp);
// making, changing and moving its sale lines (companydb/events/booking_sale_lines.cpp). A missing
// booking gives zeros or no work.

// --- sums and price rows (booking_totals.cpp) ---
// The sums are the outputs; False. A group that allows commission adds to the commission bases.
bool GetEMBookingPrices(const String& bookingNumber, double& totalAmount, double& totalCurAmount,
                        double& commissionAmountBase, double& commissionCurAmountBase);
// Minus the customer transactions referencing the booking, payments of record type 2 and 3 left
// out; False.
bool GetEMBookingDepositAmount(const String& bookingNumber, double& depositAmount,
                               double& depositCurAmount, TDateTime& latestDepositDate);
// Each invoice that carries lines of the booking counts once.
void GetEMBookingAmountInfo(const String& bookingNumber, double& totalAmount,
                            double& invoicedAmount, double& openInvoicedAmount,
                            double& invoicedCurAmount, double& openInvoicedCurAmount);
double GetEMBookingSaleLinesTotal(const String& bookingNumber, bool includeIncludedInPrice,
                                  bool includeNotIncludedInPrice);
// The PriceId of the booking's first price row; empty when it has none.
String EMBookingDefaultPrice(int32_t eventBookingRecordId);
double EMBookingPrice(int32_t bookingRecId, const String& priceId);

// --- sale lines (booking_sale_lines.cpp) ---
// A copy of the current line of toCopyObj with another item and resource.
void CreateEMBookingSaleLine(EMBookingSaleslinesObject& toCopyObj, const String& itemCode,
                             const String& resourceCode);
// The same, appended and posted through lines (a sale-line table on this database).
void CreateEMBookingSaleLine(EMBookingSaleslinesObject& toCopyObj, const String& itemCode,
                             const String& resourceCode, TvqTable& lines);
// The sales person and discount (type 0 percent, 1 amount with tax) of the participant's lines
// not on an invoice; True when a line changed.
bool UpdateEMBookingSaleLine(int32_t bookingRecID, int32_t participantRecID,
                             const String& salesPerson, double discount, int32_t discountType);
// Moves one line of each day from the old room to the new one; the lines name their resource
// group by its code. The dates are not used.
int32_t UpdateEMBookingSaleLinesResourceLink(const String& bookingNumber,
                                             const String& resourceGroupID,
                                             const String& oldResourceCode,
                                             const String& newResourceCode, int32_t priceRecID,
                                             TDateTime dateFrom, TDateTime dateTo);
// All of the invoice's lines or none move to the other invoice and status.
int32_t UpdateEMBookingSaleLinesInvozadEdar(int32_t soHeadRecIdFrom, int32_t invoiceStatusFrom,
                                            int32_t soHeadRecIdTo, int32_t invoiceStatusTo,
                                            bool skipParticipantStatusUpdate);
bool EMBookingSaleLineIsInvoiced(int32_t origin, int32_t originHeadID, int32_t originLineID);
// Ranges the booking's lines and makes no invoice; 0.
int32_t EMBookingSaleLinesToSOInvoice(const String& bookingNumber);
