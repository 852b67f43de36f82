// Included in the body of TvqDefaultDatabase: customer numbering, balances and settlement
// (companydb/trade/customer_numbers.cpp, customer_balances.cpp, customer_settlement.cpp,
// customer_balance_repair.cpp). Dates are packed.

// The next automatic customer number under the waiting lock of its counter (control string
// 52); empty when the counter row is missing. Raises, storing nothing, when the next number
// would be longer than 12 characters.
String GetNextArCustomerNumber();
// The debit and credit totals of the customer from balanceFromDate to balanceToDate: whole
// months from the monthly balances, partial months from the transactions.
void ARCustomerBalance(const String& number, int32_t balanceFromDate, int32_t balanceToDate,
                       const String& dim, uint8_t recordType, double& debetAmount,
                       double& creditAmount, bool getFromJournals);
// Debit minus credit from the first accounting period to the date (0: today, UTC).
double ArCustomerBalanceToDate(const String& number, int32_t balanceToDate);
double ARCustomerReferenceBalance(const String& number, const String& reference,
                                  int32_t& transactionCount, int32_t skipTransactionRecID);
// False only when open debits and open credits remain; the range stays on the transactions.
bool ARCustomerIsFullySettled(const String& customerNumber, double& theCustomerBalance);
bool ARTransactionFullySettled(int32_t salesType, int32_t invoiceNumber, bool raiseIfNot);
String ARDownPaymentInvoices(const String& voucher, const String& splitter);
// Rebuilds the monthly balances from the transactions, of the listed customers or (null) of
// all. Meant for a time when nobody else works on the company.
void FixCustomerBalanceTable(const StringList* customers);
