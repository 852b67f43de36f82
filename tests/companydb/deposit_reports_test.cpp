// The deposit-management reports: the running sums their lines keep per bar code, period and
// total type (also when two processes post at once), the copy and the reversal of a report, the
// checks of a line's bar code and of a reporting customer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/numbering_fixture.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "platform/exception.h"
#include "platform/string_list.h"
#include "support/raised_message.h"
#include "support/refused_write.h"
#include "tables/ar/customer_table.h"
#include "tables/ge/deposit_barcode_tables.h"
#include "tables/ge/deposit_report_tables.h"
#include "tables/table_classes.h"

namespace brennic {
namespace {

// Drives deposit reports through their table classes and compares the sum rows that those classes
// maintain as lines and heads are posted or deleted. Company holds a connected database with the
// few tables needed, NewReport posts a head and attaches a lines table to it, and Company::Sum
// reads the result through a table object of its own. A test therefore changes a report first and
// reads the sums afterwards, without writing a sum row itself. The last two tests belong together:
// the parent starts two processes that each run the child test, then checks the lines and the sum
// they left in the shared company.
constexpr int32_t kReported = 2;
// The total type is part of a sum row's key. Posting a line adds to kReported, and marking its
// report deleted adds the quantities to kDeleted as well, without taking them out of kReported.
constexpr int32_t kDeleted = 0;
constexpr int kLinesPerChild = 15;
// The twentieth failure in a row is thrown on, so an error that does not go away ends the child
// instead of keeping it in an endless loop.
constexpr int kPostAttempts = 20;

const std::vector<String> kTables = {u"REDMHEAD", u"REDMLINE", u"REDMSUM", u"REDMCUST",
                                     u"REBARCOD", u"ARCUST",   u"GEDEFREC"};

// A report and its lines, attached as head and detail.
struct Report {
  // Declared before the lines so that it is destroyed after them, and the lines table never
  // outlives the head it is attached to.
  std::unique_ptr<TTableGeReDMHead> head;
  std::unique_ptr<TTableGeReDMLine> lines;

  // After a successful post the new line stays the current row, so a test can edit or delete it
  // straight away.
  void Line(const String& barcode, double quantity) {
    lines->Insert();
    lines->Obj()->Barcode()->SetAsString(barcode);
    lines->Obj()->Quantity()->SetAsFloat(quantity);
    lines->Post();
  }
  // Goes through Edit and Post because the head's post is what carries a change of period or of
  // the deleted mark over to the sums.
  void Set(const char16_t* field, const Variant& value) {
    head->Edit();
    head->vqFieldByName(field)->SetAsVariant(value);
    head->Post();
  }
};

Report NewReport(TvqDefaultDatabase& db, const String& customer, const String& period) {
  Report report{db.Factory<TTableGeReDMHead>(), db.Factory<TTableGeReDMLine>()};
  report.head->Insert();
  report.head->Obj()->CustomerNumber()->SetAsString(customer);
  report.head->Obj()->Period()->SetAsString(period);
  report.head->Post();
  // Attached only after the head is posted, so the report already has its record when the first
  // line is added. Returning the Report moves the two pointers but not the tables they own, so the
  // attached address stays valid.
  report.head->ActiveDetail(report.lines.get());
  return report;
}

struct Company {
  Company() : company({}, kTables) {
    EnsureTableClassesRegistered();
    company.Connect(db);
  }
  // The quantity of the sum row; 0 when there is none.
  double Sum(const String& barcode, const String& period, int32_t totalType) {
    // A new table object for each call, so the quantity is read from the file and not from a row
    // fetched before the last post.
    auto sums = db.Factory<TTableGeReDMSum>();
    sums->SetIndexNumber(1);
    // A result of 0 does not tell a missing sum row from one whose quantity has come down to 0,
    // and no test here may rely on the difference.
    if (!sums->Findkey({Variant::Str(barcode), Variant::Str(period), Variant::Integer(totalType)}))
      return 0;
    return sums->Obj()->Quantity()->GetAsFloat();
  }
  void AddBarcode(const String& barcode, const String& owner) {
    auto barcodes = db.Factory<TTableGeReBarcodes>();
    barcodes->Insert();
    barcodes->Obj()->Barcode()->SetAsString(barcode);
    barcodes->Obj()->Owner()->SetAsString(owner);
    // The description is built from the bar code, OWN becoming "Flaska OWN", and the line tests
    // expect exactly this text back.
    barcodes->Obj()->Description()->SetAsString(u"Flaska " + barcode);
    barcodes->Post();
  }
  void AddCustomer(const String& number, int32_t recordType, const String& email = String(),
                   const String& mobile = String()) {
    auto customers = db.Factory<TTableARCustomer>();
    customers->Insert();
    customers->vqFieldByName(u"Number")->SetAsString(number);
    customers->vqFieldByName(u"Name")->SetAsString(u"Viðskiptavinur " + number);
    customers->vqFieldByName(u"RecType")->SetAsInteger(recordType);
    customers->vqFieldByName(u"Email")->SetAsString(email);
    customers->vqFieldByName(u"PhoneMobile")->SetAsString(mobile);
    customers->Post();
  }

