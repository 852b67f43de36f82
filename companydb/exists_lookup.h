// The answer of a lookup of the Exists family: whether the row was found, or, when it was not and
// raiseIfNot is set, the not-found text '<caption> "<value>" er ekki til.' raised as Exception
// (the caption formatted through the catalogue with captionId).
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

bool ExistsAnswer(bool found, bool raiseIfNot, const String& caption, int32_t captionId,
                  const String& value);

}  // namespace brennic
