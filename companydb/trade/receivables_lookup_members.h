// Included in the body of TvqDefaultDatabase: the receivables lookups that are more than one
// search, the misc records, the municipal payment modes and the discount limits
// (companydb/trade/receivables_lookups.cpp, municipal_payment_modes.cpp, discount_limits.cpp).
// Each Exists leaves its table on the row it found and raises the not-found text only with
// raiseIfNot.

// A posted sales invoice of the customer (SOPHEAD index 1, sales type 0).
bool ARInvoiceExists(const String& customer, int32_t number, bool raiseIfNot);
bool ARContactNameExists(const String& name, bool raiseIfNot);
bool ARItemReceiverExists(const String& eanNumber, bool raiseIfNot);
bool ARItemReceiverElectrioncCardExists(const String& electrioncCardNumber, bool raiseIfNot);
bool ARInterestTermDateFromExists(const String& code, int32_t interestDateFrom, bool raiseIfNot);
bool ARInterestTermDateToExists(const String& code, int32_t interestDateTo, bool raiseIfNot);
// Never raises, whatever raiseIfNot says.
bool ARTransactionExists(int32_t recordId, bool raiseIfNot);
bool ARHasItemReceiver(const String& customer);
// The JournalDate of the customer's latest interest transaction (ARRecordType 5); 0 for none.
int32_t GetLastInterestDateForCustomer(const String& theCustomer);

// The misc rows attached to any table row.
void CreateGeMiscRecord(const GEMiscObject& obj);
bool GeMiscRecordExists(int32_t tableID, int32_t headRecordId, int32_t seqNum, bool raiseIfNot);

// The municipal payment mode of a customer under a ledger code: false for an empty customer or
// code, even with raiseIfNot.
bool SveitPaymentModeExists(const String& custNumber, const String& ledgerCode, bool raiseIfNot);
// paymMode (or the field) gets the municipal payment mode when there is a non-empty one.
void SetSveitPaymentMode(String& paymMode, const String& custNumber, const String& ledgerCode);
void SetSveitPaymentModeField(TvqField& paymModeField, const String& custNumber,
                              const String& ledgerCode);
// paymTerm (or the field) gets the ledger code's PaymentTerm when there is a non-empty one.
void SetSveitPaymentTerm(String& paymTerm, const String& ledgerCode);
void SetSveitPaymentTermField(TvqField& paymTermField, const String& ledgerCode);
// The national id number of the institution behind a dimension-1 value; empty when any step is
// missing.
String GetSveitSSNoFromDim1(const String& dim1);

bool ARAdvancedDiscountCheckNeeded(double aRStandardDiscountPercent,
                                   double aRMaximumDiscountPercent, double sODiscountPercent);
// Whether the sales discount met the customer's maximum (isWarning) or passed it (isError);
// sMessage holds the text of either.
bool CheckARAdvancedDiscount(const String& custNumber, const String& custName, bool& isError,
                             bool& isWarning, String& sMessage, double aRStandardDiscountPercent,
                             double aRMaximumDiscountPercent, double sODiscountPercent);
