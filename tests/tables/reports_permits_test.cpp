// The shared report tables (welcome texts, view filter, report names, the report index) and the
// rules of the customs codes and permits that write other tables with them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "records/definitions/generated/gebase_records.h"
#include "records/definitions/generated/system_records.h"
#include "support/raised_message.h"
#include "tables/planned_tables_fixture.h"
#include "tables/system/code_list_tables.h"
#include "tables/system/customs_code_tables.h"
#include "tables/system/report_tables.h"

namespace brennic {
namespace {

// Checks how report, permit and customs code tables behave when posting one row also writes or
// reads another table. Helpers store a row through a table they open and close themselves, and the
// tests then open the table anew, so what they compare has been through the file. Report texts
// live in the blob table under report number and counter, with counter 0 for the welcome text and
// other counters for layouts. Permit texts live in the company memo under the permit's record id.
// Two tests make the second write fail and expect the main row to stay unchanged.
class ReportsAndPermits : public test::PlannedTablesTest {
 protected:
  ReportsAndPermits()
      : PlannedTablesTest({u"GEMEMO", u"LEYFI", u"CUSTCCAT", u"CUSTCODE", u"CUSTMISC", u"REPORT",
                           u"REBLOB"}) {}

  void AddReport(int32_t number, int32_t formType, const String& welcomeText = String()) {
    auto reports = Open<TTableReports>();
    reports->Insert();
    reports->Obj()->Number()->SetAsInteger(number);
    reports->Obj()->FormType()->SetAsInteger(formType);
    // With no text given the field is not assigned at all, which leaves the report without a
    // welcome row.
    if (!welcomeText.empty()) reports->ExtraVelcomeText()->SetAsString(welcomeText);
    reports->Post();
  }
  // Blob rows as "number/counter:text".
  std::vector<std::string> BlobRows() {
    // Opened afresh on each call, so the rows are those stored at that moment.
    auto blob = Open<TTableReportsBlob>();
    std::vector<std::string> rows;
    for (blob->First(); !blob->Eof(); blob->Next()) {
      rows.push_back(std::to_string(blob->Obj()->ReportNumber()->GetAsInteger()) + "/" +
                     std::to_string(blob->Obj()->RecCounter()->GetAsInteger()) + ":" +
                     ToUtf8(blob->MemoField()->GetAsString()));
    }
    return rows;
  }
  // Writes the blob row directly, past the report table, so a test can create layouts or a row
  // whose report does not exist.
  void AddBlobRow(int32_t number, int32_t counter, const String& text) {
    auto blob = Open<TTableReportsBlob>();
    blob->Insert();
    blob->Obj()->ReportNumber()->SetAsInteger(number);
    blob->Obj()->RecCounter()->SetAsInteger(counter);
    blob->MemoField()->SetAsString(text);
    blob->Post();
  }
  // The open report table on the row of number.
  std::unique_ptr<TTableReports> ReportAt(int32_t number) {
    auto reports = Open<TTableReports>();
    // Index 1 is the one searched by report number; the key below is a single integer.
    reports->SetIndexNumber(1);
    // A fatal assertion cannot be used in a function that returns a value, so after a failed
    // search the caller still receives the table.
    EXPECT_TRUE(reports->Findkey({Variant::Integer(number)}));
    return reports;
  }
};

TEST_F(ReportsAndPermits, TheWelcomeTextFollowsTheFormTypeAndTheTypedText) {
  // Unchanged means the field is never assigned during the edit; cleared means an empty text is
  // assigned to it.
  enum Typed { kUnchanged, kTyped, kCleared };
  struct Case {
    int32_t oldType, newType;
    Typed typed;
    bool textBefore;
    const char* textAfter;  // nullptr: no welcome row
  };
  // Going from 47 to 10 removes the text, even one typed in the same edit. A report that was 10
  // before and after keeps a typed text, so it is the change of type that removes it, not the type
  // 10 itself. Between 47 and 54 an untouched text stays.
  const Case cases[] = {
      {47, 10, kUnchanged, true, nullptr},   {47, 10, kTyped, true, nullptr},
      {54, 47, kUnchanged, true, "Halló"},   {47, 47, kTyped, true, "Nýtt"},
      {54, 54, kCleared, true, nullptr},     {47, 54, kTyped, false, "Nýtt"},
      {10, 47, kTyped, false, "Nýtt"},       {10, 10, kTyped, false, "Nýtt"},
      {10, 10, kUnchanged, false, nullptr},  {10, 47, kUnchanged, false, nullptr},
  };
  int32_t number = 0;
  for (const Case& c : cases) {
    // A new number for each case, because the rows of earlier cases remain in both tables.
    ++number;
    SCOPED_TRACE(testing::Message() << c.oldType << "->" << c.newType << " typed " << c.typed);
    AddReport(number, c.oldType, c.textBefore ? u"Halló" : u"");
    auto reports = ReportAt(number);
    EXPECT_EQ(reports->HasReport()->GetAsBoolean(), c.textBefore);
    reports->Edit();
    reports->Obj()->FormType()->SetAsInteger(c.newType);
    if (c.typed == kTyped) reports->ExtraVelcomeText()->SetAsString(u"Nýtt");
    if (c.typed == kCleared) reports->ExtraVelcomeText()->SetAsString(u"");
    reports->Post();
    // Closes the edited table before the blob rows are read back.
    reports.reset();
    std::vector<std::string> expected;
    // Left empty when no welcome row should remain, so a leftover row fails the comparison as well
    // as a wrong text.
    if (c.textAfter) expected.push_back(std::to_string(number) + "/0:" + c.textAfter);
    std::vector<std::string> mine;
    for (const std::string& row : BlobRows()) {
      // The slash ends the number; without it report 1 would also match rows of report 10.
      if (row.rfind(std::to_string(number) + "/", 0) == 0) mine.push_back(row);
    }
    EXPECT_EQ(mine, expected);
  }
}

TEST_F(ReportsAndPermits, HasReportLooksAtTheReportsOwnNumberOnly) {
  AddReport(5, 10);
  AddReport(7, 10);
  // No report has number 6. The row lies just after where rows of report 5 would be, so a search
  // that settled for the next higher number would wrongly find it.
  AddBlobRow(6, 3, u"layout");
  AddBlobRow(7, 1, u"layout");
  EXPECT_FALSE(ReportAt(5)->HasReport()->GetAsBoolean());
  auto seven = ReportAt(7);
  // Any blob row of the report's own number is enough here; this one has counter 1.
  EXPECT_TRUE(seven->HasReport()->GetAsBoolean());
  // A layout row of another counter is no welcome text.
  EXPECT_EQ(seven->ExtraVelcomeText()->GetAsString(), u"");
}

TEST_F(ReportsAndPermits, AFailedWelcomeTextWriteLeavesTheReportAsItWas) {
  AddReport(3, 47, u"Halló");
  auto reports = ReportAt(3);
  // This is the instance the database already holds, not a newly opened one. The report's Post
  // writes through it, so a hook placed here is reached.
  auto* blob = database->TableExistsInDatabase<TTableReportsBlob>();
  ASSERT_NE(blob, nullptr);
  // Throwing before the blob row is posted imitates a failed write in the middle of the report's
  // own Post.
  blob->BeforePostProcess = [](TvqTable&) { throw Exception(u"disk full"); };
  reports->Edit();
  reports->Obj()->Name()->SetAsString(u"annad.rpt");
  reports->ExtraVelcomeText()->SetAsString(u"Nýtt");
  EXPECT_NE(test::RaisedMessage([&] { reports->Post(); }).find(u"disk full"), String::npos);
  // The instance belongs to the database and outlives this edit, so the hook is taken off before
  // anything else uses it.
  blob->BeforePostProcess = nullptr;
  reports.reset();
  // AddReport never sets a name, so empty is the old value; the new name must not have been stored
  // without its welcome text.
  EXPECT_EQ(ReportAt(3)->Obj()->Name()->GetAsString(), u"");
  EXPECT_EQ(BlobRows(), std::vector<std::string>{"3/0:Halló"});
}

TEST_F(ReportsAndPermits, DeletingAReportDeletesItsLayoutsOnly) {
  AddReport(4, 47, u"Halló");
  AddReport(5, 10);
  AddBlobRow(4, 2, u"layout");
  AddBlobRow(5, 1, u"layout");
  ReportAt(4)->Delete();
  // Both rows of report 4 are gone, the welcome text 4/0 and the layout 4/2, while the neighbour's
  // layout stays.
  EXPECT_EQ(BlobRows(), std::vector<std::string>{"5/1:layout"});
  auto reports = Open<TTableReports>();
  EXPECT_EQ(reports->GetRealRecordCount(), 1);
}

TEST_F(ReportsAndPermits, AReportNameKeepsOnlyItsFileName) {
  struct Case {
    const char16_t* typed;
    const char16_t* stored;
  };
  // Backslash, slash and colon all end a folder part, also when mixed: "Skyrslur/Sala\reikn.rpt"
  // is cut after the backslash, the last of them.
  const Case cases[] = {{u"C:\\Skyrslur\\Sala\\reikn.rpt", u"reikn.rpt"},
                        {u"/home/vq/reports/reikn.fr3", u"reikn.fr3"},
                        {u"D:reikn.rpt", u"reikn.rpt"},
                        {u"Skyrslur/Sala\\reikn.rpt", u"reikn.rpt"},
                        {u"reikn.rpt", u"reikn.rpt"}};
  auto reports = Open<TTableReports>();
  reports->Insert();
  // A new row starts with one copy before anything is entered.
  EXPECT_EQ(reports->Obj()->NumberOfCopies()->GetAsInteger(), 1);
  for (const Case& c : cases) {
    reports->Obj()->Name()->SetAsString(c.typed);
    // Read back before any Post: the path is cut off when the field is assigned.
    EXPECT_EQ(reports->Obj()->Name()->GetAsString(), c.stored) << ToUtf8(c.typed);
  }
  // Zero counts as no number and is refused by Validate.
  reports->Obj()->Number()->SetAsInteger(0);
  EXPECT_NE(test::RaisedMessage([&] { reports->Validate(nullptr); })
                .find(u"Gefa þarf skýrslunni númer."),
            String::npos);
  reports->Cancel();
}

TEST_F(ReportsAndPermits, TheViewFilterShowsOneFormTypeUntilItIsReset) {
  AddReport(1, 3);
  AddReport(2, 5);
  AddReport(3, 3);
  auto reports = Open<TTableReports>();
  auto numbers = [&] {
    std::vector<int32_t> seen;
    for (reports->First(); !reports->Eof(); reports->Next()) {
      seen.push_back(reports->Obj()->Number()->GetAsInteger());
    }
    return seen;
  };
  // Taken before any filter is set, as the reference for the reset below.
  EXPECT_EQ(numbers(), (std::vector<int32_t>{1, 2, 3}));
  reports->ActivateViewFilter(3);
  EXPECT_EQ(numbers(), (std::vector<int32_t>{1, 3}));
  // Minus one is no form type here but the value that lifts the filter.
  reports->ActivateViewFilter(-1);
  EXPECT_EQ(numbers(), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(ReportsAndPermits, TheReportIndexLastsWhileTheTableIsOpenSoTheFileKeepsItsTemplatesKeys) {
  AddReport(1, 5);
  AddReport(2, 3);
  auto reports = Open<TTableReports>();
  // Index numbers start at 0, so the count before the call is also the number the added index will
  // get.
  const int keys = reports->IndexCount();
  reports->CreateReportIndex();
  EXPECT_EQ(reports->IndexCount(), keys + 1);
  EXPECT_EQ(reports->IndexNumber(), keys);
  // Another index is selected first, so the second call has to select the report index again
  // without adding a second one.
  reports->SetIndexNumber(0);
  reports->CreateReportIndex();
  EXPECT_EQ(reports->IndexCount(), keys + 1);
  EXPECT_EQ(reports->IndexNumber(), keys);
  reports->Close();
  reports->Open();
  // Closing drops the added index, and the count is back at what the table had when first opened.
  EXPECT_EQ(reports->IndexCount(), keys);
  reports->CreateReportIndex();
  EXPECT_EQ(reports->IndexNumber(), keys);
  reports->First();
  // Report 2 has form type 3 and report 1 has form type 5, so the index puts the lower form type
  // first, ahead of the report number.
  EXPECT_EQ(reports->Obj()->Number()->GetAsInteger(), 2);
}

// --- permits and customs codes ---

class PermitMemo : public ReportsAndPermits {
 protected:
  // The permit's text as the company memo keeps it ("" when there is none).
  String StoredMemo(int32_t recordId) {
    return database->GetGeMemo(IDTABLELEYFI, recordId, 100, 1);
  }
  // Returns the record id because that, not the code, is what the memo is stored under.
  int32_t AddPermit(const String& code, const String& text) {
    auto permits = Open<TTableLeyfi>();
    permits->Insert();
    permits->Obj()->Code()->SetAsString(code);
    permits->Obj()->Description()->SetAsString(u"Leyfi " + code);
    // An empty text leaves the field unassigned, and then no memo is created for the permit.
    if (!text.empty()) permits->MemoText()->SetAsString(text);
    permits->Post();
    return permits->RecordId()->GetAsInteger();
  }
};

TEST_F(PermitMemo, OnlyAChangedTextIsWrittenAsThePermitsMemo) {
  const int32_t first = AddPermit(u"A1", u"Skilyrði");
  // The stored memo ends with a line break that the typed text did not have.
  EXPECT_EQ(StoredMemo(first), u"Skilyrði\r\n");
  const int32_t second = AddPermit(u"B2", u"");
  EXPECT_FALSE(database->HasGeMemo(IDTABLELEYFI, second, 100, 1));
  // An edit that leaves the text alone does not touch the memo: the field is never read back.
  auto permits = Open<TTableLeyfi>();
  permits->SetIndexNumber(1);
  ASSERT_TRUE(permits->Findkey({Variant::Str(u"A1")}));
  // Empty although a memo is stored. Post must therefore go by whether the text was changed;
  // writing the field's content regardless would wipe the memo.
  EXPECT_EQ(permits->MemoText()->GetAsString(), u"");
  permits->Edit();
  permits->Obj()->Description()->SetAsString(u"Breytt");
  permits->Post();
  EXPECT_EQ(StoredMemo(first), u"Skilyrði\r\n");
}

TEST_F(PermitMemo, AFailedMemoWriteLeavesThePermitAsItWas) {
  AddPermit(u"A1", u"");
  // With the memo file gone the text cannot be written. Fatal, since the rest proves nothing if
  // the file is still there.
  ASSERT_TRUE(DeleteFileAt(installation.CompanyTableFile(u"ALFA", u"GEMEMO")));
  auto permits = Open<TTableLeyfi>();
  permits->SetIndexNumber(1);
  ASSERT_TRUE(permits->Findkey({Variant::Str(u"A1")}));
  permits->Edit();
  permits->Obj()->Description()->SetAsString(u"Breytt");
  permits->MemoText()->SetAsString(u"Skilyrði");
  // Any raised message will do; what matters is the state of the permit afterwards.
  EXPECT_NE(test::RaisedMessage([&] { permits->Post(); }), test::kNothingRaised);
  // The table with the unsaved edit is discarded, so the description below is read from the file
  // by a new one.
  permits.reset();
  auto again = Open<TTableLeyfi>();
  again->SetIndexNumber(1);
  ASSERT_TRUE(again->Findkey({Variant::Str(u"A1")}));
  EXPECT_EQ(again->Obj()->Description()->GetAsString(), u"Leyfi A1");
}

TEST_F(ReportsAndPermits, ANewCustomsCodeTakesTheCategoryOfItsChapter) {
  {
    // The inner block closes the category table before the codes are opened.
    auto categories = Open<TTableCustomCodeCategories>();
    categories->Insert();
    categories->Obj()->Key()->SetAsString(u"0101");
    categories->Obj()->Description()->SetAsString(u"Lifandi hestar");
    categories->Post();
  }
  auto codes = Open<TTableCustCode>();
  codes->Insert();
  codes->Obj()->CustNumber()->SetAsString(u"01012100");
  codes->Post();
  // The first four digits of 01012100 are 0101, the key of the category stored above.
  EXPECT_EQ(codes->Obj()->Category()->GetAsString(), u"0101");
  EXPECT_EQ(codes->CategoryDesc()->GetAsString(), u"Lifandi hestar");
  codes->Insert();
  codes->Obj()->CustNumber()->SetAsString(u"02011000");
  codes->Post();
  // Chapter 0201 has no category yet. The code is still accepted, with its category left empty.
  EXPECT_EQ(codes->Obj()->Category()->GetAsString(), u"");
  // An edited code keeps its category even when its chapter has one now.
  {
    auto categories = Open<TTableCustomCodeCategories>();
    categories->Insert();
    categories->Obj()->Key()->SetAsString(u"0201");
    categories->Post();
  }
  // Still on the row of 02011000, so this edit could now find category 0201, yet the category is
  // filled for new rows only.
  codes->Edit();
  codes->Obj()->ScienceTerm()->SetAsString(u"Bos taurus");
  codes->Post();
  EXPECT_EQ(codes->Obj()->Category()->GetAsString(), u"");
  // The tariff data itself cannot be changed.
  codes->Edit();
  // The assignment itself throws, before any Post. ScienceTerm on the same row could be changed,
  // so the lock is on the field and not on the row.
  EXPECT_THROW(codes->Obj()->Description()->SetAsString(u"Annað"), EvqDatabaseError);
  codes->Cancel();
}

}  // namespace
}  // namespace brennic
