/*
 * Places the card type table in the company folder, binds its record object once the inherited
 * fields exist, and checks both texts of a row during validation.
 */
#include "tables/ge/card_types_table.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/company_table_setup.h"
#include "tables/validation_messages.h"

namespace brennic {

TTableGeCardTypes::TTableGeCardTypes() { SetUpCompanyTable(*this, IDTABLEGECARDTYPES); }

void TTableGeCardTypes::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTableGeCardTypes::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  // Both texts are checked before RaiseIfAny, so a row with neither gets both messages in one go.
  TValidationMessages messages(*this);
  TvqField* shortName = vqFieldByName(u"CardTypeShortName");
  TvqField* name = vqFieldByName(u"CardTypeName");
  if (OnlySpaces(shortName->GetAsString())) {
    messages.Fail(u"Slá verður inn styttingu", 3037432, shortName);
  }
  if (OnlySpaces(name->GetAsString())) messages.Fail(u"Slá verður inn nafn", 3037433, name);
  messages.RaiseIfAny();
}

}  // namespace brennic
