/*
 * Opens a fresh connection for each piece of work through the virtual OpenConnection, so the
 * derived class decides what is reached: the base class raises there, while TMSSQLADODatabase
 * fills in connection parameters and returns a connection. The helpers hold that connection only
 * as a temporary, and what they return is built before it goes. The connection texts are made
 * separately and no connecting code here reads them.
 */
#include "sqllinks/sql_database.h"

#include "platform/exception.h"
#include "sqllinks/sql_connection.h"
#include "sqllinks/sql_data_table.h"

namespace brennic {
namespace {

String CodeText(int64_t value) { return FromUtf8(std::to_string(value)); }

}  // namespace

// Defined here because the header only declares SqlResultSet, and the unique_ptr needs the
// complete type to delete it.
SqlDataSource::~SqlDataSource() = default;

TBaseSQLADODatabase::TBaseSQLADODatabase(const String& serverName, const String& databaseName)
    : fServerName(serverName), fDatabaseName(databaseName) {}

// With three texts the third is the password, not a user id; fUserId stays empty until SetLogin.
TBaseSQLADODatabase::TBaseSQLADODatabase(const String& serverName, const String& databaseName,
                                         const String& password)
    : fServerName(serverName), fDatabaseName(databaseName), fPassword(password) {}

TBaseSQLADODatabase::TBaseSQLADODatabase(const String& serverName, const String& databaseName,
                                         const String& userId, const String& password)
    : fServerName(serverName), fDatabaseName(databaseName), fUserId(userId), fPassword(password) {}

TBaseSQLADODatabase::~TBaseSQLADODatabase() = default;

void TBaseSQLADODatabase::SetLogin(const String& userId, const String& password) {
  fUserId = userId;
  fPassword = password;
}

// Without a database name the Data Source part drops out. USER ID is written even when empty,
// PASSWORD only when one is set. Server S, database D and user U give
// "Provider=PervasiveOLEDB;Data Source=D;Location=S;USER ID=U".
String TBaseSQLADODatabase::GetDBConnectionString() const {
  String text = fDatabaseName.empty()
                    ? u"Provider=PervasiveOLEDB;Location=" + fServerName
                    : u"Provider=PervasiveOLEDB;Data Source=" + fDatabaseName + u";Location=" +
                          fServerName;
  text += u";USER ID=" + fUserId;
  if (!fPassword.empty()) text += u";PASSWORD=" + fPassword;
  return text;
}

// ClassName is virtual, so a derived class that keeps this version is named in the message by its
// own name.
std::unique_ptr<SqlConnection> TBaseSQLADODatabase::OpenConnection() const {
  throw Exception(ClassName() + u": the record manager's SQL access is not supported");
}

// The connection is dropped at the end of the statement that opens it; only the success of opening
// counts.
bool TBaseSQLADODatabase::CheckConnection(bool raiseOnError) {
  try {
    OpenConnection();
    return true;
  } catch (const std::exception& error) {
    if (!raiseOnError) return false;
    // The error is raised again as a plain Exception, so a caller can't catch it by a more special
    // type. An Exception keeps its own message; other standard exceptions hand over what() read as
    // UTF-8.
    const auto* own = dynamic_cast<const Exception*>(&error);
    throw Exception(own != nullptr ? own->Message() : FromUtf8(error.what()));
  }
}

bool TBaseSQLADODatabase::ExecuteCommand(const String& commandText, const SqlValues& values) {
  int64_t affected = 0;
  return ExecuteCommand(commandText, values, affected);
}

bool TBaseSQLADODatabase::ExecuteCommand(const String& commandText, const SqlValues& values,
                                         int64_t& recordsAffected) {
  // Assigned only after Execute has returned, so on a failure recordsAffected keeps the caller's
  // value. The result is never false: failure shows as an exception.
  recordsAffected = OpenConnection()->Execute(commandText, values);
  return true;
}

std::unique_ptr<SqlDataSource> TBaseSQLADODatabase::GetDataSourceByQuery(const String& sqlQuery,
                                                                         const SqlValues& values) {
  auto source = std::make_unique<SqlDataSource>();
  source->DataSet = GetDataSetByQuery(sqlQuery, values);
  return source;
}

std::unique_ptr<SqlResultSet> TBaseSQLADODatabase::GetDataSetByQuery(const String& sqlQuery,
                                                                     const SqlValues& values) {
  // The result set holds its rows in memory and so outlives the connection, which ends with this
  // statement. With no rows, First leaves the set at Eof.
  auto result = std::make_unique<SqlResultSet>(OpenConnection()->Query(sqlQuery, values));
  result->First();
  return result;
}

std::vector<String> TBaseSQLADODatabase::GetDatabaseTables(SqlConnection* connection,
                                                           bool includeSystemTables) {
  // A connection passed in is borrowed: it is used as it stands and left open for the caller.
  if (connection != nullptr) return connection->TableNames(includeSystemTables);
  return OpenConnection()->TableNames(false);
}

std::vector<String> TBaseSQLADODatabase::GetDatabaseTableFields(const String& tableName,
                                                                SqlConnection* connection) {
  if (connection != nullptr) return connection->ColumnNames(tableName);
  return OpenConnection()->ColumnNames(tableName);
}

// The type is written as its SqlFieldType number, so an Integer column Id of size 8 gives "Id 3
// 8".
std::vector<String> TBaseSQLADODatabase::GetDatabaseColumns(const String& sqlQuery) {
  std::vector<String> lines;
  for (const SqlColumn& column : OpenConnection()->QueryColumns(sqlQuery))
    lines.push_back(column.name + u" " + CodeText(static_cast<int>(column.type)) + u" " +
                    CodeText(column.size));
  return lines;
}

String TMSSQLADODatabase::GetDBConnectionString() const {
  return u"Provider=SQLOLEDB;Data Source=" + fServerName + u";Initial Catalog=" + fDatabaseName +
         u";Integrated Security=SSPI;DataTypeCompatibility=80";
}

// Only a last colon followed by nothing but digits splits off a port: "db1:5433" gives host db1
// and port 5433, while "db1" and "db1:" stay whole as the host and leave the port at its default.
// The user id and password are not passed on.
std::unique_ptr<SqlConnection> TMSSQLADODatabase::OpenConnection() const {
  SqlConnectionParameters parameters;
  parameters.host = fServerName;
  const size_t colon = fServerName.rfind(u':');
  if (colon != String::npos && colon + 1 < fServerName.size() &&
      fServerName.find_first_not_of(u"0123456789", colon + 1) == String::npos) {
    parameters.host = fServerName.substr(0, colon);
    parameters.port = fServerName.substr(colon + 1);
  }
  parameters.database = fDatabaseName;
  return std::make_unique<SqlConnection>(parameters);
}

String TMSSQLADODatabase::BackupFileListStatement(const String& backupFileName) {
  // The name stands inside an SQL text literal, so its quotes are doubled: a'b.bak becomes
  // 'a''b.bak'.
  return u"RESTORE FILELISTONLY FROM DISK='" + DoubledQuotes(backupFileName) + u"'";
}

void TMSSQLADODatabase::GetGetBackupFileNames(const String& backupFileName, String& logicalData,
                                              String& logicalLog, String& physicalData,
                                              String& physicalLog) {
  // Cleared before the raise, so a caller that catches the exception holds no names from an
  // earlier call.
  logicalData.clear();
  logicalLog.clear();
  physicalData.clear();
  physicalLog.clear();
  throw Exception(ClassName() + u": the server has no backup file list (" +
                  BackupFileListStatement(backupFileName) + u") - not supported");
}

}  // namespace brennic
