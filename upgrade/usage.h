// The command line's usage text.
#pragma once

#include <vector>

#include "platform/text.h"

namespace brennic {

// The sixteen usage lines; the first begins with the program's own file name.
std::vector<String> UsageLines(const String& programFileName);

}  // namespace brennic
