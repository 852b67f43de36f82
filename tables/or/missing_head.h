// The error of a line whose head is not in the head file (database error 10030 on the line's
// HeadId field).
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

class TvqField;

[[noreturn]] void RaiseMissingHead(TvqField& headIdField, int32_t headId,
                                   const String& headTableName);

}  // namespace brennic
