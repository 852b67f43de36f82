// A temporary folder for one test: created empty under $TMPDIR (or /tmp) with a unique name,
// removed with everything in it when the object goes out of scope.
#pragma once

#include "platform/text.h"

namespace brennic::test {

class TempDir {
 public:
  TempDir();  // throws std::runtime_error when no folder can be made
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder, with a closing "/".
  const String& Path() const { return fPath; }
  // Path() + relative; relative may name files and folders that do not exist yet.
  String File(const String& relative) const { return fPath + relative; }

 private:
  String fPath;
};

}  // namespace brennic::test
