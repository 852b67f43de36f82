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

