// The read test's look at a file's keys: a key that lost a record, or names one twice, reads
// without an error, so the read test compares each key with the records themselves.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

class TvqDatabase;
class TvqTable;

// The first difference between the keys of the file that table opened (read before it closes)
// and its records, as a read test's failure naming the index; empty when every key has an entry
// for each record and index 0 names exactly the records' positions. A unique key that lacks a
// record because another has its value names both records. Raises on a read error.
String IndexDifference(TvqDatabase& database, TvqTable& table);
// The same of the file folder + fileName, opened read-only under the registry's table id and
// definition of its name.
String FileIndexDifference(TvqDatabase& database, const String& folder, const String& fileName);

}  // namespace brennic
