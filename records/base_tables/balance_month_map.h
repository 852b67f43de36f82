// The month map of the monthly balance tables of both ledgers: the debit and credit of each
// calendar month ("YYYYMM") of one account holder's rows for one selector, laid out over the
// months of each row's accounting period.
#pragma once

#include <cstdint>
#include <map>

#include "platform/text.h"

namespace brennic {

class TvqTable;

class TBalanceMonthMap {
 public:
  // Empties the map and fills it from the balance rows on rangeIndex (holder, recordType, dim,
  // ...); rows of an accounting period that does not exist add nothing. The range is cancelled.
  void Prepare(TvqTable& balances, int32_t rangeIndex, const String& holder, int32_t recordType,
               const String& dim);
  // The totals of the packed date's month; 0 and 0 when the map holds none.
  void Get(int32_t aDate, double& debet, double& credit) const;

 private:
  struct DebetCredit {
    double debet = 0, credit = 0;
  };
  std::map<String, DebetCredit> fMonths;
};

}  // namespace brennic
