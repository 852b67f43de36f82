// The company's stored PFX certificates (GECERT.DAT): one row per 2000-byte chunk of a
// certificate's image, index 1 on KeyId, the rows of one id in the order they were inserted.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GECertObject;

class TTableGeCert : public TvqTable {
 public:
  TTableGeCert();
  GECertObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeCert"; }

 private:
  GECertObject* fObj = nullptr;
};

}  // namespace brennic
