// The outside warehouse system's tables on the test server, made afresh from the committed DDL.
#pragma once

#include <memory>

#include "platform/text.h"
#include "sqllinks/sql_database.h"
#include "sqllinks/sql_result_set.h"

namespace brennic::test {

// Drops and makes again every outside table (EXTERNAL_*, CUSTOMER, ARTICLE).
void ResetOutsideTables(TBaseSQLADODatabase& database);
// The rows of a constant query, in memory.
std::unique_ptr<SqlResultSet> OutsideRows(TBaseSQLADODatabase& database, const String& query);
int32_t OutsideRowCount(TBaseSQLADODatabase& database, const String& table);

}  // namespace brennic::test
