// The least table class of the donation funds (DOFUNDS): it only fixes its file and binds its
// record definition; the donation module adds the rules.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/me_records.h"

namespace brennic {

class TTableDoFund : public TBoundTable<DoFundObject> {
 public:
  TTableDoFund() : TBoundTable(u"COMPANY", IDTABLEGEDIMENSION3) {}

 protected:
  String ClassName() const override { return u"_TTableDoFund"; }
};

}  // namespace brennic