  // Members are destroyed in reverse order, so the database goes first, then the company, and the
  // registry is shut down last. Moving this line down would shut the registry down while the
  // database is still there.
  test::RegistryShutdown shutdown;
  test::NumberingCompany company;
  TvqDefaultDatabase db;
};

// The edit changes bar code and quantity in one post. The old 10 has to come off A and the new 4
// go onto B, which needs the values from before the edit. The delete then takes the 4 off B.
TEST(DepositReports, LinesKeepTheReportedSumOfTheirBarcodeAndPeriod) {
  Company alfa;
  Report report = NewReport(alfa.db, u"100", u"P");
  report.Line(u"A", 10);
  EXPECT_EQ(alfa.Sum(u"A", u"P", kReported), 10);
  report.lines->Edit();
  report.lines->Obj()->Barcode()->SetAsString(u"B");
  report.lines->Obj()->Quantity()->SetAsFloat(4);
  report.lines->Post();
  EXPECT_EQ(alfa.Sum(u"A", u"P", kReported), 0);
  EXPECT_EQ(alfa.Sum(u"B", u"P", kReported), 4);
  report.lines->Delete();
  EXPECT_EQ(alfa.Sum(u"B", u"P", kReported), 0);
}

// A duplicate-key answer to the sum row's insert means another writer made the row meanwhile:
// the line looks again and adds to the row instead of failing.
TEST(DepositReports, ASumRowTakenMeanwhileIsLookedUpAgain) {
  Company alfa;
  Report report = NewReport(alfa.db, u"100", u"P");
  {
    // In force only inside this block, so the sum and the line count below are read with writes
    // working normally again.
    const test::RefusedWrite refused(0, test::RefusedWrite::Of::kInserts,
                                     engine::kStatusDuplicateKey);
    EXPECT_EQ(test::RaisedMessage([&] { report.Line(u"A", 3); }), test::kNothingRaised);
    // Confirms that an insert really was refused. Without it the test would also pass if the
    // refusal never struck and the second look never happened.
    EXPECT_TRUE(test::RefusedWrite::Refused());
  }
  // Exactly 3: a lost addition would show as 0, one made twice as 6.
  EXPECT_EQ(alfa.Sum(u"A", u"P", kReported), 3);
  EXPECT_EQ(report.lines->GetRealRecordCount(), 1);
}

// A sum row that cannot be written raises the write's own error and leaves nothing behind: the
// next line of the barcode makes the row.
TEST(DepositReports, ASumThatCannotBeWrittenStopsTheLineAndTheNextLineStillPosts) {
  Company alfa;
  Report report = NewReport(alfa.db, u"100", u"P");
  {
    // Without the duplicate-key status the refusal is an ordinary write error, which must reach
    // the caller and not lead to a second look.
    const test::RefusedWrite refused(0, test::RefusedWrite::Of::kInserts);
    EXPECT_NE(test::RaisedMessage([&] { report.Line(u"A", 3); }), test::kNothingRaised);
    EXPECT_TRUE(test::RefusedWrite::Refused());
  }
  // The failed post may leave the table still inserting. Cancel is called only then, since there
  // is nothing to cancel in browse state.
  if (report.lines->State() != dsBrowse) report.lines->Cancel();
  EXPECT_EQ(report.lines->GetRealRecordCount(), 0);
  EXPECT_EQ(alfa.Sum(u"A", u"P", kReported), 0);
  // Uses the same table object as the failed line, so this also shows that the object is fit for
  // further posts.
  report.Line(u"A", 4);
  EXPECT_EQ(alfa.Sum(u"A", u"P", kReported), 4);
}

TEST(DepositReports, AReportMovedToAnotherPeriodTakesItsQuantitiesAlong) {
  Company alfa;
  Report report = NewReport(alfa.db, u"100", u"P");
  report.Line(u"A", 10);
  report.Line(u"B", 5);
  // Only the head is posted. Both quantities must follow, although the lines table stands on B
  // alone.
  report.Set(u"Period", Variant::Str(u"Q"));
  const std::pair<const char16_t*, double> expected[] = {{u"A", 10}, {u"B", 5}};
  for (const auto& [barcode, quantity] : expected) {
    EXPECT_EQ(alfa.Sum(barcode, u"P", kReported), 0) << ToUtf8(barcode);
    EXPECT_EQ(alfa.Sum(barcode, u"Q", kReported), quantity) << ToUtf8(barcode);
  }
}

// Undoing a delete takes the quantities out of the deleted total again, instead of adding them
// a second time.
TEST(DepositReports, TheDeletedTotalHoldsTheReportsMarkedDeleted) {
  Company alfa;
  Report report = NewReport(alfa.db, u"100", u"P");
  report.Line(u"A", 10);
  report.Set(u"Deleted", Variant::Boolean(true));
  EXPECT_EQ(alfa.Sum(u"A", u"P", kDeleted), 10);
  EXPECT_EQ(alfa.Sum(u"A", u"P", kReported), 10);
  report.Set(u"Deleted", Variant::Boolean(false));
  EXPECT_EQ(alfa.Sum(u"A", u"P", kDeleted), 0);
  // A second round of marking gives 10 again, which shows that marking and unmarking cancel out
  // exactly.
  report.Set(u"Deleted", Variant::Boolean(true));
  EXPECT_EQ(alfa.Sum(u"A", u"P", kDeleted), 10);
}

TEST(DepositReports, ACopyRepeatsAndAReversalCancelsTheQuantities) {
  // The reported sum starts at 10 from the original. A copy adds another 10 and makes 20, a
  // reversal adds -10 and makes 0.
  const struct {
    const char* name;
    bool reverse;
    int32_t type;
    double line;   // the new report's quantity of A
    double total;  // the reported sum of A after
  } cases[] = {{"copy", false, 0, 10, 20}, {"reversal", true, 3, -10, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Company alfa;
    Report report = NewReport(alfa.db, u"100", u"P");
    report.Line(u"A", 10);
    const int32_t original = report.head->RecordId()->GetAsInteger();
    // Both calls return the record id of the report they made, and the head is found by that id
    // below.
    const int32_t made = c.reverse ? report.head->ReverseReport() : report.head->CopyReport();
    EXPECT_EQ(alfa.Sum(u"A", u"P", kReported), c.total);

    auto heads = alfa.db.Factory<TTableGeReDMHead>();
    heads->SetIndexNumber(0);
    ASSERT_TRUE(heads->Findkey({Variant::Integer(made)}));
    EXPECT_EQ(heads->Obj()->ReportType()->GetAsInteger(), c.type);
    EXPECT_EQ(heads->Obj()->CustomerNumber()->GetAsString(), u"100");
    EXPECT_EQ(heads->Obj()->Period()->GetAsString(), u"P");
    // The new report points back at its original through one field or the other, depending on how
    // it was made, and the unused one stays 0.
    EXPECT_EQ(heads->Obj()->ReversalRecordId()->GetAsInteger(), c.reverse ? original : 0);
    EXPECT_EQ(heads->Obj()->CopyRecordId()->GetAsInteger(), c.reverse ? 0 : original);
    // Everything else compared here is carried over or derived, but the new report must have a
    // GUID of its own.
    EXPECT_NE(heads->Obj()->GuidValue()->GetAsString(),
              report.head->Obj()->GuidValue()->GetAsString());
    ASSERT_TRUE(heads->Findkey({Variant::Integer(original)}));
    // A reversal is linked from both sides, so the original names its reversal too. After a copy
    // the original's field stays 0.
    EXPECT_EQ(heads->Obj()->ReversalRecordId()->GetAsInteger(), c.reverse ? made : 0);

    auto lines = alfa.db.Factory<TTableGeReDMLine>();
    lines->SetIndexNumber(0);
    // The range gives just the first part of the key, the report's record id, and so covers the
    // lines of the new report alone.
    lines->SetRange({Variant::Integer(made)});
    lines->First();
    ASSERT_FALSE(lines->Eof());
    EXPECT_EQ(lines->Obj()->Barcode()->GetAsString(), u"A");
    EXPECT_EQ(lines->Obj()->Quantity()->GetAsFloat(), c.line);
  }
}

TEST(DepositReports, DeletingAReportTakesItsLinesOutOfTheSums) {
  Company alfa;
  Report report = NewReport(alfa.db, u"100", u"P");
  report.Line(u"A", 10);
  report.Line(u"A", 3);
  // Read before the delete, since the head no longer stands on this report afterwards and the id
  // is needed to look for leftover lines.
  const int32_t id = report.head->RecordId()->GetAsInteger();
  // Detached first, so the head's delete has to find and remove the lines without help from the
  // attached table.
  report.head->ActiveDetail(nullptr);
  report.head->Delete();
  EXPECT_EQ(alfa.Sum(u"A", u"P", kReported), 0);
  auto lines = alfa.db.Factory<TTableGeReDMLine>();
  lines->SetIndexNumber(0);
  lines->SetRange({Variant::Integer(id)});
  lines->First();
  EXPECT_TRUE(lines->Eof());
}

TEST(DepositReports, ALineOfABarcodeNotTheCustomersIsSavedNotValid) {
  Company alfa;
  alfa.AddBarcode(u"OWN", u"100");
  alfa.AddBarcode(u"OTHER", u"200");
  alfa.AddBarcode(u"NOBODY", u"");
  // The report belongs to customer 100. A bar code owned by 200 names that customer as the lender,
  // one without an owner gives "- Enginn -", and one that is not registered leaves the lender
  // empty and sets its own flag.
  const struct {
    const char16_t* barcode;
    const char16_t* warning;  // empty: none
    const char16_t* borrowedFrom;
    bool notRegistered;
    const char16_t* description;
  } cases[] = {
      {u"OWN", u"", u"", false, u"Flaska OWN"},
      {u"OTHER", u"OTHER Strikamerki tilheyrir öðrum ábyrgðaraðila.", u"200", false,
       u"Flaska OTHER"},
      {u"NOBODY", u"NOBODY Strikamerki tilheyrir öðrum ábyrgðaraðila.", u"- Enginn -", false,
       u"Flaska NOBODY"},
      {u"UNKNOWN", u"UNKNOWN Strikamerki ekki til á skrá.", u"", true, u"-- Ekki á skrá --"},
  };
  Report report = NewReport(alfa.db, u"100", u"P");
  // Switched on once before the loop, because its text is read after each post.
  report.lines->vqFieldByName(u"BarcodeDescription", true)->SetActive(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.barcode));
    report.lines->Insert();
    report.lines->Obj()->Barcode()->SetAsString(c.barcode);
    StringList warnings;
    // With a list to fill, a doubtful bar code becomes a warning and the line can still be posted.
    // The NotValid flag is what remains of the warning in the saved line.
    report.lines->Validate(&warnings);
    report.lines->Post();
    const String warning = c.warning;
    EXPECT_EQ(warnings.Count(), warning.empty() ? 0 : 1);
    // The count is tested again so that a missing warning fails the check above instead of reading
    // an entry the list does not have.
    if (!warning.empty() && warnings.Count() == 1) {
      EXPECT_EQ(warnings[0], warning);
    }
    EXPECT_EQ(report.lines->Obj()->BorrowedFromCustomer()->GetAsString(), c.borrowedFrom);
    EXPECT_EQ(report.lines->Obj()->BarcodeNotRegistered()->GetAsBoolean(), c.notRegistered);
    EXPECT_EQ(report.lines->Obj()->NotValid()->GetAsBoolean(), !warning.empty());
    EXPECT_EQ(report.lines->vqFieldByName(u"BarcodeDescription", true)->GetAsString(),
              c.description);
  }
  // This line gets no bar code at all. That is an error and not a warning, so Validate raises it,
  // and the line is cancelled without being saved.
  report.lines->Insert();
  EXPECT_NE(test::RaisedMessage([&] {
              report.lines->Validate(nullptr);
            }).find(u"Strikamerki má ekki vanta."),
            String::npos);
  report.lines->Cancel();
}

TEST(DepositReports, AReportingCustomerMustBeAnOrdinaryCustomerWithValidAddresses) {
  Company alfa;
  alfa.AddCustomer(u"100", 0);
  // Customer 300 exists, but with record type 3 it is refused with the same text as 999, which is
  // not in the register at all.
  alfa.AddCustomer(u"300", 3);
  // The e-mail field may be empty or hold several addresses parted by a semicolon. Text that is
  // not an address is refused.
  const struct {
    const char16_t* number;
    const char16_t* email;
    const char16_t* refusal;  // empty: accepted
  } cases[] = {
      {u"100", u"", u""},
      {u"100", u"a@b.is; c@d.is", u""},
      {u"100", u"ekki netfang", u"Netfang er ekki á réttu formi."},
      {u"300", u"", u"Skuldunautur er ekki til."},
      {u"999", u"", u"Skuldunautur er ekki til."},
  };
  auto customers = alfa.db.Factory<TTableGeReDMCustomers>();
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.number) + " " + ToUtf8(c.email));
    customers->Insert();
    customers->Obj()->Number()->SetAsString(c.number);
    customers->Obj()->Email()->SetAsString(c.email);
    const String raised = test::RaisedMessage([&] { customers->Validate(nullptr); });
    if (String(c.refusal).empty()) {
      EXPECT_EQ(raised, test::kNothingRaised);
    } else {
      // Looks for the expected text within the message, so any words around it do not matter.
      EXPECT_NE(raised.find(c.refusal), String::npos) << ToUtf8(raised);
    }
    // Nothing is posted in this loop, so customer 100 can be entered in three cases without
    // meeting a row from an earlier one.
    customers->Cancel();
  }
}

