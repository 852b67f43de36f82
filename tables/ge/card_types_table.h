// The payment card types: GECARDTY.DAT in the company folder, index 1 by short name. Binds
// GECardTypeObject; a card type needs a short name and a name.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GECardTypeObject;

class TTableGeCardTypes : public TvqTable {
 public:
  TTableGeCardTypes();
  GECardTypeObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeCardTypes"; }

 private:
  GECardTypeObject* fObj = nullptr;
};

}  // namespace brennic
