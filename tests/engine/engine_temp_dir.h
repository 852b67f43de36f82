// The shared test folder in the form the engine tests pass to the engine: 8-bit path text
// without a closing delimiter.
#pragma once

#include <string>

#include "platform/filesystem.h"
#include "platform/text.h"
#include "support/temp_dir.h"

namespace brennic::test {

class EngineTempDir {
 public:
  std::string path() const { return ToAnsi(ExcludeTrailingPathDelimiter(dir_.Path())); }
  std::string File(const std::string& name) const { return path() + "/" + name; }

 private:
  TempDir dir_;
};

}  // namespace brennic::test
