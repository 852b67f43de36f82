// Raw file contents for tests, independent of the platform layer's own file I/O.
#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace brennic::test {

// Writes bytes to path (UTF-8 native, taken exactly as written), creating or truncating the
// file; the test fails when it cannot.
void WriteBytes(const String& path, std::string_view bytes);
// The file's bytes; "" when it cannot be read.
std::string ReadBytes(const String& path);

}  // namespace brennic::test
