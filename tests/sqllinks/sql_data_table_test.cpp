/*
 * Pins down how a data table turns field values into SQL, without a server. Each value has two
 * forms: a literal in the descriptive command texts, and a bound value that goes with the $n
 * statements. The two differ on purpose in places, as literals round or drop digits that bound
 * values keep. Setting a value also marks its field as modified, and that mark decides which
 * columns an update names.
 */
#include "sqllinks/sql_data_table.h"

#include <gtest/gtest.h>

#include "platform/datetime.h"

namespace brennic {
namespace {

// A value set on a column of the given kind, with the literal and the bound value expected from
// it.
struct LiteralCase {
  const char* name;
  SqlFieldType type;
  bool nullable;
  Variant value;
  String literal;
  Variant bound;
};

// An unset value in a column that is not nullable becomes an empty text or 0, except for a
// date-time, which stays NULL. In a nullable text column an empty text becomes NULL as well. The
// float of 15 whole digits has '0' as its literal, yet is bound in full.
TEST(SqlDataTable, LiteralsAndBoundValuesByColumnKind) {
  const LiteralCase cases[] = {
      {"quoted text", SqlFieldType::Text, false, Variant::Str(u"O'Brien"), u"'O''Brien'",
       Variant::Str(u"O'Brien")},
      {"float to two decimals", SqlFieldType::Float, false, Variant::Double(1234567.891),
       u"'1234567.89'", Variant::Double(1234567.891)},
      {"float too long as text", SqlFieldType::Float, false, Variant::Double(123456789012345.0),
       u"'0'", Variant::Double(123456789012345.0)},
      {"integer", SqlFieldType::Integer, false, Variant::Integer(5), u"5", Variant::Int64(5)},
      {"null text", SqlFieldType::Text, false, Variant::Null(), u"''", Variant::Str(u"")},
      {"null integer", SqlFieldType::Integer, false, Variant::Null(), u"0", Variant::Int64(0)},
      {"null float", SqlFieldType::Float, false, Variant::Null(), u"0", Variant::Double(0)},
      {"null date-time", SqlFieldType::DateTime, false, Variant::Null(), u"NULL", Variant::Null()},
      {"nullable text", SqlFieldType::Text, true, Variant::Null(), u"NULL", Variant::Null()},
      {"nullable empty text", SqlFieldType::Text, true, Variant::Str(u""), u"NULL",
       Variant::Null()},
      {"nullable integer", SqlFieldType::Integer, true, Variant::Null(), u"NULL", Variant::Null()},
      {"nullable float", SqlFieldType::Float, true, Variant::Null(), u"NULL", Variant::Null()},
  };
  for (const LiteralCase& c : cases) {
    SCOPED_TRACE(c.name);
    TBaseSQLADODataTable table;
    table.SetTableName(u"T");
    table.AddField(u"A", c.type, c.nullable);
    table.SetFieldValue(u"A", c.value);
    EXPECT_EQ(table.Fields()[0]->GetFormattedFieldValue(), c.literal);
    EXPECT_TRUE(table.Fields()[0]->BoundValue() == c.bound);
  }
}

// UseDateStringFormat changes only the literal, and takes effect on a value already set; the bound
// value remains a date.
TEST(SqlDataTable, DateTimeAsQuotedTextOnlyWhenAsked) {
  TBaseSQLADODataTable table;
  table.AddField(u"D", SqlFieldType::DateTime, true);
  const TDateTime when = EncodeDate(2024, 3, 7) + EncodeTime(9, 5, 4, 0);
  table.SetFieldValue(u"D", Variant::Date(when));
  TFieldInfo& field = *table.Fields()[0];
  EXPECT_EQ(field.GetFormattedFieldValue(), DateTimeToStr(when));
  field.UseDateStringFormat = true;
  EXPECT_EQ(field.GetFormattedFieldValue(), u"'2024-03-07 09:05:04'");
  EXPECT_TRUE(field.BoundValue() == Variant::Date(when));
}

// An insert lists all three columns, with NULL for C, which was not set, while an update names
// only the modified A and B.
TEST(SqlDataTable, StatementTextsAndTheirExecutedForms) {
  TBaseSQLADODataTable table;
  EXPECT_EQ(table.InsertCommandText(), u"");
  EXPECT_EQ(table.UpdateCommandText(), u"");
  EXPECT_EQ(table.SelectFields(), u"");
  EXPECT_EQ(table.FieldCount(), 0);

  table.SetTableName(u"T");
  table.AddField(u"A", SqlFieldType::Text, false);
  table.AddField(u"B", SqlFieldType::Integer, false);
  table.AddField(u"C", SqlFieldType::Float, true);
  table.SetFieldValue(u"A", Variant::Str(u"x"));
  table.SetFieldValue(u"B", Variant::Integer(5));
  EXPECT_EQ(table.UpdateCommandText(), u"Update T SET A='x',B=5");
  EXPECT_EQ(table.InsertCommandText(), u"Insert Into T (A,B,C) Values('x',5,NULL)");
  EXPECT_EQ(table.SelectFields(), u"T.A,T.B,T.C");

  // The placeholders are numbered over the columns actually named, and the values follow in the
  // same order.
  const SqlStatement update = table.UpdateStatement();
  EXPECT_EQ(update.text, u"UPDATE T SET A=$1,B=$2");
  ASSERT_EQ(update.values.size(), 2u);
  const SqlStatement insert = table.InsertStatement();
  EXPECT_EQ(insert.text, u"INSERT INTO T (A,B,C) VALUES ($1,$2,$3)");
  EXPECT_TRUE(insert.values[2] == Variant::Null());

  // The descriptive text switches identity insert on in front of the insert; the executed form
  // uses PostgreSQL's OVERRIDING SYSTEM VALUE instead.
  table.SetIdentityInsertOn(true);
  EXPECT_EQ(table.InsertCommandText(),
            u"SET IDENTITY_INSERT T ON;Insert Into T (A,B,C) Values('x',5,NULL)");
  EXPECT_EQ(table.InsertStatement().text,
            u"INSERT INTO T (A,B,C) OVERRIDING SYSTEM VALUE VALUES ($1,$2,$3)");

  // Clears the modified marks but not the values, so after setting B the update leaves out A.
  table.SetModifiedAllOn(false);
  table.SetFieldValue(u"B", Variant::Integer(7));
  EXPECT_EQ(table.UpdateCommandText(), u"Update T SET B=7");
}

// Field names match in exact case: setting an unknown name does nothing, and reading one gives an
// empty value. GetFieldValue returns the text with its quotes doubled, while BoundValue gives it
// back as it was set.
TEST(SqlDataTable, ValuesByExactNameAndKeptUntilCleared) {
  TBaseSQLADODataTable table;
  table.AddField(u"Name", SqlFieldType::Text, true);
  table.SetFieldValue(u"NAME", Variant::Str(u"ignored"));
  EXPECT_TRUE(table.GetFieldValue(u"Name").IsEmptyOrNull());
  EXPECT_FALSE(table.Fields()[0]->Modified);

  table.SetFieldValue(u"Name", Variant::Str(u"it's"));
  EXPECT_EQ(table.GetFieldValue(u"Name").AsString(), u"it''s");
  EXPECT_TRUE(table.GetFieldValue(u"name").IsEmptyOrNull());
  table.SetModifiedAllOn(false);
  EXPECT_EQ(table.GetFieldValue(u"Name").AsString(), u"it''s");

  table.ClearFieldValues();
  EXPECT_TRUE(table.GetFieldValue(u"Name").IsEmptyOrNull());
  EXPECT_FALSE(table.Fields()[0]->Modified);
}

}  // namespace
}  // namespace brennic
