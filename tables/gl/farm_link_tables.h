// The farm edition's links of a company: the report lines (IDRLINKS.DAT) and the accounts
// (IDALINKS.DAT) of the annual report forms. The first field of both is the year as text and
// index 1 begins with it.
#pragma once

#include "db/table/table.h"

namespace brennic {

class RSKLinkObject;
class AccountLinkObject;

class TTablevqFennorIDRLinks : public TvqTable {
 public:
  TTablevqFennorIDRLinks();
  RSKLinkObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablevqFennorIDRLinks"; }

 private:
  RSKLinkObject* fObj = nullptr;
};

class TTablevqFennorIDALinks : public TvqTable {
 public:
  TTablevqFennorIDALinks();
  AccountLinkObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablevqFennorIDALinks"; }

 private:
  AccountLinkObject* fObj = nullptr;
};

}  // namespace brennic
