/*
 * Tests the database classes, partly without a server and partly against the test server. The base
 * class only describes its connection and refuses to run commands, while TMSSQLADODatabase
 * executes them and returns result sets. The server tests create tables, send values as
 * parameters, read them back and list tables and columns. Others check what error messages tell
 * and what they leave out.
 */
#include "sqllinks/sql_database.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/datetime.h"
#include "platform/exception.h"
#include "sqllinks/sql_connection.h"
#include "sqllinks/sql_data_table.h"
#include "sqllinks/sql_result_set.h"
#include "sqllinks/test_server.h"

namespace brennic {
namespace {

using test::TestDatabaseName;
using test::TestServerName;

bool Contains(const std::vector<String>& list, const String& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Runs the call and returns the message of the Exception it throws. If nothing is thrown, the test
// is marked as failed and an empty text comes back, so the checks that follow still run.
String MessageOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Exception& error) {
    return error.Message();
  }
  ADD_FAILURE() << "no exception";
  return u"";
}

// Empty parts are left out of the base text: no database means no Data Source, and no password
// means no PASSWORD. USER ID stays even when empty.
TEST(SqlDatabase, ConnectionTextsAreDescriptive) {
  EXPECT_EQ(TBaseSQLADODatabase(u"srv", u"db").DBConnectionString(),
            u"Provider=PervasiveOLEDB;Data Source=db;Location=srv;USER ID=");
  TBaseSQLADODatabase withLogin(u"srv", u"", u"me", u"pw");
  EXPECT_EQ(withLogin.DBConnectionString(), u"Provider=PervasiveOLEDB;Location=srv;USER ID=me;PASSWORD=pw");
  withLogin.SetLogin(u"you", u"");
  EXPECT_EQ(withLogin.DBConnectionString(), u"Provider=PervasiveOLEDB;Location=srv;USER ID=you");
  // Here Data Source names the server and Initial Catalog the database, the reverse of the base
  // text's use of Data Source. The login is not shown, as the text asks for integrated security.
  EXPECT_EQ(TMSSQLADODatabase(u"srv", u"db", u"me", u"pw").DBConnectionString(),
            u"Provider=SQLOLEDB;Data Source=srv;Initial Catalog=db;Integrated Security=SSPI;"
            u"DataTypeCompatibility=80");
}

// The flag of CheckConnection chooses how failure is told: false returns false, true throws. The
// message names the class but must not contain the password.
TEST(SqlDatabase, RecordManagerSideIsNotSupportedAndKeepsThePassword) {
  TBaseSQLADODatabase base(u"srv", u"db", u"me", u"secret-pw");
  EXPECT_FALSE(base.CheckConnection(false));
  const String message = MessageOf([&] { base.CheckConnection(true); });
  EXPECT_NE(message.find(u"TBaseSQLADODatabase"), String::npos);
  EXPECT_NE(message.find(u"not supported"), String::npos);
  EXPECT_EQ(message.find(u"secret-pw"), String::npos);
  EXPECT_THROW(base.ExecuteCommand(u"SELECT 1"), Exception);
}

// The call throws, but its message shows the statement it stands for, with the quote in the path
// doubled.
TEST(SqlDatabase, BackupFileListIsNotSupported) {
  TMSSQLADODatabase database(u"srv", u"db");
  String logicalData = u"a", logicalLog = u"b", physicalData = u"c", physicalLog = u"d";
  const String message = MessageOf([&] {
    database.GetGetBackupFileNames(u"C:\\it's.bak", logicalData, logicalLog, physicalData,
                                   physicalLog);
  });
  EXPECT_NE(message.find(u"RESTORE FILELISTONLY FROM DISK='C:\\it''s.bak'"), String::npos);
  EXPECT_NE(message.find(u"not supported"), String::npos);
  // The four outputs start with letters, so this shows that they are cleared even though the call
  // throws.
  EXPECT_EQ(logicalData + logicalLog + physicalData + physicalLog, u"");
}

TEST(SqlDatabase, ServerAndConnectionErrorsCarryTheServersMessage) {
  TMSSQLADODatabase database(TestServerName(), TestDatabaseName());
  EXPECT_TRUE(database.CheckConnection(true));
  const String syntax = MessageOf([&] { database.ExecuteCommand(u"SELEKT 1"); });
  EXPECT_NE(syntax.find(u"syntax error"), String::npos);

  TMSSQLADODatabase missing(TestServerName(), u"no_such_database");
  EXPECT_FALSE(missing.CheckConnection(false));
  const String message = MessageOf([&] { missing.CheckConnection(true); });
  EXPECT_NE(message.find(u"no_such_database"), String::npos);
  // Cuts the port off at the last colon, so that the message is searched for the host name alone;
  // it may name the database but not the server.
  const String server = TestServerName();
  EXPECT_EQ(message.find(server.substr(0, server.rfind(u':'))), String::npos);
}

// Exactly the values set reach the table: quotes, every digit of a float, nulls by column kind
// and an identity column given its value.
TEST(SqlDatabase, ExecutedStatementsStoreExactlyTheValuesSet) {
  TMSSQLADODatabase database(TestServerName(), TestDatabaseName());
  database.ExecuteCommand(
      u"CREATE TABLE kept_values (ID integer GENERATED ALWAYS AS IDENTITY, NAME text NOT NULL, "
      u"AMOUNT double precision NOT NULL, BIG double precision, N bigint NOT NULL, NOTE text, "
      u"STAMP timestamp)");
  // The columns are described in the same order as in the table, and N and NOTE get no value
  // below. N is not nullable and is stored as 0; NOTE is nullable and is stored as null.
  TBaseSQLADODataTable table;
  table.SetTableName(u"kept_values");
  table.AddField(u"ID", SqlFieldType::Integer, false);
  table.AddField(u"NAME", SqlFieldType::Text, false);
  table.AddField(u"AMOUNT", SqlFieldType::Float, false);
  table.AddField(u"BIG", SqlFieldType::Float, true);
  table.AddField(u"N", SqlFieldType::Integer, false);
  table.AddField(u"NOTE", SqlFieldType::Text, true);
  table.AddField(u"STAMP", SqlFieldType::DateTime, true);
  // Needed because ID is GENERATED ALWAYS: without OVERRIDING SYSTEM VALUE, PostgreSQL refuses an
  // insert that gives such a column a value.
  table.SetIdentityInsertOn(true);
  const TDateTime when = EncodeDate(2023, 12, 31) + EncodeTime(23, 59, 58, 0);
  table.SetFieldValue(u"ID", Variant::Integer(42));
  table.SetFieldValue(u"NAME", Variant::Str(u"O'Brien"));
  table.SetFieldValue(u"AMOUNT", Variant::Double(1234567.891));
  // Too long for the literal form, which would be '0', so the exact match below shows that the
  // bound value was used.
  table.SetFieldValue(u"BIG", Variant::Double(123456789012345.67));
  table.SetFieldValue(u"STAMP", Variant::Date(when));
  const SqlStatement insert = table.InsertStatement();
  int64_t affected = 0;
  EXPECT_TRUE(database.ExecuteCommand(insert.text, insert.values, affected));
  EXPECT_EQ(affected, 1);

  auto rows = database.GetDataSetByQuery(u"SELECT * FROM kept_values");
  ASSERT_EQ(rows->RecordCount(), 1);
  EXPECT_EQ(rows->FieldByName(u"id").AsInt64(), 42);
  EXPECT_EQ(rows->FieldByName(u"NAME").AsString(), u"O'Brien");
  EXPECT_EQ(rows->FieldByName(u"amount").AsDouble(), 1234567.891);
  EXPECT_EQ(rows->FieldByName(u"big").AsDouble(), 123456789012345.67);
  EXPECT_EQ(rows->FieldByName(u"n").AsInt64(), 0);
  EXPECT_TRUE(rows->FieldByName(u"note").IsEmptyOrNull());
  // A date-time is counted in days, so 1e-9 allows for less than a tenth of a millisecond of
  // rounding.
  EXPECT_NEAR(rows->FieldByName(u"stamp").AsDouble(), when, 1e-9);

  // With the marks cleared, NAME is the only column in the update and takes $1. That is why the
  // condition added by hand uses $2 and its value is pushed last.
  table.SetModifiedAllOn(false);
  // Text that would end the literal and run a second command if it were pasted into the statement.
  // As a parameter it is stored as it stands.
  table.SetFieldValue(u"NAME", Variant::Str(u"x'; DROP TABLE kept_values; --"));
  SqlStatement update = table.UpdateStatement();
  update.text += u" WHERE ID=$2";
  update.values.push_back(Variant::Integer(42));
  database.ExecuteCommand(update.text, update.values, affected);
  EXPECT_EQ(affected, 1);
  rows = database.GetDataSetByQuery(u"SELECT NAME FROM kept_values WHERE ID=$1",
                                    {Variant::Integer(42)});
  EXPECT_EQ(rows->FieldByName(u"name").AsString(), u"x'; DROP TABLE kept_values; --");
}

TEST(SqlDatabase, TablesColumnsAndQueryColumns) {
  TMSSQLADODatabase database(TestServerName(), TestDatabaseName());
  database.ExecuteCommand(u"CREATE TABLE listed_one (CODE varchar(12) NOT NULL, QTY bigint, "
                          u"PRICE double precision, SEEN timestamp)");
  // A table whose very name holds quotes and a condition, to show that names are compared as plain
  // values when columns are listed.
  database.ExecuteCommand(u"CREATE TABLE \"x' OR '1'='1\" (HIDDEN text)");

  // With no connection passed, pg_class is not listed even though the flag is true; with an open
  // connection the flag decides whether it is.
  const std::vector<String> tables = database.GetDatabaseTables(nullptr, true);
  EXPECT_TRUE(Contains(tables, u"listed_one"));
  EXPECT_FALSE(Contains(tables, u"pg_class"));
  const auto connection = database.OpenConnection();
  EXPECT_TRUE(Contains(database.GetDatabaseTables(connection.get(), true), u"pg_class"));
  EXPECT_FALSE(Contains(database.GetDatabaseTables(connection.get(), false), u"pg_class"));

  // The name is found in another case, and the columns come back in lower case, as PostgreSQL
  // folds unquoted names.
  EXPECT_EQ(database.GetDatabaseTableFields(u"LISTED_ONE"),
            (std::vector<String>{u"code", u"qty", u"price", u"seen"}));
  EXPECT_EQ(database.GetDatabaseTableFields(u"listed_one", connection.get()).size(), 4u);
  // No table has this name, so the list is empty; a condition that took effect would have brought
  // in other tables' columns.
  EXPECT_TRUE(database.GetDatabaseTableFields(u"listed_one' OR '1'='1").empty());
  EXPECT_EQ(database.GetDatabaseTableFields(u"x' OR '1'='1"), std::vector<String>{u"hidden"});

  // Each entry is the column's name, a type number and a size: 12 for the varchar(12), 8 for the
  // other three.
  EXPECT_EQ(database.GetDatabaseColumns(u"SELECT CODE, QTY, PRICE, SEEN FROM listed_one"),
            (std::vector<String>{u"code 1 12", u"qty 3 8", u"price 6 8", u"seen 11 8"}));
}

// Column names are found in either case, while Locate compares values by case unless its last
// argument is true. A failed Locate leaves the current row as it was, so the name read next is
// still "first".
TEST(SqlDatabase, ResultSetFindsColumnsAndRowsCaseInsensitively) {
  TMSSQLADODatabase database(TestServerName(), TestDatabaseName());
  auto source = database.GetDataSourceByQuery(
      u"SELECT * FROM (VALUES ('A1', 'first'), ('b2', 'second')) AS v(customer_no, name)");
  SqlResultSet& rows = *source->DataSet;
  EXPECT_TRUE(source->Enabled);
  EXPECT_EQ(rows.RecordCount(), 2);
  EXPECT_FALSE(rows.Locate(u"CUSTOMER_NO", Variant::Str(u"B2"), false));
  EXPECT_EQ(rows.FieldByName(u"Name").AsString(), u"first");
  EXPECT_TRUE(rows.Locate(u"CUSTOMER_NO", Variant::Str(u"B2"), true));
  EXPECT_EQ(rows.FieldByName(u"NAME").AsString(), u"second");
  // Moves past the last row, where reading a field throws. A column that does not exist also
  // throws in Locate, and is not reported as a row not found.
  rows.Next();
  EXPECT_TRUE(rows.Eof());
  EXPECT_THROW(rows.FieldByName(u"name"), Exception);
  EXPECT_THROW(rows.Locate(u"missing", Variant::Str(u"x"), true), Exception);
}

}  // namespace
}  // namespace brennic
