// A test seam: told the full file name of every table file a table opens, once the open has
// succeeded, so that a test can learn which files a piece of work opens.
#pragma once

#include <functional>

#include "platform/text.h"

namespace brennic {

using TTableOpenObserver = std::function<void(const String& fileName)>;
// Empty: no one is told.
void SetTableOpenObserver(TTableOpenObserver observer);

}  // namespace brennic
