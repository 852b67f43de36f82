// The seven CRM code tables: the system rows each fills itself with when first opened empty (once,
// in order, not on a read-only open), and the refusal of a blank code.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/messages.h"
#include "platform/text.h"
#include "support/raised_message.h"
#include "tables/ge/activity_tables.h"
#include "tables/ge/communication_code_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/text_with_id.h"

namespace brennic::test {
namespace {

using Maker = std::function<std::unique_ptr<TvqTable>()>;

// Wraps the making of one table class behind the base type, so that a single list can hold all the
// table classes. Each call gives a new table, not yet opened, which the caller owns.
template <class T>
Maker MakerOf() {
  return [] { return std::unique_ptr<TvqTable>(std::make_unique<T>()); };
}

struct CodeTableCase {
  const char* label;
  Maker make;
  size_t rows;
  // Compared in row order; empty where no row is completed, which includes tables that have no
  // Completed field.
  std::vector<String> completed;  // the Numbers of the completed rows
  int32_t blankCodeId;
  // The last system row's name as the catalogue gives it, with its id.
  String lastName;
};

// Built once, on the first call, and kept for the whole run, so references into it stay valid. The
// order matters: the test of the first rows picks its tables by position.
const std::vector<CodeTableCase>& Cases() {
  static const std::vector<CodeTableCase> cases = {
      {"activity types", MakerOf<TTableGeActivityType>(), 10, {}, 3039956, u"Þjónusta #3017098"},
      {"activity statuses", MakerOf<TTableGeActivityStatus>(), 4, {u"0004"}, 3039957,
       u"Lokið #3017102"},
      {"communication types", MakerOf<TTableGeCommunicationType>(), 4, {}, 3044204,
       u"Skilaboð #3044208"},
      {"communication properties", MakerOf<TTableGeCommunicationProp>(), 7, {}, 3044209,
       u"Endurskráning #3044216"},
      {"communication results", MakerOf<TTableGeCommunicationResult>(), 8, {u"0007"}, 3044217,
       u"Breyttar upplýsingar #3044225"},
      {"communication statuses", MakerOf<TTableGeCommunicationStatus>(), 5, {}, 3044226,
       u"5st ask #3044231"},
      // The reasons share the types' message id.
      {"communication reasons", MakerOf<TTableGeCommunicationReason>(), 10, {}, 3044204,
       u"Annað #3045572"},
  };
  return cases;
}

// Every catalogue text carries its id, so that a test sees which text was given.
class CrmCodeTables : public PlannedTablesTest {
 protected:
  CrmCodeTables()
      : PlannedTablesTest({u"GEATYPE", u"GEASTAT", u"GECTYPE", u"GECPROP", u"GECRESLT",
                           u"GECSTAT", u"GECREASO", u"GECTRLN", u"GECTRLS"}) {
    // The hook is global and must be in place before a table opens, because the opening writes the
    // names. A name then reads as its text and id, such as "Lokið #3017102".
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return WithId(SafeFormat(text, args), id);
    };
  }
  // Left set, the hook would point later tests at texts with ids they do not expect.
  ~CrmCodeTables() override { MessageFormatHook = nullptr; }

  // Database and mode are set before Open, since Open itself decides whether to fill the table.
  // Without a database of its own the call uses the fixture's.
  std::unique_ptr<TvqTable> OpenTable(const CodeTableCase& c, TvqOpenModes mode = omNORMAL,
                                      TvqDefaultDatabase* on = nullptr) {
    std::unique_ptr<TvqTable> table = c.make();
    table->SetDatabase(on ? on : database.get());
    table->SetOpenMode(mode);
    table->Open();
    return table;
  }

