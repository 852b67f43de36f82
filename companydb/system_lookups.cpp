// Existence tests on the installation's tables.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/system_tables.h"
#include "db/table/table.h"

namespace brennic {
namespace {

constexpr int32_t kMsgMenu = 3038243;  // "Valmynd"

}  // namespace

bool TvqDefaultDatabase::VqMenuExists(const String& menuId, bool raiseIfNot) {
  TvqTable& menus = tables::VqMenusTable(*this);
  menus.SetIndexNumber(1);
  return ExistsAnswer(menus.Findkey({Variant::Str(menuId)}), raiseIfNot, u"Valmynd", kMsgMenu,
                      menuId);
}

}  // namespace brennic
