// The value lists of the shared vocabulary as the kernel reads them. The vocabulary installs its
// lists through SetEnumValueSource; until then no list is known.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

class EnumValueSource {
 public:
  virtual ~EnumValueSource() = default;
  // The untranslated text of value in list listType; empty when the list has no such value (a
  // list without short texts gives an empty short text).
  virtual String Text(int32_t listType, int32_t value, bool shortText) const = 0;
  // The highest value of the list; -1 for a number that has no list.
  virtual int32_t Count(int32_t listType) const = 0;
};

// Not owned; null leaves no list known. Set before other threads start.
void SetEnumValueSource(const EnumValueSource* source);
// The source set (null when none is), so that one who sets another for a while can put it back.
const EnumValueSource* CurrentEnumValueSource();

// The value's text, through the enum-text translation hook when translate is set and the text
// is not empty. Raises nothing for a list or value without text.
void EnumValueText(int32_t listType, int32_t value, bool shortText, String& result,
                   bool translate);
int32_t EnumValueCount(int32_t listType);
// 0 for an empty text; the number when the text reads as an integer; else the first value from
// 0 up whose translated text equals text in Icelandic order; 0 when none does.
int32_t EnumValueOfText(int32_t listType, const String& text, bool shortText);

// The boolean value list.
constexpr int32_t kBooleanValueList = 48;

}  // namespace brennic
