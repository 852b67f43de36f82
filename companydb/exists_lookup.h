// The answer of a lookup of the Exists family: whether the row was found, or, when it was not and
// raiseIfNot is set, the not-found text '<caption> "<value>" er ekki til.' raised as Exception
// (the caption formatted through the catalogue with captionId).
#pragma once

#include <cstdint>
#include <functional>

#include "platform/text.h"

namespace brennic {

bool ExistsAnswer(bool found, bool raiseIfNot, const String& caption, int32_t captionId,
                  const String& value);
// The same with a caption that is built only when the error is raised (a field's label, a text
// made by another member: see companydb/lookups/not_found_captions.h).
bool ExistsAnswer(bool found, bool raiseIfNot, const std::function<String()>& caption,
                  const String& value);
// Raises the not-found error with a caption that is already formatted.
[[noreturn]] void RaiseNotFound(const String& caption, const String& value);

}  // namespace brennic
