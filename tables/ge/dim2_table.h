// The company's second dimension (projects): a number and a name, and a bank account that is
// one of the ledger's (by number in England, by its RecordId elsewhere).
#pragma once

#include "records/base_tables/ge_base_tables.h"

namespace brennic {

class TTableGEDim2 : public TBaseTableGEDim2 {
 public:
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void InternalOpen() override;
  String ClassName() const override { return u"_TTableGEDim2"; }
};

}  // namespace brennic
