// Dated texts of the general tables: GEDATETX.DAT in the company folder. Binds GeDateTextsObject;
// the rules come with the general tables.
#pragma once

#include <cstdint>

#include "db/table/table.h"

namespace brennic {

class GeDateTextsObject;

class TTableGeDateTexts : public TvqTable {
 public:
  TTableGeDateTexts();
  GeDateTextsObject* Obj() const { return fObj; }
  // Which kind of dated text the object shows (TComboBox_GeDateTexts: 1 drawing rights, 2 job
  // titles); it decides the choices of Description.
  int32_t DateTextType = 0;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeDateTexts"; }

 private:
  GeDateTextsObject* fObj = nullptr;
};

}  // namespace brennic
