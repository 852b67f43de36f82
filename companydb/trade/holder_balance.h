// A customer's or vendor's balance between two dates, shared by both ledgers: whole months from
// the monthly balances, the partial months at either end from the transactions, and optionally
// the unposted journal lines of the end date. Dates are packed.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/text.h"

namespace brennic {

class TvqDefaultDatabase;
class TvqTable;

struct HolderBalanceSources {
  // The ledger's transactions; their index 2 is (holder, JournalDate).
  TvqTable& transactions;
  // Fills the month map of the ledger's monthly balances for (holder, recordType, dim).
  std::function<void()> prepareMonths;
  // The totals of one month from that map.
  std::function<void(int32_t month, double& debet, double& credit)> monthTotals;
  // The ledger account of the holder's ledger code; empty when it has none.
  std::function<String()> ledgerAccount;
};

void HolderBalance(TvqDefaultDatabase& database, const HolderBalanceSources& sources,
                   const String& number, int32_t balanceFromDate, int32_t balanceToDate,
                   const String& dim, uint8_t recordType, double& debetAmount,
                   double& creditAmount, bool getFromJournals);

// The holder's open transactions (index 14 (holder, SettledType), settled types 0 and 1)
// without the prepayments (record type 6 in recordTypeField): their unsettled sum to balance;
// false only when open debits and open credits remain. The range stays on the transactions.
bool OnlyOneSideOpen(TvqTable& transactions, const String& holder,
                     const char16_t* recordTypeField, double& balance);

}  // namespace brennic
