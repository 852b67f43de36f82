// The GL transactions: the balance rows each post, edit and delete leaves behind, the rollback of
// a delete that fails at its export rows, and the debit, credit and account fields they show.
#include "tables/gl/gl_transactions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "support/row_insert.h"
#include "tables/control_settings.h"
#include "tables/ge/account_period_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Posts a single GL transaction, changes or deletes it, and compares the whole balance table,
// written out as sorted text, with the rows expected. The constructor prepares the dimensions and
// two yearly periods; PostDebit stores the transaction and hands back its open table, and
// BalanceRows reads the balances through a table of its own. The cases share one database, so each
// must leave both tables empty for the next. A second fixture leaves out one table to make the
// delete fail halfway.
constexpr uint32_t kMay10 = PackDateRec(2024, 5, 10);

class GLTransactions : public PlannedTablesTest {
 protected:
  // The table list is a parameter so that a derived fixture can leave a table out and still get
  // the same settings and periods.
  explicit GLTransactions(std::initializer_list<const char16_t*> tables =
                              {u"GLTRANS", u"GLABAL", u"GEPERIOD", u"GLEXPTRA", u"GLACCNTS",
                               u"GEDIM1", u"GEDIM2", u"GECTRLN", u"GECTRLS", u"CURHEADS",
                               u"GEDEFREC", u"USERS", u"USERCOMP"})
      : PlannedTablesTest(tables) {
    // Dimensions 1 and 2 are on and 3 is off, so one posting writes three balance rows: type 0
    // with no dimension, type 1 for Dim1 and type 2 for Dim2.
    for (const auto& [number, value] : {std::pair{kGeDim1, 1}, {kGeDim2, 1}, {kGeDim3, 0}}) {
      database->SetGeCtrlNumber(number, value);
    }
    database->ClearStoreValue();
    AddPeriod(u"2024", PackDateRec(2024, 1, 1), PackDateRec(2024, 12, 31));
    // The second year gives a date moved out of 2024 a period to land in.
    AddPeriod(u"2025", PackDateRec(2025, 1, 1), PackDateRec(2025, 12, 31));
  }

  void AddPeriod(const String& id, uint32_t from, uint32_t to) {
    auto periods = Open<TTableGeAccountPeriod>();
    periods->Insert();
    periods->vqFieldByName(u"FromDate")->SetAsDate(from);
    periods->vqFieldByName(u"ToDate")->SetAsDate(to);
    periods->vqFieldByName(u"PeriodId")->SetAsString(id);
    periods->Post();
  }

  // A debit of 100 on 7000 in May 2024, on department D1 and project V2.
  std::unique_ptr<TTableGlTGrans> PostDebit(double amount = 100, int32_t code = 0) {
    // The table is returned with the posted row current, so a case can edit or delete it without
    // searching.
    auto transactions = Open<TTableGlTGrans>();
    InsertRowInto(*transactions, {{u"HeadId", Variant::Integer(7)},
                                  {u"SequenceNumber", Variant::Integer(1)},
                                  {u"PeriodId", Variant::Str(u"2024")},
                                  {u"Account", Variant::Str(u"7000")},
                                  {u"JournalDate", Variant::UInt32(kMay10)},
                                  {u"Code", Variant::Integer(code)},
                                  {u"DebCred", Variant::Integer(0)},
                                  {u"Amount", Variant::Double(amount)},
                                  {u"Dim1", Variant::Str(u"D1")},
                                  {u"Dim2", Variant::Str(u"V2")}});
    return transactions;
  }

  // Every balance row as "period account type dim:" and its non-zero columns, sorted.
  std::vector<std::string> BalanceRows() {
    // A separate table object reads what is stored, not what the transactions table may hold in
    // memory.
    auto balances = database->Factory(IDTABLEGLACCOUNTBALANCE, u"COMPANY");
    std::vector<std::string> rows;
    for (balances->First(); !balances->Eof(); balances->Next()) {
      auto text = [&](const char16_t* name) {
        return ToUtf8(balances->vqFieldByName(name)->GetAsString());
      };
      // The total row has an empty Dim, which leaves a space before the colon: "2024 7000 0 :".
      std::string row = text(u"AccountPeriod") + " " + text(u"AccountNumber") + " " +
                        text(u"RecordType") + " " + text(u"Dim") + ":";
      // Column 0 takes opening entries and 1 to 12 the months, so a May debit is read from Debet05
      // and printed as D05=100.
      for (int month = 0; month <= 12; ++month) {
        const std::string column = (month < 10 ? "0" : "") + std::to_string(month);
        for (const char* side : {"Debet", "Credit"}) {
          const double value = balances->vqFieldByName(FromUtf8(side + column))->GetAsFloat();
          // Zero columns are left out, so a row whose amounts were taken back still prints, with
          // nothing after its colon. That keeps an emptied row apart from one never written.
          if (value != 0)
            row += " " + std::string(1, side[0]) + column + "=" + ToUtf8(FloatToStr(value));
        }
      }
      rows.push_back(row);
    }
    // Sorting makes the result independent of the table's order; the expected lists must therefore
    // stand in string order too, V2 before V3.
    std::sort(rows.begin(), rows.end());
    return rows;
  }
};

