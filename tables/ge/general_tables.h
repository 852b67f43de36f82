// The table classes of the smaller general company tables; their rules are the bases' until the
// modules that own them add theirs.
#pragma once

#include "records/base_tables/ge_base_tables.h"

namespace brennic {

class TTableGeValueChange : public TBaseTableGeValueChange {
 protected:
  String ClassName() const override { return u"_TTableGeValueChange"; }
};

class TTableGeControlDoc : public TBaseTableGeControlDoc {
 protected:
  String ClassName() const override { return u"_TTableGeControlDoc"; }
};

class TTableGeSlips : public TBaseTableGeSlips {
 protected:
  String ClassName() const override { return u"_TTableGeSlips"; }
};

class TTableGEGroupCat : public TBaseTableGEGroupCat {
 protected:
  String ClassName() const override { return u"_TTableGEGroupCat"; }
};

class TTableGERuleValue : public TBaseTableGERuleValue {
 protected:
  String ClassName() const override { return u"_TTableGERuleValue"; }
};

class TTableGePurchasePerson : public TBaseTableGePurchasePerson {
 protected:
  String ClassName() const override { return u"_TTableGePurchasePerson"; }
};

}  // namespace brennic
