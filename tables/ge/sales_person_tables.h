// The sales persons of a company (GESPERSN): the read-only lookup class that the sales and
// inventory tables open, and the full class with the employee's name and the rules of a row.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeSalesPersonLookup : public TBoundTable<GeSalesPersonObject> {
 public:
  TTableGeSalesPersonLookup();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeSalesPersonLookup"; }
};

// An employee belongs to one sales person at most.
class TTableGeSalesPerson : public TTableGeSalesPersonLookup {
 public:
  TTableGeSalesPerson();
  // The calculated name of the row's employee; null until the first open builds the fields.
  TvqField* EmployeeName() const { return fEmployeeName; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  String ClassName() const override { return u"_TTableGeSalesPerson"; }

 private:
  TvqField* fEmployeeName = nullptr;
};

}  // namespace brennic
