// Identity numbers (field codes 1024 and 1025) are keyed by their letters and digits alone, so
// "010203-4560" and "0102034560" find the same record.
#pragma once

#include "platform/text.h"

namespace brennic {

// The characters of source that are "0"-"9", "A"-"Z" or "a"-"z", in their order; both are short
// strings (at most 255 characters).
void KeepAlphanumerics(const AnsiStr& source, AnsiStr& target);

}  // namespace brennic
