/*
 * Maps a module id to its English name through a fixed table, and passes caption requests on to a
 * provider that is installed from outside.
 */
#include "foundation/module_names.h"

namespace brennic {
namespace {

// The name points to a string literal, so a row owns nothing and stays usable for the whole run.
struct ModuleName {
  int32_t id;
  const char16_t* name;
};

// Persistent: the names reach logs and reports.
constexpr ModuleName kModuleNames[] = {
    {0x11000, u"GeneralLedger"},
    {0x12000, u"AccountsReceiveable"},
    {0x13000, u"AccountsPayable"},
    {0x14000, u"SalesOrders"},
    {0x15000, u"Inventory"},
    {0x16000, u"PurchaseOrders"},
    {0x17000, u"Projects"},
    {0x18000, u"Payroll"},
    {0x18500, u"Employees"},
    {0x19000, u"General"},
    {0x1A000, u"Members"},
    {0x3B000, u"Members"},
    {0x1B000, u"ROZ"},
    {0x1C000, u"Phonesystem"},
    {0x1D000, u"Assets"},
    {0x1E000, u"Donations"},
    {0x1F000, u"CRM"},
    {0x20000, u"Table"},
    {0x30000, u"MainMenu"},
    {0x3A000, u"Event management"},
    {0x3C000, u"BIK"},
    {0x3D000, u"Grants"},
    {0x3E000, u"POS"},
    {0x3F000, u"LotterySystem"},
    {0x40000, u"IFDEF"},
    {0x41000, u"ParentChild"},
    {0x50000, u"RibbonMainMenu"},
};

}  // namespace

std::function<String(int32_t id)> MenuCaptionProvider;

String ModuleNameById(int32_t moduleId) {
  for (const ModuleName& m : kModuleNames) {
    // Only an exact id matches: 0x11000 gives "GeneralLedger", 0x11001 an empty text. "Members"
    // stands under two ids, so a name does not lead back to one id.
    if (m.id == moduleId) return m.name;
  }
  return String();
}

String MenuCaptionById(int32_t id) {
  // Calling an empty std::function would throw, hence the test first.
  return MenuCaptionProvider ? MenuCaptionProvider(id) : String();
}

}  // namespace brennic
