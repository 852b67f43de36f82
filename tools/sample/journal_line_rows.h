// The journal in the sample company that holds the work rows: a head with a main line, its VAT
// line right behind it and its offset line after that.
#pragma once

#include <cstdint>

#include "platform/text.h"
#include "tools/sample/sample_plan.h"

namespace brennic::sample {

// The sequence number of a journal's main line, as the posted journals number theirs too.
inline constexpr int32_t kMainLine = 100;  // the VAT line at +1, the offset line at +2

// Appends the rows of tableName; other tables are left alone.
void AppendJournalLineRows(const String& tableName, RecordImages& rows);

}  // namespace brennic::sample
