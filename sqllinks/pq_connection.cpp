// The only file that speaks libpq. Values go to the server in text form as typed parameters
// (PQexecParams); results come back as text and are turned into typed Variants here.
#include <libpq-fe.h>

#include <charconv>
#include <cstdio>
#include <string>

#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/string_functions.h"
#include "sqllinks/sql_connection.h"

namespace brennic {
namespace {

// Type ids of the server's catalogue (pg_type), stable across releases.
enum : Oid {
  kBoolOid = 16, kInt8Oid = 20, kInt2Oid = 21, kInt4Oid = 23, kTextOid = 25,
  kFloat4Oid = 700, kFloat8Oid = 701, kBpcharOid = 1042, kVarcharOid = 1043,
  kDateOid = 1082, kTimestampOid = 1114, kTimestampTzOid = 1184, kNumericOid = 1700,
};

using ResultPtr = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Decides how ValueOf reads a column. Types not listed are Unknown, and their values still arrive
// as plain text. Numeric columns become doubles.
SqlFieldType FieldTypeOf(Oid type) {
  switch (type) {
    case kBpcharOid: case kVarcharOid: case kTextOid: return SqlFieldType::Text;
    case kBoolOid: case kInt2Oid: case kInt4Oid: case kInt8Oid: return SqlFieldType::Integer;
    case kFloat4Oid: case kFloat8Oid: case kNumericOid: return SqlFieldType::Float;
    case kDateOid: case kTimestampOid: case kTimestampTzOid: return SqlFieldType::DateTime;
    default: return SqlFieldType::Unknown;
  }
}

// Gives the bytes of a fixed type, such as 4 for an int4, or the declared length of a sized text:
// varchar(20) has the modifier 24 and gives 20. A text without a limit has the modifier -1 and
// gives 0.
int32_t SizeOf(const PGresult* result, int column) {
  const int fixed = PQfsize(result, column);
  if (fixed > 0) return fixed;
  const int modifier = PQfmod(result, column);
  return modifier > 4 ? modifier - 4 : 0;  // a sized text keeps its length plus a 4-byte header
}

// Writes the form the server reads as a timestamp, down to the millisecond: midnight on 1 January
// 2019 becomes "2019-01-01 00:00:00.000".
std::string DateTimeText(TDateTime value) {
  int year, month, day, hour, minute, second, msec;
  DecodeDate(value, year, month, day);
  DecodeTime(value, hour, minute, second, msec);
  char text[32];
  std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d.%03d", year, month, day, hour,
                minute, second, msec);
  return text;
}

// Reads dates and timestamps alike. For "2019-01-01" the scan stops after the day and the time
// parts keep their zeros.
TDateTime ParseDateTime(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  double second = 0;
  std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%lf", &year, &month, &day, &hour, &minute, &second);
  const int whole = static_cast<int>(second);
  // Rounds to the nearest millisecond. For 59.9996 seconds this gives 1000, which the next line
  // holds at 999, since the seconds have already been split off and cannot take a carry.
  const int msec = static_cast<int>((second - whole) * 1000 + 0.5);
  return EncodeDate(year, month, day) + EncodeTime(hour, minute, whole, msec > 999 ? 999 : msec);
}

// Turns one cell into a typed value. A number that cannot be parsed, or does not fit, leaves the 0
// it started from.
Variant ValueOf(const PGresult* result, int row, int column) {
  // Tested first because libpq returns an empty text for a null, which could not be told from a
  // real empty text afterwards.
  if (PQgetisnull(result, row, column)) return Variant::Null();
  const std::string text(PQgetvalue(result, row, column), PQgetlength(result, row, column));
  const Oid type = PQftype(result, column);
  // The server sends booleans as "t" or "f", which the integer branch would read as 0 in both
  // cases.
  if (type == kBoolOid) return Variant::Int64(text == "t" ? 1 : 0);
  switch (FieldTypeOf(type)) {
    case SqlFieldType::Integer: {
      int64_t value = 0;
      std::from_chars(text.data(), text.data() + text.size(), value);
      return Variant::Int64(value);
    }
    case SqlFieldType::Float: {
      double value = 0;
      std::from_chars(text.data(), text.data() + text.size(), value);
      return Variant::Double(value);
    }
    case SqlFieldType::DateTime: return Variant::Date(ParseDateTime(text));
    default: return Variant::Str(FromUtf8(text));
  }
}

// The parameters in the form PQexecParams takes them; texts live as long as the object.
struct BoundValues {
  // Fills three lists that run in step: entry i of each belongs to placeholder i+1. The type is
  // sent along with the text, so the server does not have to guess what a given value is.
  explicit BoundValues(const SqlValues& values) {
    for (const Variant& value : values) {
      if (value.IsEmptyOrNull()) {
        types.push_back(0);  // the server infers the type from the place
        // The empty text only keeps the lists in step; the null itself is the null pointer set
        // below.
        texts.emplace_back();
        continue;
      }
      if (value.IsText()) {
        types.push_back(kTextOid);
        texts.push_back(ToUtf8(value.AsString()));
      } else if (value.Type() == varDate) {
        types.push_back(kTimestampOid);
        texts.push_back(DateTimeText(value.AsDouble()));
      } else if (value.IsFloat()) {
        char buffer[64];
        // Gives the shortest text that reads back as the same double, with a point whatever the
        // locale, so 0.1 is sent as "0.1".
        const auto end = std::to_chars(buffer, buffer + sizeof(buffer), value.AsDouble()).ptr;
        types.push_back(kFloat8Oid);
        texts.emplace_back(buffer, end);
      } else {
        types.push_back(kInt8Oid);
        texts.push_back(std::to_string(value.AsInt64()));
      }
    }
    // The pointers are taken in a second loop, once the list of texts has stopped growing. Taken
    // earlier, they could point into strings that were moved when the list was enlarged.
    for (size_t i = 0; i < values.size(); ++i)
      pointers.push_back(values[i].IsEmptyOrNull() ? nullptr : texts[i].c_str());
  }
  std::vector<Oid> types;
  std::vector<std::string> texts;
  std::vector<const char*> pointers;
};

// Takes off the line end that libpq puts after its messages; a null message becomes an empty text.
String ServerMessage(const char* message) {
  std::string text = message != nullptr ? message : "";
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return FromUtf8(text);
}

// libpq names the host or socket before "failed: "; only the server's own words are kept.
String ConnectionFailure(const char* message) {
  // A message such as "connection to server at X failed: no such database" is cut to "no such
  // database". The last "failed: " counts, and a message without one is kept whole.
  std::string text = message != nullptr ? message : "";
  const size_t failed = text.rfind("failed: ");
  if (failed != std::string::npos) text = text.substr(failed + 8);
  return ServerMessage(text.c_str());
}

}  // namespace

