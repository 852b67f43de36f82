// Two records that share the value of a unique key: a key the record manager refuses to build
// over them, or one that lost one of them, names them, so that the administrator can find the rows
// to mend.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/text.h"

namespace brennic {

class TPlainSyncTable;
struct TIndexSpec;

// True for a key whose first segment does not allow duplicates (the record manager's own test).
bool IsUniqueKey(const TIndexSpec& spec);

struct TSharedKey {
  uint32_t first = 0;   // the positions of the two records, the first in position order first
  uint32_t second = 0;
  String value;  // the key's value they share, segment by segment
};

// The first two records of the open file (in the order of their positions) whose key under spec
// is the same as the record manager compares keys. Each record counts as its first recordLength
// bytes (zeros where it is shorter), as a copy into a file of that record length holds it.
// nullopt when every record's key is its own. Raises on a read error.
std::optional<TSharedKey> FirstSharedKey(TPlainSyncTable& file, const TIndexSpec& spec,
                                         uint32_t recordLength);

// "Index k of table "<table>" is unique, but the records at positions a and b have the same value
// of its key (value)"; the caller adds what becomes of the table, then SharedKeyRemedy.
String SharedKeyText(int32_t index, const String& table, const TSharedKey& shared);
// What mends two records that share a unique key, which no rebuild can place both of.
inline constexpr char16_t kSharedKeyRemedy[] =
    u" Change or remove one of the two records in the suite, then run again.";

}  // namespace brennic
