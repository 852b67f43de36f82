// Company ALFA of a small sample installation (the settings tables and the number series), the
// child processes that use it at the same time as the test, and spies on the dialogs and the
// trace.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "companydb/registry_shutdown.h"
#include "platform/text.h"
#include "platform/trace.h"
#include "support/sample/test_installation.h"

namespace brennic {
class TvqDefaultDatabase;
}

namespace brennic::test {

class NumberingCompany {
 public:
  // adjust may add rows to ALFA's plan; extraTables join the settings tables and number series.
  explicit NumberingCompany(const std::function<void(sample::CompanyPlan&)>& adjust = {},
                            const std::vector<String>& extraTables = {});
  // Points database at ALFA as user and connects it.
  void Connect(TvqDefaultDatabase& database, const String& user = u"Admin") const;
  String File(const String& table) const { return installation.CompanyTableFile(u"ALFA", table); }

  TestInstallation installation;
};

// A GENUMBER row image; a GECTRLN row image with its last modifier.
std::vector<uint8_t> SeriesRow(const String& key, int32_t number);
std::vector<uint8_t> ControlNumberRow(const String& key, const String& modifier);

using ChildEnvironment = std::vector<std::pair<std::string, std::string>>;
// Runs count copies of this test program at once, each running only childTest with the
// environment given plus CHILD_INDEX (0, 1, ...) and the installation's folders; true when every
// child ended with 0.
bool RunChildren(const NumberingCompany& company, int count, const char* childTest,
                 const ChildEnvironment& environment);
// The same over any installation's data and table-definition folders (company ALFA).
bool RunChildren(const String& dataFolder, const String& definitionFolder, int count,
                 const char* childTest, const ChildEnvironment& environment);
// In a child: connects database as RunChildren's installation says; false outside a child.
bool ConnectChild(TvqDefaultDatabase& database);
// In a child: the CHILD_INDEX.
int ChildIndex();

// Dialogs go to the spy (and nowhere else) while it lives.
class DialogSpy {
 public:
  DialogSpy();
  ~DialogSpy();
  std::vector<String> texts;
};

class TraceSpy : public TraceSink {
 public:
  TraceSpy() { SetTraceSink(this); }
  ~TraceSpy() override { SetTraceSink(nullptr); }
  void Trace(TraceLevel, const String& text) override { texts.push_back(text); }
  std::vector<String> texts;
};

}  // namespace brennic::test
