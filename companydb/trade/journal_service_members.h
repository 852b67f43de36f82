// Included in the body of TvqDefaultDatabase: the general-ledger journal services
// (companydb/trade/journal_services.cpp, journal_line_defaults.cpp). None raises of its own;
// the shared tables are left on the rows read.

// The journal's Code and Description are one of the system journals' pairs (Icelandic
// comparison).
bool GLJournalIsSystemJournal(const GLJournalHeadObject& obj);
// A posted transaction exists on the account in some accounting period.
bool GLAccountHasTransactions(const String& account);
// The bank account (by record id) has bank transactions (a table object of its own).
bool GLBankAccountHasTransactionsInGLBankTransactionsTable(int32_t theRecordId);
// The bank account (by record id) has bank settlement lines.
bool GLBankAccountHasTransactionsInGLBankSettleLineTable(int32_t theRecordId);
bool GLBankAccountHasTransactions(int32_t theRecordId);
// The only bank account, else the first marked main (index 0, any range removed); 0 for none.
int32_t GLMainBankAccountId();
// Fills the payables line from the standard text lookupText, marking its Text field's tag with 1
// (a text a standard text replaced); an empty or unknown code leaves the line alone. Always true.
bool GetGLJournalText(const String& lookupText, APInvoiceLineObject& obj, bool& stopInText);
// The dimension of a journal line: setValue, else (while the dimension is on) the only
// department linked to subAccount, else the value of the line type's record for subAccount.
String HandleDimInGlJournal(TComboBox_DimensionType dim, const String& setValue,
                            TComboBox_JournalLineType lineType, const String& account,
                            const String& subAccount, double amount);
// The account exists and is postable (AccountType 0).
bool PostableAccount(const String& number);
