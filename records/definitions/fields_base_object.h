// TFieldsBaseObject: the common base of the record-definition classes. One member slot per field
// of the class's definition, in record order, holding references only: the fields belong to the
// table after it binds the object, or to the object's own list after CreateFields. The generated
// classes (GLAccountObject ...) name each slot; the class's declaring property names give
// PhysicalTableName and FillerSize when the object is made.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "db/link_obj_to_fields.h"
#include "db/published_field_list.h"
#include "platform/text.h"

namespace brennic {

class TvqDatabase;
class TvqField;
struct RecordDefinition;

class TFieldsBaseObject : public PublishedFieldList {
 public:
  explicit TFieldsBaseObject(const RecordDefinition& definition);

  const RecordDefinition& Definition() const { return *fDefinition; }
  // "" when the class declares no table.
  const String& PhysicalTableName() const { return fPhysicalTableName; }
  // Free for the object's user; nothing here reads it.
  const String& StringTag() const { return fStringTag; }
  void SetStringTag(const String& value) { fStringTag = value; }

  // Fills the object with buffer fields from the definition of PhysicalTableName in the
  // database's table definitions; without a table name the reader fails on ".TAB".
  void CreateFields(TvqDatabase* database);

  // The field slots, without the end marker.
  size_t SlotCount() const { return fSlots.size(); }
  TvqField* Slot(size_t index) const { return fSlots.at(index); }
  void SetSlot(size_t index, TvqField* field) { fSlots.at(index) = field; }

  // The fields' slots, then DoNotUseEndField's when the class declares it.
  int PublishedFieldCount() const override;
  int PublishedFieldSlot(const String& name) const override;
  void SetPublishedField(int slot, TvqField* field) override;

 private:
  const RecordDefinition* fDefinition;
  std::vector<TvqField*> fSlots;
  TvqField* fDoNotUseEndField = nullptr;
  String fPhysicalTableName;
  String fStringTag;
};

// The table's binding of a record-definition class: the object it made and now owns.
template <class ObjectClass>
ObjectClass& LinkObjToFields(ObjLinkTable& table) {
  auto object = std::make_unique<ObjectClass>();
  ObjectClass& linked = *object;
  LinkObjToFields(table, std::move(object));
  return linked;
}

}  // namespace brennic
