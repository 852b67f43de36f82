// Included in the body of TvqDefaultDatabase: the balances and budgets of a selection of ledger
// accounts (companydb/trade/). Accounts, dimensions and periods are selection texts ("1000..1999,
// !1500"); they load the database's own selection lists, so these must not run inside one
// another. Dates are packed. The scanned shared tables read only the fields the sums need and
// get all fields back, without range or filter, when a scan ends.

// Debit minus credit of the accounts over FromDate..ToDate (FromDate 0: from the first day of
// ToDate's period); the positive debit and credit sums into pDebet and pCredit when given.
// Whole months come from the monthly balances, the partial months at either end from the
// postings; with fromJournals the unposted journal lines are added.
double AccountBalance(uint32_t fromDate, uint32_t toDate, const String& accounts,
                      const String& dims, TComboBox_DimensionType recordType, bool openingBalance,
                      bool fromJournals, bool returnCurAmount, double* pDebet = nullptr,
                      double* pCredit = nullptr);
// The sum of the amounts in currency; currencyCode takes the currency of the last counted line.
double AccountCurrencyBalance(uint32_t fromDate, uint32_t toDate, const String& accounts,
                              const String& dims, TComboBox_DimensionType recordType,
                              bool openingBalance, bool fromJournals, String& currencyCode);
// The budget of the accounts in the periods over the months monthFrom..monthTo (11..2 runs over
// the year's end), of one model and level.
double GlBudGet(const String& periods, int32_t monthFrom, int32_t monthTo, const String& accounts,
                const String& dims, TComboBox_DimensionType recordType,
                TComboBox_BudgetModel model, TComboBox_BudgetLevel level, bool openingSaldo);
