#include "records/base_tables/customs_base_tables.h"

#include "db/field/field.h"
#include "foundation/text_helpers.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/gebase_records.h"
#include "tables/validation_messages.h"

namespace brennic {

void TTableBaseCustMisc::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

bool TTableBaseCustCode::GetFirstMiscRec(int32_t) { return false; }

bool TTableBaseCustCode::GetNextMiscRec() { return false; }

void TTableBaseCustCode::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableBaseLeyfi::TTableBaseLeyfi() {
  SetDatapath(u"COMMON");
  SetCountryDependent(true);
}

void TTableBaseLeyfi::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTableBaseLeyfi::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqField* code = vqFieldByName(u"Code");
  if (RemoveChar(code->GetAsString(), u' ').empty()) {
    messages.Fail(u"Slá verður inn auðkenni leyfis.", 3039960, code);
  }
  TvqField* description = vqFieldByName(u"Description");
  if (RemoveChar(description->GetAsString(), u' ').empty()) {
    messages.Fail(u"Slá verður inn lýsingu", 3039961, description);
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
