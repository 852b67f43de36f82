/*
 * Keeps posted dues payments in memory and answers two questions about them: how much was paid to
 * a fund within a period, and whether the payments make a member active in a fund. AddFundInfo
 * appends entries and updates the company list and the set of fund types as it goes. Sort must run
 * after the last addition, because GetTotalAmount and ActiveInFund walk the list from its end and
 * take it to run from newest to oldest. ActiveInFund counts month by month back from the current
 * one and spends the grace on gaps.
 */
#include "tables/or/fund_info_list.h"

#include <algorithm>

#include "foundation/amounts.h"
#include "foundation/date_texts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"
#include "foundation/selection_texts.h"
#include "foundation/text_helpers.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

// Family payments (8) are counted as support payments (9), so the sets of types built with this
// hold 9 and never 8.
int32_t CountedFundType(int32_t salType) {
  return salType == fund_types::kFamily ? fund_types::kSupport : salType;
}

// ActiveInFund passes the first day of a month, so a payment running from the 2nd to the 30th does
// not cover that month.
bool EntryCovers(const TFundInfo& entry, uint32_t date) {
  return static_cast<uint32_t>(entry.DateFrom) <= date &&
         date <= static_cast<uint32_t>(entry.DateTo);
}

TSelectionEntryList FundInfoSelection(const String& text) {
  TSelectionEntryList list;
  ParseSelection(list, ToAnsi(text), kSelectionText, false, 0);
  return list;
}

}  // namespace

String TFundInfo::FormattedDateFrom() const {
  return FromAnsi(DateRecToStr(static_cast<uint32_t>(DateFrom)));
}

String TFundInfo::FormattedDateTo() const {
  return FromAnsi(DateRecToStr(static_cast<uint32_t>(DateTo)));
}

// The entry must not be null. Its fields are read before the move in the last line, which leaves
// fundInfo empty.
void TFundInfoList::AddFundInfo(std::unique_ptr<TFundInfo> fundInfo) {
  const auto place = std::lower_bound(fMembershipCompanyList.begin(), fMembershipCompanyList.end(),
                                      fundInfo->MembershipCompany);
  if (place == fMembershipCompanyList.end() || *place != fundInfo->MembershipCompany) {
    fMembershipCompanyList.insert(place, fundInfo->MembershipCompany);
  }
  fAllSALTypes.insert(CountedFundType(fundInfo->SALType));
  fFundInfoList.push_back(std::move(fundInfo));
}

void TFundInfoList::Sort() {
  std::stable_sort(fFundInfoList.begin(), fFundInfoList.end(),
                   [](const std::unique_ptr<TFundInfo>& a, const std::unique_ptr<TFundInfo>& b) {
                     // DateTo has to stay the first key: the early stop in GetTotalAmount depends
                     // on it.
                     if (a->DateTo != b->DateTo) return a->DateTo < b->DateTo;
                     return a->SALType < b->SALType;
                   });
}

TSALTypeSet TFundInfoList::GetFundSALType() const {
  TSALTypeSet types;
  for (const auto& entry : fFundInfoList) types.insert(CountedFundType(entry->SALType));
  return types;
}

double TFundInfoList::GetTotalAmount(const String& fundCode, int32_t dateFrom,
                                     int32_t dateTo) const {
  double total = 0;
  for (auto it = fFundInfoList.rbegin(); it != fFundInfoList.rend(); ++it) {
    const TFundInfo& entry = **it;
    // For January to March, an entry from 15 December to 14 January is left out but the walk goes
    // on; one that ends in November stops it, as the entries before it end no later.
    if (entry.DateTo < dateFrom) break;
    if (CompareTextIcelandic(entry.FundCode, fundCode) == 0 && entry.DateFrom >= dateFrom &&
        entry.DateTo <= dateTo) {
      total += entry.Amount;
    }
  }
  return total;
}

