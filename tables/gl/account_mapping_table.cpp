/*
 * Adds an AccountName text field to the mapping rows and fills it, whenever calculated fields are
 * worked out, with the name found for VQAccountNumber. The field must be created first, under the
 * same name by which DoCreateFields later fetches it.
 */
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/messages.h"
#include "tables/gl/account_tables.h"

namespace brennic {

void TTableGLAccountMapping::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"AccountName", FormatCatalogMessage(u"Nafn lykils", {}, 3044078), ftString, 41,
                 nullptr, false, 0, 0);
}

void TTableGLAccountMapping::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fAccountName = vqFieldByName(u"AccountName", true);
}

void TTableGLAccountMapping::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  if (fAccountName == nullptr || !fAccountName->Active()) return;
  fAccountName->SetAsString(
      DefaultDatabase(*this).AccountName(Obj()->VQAccountNumber()->GetAsString()));
}

}  // namespace brennic
