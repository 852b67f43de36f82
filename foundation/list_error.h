// The index error of the run time's lists and collections.
#pragma once

#include "platform/exception.h"

namespace brennic {

class EListError : public Exception {
 public:
  using Exception::Exception;
};

// Throws EListError "List index out of bounds (<index>)" unless 0 <= index < count.
void CheckListIndex(int index, int count);

}  // namespace brennic
