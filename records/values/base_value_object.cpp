#include "records/values/base_value_object.h"

#include <cstdint>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/field/date_variants.h"
#include "db/table/table.h"
#include "platform/exception.h"
#include "platform/format.h"

namespace brennic {

namespace {

template <class T>
T& As(void* member) {
  return *static_cast<T*>(member);
}

String CharText(char value) {
  return value == 0 ? String() : FromAnsi(std::string_view(&value, 1));
}

char TextChar(const String& text) {
  if (text.empty()) return 0;
  const AnsiStr bytes = ToAnsi(text.substr(0, 1));
  return bytes.empty() ? 0 : static_cast<char>(bytes[0]);
}

int IndexOrRaise(const PublishedPropertyList& object, const char16_t* name) {
  const int index = object.PropertyIndex(name);
  if (index < 0) throw Exception(Format(u"Property %s does not exist", {String(name)}));
  return index;
}

// A whole-number property of a date or time holds its packed form, which a date or time field's
// date variant stands for.
Variant WholeNumberOf(const Variant& value) {
  if (value.Type() != varDate) return value;
  return Variant::Int64(PackedNumberOfDateVariant(value.AsDouble()));
}

}  // namespace

void* TBaseValueObject::Member(int index) const {
  return fClass->properties[index].member(const_cast<TBaseValueObject&>(*this));
}

String TBaseValueObject::PropertyName(int index) const {
  return String(fClass->properties[index].name);
}

PropertyKind TBaseValueObject::PropertyKindOf(int index) const {
  return fClass->properties[index].kind;
}

Variant TBaseValueObject::GetProperty(int index) const {
  void* member = Member(index);
  switch (PropertyKindOf(index)) {
    case PropertyKind::kInteger: return Variant::Integer(As<int32_t>(member));
    case PropertyKind::kInt64: return Variant::Int64(As<int64_t>(member));
    case PropertyKind::kByte: return Variant::Byte(As<uint8_t>(member));
    case PropertyKind::kFloat: return Variant::Double(As<double>(member));
    case PropertyKind::kSingle: return Variant::Single(As<float>(member));
    case PropertyKind::kBoolean: return Variant::Boolean(As<bool>(member));
    case PropertyKind::kText: return Variant::Str(As<String>(member));
    case PropertyKind::kChar: return Variant::Str(CharText(As<char>(member)));
    case PropertyKind::kDateTime: return Variant::Date(As<double>(member));
    case PropertyKind::kTimeStamp: {
      const TTimeStamp& stamp = As<TTimeStamp>(member);
      return Variant::Date(stamp.Time == 0 && stamp.Date == 0 ? 0 : TimeStampToDateTime(stamp));
    }
  }
  return Variant();
}

void TBaseValueObject::SetProperty(int index, const Variant& value) {
  void* member = Member(index);
  switch (PropertyKindOf(index)) {
    case PropertyKind::kInteger:
      As<int32_t>(member) = WholeNumberOf(value).AsInteger();
      return;
    case PropertyKind::kInt64:
      As<int64_t>(member) = WholeNumberOf(value).AsInt64();
      return;
    case PropertyKind::kByte: As<uint8_t>(member) = static_cast<uint8_t>(value.AsInteger()); return;
    case PropertyKind::kFloat: As<double>(member) = value.AsDouble(); return;
    case PropertyKind::kSingle: As<float>(member) = static_cast<float>(value.AsDouble()); return;
    case PropertyKind::kBoolean: As<bool>(member) = value.AsBoolean(); return;
    case PropertyKind::kText: As<String>(member) = value.AsString(); return;
    case PropertyKind::kChar: As<char>(member) = TextChar(value.AsString()); return;
    case PropertyKind::kDateTime: As<double>(member) = value.AsDouble(); return;
    case PropertyKind::kTimeStamp: {
      const double dateTime = value.AsDouble();
      As<TTimeStamp>(member) = dateTime == 0 ? TTimeStamp{} : DateTimeToTimeStamp(dateTime);
      return;
    }
  }
}

TTimeStamp TBaseValueObject::GetTimeStamp(int index) const {
  if (PropertyKindOf(index) != PropertyKind::kTimeStamp) return {};
  return As<TTimeStamp>(Member(index));
}

void TBaseValueObject::SetTimeStamp(int index, const TTimeStamp& value) {
  if (PropertyKindOf(index) != PropertyKind::kTimeStamp) return;
  As<TTimeStamp>(Member(index)) = value;
}

void TBaseValueObject::AssignValues(const TBaseValueObject& value) {
  if (value.ClassName() != ClassName()) {
    throw Exception(u"TBaseValueObject.AssignValues must be same class");
  }
  // Record-typed properties (the time stamps) are not in either list.
  std::vector<int> from, to;
  for (int i = 0; i < value.PropertyCount(); ++i) {
    if (value.PropertyKindOf(i) != PropertyKind::kTimeStamp) from.push_back(i);
  }
  for (int i = 0; i < PropertyCount(); ++i) {
    if (PropertyKindOf(i) != PropertyKind::kTimeStamp) to.push_back(i);
  }
  if (from.size() != to.size()) {
    throw Exception(u"TBaseValueObject.AssignValues not same prop count");
  }
  for (int index : from) {
    SetProperty(IndexOrRaise(*this, value.PropertyName(index).c_str()), value.GetProperty(index));
  }
}

void TBaseValueObject::CopyCommonFields(const PublishedPropertyList& copyFromObj) {
  for (const char16_t* name :
       {u"RecordId", u"RecordCreator", u"RecordCreated", u"RecordModifier", u"RecordModified"}) {
    const int from = IndexOrRaise(copyFromObj, name);
    const int to = IndexOrRaise(*this, name);
    if (copyFromObj.PropertyKindOf(from) == PropertyKind::kTimeStamp &&
        PropertyKindOf(to) == PropertyKind::kTimeStamp) {
      SetTimeStamp(to, copyFromObj.GetTimeStamp(from));
    } else {
      SetProperty(to, copyFromObj.GetProperty(from));
    }
  }
}

bool TBaseValueObject::RecordLocked() const {
  if (!fTable || !fTable->Database()) return false;
  return fTable->Database()->RecordLocked(*fTable, false);
}

}  // namespace brennic
