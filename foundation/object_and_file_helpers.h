// Two clean-up helpers used on error paths: freeing an owned object through its variable and
// deleting a file that may not be there.
#pragma once

#include "platform/text.h"

namespace brennic {

// Clears the variable first, so the object is never reachable through it while it is destroyed.
template <typename T>
void FreeAndNilObj(T*& object) {
  T* doomed = object;
  object = nullptr;
  delete doomed;
}

// Deletes the file when it exists; a failed deletion is ignored.
void DeleteFileIfExists(const String& fileName);

}  // namespace brennic
