// Three small tables beside the remittance journals, in the company folder: the journals'
// calculation rules (ORJCALC.DAT, index 4 on MembershipCompany, FundCode), the mappings of
// incoming SAL remittance reports (ORSALMAP.DAT) and the months a member has paid (ORMPAYED.DAT).
// They only store their rows; the SAL mappings show the employer's name.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableORJournalCalcRules : public TBoundTable<ORJournalCalcRulesObject> {
 public:
  TTableORJournalCalcRules();

 protected:
  String ClassName() const override { return u"_TTableORJournalCalcRules"; }
};

class TTableORSALMappings : public TBoundTable<ORSALMappingsObject> {
 public:
  TTableORSALMappings();
  TvqField* EmployerName() const { return fEmployerName; }

 protected:
  void DoOnCalcFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORSALMappings"; }

 private:
  TvqField* fEmployerName = nullptr;
};

class TTableORMonthsPayed : public TBoundTable<ORMonthsPayedObject> {
 public:
  TTableORMonthsPayed();

 protected:
  String ClassName() const override { return u"_TTableORMonthsPayed"; }
};

}  // namespace brennic
