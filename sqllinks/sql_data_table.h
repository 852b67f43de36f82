// The column set of one outside SQL table and the INSERT and UPDATE statements made from it.
// Two forms of each statement: the literal text (InsertCommandText, ...: values written as SQL
// literals, for display and comparison) and the executed form (InsertStatement, ...: the same
// statement with one placeholder per value and the values bound with their column types), so
// no value ever changes what the SQL does. A column keeps its value between statements until it
// is set again or the values are cleared.
#pragma once

#include <memory>
#include <vector>

#include "platform/text.h"
#include "platform/variant.h"
#include "sqllinks/sql_values.h"

namespace brennic {

// Every single quote doubled, as an SQL text literal holds it.
String DoubledQuotes(const String& text);

struct SqlStatement {
  String text;  // placeholders $1, $2, ...
  SqlValues values;
};

class TFieldInfo {
 public:
  String FieldName;
  SqlFieldType FieldType = SqlFieldType::Unknown;
  Variant FieldValue = Variant::Null();  // a text column's value holds its quotes doubled
  bool Modified = false;
  bool Nullable = false;
  bool UseDateStringFormat = false;

  // The value as an SQL literal ('O''Brien', '1234567.89', 5, NULL, ...).
  String GetFormattedFieldValue() const;
  // The value the executed statements bind: the same value in full, typed by the column.
  Variant BoundValue() const;
};

class TBaseSQLADODataTable {
 public:
  TBaseSQLADODataTable() = default;
  virtual ~TBaseSQLADODataTable() = default;
  TBaseSQLADODataTable(const TBaseSQLADODataTable&) = delete;
  TBaseSQLADODataTable& operator=(const TBaseSQLADODataTable&) = delete;

  // The columns; DefineFields runs on first use.
  const std::vector<std::unique_ptr<TFieldInfo>>& Fields();
  const String& TableName();
  void SetTableName(const String& name) { fTableName = name; }
  bool IdentityInsertOn() const { return fIdentityInsertOn; }
  void SetIdentityInsertOn(bool on) { fIdentityInsertOn = on; }

  void AddField(const String& name, SqlFieldType type, bool nullable);
  int32_t FieldCount() { return static_cast<int32_t>(Fields().size()); }
  // Null when no column has exactly this name (case-sensitive).
  Variant GetFieldValue(const String& name);
  // Sets the first column of exactly this name and marks it modified; a text column takes the
  // value as text with its single quotes doubled. An unknown name changes nothing.
  void SetFieldValue(const String& name, const Variant& value);
  void SetModifiedAllOn(bool setOn);
  // Every value back to Null and every mark off.
  void ClearFieldValues();

  String InsertCommandText();
  String UpdateCommandText();  // no condition; callers append their own
  String SelectFields();
  SqlStatement InsertStatement();
  SqlStatement UpdateStatement();  // a caller's condition continues the placeholder numbers

 protected:
  // Sets the table name and adds the columns in order.
  virtual void DefineFields() {}

 private:
  std::vector<std::unique_ptr<TFieldInfo>> fFields;
  bool fDefined = false;
  bool fIdentityInsertOn = false;
  String fTableName;
};

}  // namespace brennic
