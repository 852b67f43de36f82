// The grant rules: the rule heads (ORGRRUHE.DAT in the company folder, index 0 = RecordId), the
// fund and grant pairs a rule covers (ORGRRULI.DAT, index 0 = HeadId, SequenceNumber, index 2 =
// FundCode, Grant) and the monthly accrual rates of an accumulated right (ORGRRUAR.DAT, index 0
// = HeadId, SequenceNumber). The grant-rule manager reads them.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableORGrantRuleHead : public TBoundTable<ORGrantRuleHeadObject> {
 public:
  TTableORGrantRuleHead();

 protected:
  String ClassName() const override { return u"_TTableORGrantRuleHead"; }
};

class TTableORGrantRuleLine : public TBoundTable<ORGrantRuleLineObject> {
 public:
  TTableORGrantRuleLine();

 protected:
  String ClassName() const override { return u"_TTableORGrantRuleLine"; }
};

class TTableORGrantRuleAccumulatedRight : public TBoundTable<ORGrantRuleAccumulatedRightObject> {
 public:
  TTableORGrantRuleAccumulatedRight();

 protected:
  String ClassName() const override { return u"_TTableORGrantRuleAccumulatedRight"; }
};

}  // namespace brennic
