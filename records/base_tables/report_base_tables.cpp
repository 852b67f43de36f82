/*
 * Binds the record definitions of the report tables and keeps the definitions' data in order:
 * names lose their folders when they change, new records start with one copy, and a record whose
 * number is 0 fails validation. The handlers run the TvqTable step first and then work through
 * fObj, so they need the fields to have been created.
 */
#include "records/base_tables/report_base_tables.h"

#include "db/field/field.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/gebase_records.h"
#include "tables/validation_messages.h"

namespace brennic {

String ReportFileNamePart(const String& name) {
  const size_t cut = name.find_last_of(u"\\/:");
  // A name ending in a separator gives an empty result: for "a/" the cut is 1 and substr(2) starts
  // at the end.
  return cut == String::npos ? name : name.substr(cut + 1);
}

TTableBaseReports::TTableBaseReports() = default;

void TTableBaseReports::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTableBaseReports::ActivateViewFilter(int32_t formType) {
  fViewFilterFormType = formType;
  SetOnFilterRecord([this](DataSetCore&, bool& accept) {
    accept = fViewFilterFormType == -1 || fObj->FormType()->GetAsInteger() == fViewFilterFormType;
  });
}

void TTableBaseReports::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  if (&field != fObj->Name()) return;
  const String name = field.GetAsString();
  const String fileName = ReportFileNamePart(name);
  // Should this assignment report a change again, the second pass finds no separator left, sees
  // equal names and stops.
  if (fileName != name) field.SetAsString(fileName);
}

void TTableBaseReports::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  fObj->NumberOfCopies()->SetAsInteger(1);
}

void TTableBaseReports::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  if (fObj->Number()->GetAsInteger() == 0) {
    messages.Fail(u"Gefa þarf skýrslunni númer.", 3027577, fObj->Number());
  }
  messages.RaiseIfAny();
}

void TTableBaseReportsBlob::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
