/*
 * Creates the base's fields before binding the record object to them, and runs the inherited
 * validation before the shared code-and-name check with kCountryRule.
 */
#include "tables/system/country_table.h"

#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/system_records.h"
#include "tables/system/code_and_name_rule.h"

namespace brennic {

void TTableCountry::DoCreateFields() {
  TBaseTableCountry::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTableCountry::Validate(StringList* warningMessage) {
  TBaseTableCountry::Validate(warningMessage);
  ValidateCodeAndName(*this, kCountryRule);
}

}  // namespace brennic
