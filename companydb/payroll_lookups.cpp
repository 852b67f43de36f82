// Existence tests on the company's payroll tables and the withholding-tax parameters.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic {

bool TvqDefaultDatabase::PrShipExists(const String& code, bool raiseIfNot) {
  TvqTable& ships = tables::PrShipsTable(*this);
  ships.SetIndexNumber(2);
  return ExistsAnswer(ships.Findkey({Variant::Str(code)}), raiseIfNot, u"Skip", 3028829, code);
}

bool TvqDefaultDatabase::StadgreidsluforsendurExists(const String& year, bool raiseIfNot) {
  TvqTable& parameters = tables::StadgreidsluforsendurTable(*this);
  parameters.SetIndexNumber(1);
  return ExistsAnswer(parameters.Findkey({Variant::Str(year)}), raiseIfNot,
                      parameters.vqFieldByName(u"Ar")->DisplayLabel(), 0, year);
}

}  // namespace brennic
