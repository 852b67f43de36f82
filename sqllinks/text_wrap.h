// Line wrapping of free text as the platform's WrapText does it.
#pragma once

#include <vector>

#include "platform/text.h"

namespace brennic {

// Breaks text into lines of at most maxCol characters where a blank, hyphen or tab allows it
// (the break character ends its line; further break characters after it are dropped), with CR
// LF between lines. Existing CR LF breaks are kept and start a new line; text inside single or
// double quotes is never broken; a word longer than maxCol stays whole.
String WrapText(const String& text, int32_t maxCol);

// The memo texts of the text lines that carry an order's descriptions: a new text line when
// the next description would take the memo past 2000 characters; a CR LF follows a description
// shorter than 250 characters; the last memo is wrapped at 110 characters.
std::vector<String> TextLineMemos(const std::vector<String>& descriptions);

}  // namespace brennic
