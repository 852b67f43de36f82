// The payment card types: GECARDTY.DAT in the company folder, index 1 by short name. Binds
// GECardTypeObject; the rules come with the general tables.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GECardTypeObject;

class TTableGeCardTypes : public TvqTable {
 public:
  TTableGeCardTypes();
  GECardTypeObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeCardTypes"; }

 private:
  GECardTypeObject* fObj = nullptr;
};

}  // namespace brennic
