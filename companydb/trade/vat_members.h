// Included in the body of TvqDefaultDatabase: VAT percentages, tax codes and the ledger codes'
// VAT (companydb/trade/). Dates are packed, 0 standing for today (UTC). Codes, accounts or rows
// that do not exist give 0, the empty text or false; the shared tables are left on the rows read.

// The percent of the code on the date: the code's Percent from its ValidFromDate on, before it
// the former percent of that date; 0 for an empty or unknown code and in a company that charges
// no VAT.
double GetVatPercent(const String& salesTaxCode, uint32_t aDate);
double GetPurchaseVatPercent(const String& purchaseTaxCode, uint32_t aDate);
double ReturnVatPercent(const GETaxObject& geTaxObj, uint32_t aDate);
// The percent of the last former-percent row of the code at or before the date; 0 without one.
double ReturnOldVatPercent(const GETaxObject& geTaxObj, uint32_t aDate);
// GetVatPercent through the percent cache (emptied by ClearStoreValue). Each percent is kept
// with the days it holds for, so a date on the other side of a rate change is searched anew.
double ReturnVatPercentDict(const String& taxCode, uint32_t aDate);
// The VAT code of the GL account when that code exists (GLAccountTable and GeTaxCodesTable stay
// on the rows), its VAT account, and the percent of postings on the account and department.
String GetTaxCode(const String& account);
String GetTaxCodeAccount(const String& account);
double GetTaxPercent(const String& account, uint32_t aDate, const String& dim1);
// Both codes exist and are of the same type (input or output VAT).
bool SameTaxType(const String& taxCode1, const String& taxCode2);
// Both codes exist and agree in type, percent, account, use, reports and retail classes, in the
// mixed-business flag when the company runs one and in the country's own fields.
bool CompatibleTaxCodes(const String& taxCode1, const String& taxCode2);
// The first sales (purchase) ledger code alone: its account's VAT code and the ledger code.
bool DefaultTaxAndSalesLedgerCode(String& salesTaxcode, String& salesLedgerCode);
bool DefaultTaxAndPurchaseLedgerCode(String& purchaseTaxcode, String& purchaseLedgerCode);
// The first ledger code whose account's VAT code has today's percent; with a percent of zero
// also one whose untaxed account has no code ("U0" for sales, empty for purchases).
bool TaxAndSalesLedgerCode(double percent, String& salesTaxcode, String& salesLedgerCode);
bool TaxAndPurchaseLedgerCode(double percent, String& purchaseTaxcode,
                              String& purchaseLedgerCode);
// The purchase account (with or without VAT) of the item's and the vendor's ledger codes.
String GetPurchaseAccount(const String& itemCode, const String& vendor, bool withTax);
