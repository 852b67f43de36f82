// Included in the body of TvqDefaultDatabase: the grant, tax-allowance and lottery services of
// companydb/membership/.

// --- lottery tickets, draws and transactions (lottery.cpp). Draw ids begin with their
// year-month (yyyymm); the transaction kind (TransactionType) is 0 for payments, 1 for prizes. ---
// Whether the ticket's payments of the draw's month, up to and including the draw, sum above 0;
// outDrawId (may be null) gets the lowest draw id paid, or '' when unpaid.
bool ORLotteryTicketPaid(const String& member, const String& ticket, const String& drawId,
                         String* outDrawId);
// A reversal in the draw's month; for a single draw (seven characters) one at or before it.
bool ORLotteryTicketReversed(const String& member, const String& ticket, const String& drawId);
String ORLotteryFirstDrawIdInMonth(const String& lotteryDrawId);  // '' for a month without draws
bool ORLotteryIsFirstDrawIdInMonth(const String& lotteryDrawId);
// The ticket's first prize not marked paid out (PaymentStatus 2).
bool ORLotteryFirstUnpaidPrice(const String& member, const String& ticket, double& priceAmount,
                               String& lotteryDrawId);
// The ticket's prize in the draw (0 without one); isPaid when its PaymentStatus is 4.
double ORLotteryTicketPrice(const String& number, const String& drawId, bool& isPaid);
// Deletes the ticket's member fee, records a deactivation and clears the ticket's holder, in one
// transaction; raises for an unknown ticket.
void ORLotteryDeactivateTicket(const String& number);

// --- personal tax allowance of grant payments (tax_allowance.cpp). Dates are packed; years as
// text are the decimal year; money is rounded to the company's decimals. ---
// Positions the withholding-tax parameter row of the year.
bool FindStadgreidsluforsendurYear(const String& year) {
  return StadgreidsluforsendurExists(year, false);
}
double ORTaxPercentInUse(int32_t aDate);  // 0 for a year without parameters
// The allowance of the member's cards on table (a tax-card table) up to aDate.
double ORMemberTaxForCard(TvqTable& table, const String& member, int32_t aDate);
double ORMemberTaxAllowance(const String& member, int32_t aDate);
double ORSpouseTaxAllowance(const String& member, int32_t aDate);
// The allowance carried over for aDate's year; spouseAmount gets its usable spouse's share.
double ORAccumulateTaxAllowance(const String& member, int32_t aDate, double& spouseAmount);
// The allowance grant payments of aDate's year up to aDate used (the spouse's with spouse).
double ORMemberUsedTaxAllowance(const String& member, int32_t aDate, bool spouse);
// The allowance left for the member's own payments (never negative); spouseAmount gets the
// spouse's allowance left.
double ORMemberTotalUsedTaxAllowance(const String& member, int32_t aDate, double& spouseAmount);
