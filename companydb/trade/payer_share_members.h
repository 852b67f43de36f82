// Included in the body of TvqDefaultDatabase: the customer attributes and payer shares
// (companydb/trade/payer_shares.cpp).

// The record object of the company's receivables ledger-code table positioned on the customer's
// LedgerCode (any customer row of that number, index 1); null when the customer or its code is
// missing. Valid until that table moves.
ARLedgerCodesObject* ArCustomerLedgerCode(const String& customer);

// The payer group's flat share percent; 100 when the group does not exist.
double ARPayerGroupShareByPercentForPayerGroup(const String& payerGroup);
// The share of the customer's payer group when the customer has a payer; else 0.
double ARPayerGroupShareByPercent(const String& customer);
// The payer's share of the item's price for the customer at the packed date (0: every row
// counts): a percent, or an amount when usePayerShareAmount comes back true.
double ARPayerShareByPercent(const String& customer, const String& itemCode, int32_t date,
                             bool& usePayerShareAmount);

// Attributes of a customer row of RecType below 2 (ARCustomerExists): empty when there is none.
String ARCustomerName(const String& number);
String ARCustomerCountryCode(const String& number);
String ArCustomerGroup(const String& number);
String ArCustomerStatus(const String& number);
String ArCustomerPaymentMode(const String& number);
// -1 when there is none.
int32_t ArCustomerPriceGroup(const String& number);
// The customer's Warehouse (even when empty); the company's default one when there is none.
String ArCustomerWarehouse(const String& number);
// The customer's CurrencyCode when it uses a currency; else the local currency.
String ArCustomerCurrencyCode(const String& number);

// Attributes of any customer row of the number: empty, false or null when there is none.
String ArCustomerPayer(const String& customer);
String ArCustomerPaymentTerm(const String& customer);
bool ARCustomerLinkedWithRI(const String& customer);
// The ledger-code object of the customer's payer's LedgerCode; null also for a customer without
// a payer. Valid until the ledger-code table moves.
ARLedgerCodesObject* ArPayerLedgerCode(const String& customer);
