// The company's number series: one row per key, holding the last number handed out
// (companydb/document_numbering.h counts them).
#pragma once

#include "records/base_tables/settings_base_tables.h"

namespace brennic {

class TTableGeNumbers : public TBaseTableGeNumbers {
 protected:
  String ClassName() const override { return u"_TTableGeNumbers"; }
};

}  // namespace brennic
