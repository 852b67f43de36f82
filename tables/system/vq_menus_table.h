// The installation's registered menus: VQMENUS.DAT in the SYSTEM area, one row per menu
// (MenuId on index 1, MenuFile inside the menu folder). The main menu "vqMain" is always there:
// an empty table gets it when it opens (unless opened read-only), and it cannot be deleted.
#pragma once

#include "db/table/table.h"

namespace brennic {

class vqMenusObject;

class TTableVqMenus : public TvqTable {
 public:
  TTableVqMenus();
  vqMenusObject* Obj() const { return fObj; }
  // A blank MenuId, then a menu file that is not in the menu folder, are refused.
  void Validate(StringList* warningMessage) override;
  // False, after showing the error, for the main menu.
  bool CanDelete(String& errorText) override;

 protected:
  void DoAfterOpen() override;
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableVqMenus"; }

 private:
  vqMenusObject* fObj = nullptr;
};

// True when menuFile names a file of the menu folder (TThePathsManager.MenuPath). The name comes
// from data: one with a folder delimiter, "..", or a wildcard counts as missing.
bool MenuFileExists(const String& menuFile);

}  // namespace brennic
