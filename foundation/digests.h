// Message digests as lower-case hexadecimal text.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/text.h"

namespace brennic {

// 64 digits. Throws Exception when the digest cannot be computed.
String Sha256Hex(std::string_view bytes);
// 32 digits. The same error.
String Md5Hex(std::string_view bytes);

}  // namespace brennic
