// The installation's registered menus: VQMENUS.DAT in the SYSTEM area, one row per menu
// (MenuId on index 1, MenuFile inside the menu folder).
#pragma once

#include "db/table/table.h"

namespace brennic {

class vqMenusObject;

class TTableVqMenus : public TvqTable {
 public:
  TTableVqMenus();
  vqMenusObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableVqMenus"; }

 private:
  vqMenusObject* fObj = nullptr;
};

}  // namespace brennic
