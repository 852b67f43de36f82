// What a run leaves of an installation, counted: the rows of every table file of every company
// and of the shared folders, -1 for a file that cannot be opened. Two installations that one run
// each brought to the end hold the same counts.
#pragma once

#include <map>

#include "platform/text.h"
#include "support/sample/test_installation.h"

namespace brennic::test {

std::map<String, int> RowCounts(const TestInstallation& installation);

}  // namespace brennic::test
