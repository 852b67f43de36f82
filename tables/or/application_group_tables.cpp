/*
 * Refuses a sub-group with a blank code, after the base class has made its own checks.
 */
#include "tables/or/application_group_tables.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "tables/validation_messages.h"

namespace brennic {

TTableORApplicationSubGroups::TTableORApplicationSubGroups()
    : TBoundTable(u"COMPANY", IDTABLEORAPPLICATIONSUBGROUPS) {}

void TTableORApplicationSubGroups::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqField* code = Obj()->ApplSupgroup();
  TValidationMessages messages(*this);
  if (OnlySpaces(code->GetAsString())) {
    // The message names the field by its display label, so it follows the label shown to the user.
    messages.Fail(u"Fylla þarf út \"%s\".", {code->DisplayLabel()}, 3024156, code);
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
