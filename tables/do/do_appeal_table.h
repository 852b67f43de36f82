// The donation appeals ("DOAPPEAL.DAT"): fund-raising campaigns, each with an optional parent
// appeal that may be neither the appeal itself nor close a circle.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/me_records.h"

namespace brennic {

class TTableDoAppeal : public TBoundTable<DoAppealObject> {
 public:
  TTableDoAppeal();
  void Validate(StringList* warningMessage) override;
  using TvqTable::CanDelete;
  // False with the text while transactions or child appeals refer to the appeal.
  bool CanDelete(String& errorText) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableDoAppeal"; }
};

}  // namespace brennic
