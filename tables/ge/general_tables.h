// The table classes of the smaller general company tables; their rules are the bases' until the
// modules that own them add theirs.
#pragma once

#include "records/base_tables/ge_base_tables.h"

namespace brennic {

class TTableGeValueChange : public TBaseTableGeValueChange {
 protected:
  String ClassName() const override { return u"_TTableGeValueChange"; }
};

class TTableGEDim2 : public TBaseTableGEDim2 {
 protected:
  String ClassName() const override { return u"_TTableGEDim2"; }
};

class TTableGePurchasePerson : public TBaseTableGePurchasePerson {
 protected:
  String ClassName() const override { return u"_TTableGePurchasePerson"; }
};

}  // namespace brennic
