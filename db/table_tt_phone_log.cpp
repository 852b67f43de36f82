/*
 * Opens the phone log under the company's data path and binds nine field pointers by position once
 * the base class has created the fields.
 */
#include "db/table_tt_phone_log.h"

#include "db/field/field.h"
#include "db/dictionary_table_classes.h"
#include "db/table_change_log.h"
#include "db/table_class_registry.h"

namespace brennic {

TTableTTPhoneLog::TTableTTPhoneLog() {
  SetTableName(u"IDTTPL.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
}

void TTableTTPhoneLog::DoCreateFields() {
  TvqTable::DoCreateFields();
  TvqField** fields[] = {&fRecordId_, &fDate,     &fTime, &fExtension,  &fDuration,
                         &fNumber,    &fTypeChar, &fU5,   &fCallerAlias};
  // Fields are taken from the even places 0 to 16; with only 10 fields, fNumber and those after it
  // become null.
  for (int i = 0; i < 9; ++i) {
    *fields[i] = 2 * i < FieldCount() ? dynamic_cast<TvqField*>(Fields(2 * i)) : nullptr;
  }
}

void RegisterKernelTableClasses() {
  RegisterTableClass({u"_TTableTTPhoneLog", 0, [] { return static_cast<TvqTable*>(new TTableTTPhoneLog()); }});
  RegisterDictionaryTableClasses();
  RegisterTableChangeLogClass();
}

}  // namespace brennic
