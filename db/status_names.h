// Symbolic names of record-manager statuses and framework error codes, as error messages show them.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

// The name, or empty for a number without one.
String StatusCodeName(int32_t code);

}  // namespace brennic
