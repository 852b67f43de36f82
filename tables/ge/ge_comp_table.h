// The company's own description row: GECOMP.DAT in the company folder, one row whose CompanyId
// is the company's id. Binds GeCompanyObject; the company rules come with the company services.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeCompanyObject;

class TTableGeComp : public TvqTable {
 public:
  TTableGeComp();
  GeCompanyObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeComp"; }

 private:
  GeCompanyObject* fObj = nullptr;
};

}  // namespace brennic
