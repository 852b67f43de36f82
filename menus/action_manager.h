// The manager of the stored action templates (the arrangements of actions that the menus show).
// The upgrade only asks whether any template is stored and, when none is, imports the menu
// files; the import belongs to the menus, which this build does not have.
#pragma once

#include <cstdint>

namespace brennic {

class TvqDefaultDatabase;

class TGeActionManager {
 public:
  explicit TGeActionManager(TvqDefaultDatabase& database);

  // The number of rows of the installation's action-template table (systemTable) or of the
  // company's.
  int32_t GetActionTemplateCount(bool systemTable);
  // Converts every menu file listed in the menus table and present in the menu folder into a
  // stored action template. Raises ENotBuiltYet: the menus are not built yet.
  void ImportsAllVqMenus();

 private:
  TvqDefaultDatabase& fDatabase;
};

}  // namespace brennic
