// The balance of a selection of ledger accounts over a date range, in local currency or in the
// lines' currencies. Whole months come from the monthly balances (GLABAL), the partial months at
// either end from the postings (GLTRANS); the unposted journal lines (GLJLINE) come on request.
#include <algorithm>
#include <map>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/row_fields.h"
#include "companydb/trade/ledger_scan.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "tables/gl/ledger_balance_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the indexes scanned and the code of opening-balance lines.
constexpr int32_t kPostingsByDateIndex = 4;     // GLTRANS (JournalDate, Account, ...)
constexpr int32_t kJournalByAccountIndex = 4;   // GLJLINE (Account, ...)
constexpr int32_t kBalancesByPeriodIndex = 3;   // GLABAL (AccountPeriod, AccountNumber, ...)
constexpr int32_t kOpeningCode = 3;

double FloatOf(const TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsFloat();
}

// The sums of the counted amounts: the result, and the debits and credits as positive sums.
struct BalanceSums {
  double result = 0, debit = 0, credit = 0;
  void Count(double amount) {
    result += amount;
    if (amount >= 0) {
      debit += amount;
    } else {
      credit -= amount;
    }
  }
};

// Which rows count: the account and dimension selections and the opening lines.
class RowFilter {
 public:
  RowFilter(const TSelectionList& accounts, const TSelectionList& dims,
            TComboBox_DimensionType recordType, bool openingBalance)
      : fAccounts(accounts), fDims(dims), fType(recordType), fOpening(openingBalance) {}

  // A posting or journal line: its account, its dimension of the record type, its code.
  bool LinePasses(const TvqTable& line) const {
    if (!fAccounts.Valid(TextOf(line, u"Account"))) return false;
    const int type = static_cast<int>(fType);
    if (type >= 1 && type <= 3) {
      const char16_t* dims[] = {u"Dim1", u"Dim2", u"Dim3"};
      if (!fDims.Valid(TextOf(line, dims[type - 1]))) return false;
    }
    return fOpening || line.vqFieldByName(u"Code")->GetAsInteger() != kOpeningCode;
  }
  // A balance row of the record type: its account and its Dim.
  bool BalancePasses(const TvqTable& row) const {
    if (row.vqFieldByName(u"RecordType")->GetAsInteger() != static_cast<int>(fType)) return false;
    if (!fAccounts.Valid(TextOf(row, u"AccountNumber"))) return false;
    const int type = static_cast<int>(fType);
    return type < 1 || type > 3 || fDims.Valid(TextOf(row, u"Dim"));
  }
  String LowestAccount() const { return fAccounts.FirstValue(); }
  String HighestAccount() const { return fAccounts.LastValue(); }
  bool Opening() const { return fOpening; }

 private:
  const TSelectionList& fAccounts;
  const TSelectionList& fDims;
  TComboBox_DimensionType fType;
  bool fOpening;
};

const std::vector<String> kLineFields = {u"Account", u"JournalDate", u"Code",     u"Amount",
                                         u"CurAmount", u"CurrencyCode", u"Dim1", u"Dim2",
                                         u"Dim3"};

// Each posting of from..to that passes the filter.
template <class Count>
void ScanPostings(TvqTable& postings, const RowFilter& filter, uint32_t from, uint32_t to,
                  Count count) {
  const TLedgerScan scan(postings, kPostingsByDateIndex, kLineFields,
                         {Variant::UInt32(from), Variant::Str(filter.LowestAccount())},
                         {Variant::UInt32(to), Variant::Str(filter.HighestAccount())});
  for (postings.First(); !postings.Eof(); postings.Next()) {
    if (filter.LinePasses(postings)) count(postings);
  }
}

// Each unposted journal line of the account range dated from..to that passes the filter.
template <class Count>
void ScanJournalLines(TvqTable& lines, const RowFilter& filter, uint32_t from, uint32_t to,
                      Count count) {
  const TLedgerScan scan(lines, kJournalByAccountIndex, kLineFields,
                         {Variant::Str(filter.LowestAccount())},
                         {Variant::Str(filter.HighestAccount())});
  TvqField* date = lines.vqFieldByName(u"JournalDate");
  lines.Filter(date, Variant::UInt32(from), GeEq, false);
  lines.Filter(date, Variant::UInt32(to), LeEq, false);
  lines.SetFiltered(true);
  for (lines.First(); !lines.Eof(); lines.Next()) {
    if (filter.LinePasses(lines)) count(lines);
  }
}

std::vector<String> BalanceFields() {
  std::vector<String> fields = {u"AccountPeriod", u"AccountNumber", u"RecordType", u"Dim"};
  for (const char16_t* side : {u"Debet", u"Credit"}) {
    for (int month = 0; month <= 12; ++month) {
      fields.push_back(side + String(month < 10 ? u"0" : u"") + IntToStr(month));
    }
  }
  return fields;
}

// The calendar months of the period that lie inside first..last, in order.
std::vector<int> MonthsInside(TvqDefaultDatabase& database, const String& period, uint32_t first,
                              uint32_t last) {
  uint32_t from = 0;
  uint32_t to = 0;
  database.AccountPeriod(period, from, to);
  std::vector<int> months;
  if (from == 0) return months;
  const uint32_t end = std::min(to, last);
  for (uint32_t day = FirstDayOfMonthRec(std::max(from, first)); day <= end && months.size() < 12;
       day = DateRecAddMonths(day, 1)) {
    months.push_back(static_cast<int>((day >> 8) & 255));
  }
  return months;
}