TEST_F(GLTransactions, EachPostEditAndDeleteLeavesItsBalanceRows) {
  using Change = std::function<void(TTableGlTGrans&)>;
  auto edit = [](const char16_t* field, Variant value) -> Change {
    // Captured by value, because the returned change runs long after edit has returned.
    return [field, value](TTableGlTGrans& row) {
      row.Edit();
      row.vqFieldByName(field)->SetAsVariant(value);
      row.Post();
    };
  };
  // A change takes the old amount out of its balance rows and adds the new one. Moving to August
  // reuses the three rows, as they hold the whole year: D05 goes and D08=100 comes. A new account
  // or period needs three new rows and leaves the old three empty; a new project touches only the
  // type 2 rows. Turning DebCred to credit keeps the amount's sign in the transaction, and the
  // credit column shows it reversed, as C05=-100.
  const struct {
    const char* name;
    double amount;
    int32_t code;
    Change change;  // null: the posting alone
    std::vector<std::string> expected;
  } cases[] = {
      {"a new debit",
       100,
       0,
       nullptr,
       {"2024 7000 0 : D05=100", "2024 7000 1 D1: D05=100", "2024 7000 2 V2: D05=100"}},
      {"an opening entry lands in column 0",
       100,
       3,
       nullptr,
       {"2024 7000 0 : D00=100", "2024 7000 1 D1: D00=100", "2024 7000 2 V2: D00=100"}},
      {"a zero amount touches no row", 0, 0, nullptr, {}},
      {"only the text edited",
       100,
       0,
       edit(u"Text", Variant::Str(u"Leiðrétt")),
       {"2024 7000 0 : D05=100", "2024 7000 1 D1: D05=100", "2024 7000 2 V2: D05=100"}},
      {"moved to August",
       100,
       0,
       edit(u"JournalDate", Variant::UInt32(PackDateRec(2024, 8, 3))),
       {"2024 7000 0 : D08=100", "2024 7000 1 D1: D08=100", "2024 7000 2 V2: D08=100"}},
      {"moved to the next period",
       100,
       0,
       edit(u"JournalDate", Variant::UInt32(PackDateRec(2025, 2, 1))),
       {"2024 7000 0 :", "2024 7000 1 D1:", "2024 7000 2 V2:", "2025 7000 0 : D02=100",
        "2025 7000 1 D1: D02=100", "2025 7000 2 V2: D02=100"}},
      {"only the project changed",
       100,
       0,
       edit(u"Dim2", Variant::Str(u"V3")),
       {"2024 7000 0 : D05=100", "2024 7000 1 D1: D05=100",
        "2024 7000 2 V2:", "2024 7000 2 V3: D05=100"}},
      {"another account",
       100,
       0,
       edit(u"Account", Variant::Str(u"7100")),
       {"2024 7000 0 :", "2024 7000 1 D1:", "2024 7000 2 V2:", "2024 7100 0 : D05=100",
        "2024 7100 1 D1: D05=100", "2024 7100 2 V2: D05=100"}},
      {"another amount",
       100,
       0,
       edit(u"Amount", Variant::Double(40)),
       {"2024 7000 0 : D05=40", "2024 7000 1 D1: D05=40", "2024 7000 2 V2: D05=40"}},
      {"only DebCred turned credit",
       100,
       0,
       edit(u"DebCred", Variant::Integer(1)),
       {"2024 7000 0 : C05=-100", "2024 7000 1 D1: C05=-100", "2024 7000 2 V2: C05=-100"}},
      {"only re-coded as an opening entry",
       100,
       0,
       edit(u"Code", Variant::Integer(3)),
       {"2024 7000 0 : D00=100", "2024 7000 1 D1: D00=100", "2024 7000 2 V2: D00=100"}},
      {"deleted",
       100,
       0,
       [](TTableGlTGrans& row) { row.Delete(); },
       {"2024 7000 0 :", "2024 7000 1 D1:", "2024 7000 2 V2:"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto transactions = PostDebit(c.amount, c.code);
    // An empty function means the posting is checked as it stands.
    if (c.change) c.change(*transactions);
    EXPECT_EQ(BalanceRows(), c.expected);
    // The transactions first: their delete writes balances again.
    for (auto* table : {database->Factory(IDTABLEGLTRANSACTIONS, u"COMPANY").release(),
                        database->Factory(IDTABLEGLACCOUNTBALANCE, u"COMPANY").release()}) {
      std::unique_ptr<TvqTable> owned(table);
      // Deleting through the table runs its own delete rules, row by row, until none is left for
      // the next case to trip over.
      while (!owned->IsEmpty()) {
        owned->First();
        owned->Delete();
      }
    }
  }
}

// Without its export-row table the delete cannot finish: nothing of it stays.
class GLTransactionsWithoutExportRows : public GLTransactions {
 protected:
  // The same tables as the default list less GLEXPTRA.
  GLTransactionsWithoutExportRows()
      : GLTransactions({u"GLTRANS", u"GLABAL", u"GEPERIOD", u"GLACCNTS", u"GEDIM1", u"GEDIM2",
                        u"GECTRLN", u"GECTRLS", u"CURHEADS", u"GEDEFREC", u"USERS", u"USERCOMP"}) {}
};

TEST_F(GLTransactionsWithoutExportRows, AFailedExportRowDeleteKeepsTheRowAndItsBalances) {
  auto transactions = PostDebit();
  // Taken after the posting, so it holds the three rows with D05=100.
  const std::vector<std::string> before = BalanceRows();
  EXPECT_ANY_THROW(transactions->Delete());
  // The balances and the transaction are checked separately: a delete that had undone only the
  // balances would show rows without D05, and one that had removed only the transaction would give
  // a count of 0.
  EXPECT_EQ(BalanceRows(), before);
  EXPECT_EQ(database->Factory(IDTABLEGLTRANSACTIONS, u"COMPANY")->GetRecordCount(), 1);
}

}  // namespace
}  // namespace brennic::test
