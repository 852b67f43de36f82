// Existence tests on the company's payroll tables.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/pr_tables.h"
#include "db/table/table.h"

namespace brennic {

bool TvqDefaultDatabase::PrShipExists(const String& code, bool raiseIfNot) {
  TvqTable& ships = tables::PrShipsTable(*this);
  ships.SetIndexNumber(2);
  return ExistsAnswer(ships.Findkey({Variant::Str(code)}), raiseIfNot, u"Skip", 3028829, code);
}

}  // namespace brennic
