// A small installation for the company database: the settings files of the SYSTEM folder and of
// company ALFA (made through the record manager's Create with the sample layouts), their ".TAB"
// definitions, and rows the tests put in. A spy on the logging facade's messages.
#pragma once

#include <memory>
#include <vector>

#include "foundation/trace_debug_logger.h"
#include "platform/text.h"
#include "support/temp_dir.h"

namespace brennic {
class TvqDefaultDatabase;
}

namespace brennic::test {

struct SystemValueRow {
  String key, user, machine, company;
  String stringValue, intValue, boolValue, floatValue;
};

// Declared ahead of the test's databases, so that they are gone before it: it then frees what
// they left in the process for its folder (the registry's databases and event log, the system
// database and the dictionary).
class CompanyFixture {
 public:
  CompanyFixture();
  ~CompanyFixture();
  CompanyFixture(const CompanyFixture&) = delete;
  CompanyFixture& operator=(const CompanyFixture&) = delete;
  String DataDir() const { return dir.File(u"Data/"); }
  String DefinitionsDir() const { return dir.File(u"Viewini/DEFAULT/"); }
  String CompanyDir() const { return dir.File(u"Data/COMPANY/ALFA/"); }

  void AddControlNumber(const String& key, int32_t number, double floatNumber = 0);
  void AddControlString(const String& key, const String& text);
  // The per-user values are texts in this layout.
  void AddUserValue(const String& key, const String& user, const String& integerValue,
                    const String& booleanValue, const String& stringValue);
  void AddSystemValue(const SystemValueRow& row);

  // Points database at ALFA as user and connects it.
  void Connect(TvqDefaultDatabase& database, const String& user = u"Admin") const;

  TempDir dir;
};

// Collects the facade's messages and warnings while it lives.
class LogSpy : public TTraceDebugLogger {
 public:
  LogSpy();
  ~LogSpy() override;
  void LogMessage(const String& message, TDebugLoggerMessageType type) override;
  void LogWarning(const String& title) override;
  // The lines that begin with prefix.
  std::vector<String> Lines(const String& prefix) const;

  std::vector<String> lines;

 private:
  std::shared_ptr<IDebugLogger> fPrevious;
};

}  // namespace brennic::test
