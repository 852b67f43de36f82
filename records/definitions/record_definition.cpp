#include "records/definitions/record_definition.h"

#include "platform/case_fold.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

constexpr std::u16string_view kFillerPrefix = u"FILLER_SIZE_";
// Property names are short strings: the number is read from characters 13 to 255.
constexpr size_t kMaxPropertyName = 255;

bool IsFillerProperty(std::u16string_view name) {
  return name.substr(0, kFillerPrefix.size()) == kFillerPrefix;
}

}  // namespace

PublishedProperties PublishedPropertiesOf(const RecordDefinition& definition) {
  PublishedProperties result;
  for (std::u16string_view name : {definition.tableNameProperty, definition.fillerProperty}) {
    if (!name.empty()) result.names[result.count++] = name;
  }
  return result;
}

String PhysicalTableNameOf(std::span<const std::u16string_view> properties) {
  String result;
  for (std::u16string_view name : properties) {
    if (!IsFillerProperty(name) && name != u"PhysicalTableName") result = String(name);
  }
  return result;
}

int32_t FillerSizeOf(std::span<const std::u16string_view> properties) {
  int32_t result = 0;
  for (std::u16string_view name : properties) {
    if (!IsFillerProperty(name)) continue;
    const std::u16string_view number =
        name.substr(kFillerPrefix.size(), kMaxPropertyName - kFillerPrefix.size());
    result = StrToIntDef(String(number), 0);
  }
  return result;
}

String PhysicalTableName(const RecordDefinition& definition) {
  return PhysicalTableNameOf(PublishedPropertiesOf(definition).View());
}

int32_t FillerSize(const RecordDefinition& definition) {
  return FillerSizeOf(PublishedPropertiesOf(definition).View());
}

int FieldIndexOf(const RecordDefinition& definition, std::u16string_view fieldName) {
  for (size_t i = 0; i < definition.fields.size(); ++i) {
    if (SameTextLatin1(definition.fields[i], fieldName)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace brennic
