// The collector entities that payroll remits pension and union money through (PRCOLENT.DAT,
// index 1 on EntityType and Code), and the links of each fund or union to its collector
// (PRCOPELA.DAT).
//
// A collector's web-service password is never stored in clear: a post moves a password given in
// WebServicePassword into EncryptedPassword under the installation's cipher key and empties the
// plain field. A cipher text the field cannot hold whole raises before anything is written; no
// error text carries the password.
#pragma once

#include "db/table/table.h"

namespace brennic {

class PrCollectorEntityObject;
class PrCollectorPensionLabourObject;

class TTablePrCollectorEntity : public TvqTable {
 public:
  TTablePrCollectorEntity();
  PrCollectorEntityObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;

 protected:
  void InternalPost() override;
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrCollectorEntity"; }

 private:
  PrCollectorEntityObject* fObj = nullptr;
};

class TTablePrCollectorPensionLabour : public TvqTable {
 public:
  TTablePrCollectorPensionLabour();
  PrCollectorPensionLabourObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrCollectorPensionLabour"; }

 private:
  PrCollectorPensionLabourObject* fObj = nullptr;
};

}  // namespace brennic