bool TFundInfoList::ActiveInFund(const String& membershipCompany, const String& fundCode,
                                 int32_t fundSALType, int32_t ruleMonthPayedInSequence,
                                 int32_t ruleMonthPayedTotal, int32_t ruleVariation,
                                 int32_t periodFrom, int32_t /*periodTo*/,
                                 double ruleMinAmountPerMonth,
                                 const String& exceptionCustomers) const {
  const String company = UpperCase(membershipCompany);
  const String funds = UpperCase(fundCode);
  if (fFundInfoList.empty()) return false;
  const TSelectionEntryList exceptions = FundInfoSelection(exceptionCustomers);
  const TSelectionEntryList fundSelection = FundInfoSelection(funds);
  const int32_t inSequenceNeeded = ruleMonthPayedInSequence;
  const int32_t totalNeeded = ruleMonthPayedTotal;
  // The grace is a count of months; a negative one would never run out.
  int32_t grace = std::max(ruleVariation, 0);
  uint32_t cur = FirstDayOfMonthRec(UtcTodayRec());

  // With today in June, the latest payment for April and a grace of 3, the loop below moves cur to
  // April and leaves a grace of 1.
  const auto latest = std::find_if(fFundInfoList.rbegin(), fFundInfoList.rend(),
                                   [cur](const std::unique_ptr<TFundInfo>& e) {
                                     return static_cast<uint32_t>(e->DateFrom) <= cur;
                                   });
  if (latest == fFundInfoList.rend()) return false;
  // Missing recent months use up the grace.
  while (grace != 0 && FirstDayOfMonthRec(static_cast<uint32_t>((*latest)->DateTo)) != cur) {
    --grace;
    cur = DecMonths(cur, 1);
  }

  uint32_t prev = cur;
  int32_t inSequence = 0, total = 0;
  bool broken = false;
  for (auto it = fFundInfoList.rbegin(); it != fFundInfoList.rend(); ++it) {
    const TFundInfo& e = **it;
    // Once a month is counted cur moves back, so another payment starting in that month is skipped
    // here too.
    if (static_cast<uint32_t>(e.DateFrom) > cur) continue;
    if (!company.empty() && company != e.MembershipCompany) continue;
    if (periodFrom != 0 && e.DateTo < periodFrom) continue;
    if (!funds.empty() && !ShortValueInSelection(ToAnsi(e.FundCode), &fundSelection)) {
      const bool excepted =
          !exceptions.empty() &&
          ShortValueInSelection(ToAnsi(TrimLeftChar(e.Customer, u' ')), &exceptions) &&
          fAllSALTypes.count(fundSALType) != 0;
      if (!excepted) continue;
    }
    // Tested before this entry is counted, so the return after the loop must test again for the
    // last one.
    if (inSequence >= inSequenceNeeded && total >= totalNeeded) return true;
    // inSequence no longer grows after a break, so a sequence that is too short stays too short.
    if (broken && inSequence < inSequenceNeeded) return false;
    if (IsZeroAmount(e.Amount)) continue;
    bool inMonth = EntryCovers(e, cur);
    // A second payment of a month already counted.
    if (!inMonth && EntryCovers(e, prev)) continue;
    // Say it is June, 3 months are needed in sequence, and June, May and March are paid. A grace
    // of 1 is spent on April and March becomes the third month; with no grace the sequence breaks
    // at 2 and the answer is false.
    while (!inMonth && grace > 0) {
      --grace;
      prev = cur;
      cur = DecMonths(cur, 1);
      inMonth = EntryCovers(e, cur);
    }
    // Grace spent to reach a payment that is too small stays spent, and cur stays on its month, so
    // another payment of that month can still count.
    if (IsNonZeroAmount(ruleMinAmountPerMonth) && e.Amount > 0 &&
        e.Amount < ruleMinAmountPerMonth) {
      continue;
    }
    if (inMonth) {
      if (!broken) ++inSequence;
    } else {
      broken = true;
    }
    ++total;
    prev = cur;
    cur = DecMonths(cur, 1);
  }
  return inSequence >= inSequenceNeeded && total >= totalNeeded;
}

}  // namespace brennic
