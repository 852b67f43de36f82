/*
 * Sets up the language table, links its record object when the fields are created, and reports a
 * missing code and missing names together.
 */
#include "tables/system/language_tables.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "foundation/messages.h"
#include "platform/string_functions.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/system_records.h"
#include "tables/validation_messages.h"

namespace brennic {

TTableLanguage::TTableLanguage() {
  SetTableName(IdTableConsToFileName(IDTABLELANGUAGE, u".DAT"));
  SetDatapath(u"COMMON");
  SetCountryDependent(true);
  SetTableID(IDTABLELANGUAGE);
}

void TTableLanguage::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTableLanguage::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  // A value of spaces only counts as blank.
  auto blank = [this](const char16_t* name) {
    return Trim(vqFieldByName(name)->GetAsString()).empty();
  };
  if (blank(u"Code")) messages.Fail(u"Slá verður inn kóda.", 3006662, vqFieldByName(u"Code"));
  // One name is enough: a row with only EnglishName passes. When both are blank the message is
  // tied to LocalName.
  if (blank(u"LocalName") && blank(u"EnglishName")) {
    messages.Fail(u"Slá verður inn heiti", 3037475, vqFieldByName(u"LocalName"));
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