  struct Row {
    int32_t recordId;
    String number, name;
    bool system, completed;
  };
  static std::vector<Row> Rows(TvqTable& table) {
    std::vector<Row> rows;
    // Looked up without insisting on it: a table lacking the field gives null, and its rows then
    // count as not completed.
    TvqField* completed = table.vqFindField(u"Completed");
    for (table.First(); !table.Eof(); table.Next()) {
      rows.push_back({table.vqFieldByName(u"RecordId")->GetAsInteger(),
                      table.vqFieldByName(u"Number")->GetAsString(),
                      table.vqFieldByName(u"Name")->GetAsString(),
                      table.vqFieldByName(u"SystemStatus")->GetAsBoolean(),
                      completed != nullptr && completed->GetAsBoolean()});
    }
    return rows;
  }
};

TEST_F(CrmCodeTables, AnEmptyTableFillsItsSystemRowsOnceInOrder) {
  for (const CodeTableCase& c : Cases()) {
    SCOPED_TRACE(c.label);
    auto table = OpenTable(c);
    // The rows are read in the order of index 0, on which the checks by position below depend.
    table->SetIndexNumber(0);
    const std::vector<Row> rows = Rows(*table);
    // Stops here on a wrong count, as an empty list would make the call to back() below undefined.
    ASSERT_EQ(rows.size(), c.rows);
    std::vector<String> completed;
    for (size_t i = 0; i < rows.size(); ++i) {
      // Record id 1 is "0001": the activities refer to the rows by their ids.
      EXPECT_EQ(rows[i].recordId, static_cast<int32_t>(i + 1));
      // Pads to four digits: i = 0 gives "0001" and i = 9 gives "0010".
      const String number = (i + 1 < 10 ? u"000" : u"00") + FromUtf8(std::to_string(i + 1));
      if (table->vqFieldByName(u"Number")->DataType() == ftString) {
        EXPECT_EQ(rows[i].number, number);
      }
      EXPECT_TRUE(rows[i].system);
      // The padded number is collected rather than the one read, so a table with a number key can
      // also be compared with "0004".
      if (rows[i].completed) completed.push_back(number);
    }
    EXPECT_EQ(completed, c.completed);
    EXPECT_EQ(rows.back().name, c.lastName);
    // Opened while the first table is still open, on rows that are already there.
    auto again = OpenTable(c);
    EXPECT_EQ(Rows(*again).size(), c.rows) << "a second open adds nothing";
  }
}

TEST_F(CrmCodeTables, TheFirstRowsAreNamedWithTheirOwnIds) {
  const struct {
    // A position in Cases(), so a table moved in that list must be moved here too.
    size_t table;
    String first;
  } firsts[] = {{0, u"(Engin) #3017089"}, {1, u"Ekki hafið #3017099"},
                {2, u"(Engin) #3044205"}, {3, u"(Engin) #3044210"},
                {4, u"(Engin) #3044218"}, {5, u"1st ask #3044227"},
                {6, u"(Engin) #3045563"}};
  for (const auto& f : firsts) {
    SCOPED_TRACE(Cases()[f.table].label);
    auto table = OpenTable(Cases()[f.table]);
    table->SetIndexNumber(0);
    EXPECT_EQ(Rows(*table).front().name, f.first);
  }
}

TEST_F(CrmCodeTables, ARowOfTheUsersOwnKeepsTheSystemRowsOutAndDeletingAllBringsThemBack) {
  for (const CodeTableCase& c : Cases()) {
    SCOPED_TRACE(c.label);
    auto table = OpenTable(c);
    // There is no Next in the loop: Delete leaves the cursor on the row that follows, and a Next
    // would skip every other row.
    for (table->First(); !table->Eof();) table->Delete();
    table->Insert();
    // Digits only, so that the value also fits a table whose key is a number.
    table->vqFieldByName(u"Number")->SetAsString(u"77");
    table->vqFieldByName(u"Name")->SetAsString(u"Eigin");
    table->Post();
    // A new table object is opened for the count, because the filling happens on opening; the one
    // already open would not show it.
    EXPECT_EQ(Rows(*OpenTable(c)).size(), 1u);
    table->First();
    table->Delete();
    EXPECT_EQ(Rows(*OpenTable(c)).size(), c.rows) << "the next open of an empty table fills it";
  }
}

// The read test opens read-only: the write of the rows would fail there and report an error.
TEST_F(CrmCodeTables, AReadOnlyOpenLeavesAnEmptyTableEmpty) {
  for (const CodeTableCase& c : Cases()) {
    SCOPED_TRACE(c.label);
    EXPECT_TRUE(Rows(*OpenTable(c, omREADONLY)).empty());
    // The normal open afterwards fills the same table, which shows that it was the mode that kept
    // the rows out before.
    EXPECT_EQ(Rows(*OpenTable(c)).size(), c.rows);
  }
}

TEST_F(CrmCodeTables, ABlankCodeIsRefusedWithTheTablesMessageId) {
  for (const CodeTableCase& c : Cases()) {
    SCOPED_TRACE(c.label);
    auto table = OpenTable(c);
    // The sample's activity statuses keep a number key, which cannot hold blanks.
    if (table->vqFieldByName(u"Number")->DataType() != ftString) continue;
    table->Insert();
    table->vqFieldByName(u"Number")->SetAsString(u"   ");
    // Searched for within the raised text, which may hold more than this message. The id tells the
    // tables apart, as the wording is the same for each.
    EXPECT_NE(RaisedMessage([&] { table->Validate(nullptr); })
                  .find(WithId(u"Slá verður inn númer.", c.blankCodeId)),
              String::npos);
    // The same inserted row is validated again with blanks around a digit: only a code of nothing
    // but blanks is refused.
    table->vqFieldByName(u"Number")->SetAsString(u" 8 ");
    EXPECT_EQ(RaisedMessage([&] { table->Validate(nullptr); }), kNothingRaised);
    // The row is dropped unposted, so the table keeps just its system rows.
    table->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
