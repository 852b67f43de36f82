// TvqField: construction, definition and state.
#include "db/field/field.h"

#include "db/field/field_table.h"
#include "db/field_type_codes.h"

namespace brennic {

// Keeps a field's type code, size and kind in step with its storage and passes state changes on to
// its table. A data field holds no bytes here and needs a dataset; the other kinds own a buffer of
// fDataSize bytes, dropped and allocated anew when size or kind changes. Those setters end in
// AllocateValueBuffer, which raises when the new combination cannot hold a value. The table is
// looked up at each use, and without one the state setters change just the field.
TvqField::TvqField() { SetVisible(true); }

TvqField::~TvqField() = default;

FieldTable* TvqField::Table() const { return dynamic_cast<FieldTable*>(DataSet()); }

bool TvqField::ErrorTable(String& tableName, String& agentLetters) const {
  const FieldTable* table = Table();
  if (!table) return false;
  tableName = table->FieldTableName();
  agentLetters = table->FieldTableAgentLetters();
  return true;
}

void TvqField::RaiseNoDataset(const char16_t* format) const {
  RaiseDatabaseError(format, {FieldName(), static_cast<int>(fInternalFieldKind)}, kErrNoDataset,
                     this);
}

void TvqField::SetInternalDataType(int32_t code) {
  // The lookup comes first because it raises for an unknown code, and the field must then keep its
  // old code and ComboKey.
  const TFieldType type = FieldTypeCodeToDataType(code);
  if (fInternalDataType == 1029 && code != 1029) fComboKey = 0;
  fInternalDataType = code;
  SetFieldType(type);
}

void TvqField::SetFieldType(TFieldType type) {
  SetDataTypeValue(type);
  switch (type) {
    case ftSmallint: case ftInteger: case ftWord: case ftAutoInc: case ftLargeint:
      Decimals = 0;
      break;
    default:
      break;
  }
}

int32_t TvqField::GetSize() const {
  switch (fInternalDataType) {
    case 1017: case 1018: case 1019: case 1020: case 1024: case 1025: case 1030: case 1031:
    case 1032: case 1037: case 1038: case 1039: case 1041: case 1043: case 1044: case 1045:
    case 1047: case 1048: case 1049: case 1050: case 1051:
      // One stored byte is not counted for these codes: a DataSize of 31 reports 30, while buffers
      // still take all 31.
      return fDataSize - 1;
    default:
      return fDataSize;
  }
}

void TvqField::AllocateValueBuffer() {
  if (fInternalFieldKind == ifkData) {
    if (!DataSet()) RaiseNoDataset(u"Field \"%s\" has no dataset, type %d");
    return;
  }
  if (fDataSize == 0) {
    RaiseDatabaseError(u"Fieldsize \"%s\" is zero.", {FieldName()}, kErrFieldSizeZero, this);
  }
  fValueBuffer.assign(static_cast<size_t>(fDataSize), 0);
}

void TvqField::SetDataSize(int32_t size) {
  if (size == fDataSize) return;
  fValueBuffer.clear();
  fDataSize = size;
  AllocateValueBuffer();
}

void TvqField::SetInternalFieldKind(TvqInternalFieldKind kind) {
  fValueBuffer.clear();
  fInternalFieldKind = kind;
  AllocateValueBuffer();
}

// Neither single setter works on a fresh field without a dataset: SetDataSize(4) raises because
// the kind is still ifkData, and SetInternalFieldKind(ifkBuffer) raises because the size is still
// 0. Here both are set before the allocation checks them.
void TvqField::MakeHolder(TvqInternalFieldKind kind, int32_t size) {
  fValueBuffer.clear();
  fInternalFieldKind = kind;
  fDataSize = size;
  AllocateValueBuffer();
}

void TvqField::SetActive(bool value) {
  FieldTable* table = Table();
  if (fInternalFieldKind == ifkData) {
    if (!DataSet()) RaiseNoDataset(u"Field \"%s\" has no dataset, type %d when calling Active");
    // Runs while fActive still holds the old value, and just for a real change; the notifications
    // below run even when the value stays the same.
    if (value != fActive && table && table->FieldTableIsOpen()) table->InvalidateActiveRecord();
  }
  fActive = value;
  if (table) table->FieldActivation(*this, fActive);
  if (OnActivate) OnActivate(*this);
  if (InternalActivationHandler) InternalActivationHandler(*this);
}

void TvqField::SetSystemState(TSystemFieldStateSet state) {
  FieldTable* table = Table();
  const TSystemFieldStateSet mandatory = SystemStateBit(sfsMandatory);
  // The old state's share leaves the table's count before the new one is added, so setting
  // sfsMandatory twice counts the field once.
  if ((fSystemState & mandatory) && table) table->DecMandatoryCount();
  fSystemState = state;
  if ((state & mandatory) && table) table->IncMandatoryCount();
  const bool readOnly = state & SystemStateBit(sfsReadOnly);
  if (ReadOnly() != readOnly) SetReadOnly(readOnly);
}

void TvqField::SetViewHidden(bool value) {
  fViewHidden = value;
  // Showing the field again does not reactivate it.
  if (value && Calculated()) SetActive(false);
}

void TvqField::SetModified(bool value) {
  fModified = value;
  if (value) {
    if (FieldTable* table = Table()) table->SetTableModified();
  }
}

void TvqField::SetIsModifiable(bool value) {
  fIsModifiable = value;
  fKeyFlagsSet = true;
}

void TvqField::SetNewRecordValue(const Variant& value) {
  fNewRecordValue = value;
  if (FieldTable* table = Table()) table->SetHasNewRecordValue();
}

void TvqField::SetOnValidateField(FieldHandler handler) {
  fOnValidateField = std::move(handler);
  if (fOnValidateField) {
    // The wrapper reads fOnValidateField when it runs, so a handler cleared later turns it into a
    // no-op although OnValidate stays assigned.
    OnValidate = [this](TField&) {
      if (fOnValidateField) fOnValidateField(*this);
    };
  }
}

bool TvqField::IsNumber() const {
  switch (DataType()) {
    case ftSmallint: case ftInteger: case ftWord: case ftFloat: case ftCurrency: case ftAutoInc:
    case ftLargeint:
      return true;
    default:
      return false;
  }
}

bool TvqField::IsDate() const {
  const TFieldType type = DataType();
  return type == ftDate || type == ftDateTime || type == ftTimeStamp;
}

StringList& TvqField::ComboStringList() {
  if (!fComboStringList) fComboStringList = std::make_unique<StringList>();
  return *fComboStringList;
}

StringList& TvqField::AsStringList() {
  if (!fStringList) fStringList = std::make_unique<StringList>();
  return *fStringList;
}

}  // namespace brennic
