// The company's forms: GEFORMS.DAT in the company folder, index 1 on the form number. Binds
// GeFormsObject; the form rules come with the general tables.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeFormsObject;

class TTableGeForms : public TvqTable {
 public:
  TTableGeForms();
  GeFormsObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeForms"; }

 private:
  GeFormsObject* fObj = nullptr;
};

}  // namespace brennic
