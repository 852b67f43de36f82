// Included in the body of TvqDefaultDatabase: the accounting periods (companydb/trade/). Dates
// are packed. The services share the database's period table: each sets its index and moves its
// cursor, and several read the row the call before left current. Nothing here raises for what is
// not found: ids answer 0, texts empty, tests false, the closing tests true.

// The first and the last period in calendar order (index 2); 0 on an empty table.
int32_t FirstAccountPeriodId();
int32_t LastAccountPeriodId();
// The PeriodId (as a number) of the period that holds the date, both bounds included; 0 when
// none does (before the first, after the last or in a gap). A zero date with firstIfZero gives
// the first period's. The period table stays on the row the search found.
int32_t AccountPeriodIdForDate(uint32_t aDate, bool firstIfZero = false);
// The same id, read once more from the row the search left current.
int32_t AccountPeriodId(uint32_t aDate, bool firstIfZero);
// The id and bounds of the period that holds the date, else of the last period; 0s on an empty
// table.
int32_t AccountPeriodForDate(uint32_t aDate, uint32_t& periodDateFrom, uint32_t& periodDateTo);
int32_t AccountPeriodForDate(uint32_t aDate);
bool AccountPeriodExistsForDate(uint32_t aDate);
// The first (start) or last day of the period that holds the date; 0 when none does. The row
// the table stands on is tried before a search.
uint32_t AccountStartPeriodIdForDate(uint32_t aDate, bool start);
// The periods of the two dates begin on the same day; two dates no period holds count as same.
bool AccountPeriodSame(uint32_t date1, uint32_t date2);
bool IsLastDayOfAccountPeriod(uint32_t theDate);
// Closed for postings: no period holds the date, the period is closed, or the date's month is.
bool AccountPeriodClosed(uint32_t aDate);
// Closed for sales and purchase documents: the same with the months' sale-purchase flags.
bool AccountPeriodSalePurchaseClosed(uint32_t aDate);
// The month flag of the date's month in the named period alone (the period flag is not asked,
// the date need not lie in it); true for a period that does not exist.
bool MonthClosedInAccountPeriod(const String& aAccountPeriod, uint32_t aDate);
// The period table's record definition after a key search for the id: empty fields when the
// period does not exist.
GeAccountPeriodObject& AccountPeriodObj(const String& period);
// The bounds of the named period; 0 and 0 when it does not exist.
void AccountPeriod(const String& period, uint32_t& aStartDate, uint32_t& aEndDate);
uint32_t FirstDayOfAccountPeriod(const String& accountPeriod);
// The named period exists and holds the date.
bool DateWithinAccountPeriod(uint32_t theDate, const String& accountPeriod);
bool DateWihinAccountPeriod(const String& aAccountPeriod, uint32_t aDate);
// The user's default period in this company (UserCompanyTable), when that period exists; empty
// otherwise. The period table stays on it for the two services below.
String GetDefaultAccountPeriod();
uint32_t FirstDayOfDefaultPeriod();
// The years of the default period's first and last day; 0 and 0 without one.
void AccountPeriod(int32_t& aStart, int32_t& aEnd);
// The first and last day of the next VAT period: after the month of the latest VAT settlement
// posting of the default period, else from the period's first day, as long as the company's VAT
// period. Without a settlement account or a default period both dates stay as they were.
void GetNextTaxPeriodDatesBasedOnLastPosting(uint32_t& dateFrom, uint32_t& dateTo);
// A posted transaction of exactly that period carries the voucher (leading blanks ignored).
bool VoucherExistsInAccountPeriod(const String& aAccountPeriod, const String& aVoucher);
// The looser test: the first transaction at or after (period, voucher) carries the voucher, case
// ignored; its period is not compared.
bool VoucherExists(const String& aAccountPeriod, const String& aVoucher);
