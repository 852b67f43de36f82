// The payment terms (ARPTERM.DAT in the company folder) and the due date each term gives an
// invoice. A term is either a fixed day of the month or a sum of months, weeks and days: setting
// one side clears the other.
#pragma once

#include <cstdint>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableARPaymentTerms : public TBoundTable<ARPaymentTermsObject> {
 public:
  TTableARPaymentTerms();
  // The leading fields by field number.
  TvqField* Code() const { return vqFields(6); }
  TvqField* Description() const { return vqFields(7); }
  TvqField* NumberOfDays() const { return vqFields(8); }
  TvqField* MonthsAdded() const { return vqFields(9); }
  // The due date of a transaction of that packed date by the current row's term: with MonthDay,
  // that day of the month (or of the next month once it has passed), each clamped to the month's
  // length; otherwise the month end MonthsAdded - 1 months on, the Saturday WeeksAdded - 1 weeks
  // on and NumberOfDays more, each step only when its setting is positive.
  uint32_t DueDate(uint32_t transactionDate) const;
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableARPaymentTerms"; }
  void DoFieldChange(TvqField& field) override;
};

}  // namespace brennic
