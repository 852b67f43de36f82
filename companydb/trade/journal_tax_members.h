// Included in the body of TvqDefaultDatabase: the VAT lines and exchange differences of journal
// lines (companydb/trade/journal_tax.cpp, exchange_differences.cpp). Neither raises of its own:
// every refusal is a false result.

// Splits the line the caller filled (TaxCode, dimensions, Account, JournalDate, CurrencyCode,
// CurAmount, Amount, Exchange, InputAmount; the rest zeroed) into the base line (orgTaxLineRec,
// Code 1) and the VAT line (extraTaxLineRec, Code 2). False when no VAT line is made; the base
// line then has Code 0 and may carry the VAT code, group, percent and ratios settled so far.
bool CreateTax(TTaxLineRec& orgTaxLineRec, TTaxLineRec& extraTaxLineRec);
// The exchange difference (local currency) of a foreign-currency receivables or payables
// journal line (a record of the journal-line table) against the open transactions it settles:
// those of theTransRecList in its order, else the one of its customer or vendor and invoice
// number. True, with amount set, when the difference is 0.0001 or more.
bool GLJournalLineCreateExchangeDifferenceRec(const GLJournalLineRec& theOrgLine, double& amount,
                                              const std::vector<int32_t>* theTransRecList);
