// The journal utilities of the member-organisation subsystem (TOrJournalUtils) as the company
// database reaches them: whether a person's posted remittance history meets a fund's membership
// rules. The database makes the dues-journal utilities (tables/or/journal_utils.h) unless a
// factory is set (SetOrJournalUtilsFactory).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/text.h"

namespace brennic {

class TFundInfoList;
class TvqDefaultDatabase;

class TOrJournalUtils {
 public:
  virtual ~TOrJournalUtils() = default;
  virtual void Init(TvqDefaultDatabase& database) = 0;
  // fundCodes: the fund's code, then its alias codes, comma-separated; dates packed, 0 for open.
  // Raises the not-found message of the first fund when it does not exist.
  virtual bool CheckORMembershipRules(const String& ssNumber, const String& fundCodes,
                                      int32_t dateFrom, int32_t dateTo) = 0;
  // The member's posted payments of lines overlapping dateFrom..dateTo, sorted; funds and
  // exceptionCustomers are selection texts (empty: all, none).
  virtual std::unique_ptr<TFundInfoList> GetORPostedPaymentHistory(
      const String& ssNumber, const String& funds, int32_t dateFrom, int32_t dateTo,
      const String& exceptionCustomers) = 0;
};

}  // namespace brennic
