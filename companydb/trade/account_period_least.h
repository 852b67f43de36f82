// Included in the body of TvqDefaultDatabase: the accounting-period questions of the trade
// services that the date services ask, declared until the period services are built.
// The id of the user's default period in this company, empty when there is none; the period
// table stays on that period.
String GetDefaultAccountPeriod();
// The id, first and last day of the period that covers the packed date, else of the last period.
int32_t AccountPeriodForDate(uint32_t aDate, uint32_t& periodDateFrom, uint32_t& periodDateTo);
