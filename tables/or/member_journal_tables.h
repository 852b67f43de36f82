// The member system's posted journal heads, bound to the open heads' definition, which the
// upgrade reads.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableORPostedJournalHead : public TBoundTable<ORJournalHeadObject> {
 public:
  TTableORPostedJournalHead();

 protected:
  String ClassName() const override { return u"_TTableORPostedJournalHead"; }
};

}  // namespace brennic
