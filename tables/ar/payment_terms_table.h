// The payment terms (ARPTERM.DAT in the company folder) and the due date each term gives an
// invoice. The other rules of the terms come with the receivables module.
#pragma once

#include <cstdint>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableARPaymentTerms : public TBoundTable<ARPaymentTermsObject> {
 public:
  TTableARPaymentTerms();
  // The due date of a transaction of that packed date by the current row's term: with MonthDay,
  // that day of the month (or of the next month once it has passed), each clamped to the month's
  // length; otherwise the month end MonthsAdded - 1 months on, the Saturday WeeksAdded - 1 weeks
  // on and NumberOfDays more, each step only when its setting is positive.
  uint32_t DueDate(uint32_t transactionDate) const;

 protected:
  String ClassName() const override { return u"_TTableARPaymentTerms"; }
};

}  // namespace brennic
