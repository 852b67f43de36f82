// The company's control-number and control-string tables: key-value rows looked up by key name
// on index 1. The change log names their rows by "KEY".
#pragma once

#include "records/base_tables/settings_base_tables.h"

namespace brennic {

class TTableGeControlNumbers : public TBaseTableGeControlNumbers {
 public:
  TTableGeControlNumbers();

 protected:
  String ClassName() const override { return u"_TTableGeControlNumbers"; }
};

class TTableGeControlStrings : public TBaseTableGeControlStrings {
 public:
  TTableGeControlStrings();

 protected:
  String ClassName() const override { return u"_TTableGeControlStrings"; }
};

}  // namespace brennic
