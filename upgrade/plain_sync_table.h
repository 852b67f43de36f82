// The plain table that the table synchronisation, the single-table operations and the recovery
// check work on: one file in an explicit folder, no business rules of a table class, calculated
// fields off, its table id from the registry by file name and its definition from the registry's
// shared-definition name of that id.
#pragma once

#include <memory>
#include <vector>

#include "db/table/table.h"
#include "platform/text.h"

namespace brennic {

// folder: with or without a closing delimiter. tableDefName: empty = the registry's shared
// definition of the id of fileName. Not opened.
std::unique_ptr<TvqTable> NewPlainSyncTable(TvqDatabase& database, const String& folder,
                                            const String& fileName,
                                            const String& tableDefName = String());

// The field names of the segments of index number of the open table, in segment order.
std::vector<String> IndexSegmentFieldNames(const TvqTable& table, int number);

}  // namespace brennic
