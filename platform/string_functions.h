// The run time's plain string functions: blanks are every unit up to ' ' (control characters
// included), and letter case is ASCII only. Icelandic-aware case and order are above this layer.
#pragma once

#include "platform/text.h"

namespace brennic {

String Trim(const String& text);
String UpperCase(String text);
String LowerCase(String text);

}  // namespace brennic
