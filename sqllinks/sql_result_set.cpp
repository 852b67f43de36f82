/*
 * Finds columns and rows in a result already held in memory. Both FieldByName and Locate resolve
 * the name through ColumnIndex and turn its -1 into an exception.
 */
#include "sqllinks/sql_result_set.h"

#include "platform/exception.h"
#include "platform/string_functions.h"

namespace brennic {

SqlResultSet::SqlResultSet(std::vector<SqlColumn> columns, std::vector<std::vector<Variant>> rows)
    : fColumns(std::move(columns)), fRows(std::move(rows)) {}

// When two columns have the same name apart from case, the first one is found.
int32_t SqlResultSet::ColumnIndex(const String& name) const {
  const String wanted = UpperCase(name);
  for (size_t i = 0; i < fColumns.size(); ++i)
    if (UpperCase(fColumns[i].name) == wanted) return static_cast<int32_t>(i);
  return -1;
}

const Variant& SqlResultSet::FieldByName(const String& name) const {
  const int32_t column = ColumnIndex(name);
  // The column is checked before the row, so a wrong name is reported as such even on an empty
  // result.
  if (column < 0) throw Exception(u"Field '" + name + u"' not found");
  if (Eof()) throw Exception(u"No current record for field '" + name + u"'");
  return fRows[fCurrent][column];
}

// The search starts at the first row, not at the current one. Values are compared as text, so
// their types need not agree; an empty or null value matches only another empty or null one.
bool SqlResultSet::Locate(const String& column, const Variant& value, bool caseInsensitive) {
  const int32_t index = ColumnIndex(column);
  if (index < 0) throw Exception(u"Field '" + column + u"' not found");
  for (size_t row = 0; row < fRows.size(); ++row) {
    const Variant& held = fRows[row][index];
    bool same = false;
    if (held.IsEmptyOrNull() || value.IsEmptyOrNull()) {
      same = held.IsEmptyOrNull() && value.IsEmptyOrNull();
    } else if (caseInsensitive) {
      same = UpperCase(held.AsString()) == UpperCase(value.AsString());
    } else {
      same = held.AsString() == value.AsString();
    }
    if (same) {
      fCurrent = row;
      return true;
    }
  }
  return false;
}

}  // namespace brennic
