#include "vocabulary/enumerated_type_names.h"

#include "platform/case_fold.h"

namespace brennic {

const EnumeratedType* FindEnumeratedType(std::u16string_view name) {
  for (const EnumeratedType& type : EnumeratedTypes())
    if (type.name == name) return &type;
  return nullptr;
}

std::u16string_view EnumeratedValueName(const EnumeratedType& type, int ordinal) {
  if (ordinal < 0 || ordinal >= static_cast<int>(type.valueNames.size())) return {};
  return type.valueNames[ordinal];
}

int EnumeratedValueOrdinal(const EnumeratedType& type, std::u16string_view name) {
  for (size_t i = 0; i < type.valueNames.size(); ++i)
    if (SameTextLatin1(type.valueNames[i], name)) return static_cast<int>(i);
  return -1;
}

}  // namespace brennic
