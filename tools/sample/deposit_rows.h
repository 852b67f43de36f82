// The container-deposit rows of the sample company that holds the work rows: one reception with
// two lines, two registered bar codes with the code rows they name, and one report with a line
// and the sum row it keeps.
#pragma once

#include "platform/text.h"
#include "tools/sample/sample_plan.h"

namespace brennic::sample {

// Appends the rows of tableName; other tables are left alone.
void AppendDepositRows(const String& tableName, RecordImages& rows);

}  // namespace brennic::sample
