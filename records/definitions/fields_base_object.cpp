#include "records/definitions/fields_base_object.h"

#include "db/object_fields_from_table_def.h"
#include "platform/case_fold.h"
#include "records/definitions/record_definition.h"

namespace brennic {

TFieldsBaseObject::TFieldsBaseObject(const RecordDefinition& definition)
    : fDefinition(&definition), fSlots(definition.fields.size(), nullptr) {
  const PublishedProperties properties = PublishedPropertiesOf(definition);
  fPhysicalTableName = PhysicalTableNameOf(properties.View());
  SetFillerSize(FillerSizeOf(properties.View()));
}

void TFieldsBaseObject::CreateFields(TvqDatabase* database) {
  CreateObjectFieldsFromTableDef(*this, fPhysicalTableName, database);
}

int TFieldsBaseObject::PublishedFieldCount() const {
  return static_cast<int>(fSlots.size()) + (fDefinition->hasEndMarker ? 1 : 0);
}

int TFieldsBaseObject::PublishedFieldSlot(const String& name) const {
  const int slot = FieldIndexOf(*fDefinition, name);
  if (slot >= 0) return slot;
  if (fDefinition->hasEndMarker && SameTextLatin1(name, kEndMarkerFieldName)) {
    return static_cast<int>(fSlots.size());
  }
  return -1;
}

void TFieldsBaseObject::SetPublishedField(int slot, TvqField* field) {
  if (slot == static_cast<int>(fSlots.size()) && fDefinition->hasEndMarker) {
    fDoNotUseEndField = field;
    return;
  }
  fSlots.at(static_cast<size_t>(slot)) = field;
}

}  // namespace brennic
