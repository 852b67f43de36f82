// A test's say over RenameFileAt: while a hook is set, each rename asks it first, and one it
// refuses fails as a rename(2) would, leaving both names as they were.
#pragma once

#include <functional>

#include "platform/text.h"

namespace brennic {

using RenameFileHook = std::function<bool(const String& from, const String& to)>;
// An empty hook ends the test's say.
void SetRenameFileHookForTests(RenameFileHook hook);

}  // namespace brennic
