// The Base64 text of a document's embedded file, as found in the XML.
#pragma once

#include <string_view>

#include "platform/text.h"

namespace brennic {

// The decoded bytes; empty for an empty text. Line breaks and blanks inside the text are passed
// over; anything else that is not Base64 throws EConvertError.
AnsiStr DecodeAttachedData(std::string_view base64Utf8);

}  // namespace brennic
