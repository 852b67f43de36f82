#include "records/values/base_value_object.h"



namespace brennic {

namespace {

// The base class's own properties, after the declared ones.
constexpr ValuePropertyDef kBaseProperties[] = {{u"_ReadFromDB", PropertyKind::kBoolean},
                                                {u"_Deleted", PropertyKind::kBoolean},
                                                {u"StringTag", PropertyKind::kText}};
constexpr int kBaseCount = 3;

Variant EmptyValue(PropertyKind kind) {
  switch (kind) {
    case PropertyKind::kInteger: return Variant::Integer(0);
    case PropertyKind::kInt64: return Variant::Int64(0);
    case PropertyKind::kFloat: return Variant::Double(0);
    case PropertyKind::kBoolean: return Variant::Boolean(false);
    case PropertyKind::kText: return Variant::Str(String());
    case PropertyKind::kDateTime:
    case PropertyKind::kTimeStamp: return Variant::Date(0);
  }
  return Variant();
}

Variant Converted(PropertyKind kind, const Variant& value) {
  switch (kind) {
    case PropertyKind::kInteger: return Variant::Integer(value.AsInteger());
    case PropertyKind::kInt64: return Variant::Int64(value.AsInt64());
    case PropertyKind::kFloat: return Variant::Double(value.AsDouble());
    case PropertyKind::kBoolean: return Variant::Boolean(value.AsBoolean());
    case PropertyKind::kText: return Variant::Str(value.AsString());
    case PropertyKind::kDateTime:
    case PropertyKind::kTimeStamp: return Variant::Date(value.AsDouble());
  }
  return value;
}

}  // namespace

TBaseValueObject::TBaseValueObject(std::u16string_view className,
                                   std::span<const ValuePropertyDef> properties)
    : fClassName(className), fProperties(properties), fStamps(properties.size()) {
  for (const ValuePropertyDef& p : properties) fValues.push_back(EmptyValue(p.kind));
}

int TBaseValueObject::PropertyCount() const { return DeclaredCount() + kBaseCount; }

String TBaseValueObject::PropertyName(int index) const {
  if (index < DeclaredCount()) return String(fProperties[index].name);
  return String(kBaseProperties[index - DeclaredCount()].name);
}

PropertyKind TBaseValueObject::PropertyKindOf(int index) const {
  if (index < DeclaredCount()) return fProperties[index].kind;
  return kBaseProperties[index - DeclaredCount()].kind;
}

Variant TBaseValueObject::GetProperty(int index) const {
  if (index < DeclaredCount()) {
    if (fProperties[index].kind != PropertyKind::kTimeStamp) return fValues[index];
    const TTimeStamp& stamp = fStamps[index];
    return Variant::Date(stamp.Time == 0 && stamp.Date == 0 ? 0 : TimeStampToDateTime(stamp));
  }
  switch (index - DeclaredCount()) {
    case 0: return Variant::Boolean(fReadFromDB);
    case 1: return Variant::Boolean(fDeleted);
    default: return Variant::Str(fStringTag);
  }
}

void TBaseValueObject::SetProperty(int index, const Variant& value) {
  if (index < DeclaredCount()) {
    const PropertyKind kind = fProperties[index].kind;
    if (kind == PropertyKind::kTimeStamp) {
      const double dateTime = value.AsDouble();
      fStamps[index] = dateTime == 0 ? TTimeStamp{} : DateTimeToTimeStamp(dateTime);
      return;
    }
    fValues[index] = Converted(kind, value);
    return;
  }
  switch (index - DeclaredCount()) {
    case 0: fReadFromDB = value.AsBoolean(); return;
    case 1: fDeleted = value.AsBoolean(); return;
    default: fStringTag = value.AsString(); return;
  }
}

TTimeStamp TBaseValueObject::GetTimeStamp(int index) const {
  if (index >= DeclaredCount() || fProperties[index].kind != PropertyKind::kTimeStamp) return {};
  return fStamps[index];
}

void TBaseValueObject::SetTimeStamp(int index, const TTimeStamp& value) {
  if (index >= DeclaredCount() || fProperties[index].kind != PropertyKind::kTimeStamp) return;
  fStamps[index] = value;
}

}  // namespace brennic
