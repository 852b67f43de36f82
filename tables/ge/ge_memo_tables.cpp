/*
 * Sets up the memo head and line tables in the company folder and ties the head to its line class
 * by registered name.
 */
#include "tables/ge/ge_memo_tables.h"

#include "db/table_class_registry.h"
#include "db/table_ids.h"

namespace brennic {
namespace {

void InCompanyFolder(TvqTable& table, const String& fileName, int32_t tableId) {
  table.SetTableName(fileName);
  table.SetDatapath(u"COMPANY");
  table.SetCountryDependent(false);
  table.UseCompany = true;
  table.SetTableID(tableId);
}

}  // namespace

TTableGeMemoLine::TTableGeMemoLine() {
  // During construction the virtual call reaches this class's own PhysicalTableName, not one
  // overridden in an heir.
  InCompanyFolder(*this, PhysicalTableName(), IDTABLEGEMEMOLINE);
}

TTableGeMemoHead::TTableGeMemoHead() {
  InCompanyFolder(*this, PhysicalTableName(), IDTABLEGEMEMOHEAD);
}

const TableClassInfo* TTableGeMemoHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTableGeMemoLine");
}

}  // namespace brennic
