// TBaseValueObject: a collection item whose published properties are named like the fields of one
// table, so that the table copies its record into it and back by name. A value class is data: its
// properties in declaration order (name and kind); the object keeps one value per property. After
// them come the three the base class publishes itself: "_ReadFromDB" (set after the object was
// filled from a record), "_Deleted" (the value is to be deleted) and "StringTag" (free for the
// caller). The table its values belong to is remembered, not owned.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "db/published_property_list.h"

namespace brennic {

struct ValuePropertyDef {
  std::u16string_view name;
  PropertyKind kind;
};

class TBaseValueObject : public PublishedPropertyList {
 public:
  // properties must outlive the object (a class's static table).
  TBaseValueObject(std::u16string_view className, std::span<const ValuePropertyDef> properties);

  TvqTable* Table() const { return fTable; }
  void SetValueTable(TvqTable* table) override { fTable = table; }
  bool ReadFromDB() const { return fReadFromDB; }
  bool Deleted() const { return fDeleted; }
  void SetDeleted(bool value) { fDeleted = value; }
  const String& StringTag() const { return fStringTag; }
  void SetStringTag(const String& value) { fStringTag = value; }

  String ClassName() const override { return String(fClassName); }
  int PropertyCount() const override;
  String PropertyName(int index) const override;
  PropertyKind PropertyKindOf(int index) const override;
  Variant GetProperty(int index) const override;
  void SetProperty(int index, const Variant& value) override;
  TTimeStamp GetTimeStamp(int index) const override;
  void SetTimeStamp(int index, const TTimeStamp& value) override;

 private:
  int DeclaredCount() const { return static_cast<int>(fProperties.size()); }

  std::u16string_view fClassName;
  std::span<const ValuePropertyDef> fProperties;
  std::vector<Variant> fValues;
  std::vector<TTimeStamp> fStamps;
  TvqTable* fTable = nullptr;
  bool fReadFromDB = false;
  bool fDeleted = false;
  String fStringTag;
};

}  // namespace brennic
