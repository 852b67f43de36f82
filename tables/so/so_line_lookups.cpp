// The sales line's values worked out from other tables.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_line_tables.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

constexpr double kZero = 0.0001;
constexpr int32_t kSizeScale = 200;

}  // namespace

double TTableSoLine::SoLineColumnPercent(const SOLineObject& line, const String& group,
                                         TvqDefaultDatabase& database) {
  const double rented = line.RentQuantity()->GetAsFloat() * line.RentDays()->GetAsFloat();
  if (std::fabs(rented) < kZero) return 0;
  if (!database.GeGroupsExists(static_cast<int32_t>(TComboBox_GeGroups::_cbGroupSOHeadGroup),
                               group)) {
    return 0;
  }
  // The search left the groups table on the group.
  const int32_t size =
      tables::GeGroupsTable(database).vqFieldByName(u"SO_Size")->GetAsInteger() * kSizeScale;
  if (size == 0) return 0;
  return rented / size * 100;
}

}  // namespace brennic
