// The least table classes of the VAT codes (GETAX) and their history of rates (GETAXOLD): each
// only fixes its file and binds its record definition; the general tables add the rules.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGETaxCodes : public TBoundTable<GETaxObject> {
 public:
  TTableGETaxCodes() : TBoundTable(u"COMPANY", IDTABLEGETAXCODES) {}

 protected:
  String ClassName() const override { return u"_TTableGETaxCodes"; }
};

class TTableGETaxOldPercent : public TBoundTable<GETaxOldObject> {
 public:
  TTableGETaxOldPercent() : TBoundTable(u"COMPANY", IDTABLEGETAXOLDPERCENT) {}

 protected:
  String ClassName() const override { return u"_TTableGETaxOldPercent"; }
};

}  // namespace brennic
