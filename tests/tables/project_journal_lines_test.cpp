// The project journal lines: the fields shown by the time-entry setting, the item found through a
// bar code only while a line is typed, the rate item of each transaction type, the defaults and
// identifiers of new lines, the head a new line reopens, and where a line's memo is kept.
#include <gtest/gtest.h>

#include <string>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/base/head_line_fillers.h"
#include "records/definitions/generated/in_records.h"
#include "support/pinned_clock.h"
#include "tables/control_settings.h"
#include "tables/pj/pj_codes.h"
#include "tables/project_journal_line_fixture.h"

namespace brennic::test {
namespace {

constexpr int32_t kReferenceFromEmployee = 137;

// The flag is a negative one: a set bit means that the field is not shown.
bool Hidden(const TvqField& field) {
  return (field.SystemState() & SystemStateBit(sfsNOTVisible)) != 0;
}

using JournalLines = JournalLineTest;

TEST_F(JournalLines, TheTimeEntrySettingChoosesTheTimeAndOvertimeColumns) {
  // Form 0 hides the start, end and break, form 1 hides the overtime instead, and form 2 shows
  // both groups.
  const struct {
    int32_t form;
    bool timesHidden, overtimeHidden;
  } cases[] = {{0, true, false}, {1, false, true}, {2, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    // The setting is written before the table is opened, and each case opens a table of its own,
    // so no field state carries over from the case before.
    database->SetGeCtrlNumber(kTimeEntryForm, c.form);
    auto table = Open<TTablePjJournalLine>();
    PjJournalLineObject& line = *table->Obj();
    EXPECT_EQ(Hidden(*line.FromTime()), c.timesHidden);
    EXPECT_EQ(Hidden(*line.ToTime()), c.timesHidden);
    EXPECT_EQ(Hidden(*line.SubtractTime()), c.timesHidden);
    EXPECT_EQ(Hidden(*line.QuantityOverTime()), c.overtimeHidden);
    EXPECT_TRUE(Hidden(*line.SpecialByte()));
  }
}

TEST_F(JournalLines, ABarCodeBecomesTheItemCodeOnlyWhileTheLineIsTyped) {
  AddItem(u"V100", {{u"AliasItemCode", Variant::Str(u"5690001")}});
  // The inactive item has a bar code as well, to show that its code is not replaced even while the
  // line is being typed.
  AddItem(u"V200", {{u"AliasItemCode", Variant::Str(u"5690002")}, {u"Inactive", Variant::Boolean(true)}});
  OpenJournal(1);
  const struct {
    const char16_t* typed;
    bool browsing;
    const char16_t* itemNumber;
    const char16_t* found;
  } cases[] = {
      {u"5690001", false, u"V100", u"V100"},
      {u"5690001", true, u"5690001", u""},
      {u"5690002", false, u"5690002", u""},  // an inactive item's bar code is unknown
      {u"V100", true, u"V100", u"V100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.typed) + (c.browsing ? " browsing" : " inserting"));
    NewLine().ItemNumber()->SetAsString(u"");
    // The silent assignment keeps the item field's own reaction out of it, so the bar code is
    // still on the line when Initemsobj is called.
    lines->AssignValueNoChangeEvent(lines->Obj()->ItemNumber(), Variant::Str(c.typed));
    // Posting puts the line in browse state, where a bar code must neither find an item nor be
    // rewritten. The item's real code is still found there, as the last case shows.
    if (c.browsing) lines->Post();
    // This check has to come before the next one: it is the lookup itself that swaps the bar code
    // for the item code. For 5690001 on a line being inserted it finds V100 and leaves V100 on the
    // line.
    EXPECT_EQ(lines->Initemsobj()->ItemCode()->GetAsString(), c.found);
    EXPECT_EQ(lines->Obj()->ItemNumber()->GetAsString(), c.itemNumber);
    if (!c.browsing) lines->Cancel();
  }
}

TEST_F(JournalLines, TheRateItemComesFromTaxCodesThenTaskPhaseAndEmployee) {
  database->SetGeCtrlNumber(kPhasesOn, 1);
  database->ClearStoreValue();
  // The employee's own items are the last resort, used when neither a tax code nor the task or
  // phase gives one.
  AddClassRow(IDTABLEGEEMPLOYEES, {{u"Number", Variant::Str(u"E3")},
                                   {u"ItemCodeForDayTime", Variant::Str(u"D-E")},
                                   {u"ItemCodeForOverTime", Variant::Str(u"O-E")},
                                   {u"ItemCodeForDriveTrip", Variant::Str(u"TRIP")}});
  AddRow(u"PJJOB", {{u"Number", Variant::Str(u"J2")}});
  AddRow(u"PJPHASES", {{u"PhaseId", Variant::Str(u"P1")}, {u"ItemCodeForDayPay", Variant::Str(u"DP-PH")}});
  AddRow(u"PJTASKS", {{u"TaskId", Variant::Str(u"T1")}, {u"ItemCodeForDriveKm", Variant::Str(u"KM-T")}});
  // Through the tax-code class, which stores the employee number right-justified as the line
  // holds it.
  auto rate = [this](const char16_t* job, const char16_t* employee, const char16_t* phase,
                     const char16_t* day, const char16_t* over) {
    // An empty employee or phase makes a row for the job in general, and an empty item code leaves
    // that rate open for a less exact row.
    AddClassRow(IDTABLEPJTAXCODES, {{u"JobNumber", Variant::Str(job)}, {u"Employee", Variant::Str(employee)},
                         {u"PhaseId", Variant::Str(phase)}, {u"ItemCodeForDayTime", Variant::Str(day)},
                         {u"ItemCodeForOverTime", Variant::Str(over)}});
  };
  // For J1, E3 and P1 the exact row gives day time D-JEP but has no overtime. The search then
  // takes O-JP from the job's phase row without an employee, ahead of O-JE from the employee's row
  // without a phase.
  rate(u"J1", u"", u"P1", u"", u"O-JP");
  rate(u"J1", u"E3", u"P1", u"D-JEP", u"");
  rate(u"J1", u"E3", u"", u"D-JE", u"O-JE");
  // The one row for J2 belongs to E9. It must not be taken as a rate for the whole job, so E3 on
  // J2 falls back to the employee's own D-E.
  rate(u"J2", u"E9", u"", u"D-OTHER", u"O-OTHER");
  OpenJournal(0);
  // An unknown phase gives no item at all, although J1 and E3 have a row without a phase that
  // would have given D-JE. A drive unit of 4 and the cost type give an empty code too, not an
  // error.
  const struct {
    const char* name;
    const char16_t *job, *phase, *task;
    int32_t driveUnit, type;
    const char16_t* expected;
  } cases[] = {
      {"the job and employee's tax code", u"J1", u"", u"", 0, pjtDayTime, u"D-JE"},
      {"the exact tax code with the phase", u"J1", u"P1", u"", 0, pjtDayTime, u"D-JEP"},
      {"an empty overtime code falls to the job's phase row", u"J1", u"P1", u"", 0, pjtOverTime,
       u"O-JP"},
      {"another employee's row is no job-wide rate", u"J2", u"", u"", 0, pjtDayTime, u"D-E"},
      {"the phase's per diem", u"J2", u"P1", u"", 0, pjtDayPay, u"DP-PH"},
      {"the task's drive per km", u"J2", u"P1", u"T1", 0, pjtDrive, u"KM-T"},
      {"the employee's drive per trip", u"J2", u"", u"", 1, pjtDrive, u"TRIP"},
      {"a drive unit outside the list", u"J2", u"", u"", 4, pjtDrive, u""},
      {"an unknown phase", u"J1", u"P9", u"", 0, pjtDayTime, u""},
      {"cost has no rate", u"J1", u"", u"", 0, pjtCost, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PjJournalLineObject& line = NewLine(c.job);
    // The values are set without change events, so RateItemCode works from exactly the job,
    // employee, phase, task and drive unit of the case, with no reactions in between.
    lines->AssignValueNoChangeEvent(line.EmployeeNumber(), Variant::Str(u"E3"));
    lines->AssignValueNoChangeEvent(line.PhaseId(), Variant::Str(c.phase));
    lines->AssignValueNoChangeEvent(line.TaskId(), Variant::Str(c.task));
    lines->AssignValueNoChangeEvent(line.DriveUnit(), Variant::Integer(c.driveUnit));
    EXPECT_EQ(lines->RateItemCode(c.type), c.expected);
    lines->Cancel();
  }
}

TEST_F(JournalLines, NewLinesTakeTheHeadsValuesAndTheNextIdentifiers) {
  // The clock stands at noon on 12 March 2024 (the half is half a day), so the date check does not
  // depend on the day the test is run.
  test_support::PinnedClock clock(EncodeDate(2024, 3, 12) + 0.5);
  database->SetGeCtrlNumber(kReferenceFromEmployee, 1);
  OpenJournal(0);
  for (int32_t expected = 1; expected <= 3; ++expected) {
    SCOPED_TRACE(expected);
    // Insert is called directly, not through NewLine, so the checks see what the table itself puts
    // on a new line.
    lines->Insert();
    PjJournalLineObject& line = *lines->Obj();
    // The number is searched for within the field, not compared whole, because employee numbers
    // are stored right-justified.
    EXPECT_EQ(line.EmployeeNumber()->GetAsString().find(u"E1") != String::npos, true);
    EXPECT_EQ(line.JournalDate()->GetAsDate(), PackDateRec(2024, 3, 12));
    EXPECT_EQ(line.Reference()->GetAsString(), u"R1");
    EXPECT_EQ(line.LineIdentifier()->GetAsInteger(), expected);
    lines->Post();
    // After each post the head holds the last identifier given out, 1, 2 and then 3, and the next
    // line takes the number after it.
    EXPECT_EQ(heads->Obj()->LineIdentifier()->GetAsInteger(), expected);
  }
}

// The user Admin works as E1, whose sales person is S1: a new line of a cost journal is sold by
// S1, a line of a time journal by nobody.
TEST_F(JournalLines, ACostJournalsNewLineIsSoldByTheUsersSalesPerson) {
  auto users = database->Factory(IDTABLEUSERS, u"SYSTEM");
  for (users->First(); !users->Eof(); users->Next()) {
    // The other users are passed over; Admin alone is tied to the employee.
    if (users->vqFieldByName(u"UserId")->GetAsString() != u"Admin") continue;
    users->Edit();
    users->vqFieldByName(u"Employee")->SetAsString(u"E1");
    users->Post();
  }
  InsertRowInto(tables::GeSalesPersonTable(*database),
                {{u"Number", Variant::Str(u"S1")}, {u"Employee", Variant::Str(u"E1")}});
  // This has to hold before the cases mean anything: without a sales person for the user, the cost
  // journal could not be told from the time journal.
  ASSERT_EQ(database->UserSalesPersonNumber(), u"S1");
  const struct {
    int32_t journalCode;
    const char16_t* salesPerson;
  } cases[] = {{pj::kCostJournal, u"S1"}, {pj::kTimeJournal, u""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.journalCode);
    OpenJournal(c.journalCode);
    lines->Insert();
    // The number may be padded in the field, so the blanks are cut off before it is compared.
    EXPECT_EQ(Trim(lines->Obj()->ItemSalesPerson()->GetAsString()), c.salesPerson);
    lines->Cancel();
    // The heads are freed from the cancelled line before the next pass opens the other kind of
    // journal.
    heads->ActiveDetail(nullptr);
  }
}

TEST_F(JournalLines, ANewLineReopensOnlyItsOwnKindOfHead) {
  // An open journal checked, and a posted journal whose id is the open one's.
  OpenJournal(0, false, true);
  const int32_t openId = heads->RecordId()->GetAsInteger();
  // Inserting is enough to reopen the head: the line is cancelled at once, and the head must still
  // have lost its check mark.
  lines->Insert();
  lines->Cancel();
  // A second table reads the head as stored, not as the heads table holds it in memory.
  auto open = Open<TTablePjJournalHead>();
  ASSERT_TRUE(open->Locate(u"RecordId", {Variant::Integer(openId)}));
  EXPECT_FALSE(open->Obj()->Checked()->GetAsBoolean());
  open->Edit();
  // The open head is checked again, so that a posted journal's line reopening it by mistake would
  // be seen at the end.
  open->Obj()->Checked()->SetAsBoolean(true);
  open->Post();
  heads->ActiveDetail(nullptr);
  OpenJournal(0, true, true);
  // Both heads must share the same id, or the test would pass even if the new line looked for its
  // head in the wrong table.
  ASSERT_EQ(heads->RecordId()->GetAsInteger(), openId);
  lines->Insert();
  lines->Cancel();
  ASSERT_TRUE(open->Locate(u"RecordId", {Variant::Integer(openId)}));
  EXPECT_TRUE(open->Obj()->Checked()->GetAsBoolean());
  auto posted = Open<TTablePjPostedJournalHead>();
  ASSERT_TRUE(posted->Locate(u"RecordId", {Variant::Integer(openId)}));
  EXPECT_FALSE(posted->Obj()->Checked()->GetAsBoolean());
}

TEST_F(JournalLines, TheMemoIsKeptUnderTheHeadAndTheFixedLineNumber) {
  for (const int32_t tableId : {IDTABLEPJJOURNALLINE, IDTABLEPJPOSTEDJOURNALLINE}) {
    SCOPED_TRACE(tableId);
    const char16_t* file = tableId == IDTABLEPJJOURNALLINE ? u"PJJLINE" : u"PJPJLINE";
    const std::unique_ptr<TvqTable> table = PlainTable(file);
    TvqTable& plain = *table;
    // The row is written through a plain table, so that the head id, identifier and fixed number
    // are exactly those given here.
    plain.Insert();
    plain.vqFieldByName(u"HeadId")->SetAsInteger(120);
    plain.vqFieldByName(u"LineIdentifier")->SetAsInteger(3);
    // The fixed number 7 is deliberately not the identifier 3: each of them gets a memo below, and
    // the text that comes back tells which one the line is looked up by.
    SetLineFixedSeqNumber(*plain.FixedFiller(), 7);
    plain.Post();
    // The table id is part of the text, so a memo belonging to the other kind of line would not
    // match.
    const String text = u"Ítarlegt " + IntToStr(tableId);
    database->InsertUpdateGeMemo(tableId, 120, 7, 0, text, 1, database.get());
    // This memo is a decoy stored under the line identifier; reading it would mean that the wrong
    // number was used as the key.
    database->InsertUpdateGeMemo(tableId, 120, 3, 0, u"eftir auðkenni", 1, database.get());
    std::unique_ptr<TTablePjJournalLine> classLines;
    if (tableId == IDTABLEPJJOURNALLINE) {
      classLines = Open<TTablePjJournalLine>();
    } else {
      classLines = Open<TTablePjPostedJournalLine>();
    }
    // The table is closed while the memo field is made active and then opened again, so that the
    // first row is read with its memo.
    classLines->Close();
    classLines->vqFieldByName(u"MemoText", true)->SetActive(true);
    classLines->Open();
    classLines->First();
    // Only the beginning is compared, so anything that follows the stored text in the field does
    // not matter.
    EXPECT_EQ(classLines->vqFieldByName(u"MemoText", true)->GetAsString().substr(0, text.size()), text);
  }
}

}  // namespace
}  // namespace brennic::test
