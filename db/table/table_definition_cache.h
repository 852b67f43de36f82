// A table's layout for an open: from the dictionary when it has the table, else from the ".TAB"
// file (and the ".VIE" beside it). A ".TAB" file's layout is read once and shared by every later
// open of it in the process, for as long as neither file nor the folder they lie in changes: an
// open of a new table object then reads no file and searches no folder for the missing ".VIE".
// Thread-safe. Failures as TTableTabFiler's constructor.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/text.h"

namespace brennic {

class TTableFieldManager;
class TTableTabFiler;

// The caller's own copy, to change as it will.
std::unique_ptr<TTableTabFiler> LoadTableDefinition(const String& fileName, bool skipDisplayLabel,
                                                    int32_t tableDefRangeValue,
                                                    TTableFieldManager* manager);

}  // namespace brennic
