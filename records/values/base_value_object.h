// TBaseValueObject: a detached, typed copy of one table row. A value class is a plain struct
// with one member per property and a descriptor (ValueClass) that lists its published properties
// in declaration order, inherited ones first: "_ReadFromDB" (set when a table filled the object)
// and "_Deleted" (a flag for the object's user), then the class's own. Every by-name copy runs
// over the descriptor. The table the object was last written through is remembered, not owned.
// No text form of a value object exists: some carry passwords and client secrets.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "db/published_property_list.h"

namespace brennic {

class TBaseValueObject;

struct ValueProperty {
  std::u16string_view name;
  PropertyKind kind;
  void* (*member)(TBaseValueObject&);  // the property's member in an object of the class
};

struct ValueClass {
  std::u16string_view name;         // "ARTransValueObject"
  std::u16string_view recordClass;  // the record-definition class it mirrors
  std::u16string_view tableName;    // empty when the class names none
  std::span<const ValueProperty> properties;
  std::unique_ptr<TBaseValueObject> (*create)();
};

class TBaseValueObject : public PublishedPropertyList {
 public:
  explicit TBaseValueObject(const ValueClass& valueClass) : fClass(&valueClass) {}

  const ValueClass& Descriptor() const { return *fClass; }
  TvqTable* Table() const { return fTable; }
  void SetValueTable(TvqTable* table) override { fTable = table; }
  bool ReadFromDB() const { return fReadFromDB; }
  void SetReadFromDB(bool value) { fReadFromDB = value; }
  bool Deleted() const { return fDeleted; }
  void SetDeleted(bool value) { fDeleted = value; }
  const String& StringTag() const { return fStringTag; }
  void SetStringTag(const String& value) { fStringTag = value; }

  // Copies every property of value except the time stamps, by name. value must be of the same
  // class ("TBaseValueObject.AssignValues must be same class"); nothing is copied on a refusal.
  void AssignValues(const TBaseValueObject& value);
  // Copies RecordId, RecordCreator, RecordCreated, RecordModifier and RecordModified by name,
  // the stamps in their own type. A failure is passed on; those copied before it stay copied.
  void CopyCommonFields(const PublishedPropertyList& copyFromObj);
  // True while another client holds a lock on the current row of Table; False for a free object.
  bool RecordLocked() const;

  String ClassName() const override { return String(fClass->name); }
  int PropertyCount() const override { return static_cast<int>(fClass->properties.size()); }
  String PropertyName(int index) const override;
  PropertyKind PropertyKindOf(int index) const override;
  Variant GetProperty(int index) const override;
  void SetProperty(int index, const Variant& value) override;
  TTimeStamp GetTimeStamp(int index) const override;
  void SetTimeStamp(int index, const TTimeStamp& value) override;

  // The descriptors' access to the base class's two published members.
  static void* ReadFromDBMember(TBaseValueObject& object) { return &object.fReadFromDB; }
  static void* DeletedMember(TBaseValueObject& object) { return &object.fDeleted; }

 private:
  void* Member(int index) const;

  const ValueClass* fClass;
  TvqTable* fTable = nullptr;
  bool fReadFromDB = false;
  bool fDeleted = false;
  String fStringTag;
};

// For the descriptors: the member M of an object of class T.
template <class T, auto M>
void* ValueMember(TBaseValueObject& object) {
  return &(static_cast<T&>(object).*M);
}

template <class T>
std::unique_ptr<TBaseValueObject> NewValueObject() {
  return std::make_unique<T>();
}

}  // namespace brennic
