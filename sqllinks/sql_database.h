// An outside SQL database reached by short connections: every call opens its own connection and
// closes it on every way out. Statements take placeholders and their values separately.
// TBaseSQLADODatabase is the record-manager engine's SQL side, which this system does not have:
// its connection text is descriptive and opening raises "not supported". TMSSQLADODatabase
// reaches the PostgreSQL server with the process's own identity (no password is sent).
// Connection texts are never parsed or used to connect; the password never reaches an error.
#pragma once

#include <memory>
#include <vector>

#include "platform/text.h"
#include "sqllinks/sql_values.h"

namespace brennic {

class SqlConnection;
class SqlResultSet;

// A query's open result owned by the caller.
struct SqlDataSource {
  std::unique_ptr<SqlResultSet> DataSet;
  bool Enabled = true;
  ~SqlDataSource();
};

class TBaseSQLADODatabase {
 public:
  TBaseSQLADODatabase() = default;
  TBaseSQLADODatabase(const String& serverName, const String& databaseName);
  TBaseSQLADODatabase(const String& serverName, const String& databaseName,
                      const String& password);
  TBaseSQLADODatabase(const String& serverName, const String& databaseName, const String& userId,
                      const String& password);
  virtual ~TBaseSQLADODatabase();

  void SetLogin(const String& userId, const String& password);
  String DBConnectionString() const { return GetDBConnectionString(); }

  // Opens and closes a connection; on failure raises a plain Exception with the same message
  // (raiseOnError) or answers false.
  bool CheckConnection(bool raiseOnError);
  // Runs the statement; true once it ran (a failure raises, after the connection is closed).
  bool ExecuteCommand(const String& commandText, const SqlValues& values = {});
  bool ExecuteCommand(const String& commandText, const SqlValues& values,
                      int64_t& recordsAffected);
  std::unique_ptr<SqlDataSource> GetDataSourceByQuery(const String& sqlQuery,
                                                      const SqlValues& values = {});
  std::unique_ptr<SqlResultSet> GetDataSetByQuery(const String& sqlQuery,
                                                  const SqlValues& values = {});
  // Through the given open connection (system tables as asked) or one of its own (never
  // system tables).
  std::vector<String> GetDatabaseTables(SqlConnection* connection, bool includeSystemTables);
  std::vector<String> GetDatabaseTableFields(const String& tableName,
                                             SqlConnection* connection = nullptr);
  // "name code size" per column of the query's result.
  std::vector<String> GetDatabaseColumns(const String& sqlQuery);

  // A new open connection; the caller owns it.
  virtual std::unique_ptr<SqlConnection> OpenConnection() const;

 protected:
  virtual String GetDBConnectionString() const;
  virtual String ClassName() const { return u"TBaseSQLADODatabase"; }

  String fServerName;
  String fDatabaseName;
  String fUserId;
  String fPassword;
};

class TMSSQLADODatabase : public TBaseSQLADODatabase {
 public:
  using TBaseSQLADODatabase::TBaseSQLADODatabase;

  // The server's connection from the separate values: fServerName is a host or a socket folder,
  // with ":port" after it when the port is not the default.
  std::unique_ptr<SqlConnection> OpenConnection() const override;

  // The backup file list has no statement on this server: clears the four texts and raises
  // "not supported" naming the statement text it would run.
  void GetGetBackupFileNames(const String& backupFileName, String& logicalData,
                             String& logicalLog, String& physicalData, String& physicalLog);
  static String BackupFileListStatement(const String& backupFileName);

 protected:
  String GetDBConnectionString() const override;
  String ClassName() const override { return u"TMSSQLADODatabase"; }
};

}  // namespace brennic
