// Included in the body of TvqDefaultDatabase: the payables services (companydb/trade/
// payables_services.cpp).

// The record object of the company's vendor ledger-code table positioned on the vendor's
// LedgerCode (vendor index 1); null when the vendor or its code is missing. Valid until that
// table moves.
APLedgerCodesObject* ApLedgerCode(const String& vendor);
