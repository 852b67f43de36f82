// The key texts of the company settings and number series, by numeric id. The keys are
// persistent: settings rows are stored and found under them, so none may ever change.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/text.h"

namespace brennic {

// Keys are stored in fields of 40 characters: every key is read and written cut to that.
inline constexpr size_t kSettingKeyLength = 40;

// The control number's key; an id without one gives its decimal digits.
String GetGeCtrlNumberKey(int32_t id);
// The control string's key; an id without one gives its decimal digits.
String GetGeCtrlStringKey(int32_t id);

// Number series: the key, or empty for an id without one.
String GetGeNumbersKey(int32_t id);
// The description written into a new series row, or empty.
String GetGeNumbersDescription(int32_t id);
// The description of the first series 1 to 90 whose key equals key exactly (letter case
// included), or empty.
String FindGeNumbersDescription(std::u16string_view key);

}  // namespace brennic
