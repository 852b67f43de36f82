// Member-system tables of the company that the upgrade reads: posted journal heads and grants.
// Fields are reached by name.
#pragma once

#include "db/table/table.h"

namespace brennic {

class TTableORPostedJournalHead : public TvqTable {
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