// The whole months first..last from the balance rows of their periods. Each period gives only
// its own months inside the range; the opening column counts for the first period alone. With
// record type 0 a period's rows end at the row of the account that the selection names itself.
void AddWholeMonths(TvqDefaultDatabase& database, const RowFilter& filter,
                    TComboBox_DimensionType recordType, const String& accountsText,
                    uint32_t first, uint32_t last, BalanceSums& sums) {
  const String firstPeriod = IntToStr(database.AccountPeriodIdForDate(first, false));
  const String lastPeriod = IntToStr(database.AccountPeriodIdForDate(last, false));
  auto& balances = dynamic_cast<TTableGLAccBalance&>(tables::GLAccBalanceTable(database));
  std::map<String, std::vector<int>> monthsOfPeriod;
  const TLedgerScan scan(balances, kBalancesByPeriodIndex, BalanceFields(),
                         {Variant::Str(firstPeriod), Variant::Str(filter.LowestAccount())},
                         {Variant::Str(lastPeriod), Variant::Str(filter.HighestAccount())});
  String endedPeriod;
  bool anyEnded = false;
  for (balances.First(); !balances.Eof(); balances.Next()) {
    const String period = TextOf(balances, u"AccountPeriod");
    if (anyEnded && period == endedPeriod) continue;
    if (filter.BalancePasses(balances)) {
      auto known = monthsOfPeriod.find(period);
      if (known == monthsOfPeriod.end()) {
        known = monthsOfPeriod.emplace(period, MonthsInside(database, period, first, last)).first;
      }
      std::vector<int> columns = known->second;
      if (filter.Opening() && period == firstPeriod) columns.insert(columns.begin(), 0);
      for (int column : columns) {
        const double debit = balances.GetDebet(column);
        const double credit = balances.GetCredit(column);
        sums.result += debit - credit;
        sums.debit += debit;
        sums.credit += credit;
      }
    }
    if (recordType == TComboBox_DimensionType::_cbNoDimensions &&
        CompareTextIcelandic(TextOf(balances, u"AccountNumber"), accountsText) == 0) {
      endedPeriod = period;
      anyEnded = true;
    }
  }
}

bool IsFirstOfMonth(uint32_t date) { return (date & 255) == 1; }
bool SameMonth(uint32_t a, uint32_t b) { return (a >> 8) == (b >> 8); }

}  // namespace

double TvqDefaultDatabase::AccountBalance(uint32_t fromDate, uint32_t toDate,
                                          const String& accounts, const String& dims,
                                          TComboBox_DimensionType recordType, bool openingBalance,
                                          bool fromJournals, bool returnCurAmount, double* pDebet,
                                          double* pCredit) {
  fAccountList.SetSelection(accounts, TSelectionValueType::vtString, false);
  fDimList.SetSelection(dims, TSelectionValueType::vtString, false);
  const RowFilter filter(fAccountList, fDimList, recordType, openingBalance);
  BalanceSums sums;
  const char16_t* amount = returnCurAmount ? u"CurAmount" : u"Amount";
  auto count = [&](const TvqTable& line) { sums.Count(FloatOf(line, amount)); };
  TvqTable& postings = tables::GlTransTable(*this);
  if (returnCurAmount) {
    ScanPostings(postings, filter, fromDate, toDate, count);
  } else {
    if (fromDate == 0) {
      uint32_t periodTo = 0;
      AccountPeriodForDate(toDate, fromDate, periodTo);
    }
    const uint32_t firstWhole = IsFirstOfMonth(fromDate)
                                    ? fromDate
                                    : DateRecAddMonths(FirstDayOfMonthRec(fromDate), 1);
    const uint32_t lastWhole = DateRecIsMonthEnd(toDate)
                                   ? toDate
                                   : LastDayOfMonthRec(DateRecSubMonths(toDate, 1));
    const bool oneMonth = SameMonth(fromDate, toDate);
    const uint32_t headEnd = oneMonth ? toDate : LastDayOfMonthRec(fromDate);
    const uint32_t tailStart = oneMonth ? fromDate : FirstDayOfMonthRec(toDate);
    if (!(IsFirstOfMonth(fromDate) && DateRecIsMonthEnd(headEnd))) {
      ScanPostings(postings, filter, fromDate, headEnd, count);
    }
    if (tailStart != fromDate && !DateRecIsMonthEnd(toDate)) {
      ScanPostings(postings, filter, tailStart, toDate, count);
    }
    if (firstWhole < lastWhole) {
      AddWholeMonths(*this, filter, recordType, accounts, firstWhole, lastWhole, sums);
    }
  }
  if (fromJournals) {
    ScanJournalLines(tables::GLJournalLineTable(*this), filter, fromDate, toDate, count);
  }
  if (pDebet != nullptr) *pDebet = sums.debit;
  if (pCredit != nullptr) *pCredit = sums.credit;
  return sums.result;
}

double TvqDefaultDatabase::AccountCurrencyBalance(uint32_t fromDate, uint32_t toDate,
                                                  const String& accounts, const String& dims,
                                                  TComboBox_DimensionType recordType,
                                                  bool openingBalance, bool fromJournals,
                                                  String& currencyCode) {
  fAccountList.SetSelection(accounts, TSelectionValueType::vtString, false);
  fDimList.SetSelection(dims, TSelectionValueType::vtString, false);
  const RowFilter filter(fAccountList, fDimList, recordType, openingBalance);
  double result = 0;
  auto count = [&](const TvqTable& line) {
    result += FloatOf(line, u"CurAmount");
    const String code = TextOf(line, u"CurrencyCode");
    if (CompareTextIcelandic(code, currencyCode) != 0) currencyCode = code;
  };
  ScanPostings(tables::GlTransTable(*this), filter, fromDate, toDate, count);
  if (fromJournals) {
    ScanJournalLines(tables::GLJournalLineTable(*this), filter, fromDate, toDate, count);
  }
  return result;
}

}  // namespace brennic
