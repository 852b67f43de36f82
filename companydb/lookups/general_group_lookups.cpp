// The general groups that several modules share, read by group type: a group by its two numbers
// and the count of a type's groups.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/user_tables.h"
#include "db/table/table.h"

namespace brennic {
namespace {

constexpr int32_t kGroupsByTypeAndCode = 1;
constexpr int32_t kGroupsByTypeAndNumbers = 5;

// Turns the table's calculated fields off for a count and on again on every way out.
class CalcFieldsOff {
 public:
  explicit CalcFieldsOff(TvqTable& table) : fTable(table) {
    fTable.SetBoolProp(tbpDoNotCalcFields, true);
  }
  ~CalcFieldsOff() { fTable.SetBoolProp(tbpDoNotCalcFields, false); }
  CalcFieldsOff(const CalcFieldsOff&) = delete;
  CalcFieldsOff& operator=(const CalcFieldsOff&) = delete;

 private:
  TvqTable& fTable;
};

}  // namespace

String TvqDefaultDatabase::GeGroupsNameByTala1Tala2(int32_t groupType, double tala1, double tala2) {
  TvqTable& groups = tables::GeGroupsTable(*this);
  groups.SetIndexNumber(kGroupsByTypeAndNumbers);
  groups.FindNearest({Variant::Integer(groupType), Variant::Double(tala1), Variant::Double(tala2)},
                     true);
  if (groups.Eof() || lookups::FieldInteger(groups, u"GroupType") != groupType) return String();
  return lookups::FieldText(groups, u"Description");
}

int32_t TvqDefaultDatabase::GeGroupsRecordCount(int32_t groupType) {
  TvqTable& groups = tables::GeGroupsTable(*this);
  groups.SetIndexNumber(kGroupsByTypeAndCode);
  groups.SetRange({Variant::Integer(groupType)});
  // The range goes after the calculated fields are on again (guards end in reverse order).
  const RangeWalk cancelRange(groups);
  const CalcFieldsOff calcFieldsOff(groups);
  int32_t count = 0;
  for (groups.First(); !groups.Eof(); groups.Next()) ++count;
  return count;
}

}  // namespace brennic
