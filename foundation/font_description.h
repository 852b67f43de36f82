// The text form of a font as settings store it: "Times New Roman; [Bold,Italic]; 10".
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

enum FontStyle : uint8_t { kFontStyleBold = 1, kFontStyleItalic = 2 };

// The name, "; [", the style names ("Regular" for none, else "Bold" and "Italic" joined by ",",
// bold first), "]; " and the size in decimal.
String FontDescription(const String& fontName, uint8_t styles, int32_t pointSize);

}  // namespace brennic
