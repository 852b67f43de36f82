// The rows of the small general tables in the sample company that holds the work rows: a
// reference, a department ratio, a stamp type, a message head with its line, an equal-pay weight
// and an account link.
#pragma once

#include "platform/text.h"
#include "tools/sample/sample_plan.h"

namespace brennic::sample {

// Appends the rows of tableName; other tables are left alone.
void AppendGeneralRows(const String& tableName, RecordImages& rows);

}  // namespace brennic::sample
