// The ids that every menu, action template and caption shares. A module id is the module's number
// shifted left by 12 bits; its menu, group and command ids follow it. Persistent: the ids are
// stored in menu files and action-template rows.
#pragma once

#include <cstdint>
#include <span>

namespace brennic {

constexpr int32_t MainMenuFolderId = 0x10010;        // "Aðalvalmynd"
constexpr int32_t SpecialSystemsFolderId = 0x10011;  // "Sérkerfi"
constexpr int32_t RibbonMainMenu = 0x50000;
constexpr int32_t RibbonFirstId = 0x50001;
constexpr int32_t RibbonLastId = 0x5999B;

constexpr int32_t GeneralLedgerModuleId = 0x11000;
constexpr int32_t AccountsReceivableModuleId = 0x12000;
constexpr int32_t SalesOrdersModuleId = 0x14000;
constexpr int32_t ProjectsModuleId = 0x17000;
constexpr int32_t PayrollModuleId = 0x18000;
constexpr int32_t QualityModuleId = 0x18400;
constexpr int32_t EmployeesModuleId = 0x18500;
constexpr int32_t ParentChildModuleId = 0x41000;
constexpr int32_t ParentChildToolsModuleId = 0x41050;

// A module of the built-in menus. Modules outside the menu have folder -1.
struct TMenuModule {
  int32_t id;
  int32_t folder;    // 0 or 1 in the standard menu
  int32_t position;  // 1-based place inside its folder
};

// Every module id of the built-in menus, in id order.
std::span<const TMenuModule> MenuModules();
// The modules of one folder in their menu order.
std::span<const TMenuModule> MenuFolderModules(int32_t folder);

}  // namespace brennic
