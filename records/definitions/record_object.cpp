#include "records/definitions/record_object.h"

#include "records/definitions/record_definition.h"

namespace brennic {

RecordObject::RecordObject(const RecordDefinition& definition)
    : definition_(&definition), slots_(definition.fields.size(), nullptr) {}

}  // namespace brennic
