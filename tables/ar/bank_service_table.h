// The least table class of the receivables bank services (ARBSID): it only fixes its file and
// binds its record definition; the receivables module adds the rules.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableARBankServiceID : public TBoundTable<ARBankServiceIDObject> {
 public:
  TTableARBankServiceID() : TBoundTable(u"COMPANY", IDTABLEARBANKSERVICEID) {}

 protected:
  String ClassName() const override { return u"_TTableARBankServiceID"; }
};

}  // namespace brennic
