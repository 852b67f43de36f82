/*
 * Links a field to its dataset and gives the typed accessors their default bodies. Raw values pass
 * through GetData and SetData to the dataset's GetFieldData and SetFieldData. The typed accessors
 * here all raise EDatabaseError, and Assign, GetText and SetText build on them.
 */
#include "platform/dataset/field_base.h"

#include "platform/dataset/dataset.h"

namespace brennic {

bool TField::GetData(uint8_t* buffer) const {
  // Without a dataset a field reads as null, whereas SetData raises an error.
  return fDataSet ? fDataSet->GetFieldData(this, buffer) : false;
}

void TField::SetData(const uint8_t* buffer) {
  if (!fDataSet) throw EDatabaseError(u"Field '" + DisplayLabel() + u"' has no dataset");
  fDataSet->SetFieldData(this, buffer);
}

void TField::Validate() {
  if (OnValidate) OnValidate(*this);
}

void TField::Change() {
  if (OnChange) OnChange(*this);
}

void TField::Assign(const TField* source) {
  if (!source) {
    Clear();
  } else {
    // The value travels as a Variant, so source and target may be of different field types as long
    // as both support that access.
    SetAsVariant(source->GetAsVariant());
  }
}

void TField::Clear() { SetData(nullptr); }

// A null buffer asks only whether there is a value, so a field also counts as null when there is
// no current record.
bool TField::GetIsNull() const { return !GetData(nullptr); }

bool TField::GetCanModify() const {
  if (fReadOnly || fFieldKind != fkData) return false;
  // A field without a dataset is judged by its own flag and kind alone.
  return !fDataSet || fDataSet->GetCanModify();
}

void TField::AccessError(const char16_t* typeName) const {
  throw EDatabaseError(u"Cannot access field '" + DisplayLabel() + u"' as type " + typeName);
}

// AccessError always throws, so these bodies need no return value.
bool TField::GetAsBoolean() const { AccessError(u"Boolean"); }
int32_t TField::GetAsInteger() const { AccessError(u"Integer"); }
int64_t TField::GetAsLargeInt() const { AccessError(u"LargeInt"); }
double TField::GetAsFloat() const { AccessError(u"Float"); }
double TField::GetAsDateTime() const { AccessError(u"DateTime"); }
String TField::GetAsString() const { AccessError(u"String"); }
Variant TField::GetAsVariant() const { AccessError(u"Variant"); }
void TField::SetAsBoolean(bool) { AccessError(u"Boolean"); }
void TField::SetAsInteger(int32_t) { AccessError(u"Integer"); }
void TField::SetAsLargeInt(int64_t) { AccessError(u"LargeInt"); }
void TField::SetAsFloat(double) { AccessError(u"Float"); }
void TField::SetAsDateTime(double) { AccessError(u"DateTime"); }
void TField::SetAsString(const String&) { AccessError(u"String"); }
void TField::SetAsVariant(const Variant&) { AccessError(u"Variant"); }
String TField::GetText(bool displayText) const {
  // An assigned handler replaces the default text entirely; GetAsString is then not called.
  return OnGetText ? OnGetText(*this, displayText) : GetAsString();
}
void TField::SetText(const String& value) {
  if (OnSetText) {
    OnSetText(*this, value);
  } else {
    SetAsString(value);
  }
}

}  // namespace brennic
