// The kernel's internal field type codes (1000..1051, the storage form of a field in the record)
// and their mapping to and from the framework's field types.
#pragma once

#include <cstdint>

#include "platform/dataset/field_types.h"
#include "platform/text.h"

namespace brennic {

constexpr int32_t kFirstFieldTypeCode = 1000;
constexpr int32_t kLastFieldTypeCode = 1051;

// Raises error 10030 "Field type error [%d]" outside 1000..1051.
TFieldType FieldTypeCodeToDataType(int32_t code);
// Raises error 10030 "Map field type error [%d]" (the type's ordinal) for a type without a code.
// Not the inverse of the above: 1004 comes back as 1000, 1010 as 1011.
int32_t DataTypeToFieldTypeCode(TFieldType type);

// The codes of zero-terminated and length-prefixed texts of several characters: they order by
// the file's alternate collating sequence when it has one.
bool IsTextTypeCode(int32_t code);

// The text without any character whose code is 32 or less.
String RemoveControlChars(const String& text);

}  // namespace brennic
