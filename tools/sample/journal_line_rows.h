// The journal in the sample company that holds the work rows: a head with a main line, its VAT
// line right behind it and its offset line after that.
#pragma once

#include "platform/text.h"
#include "tools/sample/sample_plan.h"

namespace brennic::sample {

// Appends the rows of tableName; other tables are left alone.
void AppendJournalLineRows(const String& tableName, RecordImages& rows);

}  // namespace brennic::sample
