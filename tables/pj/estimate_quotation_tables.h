// Two small tables around a job: the estimates (PJESTIMT), an estimated figure per job, employee
// and period taken by position from the table's definition, and the quotation invoicing rows
// (PJJOBQEX), the dated instalments a quotation job is invoiced in.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pj_records.h"

namespace brennic {

class TTablePjEstimate : public TvqTable {
 public:
  TTablePjEstimate();
  // The five fields after the six system fields; null until the first open builds the fields.
  TvqField* JobNumber() const { return fJobNumber; }
  TvqField* Employee() const { return fEmployee; }
  TvqField* PeriodFrom() const { return fPeriodFrom; }
  TvqField* PeriodTo() const { return fPeriodTo; }
  TvqField* Estimated() const { return fEstimated; }

 protected:
  // A definition without the five fields is refused with the table's name.
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePjEstimate"; }

 private:
  TvqField* fJobNumber = nullptr;
  TvqField* fEmployee = nullptr;
  TvqField* fPeriodFrom = nullptr;
  TvqField* fPeriodTo = nullptr;
  TvqField* fEstimated = nullptr;
};

class TTablePjJobQuotation : public TBoundTable<PjJobQuotationObject> {
 public:
  TTablePjJobQuotation();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePjJobQuotation"; }
};

}  // namespace brennic
