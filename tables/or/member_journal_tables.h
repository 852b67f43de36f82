// Member-system tables of the company that the upgrade reads: posted journal heads (bound to the
// open heads' definition) and grants. Fields are reached by name.
#pragma once

#include "db/table/table.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableORPostedJournalHead : public TBoundTable<ORJournalHeadObject> {
 public:
  TTableORPostedJournalHead();

 protected:
  String ClassName() const override { return u"_TTableORPostedJournalHead"; }
};

// A grant that applications name is not deleted (the company's ORGrant_CanDelete).
class TTableORGrant : public TvqTable {
 public:
  TTableORGrant();
  using TvqTable::CanDelete;
  bool CanDelete(String& errorText) override;

 protected:
  String ClassName() const override { return u"_TTableORGrant"; }
};

}  // namespace brennic
