// Whether a menu id belongs to a module: the built-in menu's restricted kinds leave out the nodes
// of some modules by it.
#pragma once

#include <cstdint>

namespace brennic {

// 0x18401-0x18409 and 0x18410-0x18414.
bool IsQualityMenuId(int32_t menuId);
// 0x41001-0x41005 and 0x41051-0x41053.
bool IsParentChildMenuId(int32_t menuId);
// The quality, parent-child and employee ids belong to their own modules only; any other id
// belongs to every module id 1 to 0xFFE below it, and 0x2C004 to every module.
bool MenuIdBelongsToModule(int32_t moduleId, int32_t menuId);

}  // namespace brennic
