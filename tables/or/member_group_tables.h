// The lines of the member groups (MEGDLINE), the subscriptions among them, and the days off of
// schools and classes (MENODATE). The rules come with the member module.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/me_records.h"

namespace brennic {

class TTableMEGroupDataLine : public TBoundTable<MEGroupDataLineObject> {
 public:
  TTableMEGroupDataLine();

 protected:
  String ClassName() const override { return u"_TTableMEGroupDataLine"; }
};

class TTableMeNoDate : public TBoundTable<MeNoDateObject> {
 public:
  TTableMeNoDate();

 protected:
  String ClassName() const override { return u"_TTableMeNoDate"; }
};

}  // namespace brennic
