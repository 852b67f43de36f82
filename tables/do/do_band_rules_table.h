// The RFV band rules ("DORFVBAN.DAT"): each value type's values are divided into bands from a
// lower to an upper value, and the bands of one type may touch but not overlap.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/me_records.h"

namespace brennic {

class TValidationMessages;

class TTableDoRFVBandRules : public TBoundTable<DORFVBandRulesObject> {
 public:
  TTableDoRFVBandRules();
  // The overlap walk runs on another object than this one (the company's shared rules table,
  // or a private one when this is the shared one) and leaves no range behind.
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableDoRFVBandRules"; }

 private:
  void CheckOverlaps(TvqTable& rules, TValidationMessages& messages);
};

}  // namespace brennic
