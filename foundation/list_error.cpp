#include "foundation/list_error.h"

#include "platform/numbers.h"

namespace brennic {

void CheckListIndex(int index, int count) {
  if (index < 0 || index >= count) {
    throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
  }
}

}  // namespace brennic
