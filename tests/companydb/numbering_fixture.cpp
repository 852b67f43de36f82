/*
 * Builds the small installation with company ALFA and runs copies of the test program against it.
 * PlanOf lays out the tables and rows before the files are made, and Connect points a database
 * object at the result. RunChildren passes the two folders to its children through environment
 * variables; ConnectChild and ChildIndex read them back on the other side, so the names must match
 * in both places. DialogSpy works through process-wide hooks, so it must be gone before another
 * one is made.
 */
#include "companydb/numbering_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "foundation/message_dialogs.h"
#include "tools/sample/sample_record.h"
#include "support/child_wait.h"

namespace brennic::test {
namespace {

sample::InstallationPlan PlanOf(const std::function<void(sample::CompanyPlan&)>& adjust,
                               const std::vector<String>& extraTables) {
  sample::InstallationPlan plan;
  plan.tables = {u"GECTRLN", u"GECTRLS", u"GENUMBER", u"CTRLVALU"};
  plan.tables.insert(plan.tables.end(), extraTables.begin(), extraTables.end());
  sample::CompanyPlan& alfa = plan.companies.emplace_back();
  alfa.id = u"ALFA";
  // Runs after the id and the table list are set, and may be empty, in which case ALFA gets no
  // rows of its own.
  if (adjust) adjust(alfa);
  return plan;
}

void Connect(TvqDefaultDatabase& database, const String& data, const String& definitions,
             const String& user) {
  database.SetDirectory(data);
  database.SetTableDefPath(definitions);
  database.SetCompany(u"ALFA");
  // The installation keeps its common files under the Icelandic folder.
  database.SetCountryDependentCode(u"IS");
  database.UserId = user;
  // Comes last, when the folders, company, country code and user are all in place.
  database.SetConnected(true);
}

}  // namespace

NumberingCompany::NumberingCompany(const std::function<void(sample::CompanyPlan&)>& adjust,
                                   const std::vector<String>& extraTables)
    : installation(PlanOf(adjust, extraTables)) {}

void NumberingCompany::Connect(TvqDefaultDatabase& database, const String& user) const {
  // Needs the qualifier: inside the class, the plain name finds the member and not the helper
  // above.
  test::Connect(database, installation.DataFolder(), installation.TableDefinitionFolder(), user);
}

std::vector<uint8_t> SeriesRow(const String& key, int32_t number) {
  return sample::SampleRecord(sample::SampleTable(u"GENUMBER"))
      .Text(u"Key", key)
      .Integer(u"Number", number)
      .Bytes();
}

std::vector<uint8_t> ControlNumberRow(const String& key, const String& modifier) {
  return sample::SampleRecord(sample::SampleTable(u"GECTRLN"))
      .Text(u"Key", key)
      .Text(u"RecordModifier", modifier)
      .Bytes();
}

bool RunChildren(const NumberingCompany& company, int count, const char* childTest,
                 const ChildEnvironment& environment) {
  return RunChildren(company.installation.DataFolder(),
                     company.installation.TableDefinitionFolder(), count, childTest, environment);
}

bool RunChildren(const String& dataFolder, const String& definitionFolder, int count,
                 const char* childTest, const ChildEnvironment& environment) {
  const std::string filter = std::string("--gtest_filter=") + childTest;
  std::vector<pid_t> children;
  for (int child = 0; child < count; ++child) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::setenv("CHILD_INDEX", std::to_string(child).c_str(), 1);
      ::setenv("CHILD_DATA", ToUtf8(dataFolder).c_str(), 1);
      ::setenv("CHILD_DEFS", ToUtf8(definitionFolder).c_str(), 1);
      // Set after the CHILD_ variables and with overwriting on, so an entry of the same name
      // replaces them.
      for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
      const char* argv[] = {"numbering-child", filter.c_str(), nullptr};
      ::execv("/proc/self/exe", const_cast<char**>(argv));
      ::_exit(127);
    }
    // Waiting starts only after the last child has been started; otherwise they would run one
    // after another and never compete.
    children.push_back(pid);
  }
  bool allPassed = true;
  for (pid_t pid : children) {
    // Stands before the test of allPassed, so every child is waited for even when an earlier one
    // failed. A child that could not start the program ends with 127 and counts as failed.
    const int status = WaitForChild(pid);
    allPassed = allPassed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return allPassed;
}

bool ConnectChild(TvqDefaultDatabase& database) {
  const char* data = std::getenv("CHILD_DATA");
  const char* definitions = std::getenv("CHILD_DEFS");
  if (data == nullptr || definitions == nullptr) return false;
  test::Connect(database, FromUtf8(data), FromUtf8(definitions), u"Admin");
  return true;
}

int ChildIndex() {
  const char* index = std::getenv("CHILD_INDEX");
  // -1 cannot be mistaken for a child, as those count from 0.
  return index == nullptr ? -1 : std::atoi(index);
}

DialogSpy::DialogSpy() {
  NoDialogUserInterface = true;
  OnNonInteractiveDialog = [this](const String& text, TMsgDlgType) { texts.push_back(text); };
}

DialogSpy::~DialogSpy() {
  // The hook holds a pointer to this object, so it is removed before texts is destroyed.
  OnNonInteractiveDialog = nullptr;
  NoDialogUserInterface = false;
}

}  // namespace brennic::test
