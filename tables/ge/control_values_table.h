// The installation's control values ("CTRLVALU" in the SYSTEM folder): index 1 is (Key, UserId,
// ComputerName, CompanyId). Every setting comes from its base.
#pragma once

#include "records/base_tables/settings_base_tables.h"

namespace brennic {

class TTableControlValues : public TBaseTableControlValues {
 protected:
  String ClassName() const override { return u"_TTableControlValues"; }
};

}  // namespace brennic
