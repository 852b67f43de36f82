/*
 * Holds the fields of one table with their current values and builds its SQL in two forms:
 * complete command texts with the values written in, and statements with placeholders whose values
 * travel separately. Fields are defined on first use, filled through SetFieldValue and marked as
 * modified, and the update forms write only the marked ones. Text values are stored with doubled
 * quotes for the command texts, and the doubling is undone when a value is bound. A table object
 * keeps its values between uses, so callers clear them before building an unrelated update.
 */
#include "sqllinks/sql_data_table.h"

#include "foundation/number_texts.h"
#include "foundation/token_texts.h"
#include "platform/datetime.h"

namespace brennic {
namespace {

// A text column holds its quotes doubled; the bound value is the text as it was given.
String Undoubled(const String& text) { return ReplaceAllText(text, u"''", u"'"); }

// An empty text counts as null, so a nullable column receives NULL and not an empty text.
bool IsNullOrEmpty(const Variant& value) {
  return value.IsEmptyOrNull() || (value.IsText() && value.AsString().empty());
}

String JoinedColumns(const std::vector<std::unique_ptr<TFieldInfo>>& fields) {
  String names;
  for (const auto& field : fields) names += (names.empty() ? u"" : u",") + field->FieldName;
  return names;
}

// Numbers start at 1, so callers add the value first and pass the new size of the list.
String Placeholder(size_t number) { return u"$" + FromUtf8(std::to_string(number)); }

}  // namespace

String DoubledQuotes(const String& text) { return ReplaceAllText(text, u"'", u"''"); }

// Writes the value as it stands in a command text. An empty value gives NULL where the column
// allows it, otherwise the type's zero: '' or 0. A date has no such zero and stays NULL. Quotes
// inside texts are not treated here, as SetFieldValue has already doubled them.
String TFieldInfo::GetFormattedFieldValue() const {
  if (IsNullOrEmpty(FieldValue)) {
    if (Nullable) return u"NULL";
    switch (FieldType) {
      case SqlFieldType::Text: return u"''";
      case SqlFieldType::Integer:
      case SqlFieldType::Float: return u"0";
      case SqlFieldType::DateTime: return u"NULL";
      default: return u"";
    }
  }
  switch (FieldType) {
    case SqlFieldType::Text: return u"'" + FieldValue.AsString() + u"'";
    // Command texts carry two decimals only; BoundValue passes the full double.
    case SqlFieldType::Float: return u"'" + FromAnsi(FloatToDotStr(2, FieldValue.AsDouble())) + u"'";
    case SqlFieldType::DateTime:
      if (UseDateStringFormat)
        return u"'" + FormatDateTime(u"yyyy-mm-dd hh:nn:ss", FieldValue.AsDouble()) + u"'";
      return FieldValue.AsString();
    default: return FieldValue.AsString();
  }
}

// The counterpart of GetFormattedFieldValue for placeholders, with the same rules for empty
// values. A name given as O'Neil is stored as O''Neil and bound as O'Neil again.
Variant TFieldInfo::BoundValue() const {
  if (IsNullOrEmpty(FieldValue)) {
    if (Nullable) return Variant::Null();
    switch (FieldType) {
      case SqlFieldType::Text: return Variant::Str(u"");
      case SqlFieldType::Integer: return Variant::Int64(0);
      case SqlFieldType::Float: return Variant::Double(0);
      default: return Variant::Null();
    }
  }
  switch (FieldType) {
    case SqlFieldType::Text: return Variant::Str(Undoubled(FieldValue.AsString()));
    case SqlFieldType::Integer: return Variant::Int64(FieldValue.AsInt64());
    case SqlFieldType::Float: return Variant::Double(FieldValue.AsDouble());
    case SqlFieldType::DateTime: return Variant::Date(FieldValue.AsDouble());
    default: return FieldValue;
  }
}

const std::vector<std::unique_ptr<TFieldInfo>>& TBaseSQLADODataTable::Fields() {
  if (!fDefined) {
    // Set before the call, so that a DefineFields which itself asks for Fields() does not start
    // the definition again.
    fDefined = true;
    DefineFields();
  }
  return fFields;
}

const String& TBaseSQLADODataTable::TableName() {
  // Makes sure DefineFields has run before the name is read.
  Fields();
  return fTableName;
}

void TBaseSQLADODataTable::AddField(const String& name, SqlFieldType type, bool nullable) {
  auto field = std::make_unique<TFieldInfo>();
  field->FieldName = name;
  field->FieldType = type;
  field->Nullable = nullable;
  fFields.push_back(std::move(field));
}

// Texts come back in their stored form, with quotes doubled. An unknown name gives Null, the same
// as a field without a value.
Variant TBaseSQLADODataTable::GetFieldValue(const String& name) {
  for (const auto& field : Fields())
    if (field->FieldName == name) return field->FieldValue;
  return Variant::Null();
}

// Stores the value and marks the field for the next update, even when the value is unchanged. A
// name the table does not have is ignored without an error.
void TBaseSQLADODataTable::SetFieldValue(const String& name, const Variant& value) {
  for (const auto& field : Fields()) {
    if (field->FieldName != name) continue;
    field->FieldValue = field->FieldType == SqlFieldType::Text && !value.IsEmptyOrNull()
                            ? Variant::Str(DoubledQuotes(value.AsString()))
                            : value;
    field->Modified = true;
    return;
  }
}

void TBaseSQLADODataTable::SetModifiedAllOn(bool setOn) {
  for (const auto& field : Fields()) field->Modified = setOn;
}

// Resets the marks along with the values; otherwise the next update would write NULL or zero into
// fields nobody has set.
void TBaseSQLADODataTable::ClearFieldValues() {
  for (const auto& field : Fields()) {
    field->FieldValue = Variant::Null();
    field->Modified = false;
  }
}

String TBaseSQLADODataTable::InsertCommandText() {
  if (Fields().empty()) return u"";
  String values;
  for (const auto& field : fFields)
    values += (values.empty() ? u"" : u",") + field->GetFormattedFieldValue();
  String text = u"Insert Into " + fTableName + u" (" + JoinedColumns(fFields) + u") Values(" +
                values + u")";
  // The identity switch is put in front as a statement of its own, within the same text.
  return fIdentityInsertOn ? u"SET IDENTITY_INSERT " + fTableName + u" ON;" + text : text;
}

String TBaseSQLADODataTable::UpdateCommandText() {
  if (Fields().empty()) return u"";
  String assignments;
  for (const auto& field : fFields) {
    if (!field->Modified) continue;
    assignments += (assignments.empty() ? u"" : u",") + field->FieldName + u"=" +
                   field->GetFormattedFieldValue();
  }
  return u"Update " + fTableName + u" SET " + assignments;
}

String TBaseSQLADODataTable::SelectFields() {
  String list;
  for (const auto& field : Fields())
    list += (list.empty() ? u"" : u",") + fTableName + u"." + field->FieldName;
  return list;
}

// Binds every field, modified or not, so unset ones are inserted as NULL or as their type's zero.
// The columns and placeholders follow the same field order.
SqlStatement TBaseSQLADODataTable::InsertStatement() {
  SqlStatement statement;
  if (Fields().empty()) return statement;
  String places;
  for (const auto& field : fFields) {
    statement.values.push_back(field->BoundValue());
    places += (places.empty() ? u"" : u",") + Placeholder(statement.values.size());
  }
  // The server's form of an insert that gives identity columns their values.
  statement.text = u"INSERT INTO " + fTableName + u" (" + JoinedColumns(fFields) + u")" +
                   (fIdentityInsertOn ? u" OVERRIDING SYSTEM VALUE" : u"") + u" VALUES (" +
                   places + u")";
  return statement;
}

// Needs at least one modified field to have anything to assign. No WHERE is added: the caller
// supplies the condition and continues the numbering, so with one modified field the next
// placeholder is $2.
SqlStatement TBaseSQLADODataTable::UpdateStatement() {
  SqlStatement statement;
  if (Fields().empty()) return statement;
  String assignments;
  for (const auto& field : fFields) {
    if (!field->Modified) continue;
    statement.values.push_back(field->BoundValue());
    assignments += (assignments.empty() ? u"" : u",") + field->FieldName + u"=" +
                   Placeholder(statement.values.size());
  }
  statement.text = u"UPDATE " + fTableName + u" SET " + assignments;
  return statement;
}

}  // namespace brennic
