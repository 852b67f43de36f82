// The sales register of a computer and the drawer printer of that register. Registers count only
// where retail units are in use.
#include "companydb/company_rows.h"
#include "companydb/default_database.h"
#include "companydb/generated/so_tables.h"
#include "db/table/table.h"
#include "db/table_lookup_manager.h"
#include "foundation/process_identity.h"
#include "tables/so/register_tables.h"

namespace brennic {
namespace {

String ComputerOrThisTerminal(const String& computerName) {
  return computerName.empty() ? GetTerminalClientName() : computerName;
}

// The register's row in the shared lookup instance, index 1.
TTableSORegister* FindRegister(TvqDatabase& database, const String& registerId) {
  auto& registers = database.ReturnTable<TTableSORegister>();
  registers.SetIndexNumber(1);
  return registers.Findkey({Variant::Str(registerId)}) ? &registers : nullptr;
}

}  // namespace

String TvqDefaultDatabase::ComputerRegisterName(const String& computerName) {
  if (!SORetailUnitVisible()) return String();
  if (!SOComputersInRegisterExists(ComputerOrThisTerminal(computerName), false)) return String();
  return RowText(tables::SOComputersInRegisterTable(*this), u"RegisterId");
}

String TvqDefaultDatabase::ComputerDrawerPrinter(const String& computerName) {
  const String registerId = ComputerRegisterName(computerName);
  if (registerId.empty()) return String();
  TTableSORegister* found = FindRegister(*this, registerId);
  return found == nullptr ? String() : RowText(*found, u"DrawerPrinter");
}

String TvqDefaultDatabase::RegisterName(const String& registerId) {
  TTableSORegister* found = FindRegister(*this, registerId);
  return found == nullptr ? String() : RowText(*found, u"RegisterName");
}

}  // namespace brennic