struct SqlConnection::Impl {
  PGconn* connection = nullptr;

  // The one way statements with values reach the server. The result is owned from the start, so it
  // is freed when an error is thrown as well. With expectRows, a statement that returns no row set
  // is an error even though it succeeded; without it, both outcomes are accepted.
  ResultPtr Run(const String& statement, const SqlValues& values, bool expectRows) {
    // Has to live until the call below returns, because libpq is handed pointers into its texts.
    const BoundValues bound(values);
    ResultPtr result(PQexecParams(connection, ToUtf8(statement).c_str(),
                                  static_cast<int>(values.size()), bound.types.data(),
                                  bound.pointers.data(), nullptr, nullptr, 0),
                     &PQclear);
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_TUPLES_OK && (expectRows || status != PGRES_COMMAND_OK))
      throw Exception(ServerMessage(PQerrorMessage(connection)));
    return result;
  }
};

SqlConnection::SqlConnection(const SqlConnectionParameters& parameters)
    : fImpl(std::make_unique<Impl>()) {
  // These copies stay alive until the connection attempt is over, since the value list holds only
  // pointers to their characters.
  const std::string host = ToUtf8(parameters.host), port = ToUtf8(parameters.port),
                    database = ToUtf8(parameters.database), user = ToUtf8(parameters.user),
                    password = ToUtf8(parameters.password);
  std::vector<const char*> keywords, values;
  const auto add = [&](const char* keyword, const std::string& value) {
    // An empty part is left out altogether, so libpq applies its own default for it.
    if (value.empty()) return;
    keywords.push_back(keyword);
    values.push_back(value.c_str());
  };
  add("host", host);
  add("port", port);
  add("dbname", database);
  add("user", user);
  add("password", password);
  static const std::string kTimeoutSeconds = "10", kEncoding = "UTF8";
  add("connect_timeout", kTimeoutSeconds);
  add("client_encoding", kEncoding);
  // libpq finds the end of the lists by a null keyword.
  keywords.push_back(nullptr);
  values.push_back(nullptr);
  // expand_dbname 0: a database name is only a name, never a connection text.
  fImpl->connection = PQconnectdbParams(keywords.data(), values.data(), 0);
  if (PQstatus(fImpl->connection) != CONNECTION_OK) {
    // The message belongs to the connection, so it is copied before PQfinish frees it. The
    // connection is closed by hand because the destructor does not run for an object whose
    // constructor throws.
    String message = ConnectionFailure(PQerrorMessage(fImpl->connection));
    PQfinish(fImpl->connection);
    fImpl->connection = nullptr;
    throw Exception(message);
  }
  // The server's notices ("table does not exist, skipping") are not ours to print.
  PQsetNoticeProcessor(fImpl->connection, [](void*, const char*) {}, nullptr);
}

