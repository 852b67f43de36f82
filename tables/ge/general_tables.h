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

// A purchase manager needs a number and an existing employee; the warehouse shows only while
// warehouses are in use.
class TTableGePurchasePerson : public TBaseTableGePurchasePerson {
 public:
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGePurchasePerson"; }
};

}  // namespace brennic
