// The read test's look at a file's keys: a key that lost a record, or names one twice, reads
// without an error, so the read test compares each key with the records themselves.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

class TvqDatabase;
class TvqTable;

// The first difference between the keys of a file and its records, as a read test's failure
// naming the index and what it lacks or holds too many: an entry of a record missing, an entry
// that names another record or none, or whose key is not its record's key. Text empty when every
// key holds exactly one entry for each record, its own. A unique key that lacks a record because
// another has its value names both records and their value (sharedUniqueKey): a rebuild cannot
// mend that, one of the two rows must change.
struct TIndexDifference {
  String text;
  bool sharedUniqueKey = false;
  bool empty() const { return text.empty(); }
};

// The file that table opened (read before it closes), under the table's id and definition.
// Raises on a read error.
TIndexDifference IndexDifference(TvqDatabase& database, TvqTable& table);
// The same of the file folder + fileName, opened read-only under the registry's table id and
// definition of its name.
TIndexDifference FileIndexDifference(TvqDatabase& database, const String& folder,
                                     const String& fileName);

}  // namespace brennic
