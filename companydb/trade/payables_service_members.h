// Included in the body of TvqDefaultDatabase: the payables services (companydb/trade/
// payables_services.cpp, vendor_balances.cpp). Dates are packed.

// The next automatic vendor number under the waiting lock of its counter (control string 53);
// empty when the counter row is missing. Raises, storing nothing, past 12 characters.
String GetNextAPVendorNumber();
// The debit and credit totals of the vendor from balanceFromDate to balanceToDate: whole months
// from the monthly vendor balances, partial months from the transactions.
void ApVendorBalance(const String& number, int32_t balanceFromDate, int32_t balanceToDate,
                     const String& dim, uint8_t recordType, double& debetAmount,
                     double& creditAmount, bool getFromJournals);
// The vendor's (customer's) CurAmount totals from one date to another in the currency ("***":
// every currency); true when some transaction was counted. theDim and theRecordType play no
// part; the range stays on the transactions, every field is read again afterwards.
bool GetVendorCurBalance(int32_t balanceFromDate, int32_t balanceToDate, const String& theVendor,
                         const String& theCurrencyCodes, const String& theDim,
                         uint8_t theRecordType, double& debetAmount, double& creditAmount);
bool GetCustomerCurBalance(int32_t balanceFromDate, int32_t balanceToDate,
                           const String& theCustomer, const String& theCurrencyCodes,
                           const String& theDim, uint8_t theRecordType, double& debetAmount,
                           double& creditAmount);
// False only when open debits and open credits remain.
bool APVendorIsFullySettled(const String& vendorNumber, double& theVendorBalance);
// The record object of the company's vendor ledger-code table positioned on the vendor's
// LedgerCode (vendor index 1); null when the vendor or its code is missing. Valid until that
// table moves.
APLedgerCodesObject* ApLedgerCode(const String& vendor);
// Whether a vendor (customer) ledger code posts to the account.
bool IsAPVendorAccount(const String& account);
bool IsARCustomerAccount(const String& account);
// The invoice date moved by the vendor's payment term; unchanged without vendor or term.
int32_t APVendorDueDate(const String& vendor, int32_t invoiceDate);
// The next special voucher numbers of incoming vendor invoices; empty without the counter row.
String APNextIRSpecialVoucherNumber();
String APNextIRBDocSpecialVoucherNumber();
// The bank code, group, account and account holder's id number of the bank-service id's bank
// account, named by number or by record id; all four empty when there is none.
void ARBankInfoFromBankServiceID(const String& id, String& bank, String& hb, String& account,
                                 String& ssNumber);
// The item's primary supplier when valid (12 characters, right-aligned), else its main or latest
// item vendor; empty when none.
String PrimarySupplier(const String& itemCode, bool mustBeChecked);
// Deletes the quantity-discount rows of a price discount (0) or special price (1); true.
bool DeleteInPriceQuantityDiscountRelatedRecords(int32_t typeOfQuantityDiscount,
                                                 int32_t quantityDiscountId);
bool PrintClaimWithInvoice();
