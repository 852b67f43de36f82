// What the upgrade asks of every table it opens before anything reads it: told each table whose
// file an open has just opened; what it raises fails that open, with the file closed again.
#pragma once

#include <functional>

namespace brennic {

class TvqTable;

using TTableOpenCheck = std::function<void(TvqTable& table)>;
// Empty: opens are not checked.
void SetTableOpenCheck(TTableOpenCheck check);

}  // namespace brennic
