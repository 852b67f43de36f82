// The index error of the run time's lists and collections.
#pragma once

#include "platform/exception.h"

namespace brennic {

// EListError itself is the platform's.
// Throws EListError "List index out of bounds (<index>)" unless 0 <= index < count.
void CheckListIndex(int index, int count);

}  // namespace brennic
