/*
 * Decides by number ranges alone whether a menu id belongs to a module. The special ranges are
 * tested before the general distance rule, because they lie within reach of other modules: 0x18401
 * is only 0x401 above 0x18000 and would otherwise count as that module's.
 */
#include "menus/menu_membership.h"

#include "menus/menu_ids.h"

namespace brennic {
namespace {

bool InRange(int32_t id, int32_t first, int32_t last) { return id >= first && id <= last; }

constexpr int32_t kEmployeesLastId = 0x18D10;
constexpr int32_t kSharedCommandId = 0x2C004;  // belongs to every module
constexpr int32_t kModuleSpan = 0xFFE;

}  // namespace

bool IsQualityMenuId(int32_t menuId) {
  return InRange(menuId, 0x18401, 0x18409) || InRange(menuId, 0x18410, 0x18414);
}

bool IsParentChildMenuId(int32_t menuId) {
  return InRange(menuId, 0x41001, 0x41005) || InRange(menuId, 0x41051, 0x41053);
}

bool MenuIdBelongsToModule(int32_t moduleId, int32_t menuId) {
  if (IsQualityMenuId(menuId)) return moduleId == QualityModuleId;
  if (IsParentChildMenuId(menuId)) {
    return moduleId == ParentChildModuleId || moduleId == ParentChildToolsModuleId;
  }
  if (InRange(menuId, EmployeesModuleId, kEmployeesLastId)) return moduleId == EmployeesModuleId;
  // The subtraction is done in 64 bits so that extreme ids cannot overflow. The module's own id
  // gives 0 and does not belong.
  const int64_t d = int64_t{menuId} - moduleId;
  if (d >= 1 && d <= kModuleSpan) return true;
  return menuId == kSharedCommandId;
}

}  // namespace brennic
