// One connection to an outside SQL database (PostgreSQL through libpq, kept behind this
// interface). Every statement takes placeholders ($1, $2, ...) and its values separately, so no
// value ever becomes part of the statement's text. Errors are Exceptions carrying the server's
// message, never the connection's parameters. Not shared between threads.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/text.h"
#include "sqllinks/sql_result_set.h"
#include "sqllinks/sql_values.h"

namespace brennic {

// Each part is given to the client library as a value of its own, never joined into a text.
// An empty user and password use the process's own identity (peer or Kerberos authentication).
struct SqlConnectionParameters {
  String host;  // server name, or a folder holding the server's Unix socket
  String port;  // empty: the default
  String database;
  String user;
  String password;
};

class SqlConnection {
 public:
  // Opens the connection; Exception with the server's message when it cannot.
  explicit SqlConnection(const SqlConnectionParameters& parameters);
  ~SqlConnection();  // closes
  SqlConnection(const SqlConnection&) = delete;
  SqlConnection& operator=(const SqlConnection&) = delete;

  // Runs a statement; the number of rows it affected (0 for one that affects none).
  int64_t Execute(const String& statement, const SqlValues& values = {});
  SqlResultSet Query(const String& statement, const SqlValues& values = {});
  // The columns a query would return, without running it.
  std::vector<SqlColumn> QueryColumns(const String& statement);
  // Base table names (the server's own catalogue tables only with includeSystemTables).
  std::vector<String> TableNames(bool includeSystemTables);
  // Column names of a table in column order; the name is a bound value. An exact name is
  // preferred; otherwise the name as the server folds an unquoted one (lower case).
  std::vector<String> ColumnNames(const String& tableName);

 private:
  struct Impl;
  std::unique_ptr<Impl> fImpl;
};

}  // namespace brennic
