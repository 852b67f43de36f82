/*
 * Shows an employee's subtractions with the description of their type. Field creation points the
 * group field at the group register under one group type, and the calculated-field step looks the
 * description up under that same type, so the view and the shown text agree.
 */
#include "tables/pr/employee_subtraction_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"

namespace brennic {
namespace {

// PERSISTENT: the group type of subtraction types (_cbGroupPrEmployeeSubtraction).
constexpr int32_t kSubtractionGroupType = 18;

}  // namespace

TTablePrEmployeeSubtraction::TTablePrEmployeeSubtraction()
    : TBoundTable(u"COMPANY", IDTABLEPREMPLOYEESUBTRACTION) {}

void TTablePrEmployeeSubtraction::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fGroupDescription = vqFieldByName(u"GroupDescription", true);
  Obj()->Group()->Viewid = IDTABLEGEGROUPS;
  Obj()->Group()->SubViewid = kSubtractionGroupType;
}

void TTablePrEmployeeSubtraction::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"GroupDescription", FormatCatalogMessage(u"Tegund", {}, 3027582), ftString, 31,
                 nullptr, false, 0, 0);
}

void TTablePrEmployeeSubtraction::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  // Returning early saves the register lookup while nothing shows the description, and covers a
  // call made before DoCreateFields has found the field.
  if (fGroupDescription == nullptr || !fGroupDescription->Active()) return;
  fGroupDescription->SetAsString(
      DefaultDatabase(*this).GeGroupsName(kSubtractionGroupType, Obj()->Group()->GetAsString()));
}

}  // namespace brennic
