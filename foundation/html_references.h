// The HTML text of field values: the HTML 4 named references of the Latin-1 characters (with the
// ordinary space as "&nbsp;"), line feeds as "</br>", and the decimal references of the Icelandic
// letters on the way back.
#pragma once

#include "platform/text.h"

namespace brennic {

// One pass: each character with a named reference is replaced, a line feed becomes "</br>".
String TextToHtml(const String& text);
// HtmlNumericToText, then one pass over the named references (exact case); a character produced
// by a replacement never starts another reference. Other references and "</br>" stay as they are.
String HtmlToText(const String& html);
// Only the 21 decimal references of the Icelandic letters and "&#160;".
String HtmlNumericToText(const String& text);

}  // namespace brennic
