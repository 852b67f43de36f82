#include "records/definitions/record_definitions.h"

#include "platform/case_fold.h"
#include "records/definitions/record_definition.h"

namespace brennic {

const RecordDefinition* FindRecordDefinition(std::u16string_view className) {
  for (const RecordDefinition* definition : AllRecordDefinitions()) {
    if (SameTextLatin1(definition->name, className)) return definition;
  }
  return nullptr;
}

}  // namespace brennic
