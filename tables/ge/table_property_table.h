// The per-form input options of fields: GETAPROP.DAT in the company folder, index 1 on
// (FormName, FieldName, TableId, MiscKey). Binds GETablePropertyObject.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GETablePropertyObject;

class TTableGeTableProperty : public TvqTable {
 public:
  TTableGeTableProperty();
  GETablePropertyObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeTableProperty"; }

 private:
  GETablePropertyObject* fObj = nullptr;
};

}  // namespace brennic
