// Every record-definition class of the system, by module, from the generated list (referenced
// here so that no definition depends on a static initialiser to be found).
#pragma once

#include <span>
#include <string_view>

namespace brennic {

struct RecordDefinition;

struct RecordDefinitionModule {
  std::u16string_view name;  // the data file's base name: "gl", "ar", ... "system"
  std::span<const RecordDefinition* const> definitions;
};

std::span<const RecordDefinitionModule> RecordDefinitionModules();
// All classes, module by module in data order.
std::span<const RecordDefinition* const> AllRecordDefinitions();
// By class name, letter case ignored; nullptr when there is none.
const RecordDefinition* FindRecordDefinition(std::u16string_view className);

}  // namespace brennic
