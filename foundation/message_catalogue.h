// The system message catalogue: numbered Icelandic messages 4097 to 4473 shared by the suite's
// programs. A caller names a message by number and passes its parameters (8-bit texts).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace brennic {

// The finished message, or "" when the number has no entry. Each "%s" is filled with a line feed
// or the entry's parameters; then marker "%u" is replaced by parameter u for every given
// parameter (markers without a parameter stay). Missing parameters read as empty texts.
String SystemMessageText(int32_t number, const std::vector<AnsiStr>& parameters);

}  // namespace brennic
