// The full sample installation before and after one run of the program over it, and what the
// run made of each table's rows. The data-level tests of the migration steps say, table by table,
// which rows a step must change, add or remove, as namespace-scope data:
//
//   const bool kVat = RegisterExpectedChanges({
//       {.table = u"GETAX",
//        .changed = {{.which = {{u"Number", u"1"}}, .after = {{u"Percent", u"24"}}}}},
//   });
//
// One test (sample_upgrade_data_test.cpp) joins what every file registers for a table and checks
// that the run made exactly that of it; a table nobody registers must come out byte-equal.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/sample/test_installation.h"

namespace brennic {
class TvqDefaultDatabase;
}

namespace brennic::test {

struct UpgradedSample {
  // Writes the installation, copies it and runs the program over the copy.
  explicit UpgradedSample(const sample::InstallationPlan& plan);
  // As above, with prepare writing to the installation before it is copied and upgraded.
  UpgradedSample(const sample::InstallationPlan& plan,
                 const std::function<void(const TestInstallation&)>& prepare);
  // The full sample's, upgraded once for all the processes of this test program
  // (support/sample/shared_sample_folder.h) and copied.
  struct SharedRun {};
  explicit UpgradedSample(SharedRun);

  TestInstallation before;  // the sample as the generator writes it
  TestInstallation after;   // the copy, upgraded once by `brennic -U:<ini>` as a user runs it
  int exitCode = -1;
  std::string output;  // what the run printed, both streams
};
// The full sample's plan with only the companies named, in its order: for a test whose subject
// is one company, whose upgrade then costs that company's and not the whole sample's.
sample::InstallationPlan SampleOfCompanies(const std::vector<String>& companies);
// The program binary as users run it: `brennic <args>` with both streams into output; its exit
// code, -1 when it did not exit.
int RunProgram(const std::vector<String>& args, std::string& output);
String ProgramFile();

// The full sample installation's, made on first use and kept for the test process; read it only.
const UpgradedSample& SharedUpgradedSample();
// The longest company folder name the program visits: it passes longer names over (the sample's
// DELTAEPSI), so their folders are never upgraded.
inline constexpr size_t kLongestCompanyName = 8;
// A copy of its upgraded installation with company's folder alone (TestInstallation::
// CopyOfCompany), for a test that reads or changes that company's rows.
TestInstallation UpgradedCompanyCopy(const String& company);

// Logs database on to company of the installation (a copy: the classes may write), with every
// table class registered, so that a test reads the rows through their classes.
void ConnectToCompany(TvqDefaultDatabase& database, const TestInstallation& installation,
                      const String& company);

using Record = std::vector<uint8_t>;
// Field name -> the field's text (FieldText of support/sample/table_file_reader.h).
using Fields = std::vector<std::pair<String, String>>;

// One table's rows before and after, paired by their index-0 key (rows with equal keys of a
// duplicates index in their order).
struct TableChanges {
  const sample::SampleTableDef* table = nullptr;
  std::vector<std::pair<Record, Record>> changed;  // before, after
  std::vector<Record> added, removed;
  size_t unchanged = 0;
  bool Empty() const { return changed.empty() && added.empty() && removed.empty(); }
};
// A company table of company, or a common or system table of the installation.
TableChanges ChangesOf(const String& table, const String& company = u"FORN",
                       const UpgradedSample& run = SharedUpgradedSample());

// Every row of a table of company (or a common or system table) in installation, in key order.
std::vector<Record> AllRows(const TestInstallation& installation, const String& table,
                            const String& company = u"FORN");
// The rows of a table of company (or a common or system table) in installation whose field reads
// value (FieldText), in key order.
std::vector<Record> RowsWhere(const TestInstallation& installation, const String& table,
                              const String& field, const String& value,
                              const String& company = u"FORN");
// Fails the test unless FORN's table holds `rows` rows whose field reads value before the run
// and the same rows, byte-equal, after it (for rows in files other groups of the sample share).
void ExpectRowsKept(const String& table, const String& field, const String& value, size_t rows,
                    const UpgradedSample& run = SharedUpgradedSample());

// Whether every field of fields reads its text in row; the fields as " Name=text" for messages.
bool RowHolds(const sample::SampleTableDef& table, const Record& row, const Fields& fields);
std::string DescribeFields(const Fields& fields);

struct ChangedRow {
  Fields which;  // the row before the run: the fields that single it out
  Fields after;  // what those fields hold after it; every other field but the posting stamps
                 // (RecordModified, RecordModifier) keeps its bytes
  // Fields whose new value nobody can know (salts, hashes, random fillers): each must differ
  // from what it held.
  std::vector<String> renewed = {};
};
struct TableExpectation {
  String table;
  std::vector<ChangedRow> changed{};
  std::vector<Fields> added{};    // each new row by the fields it must hold
  std::vector<Fields> removed{};  // each row gone, by fields of the row before
  // The migration steps whose work these changes are; none for the driver's, the repairs' and
  // the installation batches' own.
  std::vector<int32_t> steps = {};
};
// Fails the test unless the run made exactly these changes to the table's rows.
void ExpectOnly(const TableExpectation& expected, const String& company = u"FORN",
                const UpgradedSample& run = SharedUpgradedSample());
// Fails the test unless the run made these changes among others (each changed row by its `which`
// and `after` fields, each added or removed row once).
void ExpectMade(const TableExpectation& expected, const String& company = u"FORN",
                const UpgradedSample& run = SharedUpgradedSample());

// The expectation as the work of steps.
TableExpectation OfSteps(std::vector<int32_t> steps, TableExpectation expectation);

// A sales totals row by the texts its fields hold (the customer right-justified, as stored).
struct SalesTotalsRow {
  const char16_t *period, *item, *customer, *salesPerson, *warehouse, *lastDate;
  const char16_t *lastPrice, *lastDiscount, *lastQuantity;
  const char16_t *netAmount, *netAmountWithTax, *discount, *quantity, *costAmount;
  const char16_t *invoiceCount, *itemInvoiceCount;
};
Fields SalesTotalsFields(const SalesTotalsRow& row);

// Adds to the expected changes (of FORN's tables, and of the common and system tables); call it
// from a namespace-scope initialiser so that every test process knows them all.
bool RegisterExpectedChanges(std::vector<TableExpectation> expectations);
// Every table's expectations joined into one; a table without any has none.
TableExpectation ExpectedChanges(const String& table);
// The registered expectations that name step among their steps, in the order registered.
std::vector<TableExpectation> ExpectedChangesOfStep(int32_t step);

}  // namespace brennic::test
