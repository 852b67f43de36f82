/*
 * Builds a minimal installation in a temporary folder, with empty table files and their
 * definitions, and puts rows straight into those files without going through a database. Connect
 * then points a database at the same folders, so what the Add methods wrote is what it reads. A
 * log spy takes the place of the debug logger while it lives and gives the previous one back at
 * its end.
 */
#include "companydb/company_fixture.h"

#include <memory>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/database.h"
#include "foundation/logger_manager.h"
#include "platform/filesystem.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_files.h"
#include "tools/sample/sample_record.h"

namespace brennic::test {
namespace {

using sample::SampleRecord;

// The name has to be that of a sample table, since the result is dereferenced at once.
const sample::SampleTableDef& Table(const String& name) { return *sample::FindSampleTable(name); }

void Insert(const String& path, const String& table, SampleRecord& record) {
  std::vector<std::vector<uint8_t>> rows{record.Bytes()};
  // Brings the row to the table's fixed record length: a record of 40 bytes for a length of 64
  // would get 24 zero bytes at its end.
  rows[0].resize(static_cast<size_t>(Table(table).RecordLength()), 0);
  sample::InsertRecords(path, rows);
}

}  // namespace

CompanyFixture::CompanyFixture() {
  ForceDirectories(CompanyDir());
  ForceDirectories(DataDir() + u"SYSTEM/");
  ForceDirectories(DefinitionsDir());
  // These three belong to the company, so their data files go in ALFA's folder, while the
  // definitions share one folder for all tables.
  for (const char16_t* name : {u"GECTRLN", u"GECTRLS", u"GECTRLU"}) {
    sample::CreateTableFile(CompanyDir() + name + u".DAT", Table(name));
    sample::WriteTableTab(DefinitionsDir(), Table(name));
  }
  // Lies outside the company folder; its rows carry a CompanyId to tell companies apart.
  sample::CreateTableFile(DataDir() + u"SYSTEM/CTRLVALU.DAT", Table(u"CTRLVALU"));
  sample::WriteTableTab(DefinitionsDir(), Table(u"CTRLVALU"));
}

CompanyFixture::~CompanyFixture() {
  ShutdownDatabaseRegistry();
  ShutdownDatabaseLayer();
}

void CompanyFixture::AddControlNumber(const String& key, int32_t number, double floatNumber) {
  SampleRecord r(Table(u"GECTRLN"));
  r.Text(u"Key", key).Integer(u"Number", number).Float(u"FloatNumber", floatNumber);
  Insert(CompanyDir() + u"GECTRLN.DAT", u"GECTRLN", r);
}

void CompanyFixture::AddControlString(const String& key, const String& text) {
  SampleRecord r(Table(u"GECTRLS"));
  r.Text(u"Key", key).Text(u"Text", text);
  Insert(CompanyDir() + u"GECTRLS.DAT", u"GECTRLS", r);
}

void CompanyFixture::AddUserValue(const String& key, const String& user, const String& integerValue,
                                  const String& booleanValue, const String& stringValue) {
  SampleRecord r(Table(u"GECTRLU"));
  r.Text(u"Key", key).Text(u"UserId", user).Text(u"IntegerValue", integerValue);
  r.Text(u"BooleanValue", booleanValue).Text(u"StringValue", stringValue);
  Insert(CompanyDir() + u"GECTRLU.DAT", u"GECTRLU", r);
}

void CompanyFixture::AddSystemValue(const SystemValueRow& row) {
  // Members of the row left unset are written as empty texts.
  SampleRecord r(Table(u"CTRLVALU"));
  r.Text(u"Key", row.key).Text(u"UserId", row.user).Text(u"ComputerName", row.machine);
  r.Text(u"CompanyId", row.company).Text(u"StringValue", row.stringValue);
  r.Text(u"IntValue", row.intValue).Text(u"BoolValue", row.boolValue);
  r.Text(u"FloatValue", row.floatValue);
  Insert(DataDir() + u"SYSTEM/CTRLVALU.DAT", u"CTRLVALU", r);
}

void CompanyFixture::Connect(TvqDefaultDatabase& database, const String& user) const {
  database.SetDirectory(DataDir());
  database.SetTableDefPath(DefinitionsDir());
  database.SetCompany(u"ALFA");
  database.UserId = user;
  // Comes last, once the folders, company and user are set.
  database.SetConnected(true);
}

// The previous logger is taken before the body replaces it, or there would be nothing to go back
// to.
LogSpy::LogSpy() : fPrevious(GetLoggerManager().DebugLogger()) {
  // The deleter does nothing because the test owns the spy; the manager letting go of its pointer
  // must not delete it.
  GetLoggerManager().SetDebugLogger(std::shared_ptr<IDebugLogger>(this, [](IDebugLogger*) {}));
}

// Spies that overlap have to end in reverse order, as each puts back the logger it found.
LogSpy::~LogSpy() { GetLoggerManager().SetDebugLogger(fPrevious); }

void LogSpy::LogMessage(const String& message, TDebugLoggerMessageType) {
  lines.push_back(message);
}

// Shares the list with the messages, in order of arrival; Lines(u"warning: ") picks the warnings
// out.
void LogSpy::LogWarning(const String& title) { lines.push_back(u"warning: " + title); }

std::vector<String> LogSpy::Lines(const String& prefix) const {
  std::vector<String> found;
  for (const String& line : lines) {
    // Searching backwards from position 0 can match only at the start of the line. An empty prefix
    // matches every line.
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  }
  return found;
}

}  // namespace brennic::test
