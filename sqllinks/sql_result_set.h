// A query's result held in memory: the columns (names as the server gives them, found by name
// case-insensitively), the rows, and a current row for first/next navigation.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"
#include "sqllinks/sql_values.h"

namespace brennic {

struct SqlColumn {
  String name;
  SqlFieldType type = SqlFieldType::Unknown;
  int32_t size = 0;  // bytes of a fixed-size type, characters of a sized text, else 0
};

class SqlResultSet {
 public:
  SqlResultSet() = default;
  SqlResultSet(std::vector<SqlColumn> columns, std::vector<std::vector<Variant>> rows);

  const std::vector<SqlColumn>& Columns() const { return fColumns; }
  int32_t RecordCount() const { return static_cast<int32_t>(fRows.size()); }

  void First() { fCurrent = 0; }
  void Next() { if (fCurrent < fRows.size()) ++fCurrent; }
  bool Eof() const { return fCurrent >= fRows.size(); }

  // The column's index (name compared case-insensitively), or -1.
  int32_t ColumnIndex(const String& name) const;
  // The current row's value of the column; Exception naming the column when there is no such
  // column or no current row.
  const Variant& FieldByName(const String& name) const;
  // Moves to the first row whose column holds value (texts compared case-insensitively when
  // caseInsensitive); true when found. When not found the current row stays.
  bool Locate(const String& column, const Variant& value, bool caseInsensitive);

 private:
  std::vector<SqlColumn> fColumns;
  std::vector<std::vector<Variant>> fRows;
  size_t fCurrent = 0;
};

}  // namespace brennic
