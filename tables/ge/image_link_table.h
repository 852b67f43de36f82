// The company's picture links (GEIMLINK): a picture file named for a record, numbered on index 1
// among the links of the same type and record.
#pragma once

#include "records/base_tables/file_link_base_tables.h"

namespace brennic {

class TTableGeImageLink : public TBaseTableGeImageLink {
 public:
  TTableGeImageLink() { SetSeqNumberIndexNumber(1); }

 protected:
  String ClassName() const override { return u"_TTableGeImageLink"; }
};

}  // namespace brennic
