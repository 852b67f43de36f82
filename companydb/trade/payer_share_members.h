// Included in the body of TvqDefaultDatabase: the customer attributes and payer shares
// (companydb/trade/payer_shares.cpp).

// The record object of the company's receivables ledger-code table positioned on the customer's
// LedgerCode (any customer row of that number, index 1); null when the customer or its code is
// missing. Valid until that table moves.
ARLedgerCodesObject* ArCustomerLedgerCode(const String& customer);
