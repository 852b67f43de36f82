// Existence tests on the registers a budget line is broken down by: sales persons (customers,
// customer groups, item groups, projects and their phases are rows of the lookup data). Each
// searches index 1 of the register's shared table and leaves it on the row found.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/ge_tables.h"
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

}  // namespace brennic
