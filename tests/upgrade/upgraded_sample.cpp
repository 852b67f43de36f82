/*
 * Runs the program as a child process over a copy of a sample installation and works out, table by
 * table, which rows the run changed, added or removed. Rows of the untouched original and of the
 * upgraded copy are paired by key into a TableChanges. The checks then take each expected change
 * out of it, and the strict check fails on whatever remains. Expectations come from a registry
 * that test files fill during static initialisation, so it has to be read after that. The shared
 * sample is built once and reused, so tests must not write to it.
 */
#include "upgrade/upgraded_sample.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "companydb/default_database.h"
#include "platform/case_fold.h"
#include "support/file_bytes.h"
#include "support/sample/shared_sample_folder.h"
#include "support/sample/table_file_reader.h"
#include "tables/table_classes.h"
#include "support/child_wait.h"

namespace brennic::test {

// The comparison is on the exact text FieldText gives, so a number or padded code must be written
// just as it reads there. An empty list of fields holds for every row.
bool RowHolds(const sample::SampleTableDef& table, const Record& row, const Fields& fields) {
  for (const auto& [name, text] : fields) {
    if (FieldText(table, row, name) != text) return false;
  }
  return true;
}

// Each pair brings its own leading space, so messages stream the result straight after a word.
std::string DescribeFields(const Fields& fields) {
  std::string text;
  for (const auto& [name, value] : fields) text += " " + ToUtf8(name) + "=" + ToUtf8(value);
  return text;
}

namespace {

String TableFolder(const TestInstallation& installation, const sample::SampleTableDef& table,
                   const String& company) {
  switch (table.area) {
    case sample::TableArea::kSystem:
      return installation.SystemFolder();
    case sample::TableArea::kCommon:
      return installation.CommonFolder();
    case sample::TableArea::kCompany:
      break;
  }
  return installation.CompanyFolder(company);
}

// A file that cannot be opened fails the test but yields no rows, so the caller carries on. If
// only the upgraded file is unreadable, ChangesOf then reports every row of the original as
// removed on top of that failure.
std::vector<Record> RowsOf(const TestInstallation& installation,
                           const sample::SampleTableDef& table, const String& company) {
  String path;
  if (table.area == sample::TableArea::kCompany) {
    path = installation.CompanyTableFile(company, table.tableName);
  } else {
    path = sample::TableFile(TableFolder(installation, table, company), table);
  }
  TableFileReader file(path);
  if (file.OpenStatus() != 0) {
    ADD_FAILURE() << ToUtf8(path) << " cannot be opened: status " << file.OpenStatus();
    return {};
  }
  return file.Records(0);
}

// The bytes of the index-0 fields, then the row's place among rows with the same bytes.
std::map<std::string, Record> ByKey(const sample::SampleTableDef& table,
                                    const std::vector<Record>& rows) {
  // The map orders rows by raw key bytes and then by the suffix as text, so "#10" comes before
  // "#2". Changes are therefore listed in this order, not in the index's.
  std::map<std::string, Record> keyed;
  std::map<std::string, int> seen;
  for (const Record& row : rows) {
    std::string key;
    for (const String& name : table.indexes.at(0).fields) {
      const sample::SampleFieldDef& f = table.Field(name);
      key.append(reinterpret_cast<const char*>(row.data()) + f.offset, f.size);
    }
    // The count is looked up under the bare key before the suffix is appended. Two rows with key A
    // become A#0 and A#1. If the run deletes the first of them, the second moves up to A#0, so the
    // pair shows as A#0 changed and A#1 removed, and expectations for such tables must be written
    // that way.
    key += "#" + std::to_string(seen[key]++);
    keyed.emplace(std::move(key), row);
  }
  return keyed;
}

std::string Describe(const sample::SampleTableDef& table, const Record& row) {
  std::string text;
  for (const sample::SampleFieldDef& f : table.fields) {
    if (f.typeCode == 1006) continue;  // fillers
    const String value = FieldText(table, row, f.name);
    // Blank, zero and false values are dropped to keep messages short. A field that went from 5 to
    // 0 therefore appears only in the text of the row before.
    if (value.empty() || value == u"0" || value == u"false") continue;
    text += " " + ToUtf8(f.name) + "=" + ToUtf8(value);
  }
  return text;
}

// These two are exempt only from the check that unlisted fields were kept. ChangesOf compares
// whole rows, so a row where nothing but a stamp moved still counts as changed and needs its own
// entry under ExpectOnly.
bool IsPostingStamp(const String& field) {
  return field == u"RecordModified" || field == u"RecordModifier";
}

// Fields named in after or renewed are skipped because TakeExpected checks them itself. A mismatch
// does not stop the loop, so one run reports every field that moved unexpectedly.
void ExpectOtherFieldsKept(const sample::SampleTableDef& table, const Record& before,
                           const Record& after, const ChangedRow& changed) {
  for (const sample::SampleFieldDef& f : table.fields) {
    if (IsPostingStamp(f.name)) continue;
    bool listed = false;
    for (const auto& [name, value] : changed.after) listed = listed || name == f.name;
    for (const String& name : changed.renewed) listed = listed || name == f.name;
    if (listed) continue;
    EXPECT_EQ(ToUtf8(FieldText(table, after, f.name)), ToUtf8(FieldText(table, before, f.name)))
        << ToUtf8(table.tableName) << "." << ToUtf8(f.name) << " changed in"
        << Describe(table, before);
  }
}

// Takes the one row of rows that holds fields; fails unless there is exactly one.
template <typename Row, typename Of>
std::optional<Row> TakeOne(std::vector<Row>& rows, const sample::SampleTableDef& table,
                           const Fields& fields, Of record, const char* what) {
  auto found = rows.end();
  int count = 0;
  for (auto it = rows.begin(); it != rows.end(); ++it) {
    if (!RowHolds(table, record(*it), fields)) continue;
    // Counting goes on past the first match so that the message can give the full number. With two
    // matches nothing is taken, and both rows stay in the list for ExpectOnly to report again as
    // unexpected.
    if (count++ == 0) found = it;
  }
  if (count != 1) {
    ADD_FAILURE() << ToUtf8(table.tableName) << ": " << count << " " << what << " rows hold"
                  << DescribeFields(fields) << ", not one";
    return std::nullopt;
  }
  // The row is copied out first because erase invalidates the iterator and destroys the element.
  Row row = *found;
  rows.erase(found);
  return row;
}

}  // namespace

String ProgramFile() { return FromUtf8(BRENNIC_PROGRAM); }

int RunProgram(const std::vector<String>& args, std::string& output) {
  const TempDir dir;
  const std::string out = ToUtf8(dir.File(u"run.out"));
  // Started without a shell, so no argument is ever read as shell text.
  std::vector<std::string> words{ToUtf8(ProgramFile())};
  for (const String& arg : args) words.push_back(ToUtf8(arg));
  std::vector<char*> argv;
  // Pointers are taken only once words is complete, since a later push_back could reallocate it
  // and leave them dangling. The null entry that follows ends the list, as posix_spawn requires.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // This must follow the open of descriptor 1. Both streams then share one file offset, so their
  // text lands in the order written instead of overwriting each other.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // When the program cannot be started, output keeps whatever the caller had in it. A child ended
  // by a signal also gives -1, but by then output holds what it printed.
  if (spawned != 0) return -1;
  const int status = WaitForChild(child);
  // Read only after the wait, when the child has finished writing.
  std::ifstream file(out);
  std::stringstream text;
  text << file.rdbuf();
  output = text.str();
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// after is copied from before, so before must stay declared first in the struct. A failing run
// does not throw here; the test has to look at exitCode.
UpgradedSample::UpgradedSample(const sample::InstallationPlan& plan)
    : before(plan), after(TestInstallation::CopyOf(before)) {
  exitCode = RunProgram({u"-U:" + after.IniFile()}, output);
}

// The comma expression runs prepare once before exists and ahead of the copy. What it writes is
// thus in both installations and does not count as a change made by the run.
UpgradedSample::UpgradedSample(const sample::InstallationPlan& plan,
                               const std::function<void(const TestInstallation&)>& prepare)
    : before(plan), after((prepare(before), TestInstallation::CopyOf(before))) {
  exitCode = RunProgram({u"-U:" + after.IniFile()}, output);
}

namespace {

// The shared run's folder: the upgraded copy ("installation/"), what the run printed ("output")
// and its exit code ("exit-code").
String SharedRunFolder(const TestInstallation& before) {
  return SharedSampleFolder("upgraded-sample", [&before](const String& root) {
    const TestInstallation run = TestInstallation::CopyOf(before);
    std::string output;
    // A failing exit code is stored like any other, so every test using the shared run sees it in
    // exitCode.
    const int exitCode = RunProgram({u"-U:" + run.IniFile()}, output);
    run.CopyFilesTo(root + u"installation");
    WriteBytes(root + u"output", output);
    WriteBytes(root + u"exit-code", std::to_string(exitCode));
  });
}

}  // namespace

// before is generated afresh in this process, while the upgraded files may stem from another
// process's copy. Comparing the two relies on the generator writing the same bytes each time.
UpgradedSample::UpgradedSample(SharedRun)
    : before(sample::SamplePlan()),
      after(TestInstallation::CopyOfFiles(SharedRunFolder(before) + u"installation/",
                                          before.Plan())) {
  const String folder = SharedRunFolder(before);
  output = ReadBytes(folder + u"output");
  exitCode = std::stoi(ReadBytes(folder + u"exit-code"));
}

sample::InstallationPlan SampleOfCompanies(const std::vector<String>& companies) {
  sample::InstallationPlan plan = sample::SamplePlan();
  std::erase_if(plan.companies, [&companies](const sample::CompanyPlan& company) {
    return std::find(companies.begin(), companies.end(), company.id) == companies.end();
  });
  // Catches an unknown name, and also a name given twice: FORN listed twice leaves one company in
  // the plan against two names, and throws.
  if (plan.companies.size() != companies.size()) {
    throw std::runtime_error("a company named is not one of the sample's");
  }
  return plan;
}

// Built on the first call, which is when the upgrade is paid for. The header's default arguments
// are evaluated only when left out, so a test that passes its own run does not trigger it.
const UpgradedSample& SharedUpgradedSample() {
  static const UpgradedSample run{UpgradedSample::SharedRun{}};
  return run;
}

TestInstallation UpgradedCompanyCopy(const String& company) {
  return TestInstallation::CopyOfCompany(SharedUpgradedSample().after, company);
}

TableChanges ChangesOf(const String& tableName, const String& company,
                       const UpgradedSample& sample) {
  TableChanges changes;
  changes.table = &sample::SampleTable(tableName);
  const sample::SampleTableDef& table = *changes.table;
  std::map<std::string, Record> before = ByKey(table, RowsOf(sample.before, table, company));
  std::map<std::string, Record> after = ByKey(table, RowsOf(sample.after, table, company));
  // Matches are erased from after, so what is left there at the end was added. With keys 1, 2, 3
  // before and 2, 3, 4 after, and row 3 differing, 1 is removed, 2 unchanged, 3 changed and 4
  // added. A row whose key field changes shows as one removed and one added.
  for (auto& [key, row] : before) {
    const auto it = after.find(key);
    if (it == after.end()) {
      changes.removed.push_back(row);
    } else {
      if (it->second == row) {
        ++changes.unchanged;
      } else {
        changes.changed.emplace_back(row, it->second);
      }
      after.erase(it);
    }
  }
  for (auto& [key, row] : after) changes.added.push_back(row);
  return changes;
}

std::vector<Record> AllRows(const TestInstallation& installation, const String& tableName,
                            const String& company) {
  return RowsOf(installation, sample::SampleTable(tableName), company);
}

std::vector<Record> RowsWhere(const TestInstallation& installation, const String& tableName,
                              const String& field, const String& value, const String& company) {
  const sample::SampleTableDef& table = sample::SampleTable(tableName);
  std::vector<Record> found;
  for (Record& row : RowsOf(installation, table, company)) {
    if (FieldText(table, row, field) == value) found.push_back(std::move(row));
  }
  return found;
}

void ExpectRowsKept(const String& table, const String& field, const String& value, size_t rows,
                    const UpgradedSample& run) {
  SCOPED_TRACE(ToUtf8(table) + " " + ToUtf8(field) + " " + ToUtf8(value));
  const std::vector<Record> was = RowsWhere(run.before, table, field, value);
  // Without this count, a value that matches no row would pass, since two empty lists are equal.
  EXPECT_EQ(was.size(), rows);
  EXPECT_EQ(RowsWhere(run.after, table, field, value), was);
}

namespace {

// Takes every expected change out of changes, failing the test for each the run did not make.
void TakeExpected(const TableExpectation& expected, TableChanges& changes, bool otherFieldsKept) {
  const sample::SampleTableDef& table = *changes.table;
  for (const ChangedRow& row : expected.changed) {
    // The which fields are tested against the row before the run, so a field that the step changes
    // is given there with its old value.
    const auto pair = TakeOne(
        changes.changed, table, row.which, [](const auto& p) -> const Record& { return p.first; },
        "changed");
    // TakeOne has already failed the test, so the remaining expectations are still checked.
    if (!pair) continue;
    EXPECT_TRUE(RowHolds(table, pair->second, row.after))
        << "expected" << DescribeFields(row.after) << ", got" << Describe(table, pair->second);
    for (const String& name : row.renewed) {
      EXPECT_NE(ToUtf8(FieldText(table, pair->second, name)),
                ToUtf8(FieldText(table, pair->first, name)))
          << ToUtf8(table.tableName) << "." << ToUtf8(name) << " kept in"
          << Describe(table, pair->first);
    }
    if (otherFieldsKept) ExpectOtherFieldsKept(table, pair->first, pair->second, row);
  }
  for (const Fields& fields : expected.added) {
    // The returned row is not needed; the call matters for erasing the match from the list and for
    // failing when there is not exactly one.
    TakeOne(
        changes.added, table, fields, [](const Record& r) -> const Record& { return r; }, "added");
  }
  for (const Fields& fields : expected.removed) {
    TakeOne(
        changes.removed, table, fields, [](const Record& r) -> const Record& { return r; },
        "removed");
  }
}

}  // namespace

void ExpectMade(const TableExpectation& expected, const String& company,
                const UpgradedSample& run) {
  SCOPED_TRACE(ToUtf8(expected.table));
  TableChanges changes = ChangesOf(expected.table, company, run);
  // Changes left over are ignored here, and so are other fields that moved in a matched row.
  TakeExpected(expected, changes, false);
}

void ExpectOnly(const TableExpectation& expected, const String& company,
                const UpgradedSample& run) {
  SCOPED_TRACE(ToUtf8(expected.table));
  TableChanges changes = ChangesOf(expected.table, company, run);
  const sample::SampleTableDef& table = *changes.table;
  TakeExpected(expected, changes, true);
  // Whatever TakeExpected left is unexpected. An expectation with no entries therefore demands
  // that no row changed at all.
  for (const auto& [before, after] : changes.changed) {
    ADD_FAILURE() << "changed, not expected:" << Describe(table, before) << " ->"
                  << Describe(table, after);
  }
  for (const Record& row : changes.added)
    ADD_FAILURE() << "added, not expected:" << Describe(table, row);
  for (const Record& row : changes.removed) {
    ADD_FAILURE() << "removed, not expected:" << Describe(table, row);
  }
}

// All the fields take part in the match, so a single wrong amount makes TakeOne report 0 rows and
// does not name the field.
Fields SalesTotalsFields(const SalesTotalsRow& r) {
  return {{u"Period", r.period},
          {u"ItemCode", r.item},
          {u"Customer", r.customer},
          {u"SalesPerson", r.salesPerson},
          {u"Warehouse", r.warehouse},
          {u"LastDate", r.lastDate},
          {u"LastPrice", r.lastPrice},
          {u"LastDiscount", r.lastDiscount},
          {u"LastQuantity", r.lastQuantity},
          {u"NetAmount", r.netAmount},
          {u"NetAmountWithTax", r.netAmountWithTax},
          {u"Discount", r.discount},
          {u"Quantity", r.quantity},
          {u"CostAmount", r.costAmount},
          {u"CustSalespeInvoiceCount", r.invoiceCount},
          {u"ItemCodeInvoiceCount", r.itemInvoiceCount}};
}

namespace {

std::vector<TableExpectation>& Registered() {
  // A local static is constructed on first use, so initialisers in other source files can register
  // in whatever order they run.
  static std::vector<TableExpectation> expectations;
  return expectations;
}

}  // namespace

// The result is there only so that a namespace-scope constant can be initialised with the call.
bool RegisterExpectedChanges(std::vector<TableExpectation> expectations) {
  for (TableExpectation& e : expectations) Registered().push_back(std::move(e));
  return true;
}

TableExpectation OfSteps(std::vector<int32_t> steps, TableExpectation expectation) {
  // Replaces any steps the expectation already named.
  expectation.steps = std::move(steps);
  return expectation;
}

std::vector<TableExpectation> ExpectedChangesOfStep(int32_t step) {
  std::vector<TableExpectation> found;
  for (const TableExpectation& e : Registered()) {
    if (std::find(e.steps.begin(), e.steps.end(), step) != e.steps.end()) found.push_back(e);
  }
  return found;
}

TableExpectation ExpectedChanges(const String& table) {
  // The joined entry carries no steps. Entries are not merged, so when two files list the same
  // changed row, the first takes it and the second fails with 0 rows; each changed row belongs in
  // one entry.
  TableExpectation joined{.table = table};
  for (const TableExpectation& e : Registered()) {
    if (e.table != table) continue;
    joined.changed.insert(joined.changed.end(), e.changed.begin(), e.changed.end());
    joined.added.insert(joined.added.end(), e.added.begin(), e.added.end());
    joined.removed.insert(joined.removed.end(), e.removed.begin(), e.removed.end());
  }
  return joined;
}

void ConnectToCompany(TvqDefaultDatabase& database, const TestInstallation& installation,
                      const String& company) {
  EnsureTableClassesRegistered();
  database.SetDirectory(installation.DataFolder());
  database.SetEmptyDirectory(installation.Root() + u"EmptyDB/");
  database.SetTableDefPath(installation.TableDefinitionFolder());
  database.SetCompany(company);
  database.SetCountryDependentCode(u"IS");
  database.UserId = u"Admin";
  // Comes last, once the table classes, folders, company, country code and user are all set.
  database.SetConnected(true);
}

}  // namespace brennic::test