TEST(DepositReports, ContactsComeFromTheCustomerRegisters) {
  Company alfa;
  alfa.AddCustomer(u"100", 0, u"skil@alfa.is", u"8001234");
  auto customers = alfa.db.Factory<TTableGeReDMCustomers>();
  TvqField* name = customers->vqFieldByName(u"CustomerName", true);
  name->SetActive(true);
  customers->Insert();
  customers->Obj()->Number()->SetAsString(u"100");
  // Setting the number is enough to fill in the contacts from the customer register, before
  // anything is posted.
  EXPECT_EQ(customers->Obj()->Email()->GetAsString(), u"skil@alfa.is");
  EXPECT_EQ(customers->Obj()->PhoneMobile()->GetAsString(), u"8001234");
  // Differs from the address in the customer register, so the head's address below shows that a
  // new report takes it from the reporting customer's row.
  customers->Obj()->Email()->SetAsString(u"skyrsla@alfa.is");
  customers->Post();
  EXPECT_EQ(name->GetAsString(), u"Viðskiptavinur 100");

  auto heads = alfa.db.Factory<TTableGeReDMHead>();
  heads->Insert();
  heads->Obj()->CustomerNumber()->SetAsString(u"100");
  EXPECT_EQ(heads->Obj()->Email()->GetAsString(), u"skyrsla@alfa.is");
  EXPECT_EQ(heads->Obj()->PhoneMobile()->GetAsString(), u"8001234");
  // The 36 characters are a GUID's 32 hexadecimal digits and 4 hyphens, without braces. It is
  // there before the head is posted.
  EXPECT_EQ(heads->Obj()->GuidValue()->GetAsString().size(), 36u);
  heads->Cancel();
}

