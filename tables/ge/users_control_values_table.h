// The per-user control values of a company ("GECTRLU"): index 1 is (Key, UserId).
#pragma once

#include "db/table/table.h"

namespace brennic {

class TTableGeUsersControlValues : public TvqTable {
 public:
  TTableGeUsersControlValues();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeUsersControlValues"; }
};

}  // namespace brennic