SqlConnection::~SqlConnection() {
  if (fImpl && fImpl->connection != nullptr) PQfinish(fImpl->connection);
}

int64_t SqlConnection::Execute(const String& statement, const SqlValues& values) {
  const ResultPtr result = fImpl->Run(statement, values, false);
  // The count comes as text and is empty for statements such as BEGIN, which then give 0.
  const char* affected = PQcmdTuples(result.get());
  return affected != nullptr && *affected != '\0' ? std::stoll(affected) : 0;
}

// Copies the whole answer into typed rows before the libpq result is freed, so the returned set
// does not depend on the connection. Large answers are held in memory in full.
SqlResultSet SqlConnection::Query(const String& statement, const SqlValues& values) {
  const ResultPtr result = fImpl->Run(statement, values, true);
  std::vector<SqlColumn> columns;
  for (int c = 0; c < PQnfields(result.get()); ++c)
    columns.push_back({FromUtf8(PQfname(result.get(), c)), FieldTypeOf(PQftype(result.get(), c)),
                       SizeOf(result.get(), c)});
  std::vector<std::vector<Variant>> rows(PQntuples(result.get()));
  for (int r = 0; r < PQntuples(result.get()); ++r)
    for (int c = 0; c < PQnfields(result.get()); ++c) rows[r].push_back(ValueOf(result.get(), r, c));
  return SqlResultSet(std::move(columns), std::move(rows));
}

std::vector<SqlColumn> SqlConnection::QueryColumns(const String& statement) {
  // Prepares under the empty name, which the next such prepare replaces, so nothing has to be
  // released. With no parameter types given, the server infers those of any placeholders.
  const ResultPtr prepared(PQprepare(fImpl->connection, "", ToUtf8(statement).c_str(), 0, nullptr),
                           &PQclear);
  if (PQresultStatus(prepared.get()) != PGRES_COMMAND_OK)
    throw Exception(ServerMessage(PQerrorMessage(fImpl->connection)));
  const ResultPtr described(PQdescribePrepared(fImpl->connection, ""), &PQclear);
  if (PQresultStatus(described.get()) != PGRES_COMMAND_OK)
    throw Exception(ServerMessage(PQerrorMessage(fImpl->connection)));
  std::vector<SqlColumn> columns;
  for (int c = 0; c < PQnfields(described.get()); ++c)
    columns.push_back({FromUtf8(PQfname(described.get(), c)),
                       FieldTypeOf(PQftype(described.get(), c)), SizeOf(described.get(), c)});
  return columns;
}

std::vector<String> SqlConnection::TableNames(bool includeSystemTables) {
  // The switch for system tables is itself a bound value: "1" makes the first half of the
  // condition true for every table, while "0" leaves the schema test to decide. The cast gives the
  // names a type that FieldTypeOf knows.
  SqlResultSet tables = Query(
      u"SELECT table_name::text FROM information_schema.tables WHERE table_type='BASE TABLE' AND "
      u"($1::text='1' OR table_schema NOT IN ('pg_catalog','information_schema')) ORDER BY table_name",
      {Variant::Str(includeSystemTables ? u"1" : u"0")});
  std::vector<String> names;
  for (tables.First(); !tables.Eof(); tables.Next()) names.push_back(tables.FieldByName(u"table_name").AsString());
  return names;
}

std::vector<String> SqlConnection::ColumnNames(const String& tableName) {
  static const String kColumns =
      u"SELECT column_name::text FROM information_schema.columns WHERE table_name=$1 AND "
      u"table_schema NOT IN ('pg_catalog','information_schema') ORDER BY ordinal_position";
  SqlResultSet columns = Query(kColumns, {Variant::Str(tableName)});
  // Only when the exact name has no columns is the lower-case one tried: "Customer" is looked up
  // as written and then as "customer".
  if (columns.RecordCount() == 0) columns = Query(kColumns, {Variant::Str(LowerCase(tableName))});
  std::vector<String> names;
  for (columns.First(); !columns.Eof(); columns.Next()) names.push_back(columns.FieldByName(u"column_name").AsString());
  return names;
}

}  // namespace brennic
