/*
 * Deletes a file only after finding that it exists.
 */
#include "foundation/object_and_file_helpers.h"

#include "platform/filesystem.h"

namespace brennic {

void DeleteFileIfExists(const String& fileName) {
  if (FileExists(fileName)) DeleteFileAt(fileName);
}

}  // namespace brennic
