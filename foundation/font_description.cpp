#include "foundation/font_description.h"

#include "platform/numbers.h"

namespace brennic {

String FontDescription(const String& fontName, uint8_t styles, int32_t pointSize) {
  String names;
  if (styles & kFontStyleBold) names = u"Bold";
  if (styles & kFontStyleItalic) names += names.empty() ? u"Italic" : u",Italic";
  if (styles == 0) names = u"Regular";
  return fontName + u"; [" + names + u"]; " + IntToStr(pointSize);
}

}  // namespace brennic
