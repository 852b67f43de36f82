// Existence tests on the registers a budget line is broken down by: sales persons, projects and
// their phases (customers, customer groups and item groups are rows of the lookup data). Each
// searches index 1 of the register's shared table and leaves it on the row found.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pj_tables.h"
#include "db/table/table.h"

namespace brennic {
namespace {

bool ExistsOnIndex1(TvqTable& table, const String& number, bool raiseIfNot,
                    const char16_t* caption, int32_t captionId) {
  table.SetIndexNumber(1);
  return ExistsAnswer(table.Findkey({Variant::Str(number)}), raiseIfNot, caption, captionId,
                      number);
}

}  // namespace

bool TvqDefaultDatabase::SalesPersonExists(const String& number, bool raiseIfNot) {
  return ExistsOnIndex1(tables::GeSalesPersonTable(*this), number, raiseIfNot, u"Sölumaður",
                        3018197);
}

bool TvqDefaultDatabase::PjJobExists(const String& number, bool raiseIfNot) {
  return ExistsOnIndex1(tables::PjJobTable(*this), number, raiseIfNot, u"Verk", 3019347);
}

bool TvqDefaultDatabase::PjPhaseExists(const String& number, bool raiseIfNot) {
  return ExistsOnIndex1(tables::PjPhaseTable(*this), number, raiseIfNot, u"Verkþáttur", 3019349);
}

}  // namespace brennic
