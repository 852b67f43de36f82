// Existence tests on the fixed-asset registers of the company database.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/system_tables.h"
#include "db/table/table.h"

namespace brennic {

bool TvqDefaultDatabase::DepreciationAssetGroupExists(const String& number, bool raiseIfNot) {
  TvqTable& groups = tables::DepreciationAssetGroupsTable(*this);
  groups.SetIndexNumber(1);
  return ExistsAnswer(groups.Findkey({Variant::Str(number)}), raiseIfNot, u"Tegundaflokkur",
                      3039893, number);
}

}  // namespace brennic
