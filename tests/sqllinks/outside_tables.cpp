/*
 * Rebuilds the outside tables by dropping them and running the DDL script one statement at a time,
 * and reads them back for the tests.
 */
#include "sqllinks/outside_tables.h"

#include <fstream>
#include <sstream>

namespace brennic::test {

void ResetOutsideTables(TBaseSQLADODatabase& database) {
  for (const char16_t* table :
       {u"EXTERNAL_CUSTOMER", u"EXTERNAL_ADDRESS", u"EXTERNAL_ARTICLE", u"EXTERNAL_STOCK_QTY",
        u"EXTERNAL_ORDER_HEADING", u"EXTERNAL_ORDER_LINE", u"CUSTOMER", u"ARTICLE"})
    database.ExecuteCommand(String(u"DROP TABLE IF EXISTS ") + table);
  std::ifstream in(BRENNIC_SQLLINKS_DATA "/outside_tables.sql");
  std::stringstream text;
  text << in.rdbuf();
  // Text after the last ";" is not run, so the final statement needs its own.
  std::string script = text.str();
  // One statement per execution; the file holds no ";" but at the end of its statements.
  for (size_t start = 0, end; (end = script.find(';', start)) != std::string::npos;
       start = end + 1) {
    std::string statement = script.substr(start, end - start);
    std::string code;
    std::istringstream lines(statement);
    // Drops only lines that begin with "--"; an indented or trailing comment stays in the
    // statement.
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("--", 0) != 0) code += line + "\n";
    // A piece left with nothing but blanks and line ends is skipped instead of being sent as an
    // empty command.
    if (code.find_first_not_of(" \n") != std::string::npos) database.ExecuteCommand(FromUtf8(code));
  }
}

std::unique_ptr<SqlResultSet> OutsideRows(TBaseSQLADODatabase& database, const String& query) {
  return database.GetDataSetByQuery(query);
}

int32_t OutsideRowCount(TBaseSQLADODatabase& database, const String& table) {
  return OutsideRows(database, u"SELECT * FROM " + table)->RecordCount();
}

}  // namespace brennic::test
