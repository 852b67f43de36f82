// Case-insensitive lookup of one name in one folder: the spelling an entry has on disk.
#pragma once

#include <string>
#include <string_view>

namespace brennic {

// The on-disk spelling of name (UTF-8) in folder ("" = the current folder, else ending in "/")
// among the entries that equal it with the Latin-1 letters folded; the smallest by bytes, so the
// choice is stable. False when no entry matches or the folder cannot be read.
bool FindFoldedSpelling(const std::string& folder, std::string_view name, std::string& found);

}  // namespace brennic
