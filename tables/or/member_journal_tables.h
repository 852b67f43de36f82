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

class TTableORGrant : public TvqTable {
 public:
  TTableORGrant();

 protected:
  String ClassName() const override { return u"_TTableORGrant"; }
};

}  // namespace brennic
