/*
 * Adds up the debit and credit of one customer or vendor between two packed dates, and tests
 * separately whether a holder's open items all lie on one side. HolderBalance moves the start
 * forward to the accounting period if needed and splits the range: whole months are answered by
 * the caller's callbacks, the remaining days by SumRange over the transactions. Both ways add into
 * the caller's two output amounts, which Totals holds by reference. The journal lines are a last,
 * optional pass through the same SumRange. OnlyOneSideOpen works alone, on the transactions it is
 * handed.
 */
#include "companydb/trade/holder_balance.h"

#include <cstdint>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/balance_months.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"

namespace brennic {
namespace {

// PERSISTENT: transactions 2 (Customer or Vendor, JournalDate); journal lines 4 (Account,
// JournalDate).
constexpr int32_t kTransactionsByHolder = 2;
constexpr int32_t kJournalLinesByAccount = 4;
constexpr int32_t kTransactionsBySettled = 14;  // (holder, SettledType)
constexpr int32_t kPrepaymentRecord = 6;         // left out of the settlement test

// The dimension selector: 0 every row, 1 to 3 the rows whose dimension is dim, else none.
bool PassesSelector(const TvqTable& table, uint8_t recordType, const String& dim) {
  switch (recordType) {
    case 0:
      return true;
    case 1:
      return lookups::FieldText(table, u"Dim1") == dim;
    case 2:
      return lookups::FieldText(table, u"Dim2") == dim;
    case 3:
      return lookups::FieldText(table, u"Dim3") == dim;
    default:
      return false;
  }
}

// Holds references, so each Add changes the caller's amounts at once. A row with DebCred 0 goes to
// the debit total and any other value to the credit total: a credit row of -250 raises credit by
// 250.
struct Totals {
  double& debet;
  double& credit;
  // Credit amounts are negative, so taking one away adds to the credit total.
  void Add(const TvqTable& row) {
    const double amount = lookups::FieldFloat(row, u"Amount");
    if (lookups::FieldInteger(row, u"DebCred") == 0) {
      debet += amount;
    } else {
      credit -= amount;
    }
  }
};

void SumRange(TvqTable& table, int32_t indexNumber, const Variant& lead, const DateSpan& span,
              uint8_t recordType, const String& dim, Totals& totals,
              const std::function<bool()>& alsoNeeded) {
  table.SetIndexNumber(indexNumber);
  // The lead value is the same at both ends, so only the date varies inside the range. A span with
  // equal ends covers that single day.
  table.SetRange({lead, Variant::UInt32(span.from)}, {lead, Variant::UInt32(span.to)});
  const RangeWalk cancel(table);
  for (table.First(); !table.Eof(); table.Next()) {
    if (PassesSelector(table, recordType, dim) && alsoNeeded()) totals.Add(table);
  }
}

}  // namespace

void HolderBalance(TvqDefaultDatabase& database, const HolderBalanceSources& sources,
                   const String& number, int32_t balanceFromDate, int32_t balanceToDate,
                   const String& dim, uint8_t recordType, double& debetAmount,
                   double& creditAmount, bool getFromJournals) {
  debetAmount = 0;
  creditAmount = 0;
  // No end date means a zero balance, and so does a start date that belongs to no accounting
  // period; the outputs are already cleared by then.
  if (balanceToDate == 0) return;
  uint32_t from = static_cast<uint32_t>(balanceFromDate);
  const uint32_t to = static_cast<uint32_t>(balanceToDate);
  if (database.AccountPeriodIdForDate(from, true) == 0) return;
  // FromDate is read from the row the period table stands on, so the period lookup must come
  // before it with no other move of that table in between.
  const uint32_t periodStart =
      tables::GeAccountPeriodTable(database).vqFieldByName(u"FromDate")->GetAsDate();
  if (periodStart > from) from = periodStart;
  // The month map has to be filled before monthTotals is asked for the first month.
  sources.prepareMonths();
  Totals totals{debetAmount, creditAmount};
  const BalanceSplit split = SplitBalanceRange(from, to);
  for (const uint32_t month : split.wholeMonths) {
    // Each month is received in fresh variables, so a callback that sets its outputs cannot
    // overwrite the running sums.
    double debet = 0, credit = 0;
    sources.monthTotals(static_cast<int32_t>(month), debet, credit);
    debetAmount += debet;
    creditAmount += credit;
  }
  // For 10 January to 20 March, February is the whole month, and 10 to 31 January and 1 to 20
  // March are the spans read here.
  for (const DateSpan& span : split.transactionSpans) {
    SumRange(sources.transactions, kTransactionsByHolder, Variant::Str(number), span, recordType,
             dim, totals, [] { return true; });
  }
  if (!getFromJournals) return;
  const String account = sources.ledgerAccount();
  // Without a ledger account the sums made so far stand as the result.
  if (account.empty()) return;
  // Kept as the suite has it: the unposted journal lines count on the end date alone.
  TvqTable& lines = tables::GLJournalLineTable(database);
  const String wanted = TrimLeftChar(number, u' ');
  // The index leads with the ledger account, which many holders may share, so the lambda picks out
  // the holder. It reads the same table that SumRange walks and therefore sees the current row.
  // Leading blanks are dropped on both sides before comparing.
  SumRange(lines, kJournalLinesByAccount, Variant::Str(account), {to, to}, recordType, dim, totals,
           [&] { return TrimLeftChar(lookups::FieldText(lines, u"SubAccount"), u' ') == wanted; });
}

bool OnlyOneSideOpen(TvqTable& transactions, const String& holder,
                     const char16_t* recordTypeField, double& balance) {
  balance = 0;
  transactions.SetIndexNumber(kTransactionsBySettled);
  transactions.SetRange({Variant::Str(holder), Variant::Integer(0)},
                        {Variant::Str(holder), Variant::Integer(1)});
  bool openDebit = false, openCredit = false;
  for (transactions.First(); !transactions.Eof(); transactions.Next()) {
    if (lookups::FieldInteger(transactions, recordTypeField) == kPrepaymentRecord) continue;
    const double amount = lookups::FieldFloat(transactions, u"CurAmount");
    // An amount of 1000 with 400 settled adds 600. The side, however, is judged below by the sign
    // of the full amount, not by what is left of it.
    balance += amount - lookups::FieldFloat(transactions, u"SettleCurAmount");
    if (amount > kAmountTolerance) openDebit = true;
    if (amount < 0) openCredit = true;
  }
  // Also true when the holder has no open transactions at all.
  return !(openDebit && openCredit);
}

}  // namespace brennic