TEST(DepositReports, ValidatingTheLinesAgainRefreshesTheirFlags) {
  Company alfa;
  Report report = NewReport(alfa.db, u"100", u"P");
  report.Line(u"LATER", 5);
  // Goes back to the first line before reading, so the flags come from the row as the head's
  // validation left it.
  const auto line = [&] {
    report.lines->First();
    return std::pair{report.lines->Obj()->NotValid()->GetAsBoolean(),
                     report.lines->Obj()->BarcodeNotRegistered()->GetAsBoolean()};
  };
  report.head->ValidateLinesBeforeDisplay();
  EXPECT_EQ(line(), std::pair(true, true));
  // Registered only after the line was saved and flagged, so the flags can change only through the
  // second validation.
  alfa.AddBarcode(u"LATER", u"100");
  report.head->ValidateLinesBeforeDisplay();
  EXPECT_EQ(line(), std::pair(false, false));
  // Validating writes the line again but must not count its quantity again: two rounds leave 5,
  // not 10 or 15.
  EXPECT_EQ(alfa.Sum(u"LATER", u"P", kReported), 5);
}

// Each child posts kLinesPerChild lines of bar code A on a report of its own. Two writers of the
// same files may meet each other's locks: the post that gives way is rolled back whole and
// posted again.
TEST(DepositReportsChild, PostLines) {
  // Set only after the last line is posted, and kept outside the block because the exit code is
  // chosen after the database object is gone.
  bool done = false;
  {
    TvqDefaultDatabase db;
    // In an ordinary run there is no parent to connect to, and the skip returns from the test
    // here. It must come before the exit at the end, which would otherwise stop the whole test
    // program.
    if (!test::ConnectChild(db)) GTEST_SKIP() << "started by the two-process test only";
    EnsureTableClassesRegistered();
    try {
      Report report = NewReport(db, u"100", u"P");
      for (int i = 0; i < kLinesPerChild; ++i) {
        for (int attempt = 1;; ++attempt) {
          try {
            // The whole line is entered anew on each attempt, insert and fields included, and the
            // break is reached only when the post succeeded.
            report.Line(u"A", 1);
            break;
          } catch (const Exception&) {
            if (attempt == kPostAttempts) throw;
          }
        }
      }
      done = true;
    } catch (const Exception& e) {
      ADD_FAILURE() << ToUtf8(e.Message());
    }
  }
  // Called by hand because the exit below runs no destructors of static objects and no exit
  // handlers. The block above has already destroyed the database object.
  ShutdownDatabaseRegistry();
  // Ends the process at once and reports the outcome to the parent through the exit code, 0 only
  // when all the lines were posted.
  std::_Exit(done ? 0 : 3);
}

TEST(DepositReports, TwoProcessesPostingOneBarcodeLeaveTheSumAtTheirTotal) {
  Company alfa;
  // Both children use the same bar code and period and so compete for one sum row.
  ASSERT_TRUE(test::RunChildren(alfa.company, 2, "DepositReportsChild.PostLines", {}));
  auto lines = alfa.db.Factory<TTableGeReDMLine>();
  // Two children with 15 lines of quantity 1 give 30 lines and a sum of 30. Checking both tells a
  // lost line from a lost addition to the sum.
  EXPECT_EQ(lines->GetRealRecordCount(), 2 * kLinesPerChild);
  EXPECT_EQ(alfa.Sum(u"A", u"P", kReported), 2 * kLinesPerChild);
}

}  // namespace
}  // namespace brennic
