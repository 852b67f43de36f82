// What a phase, a task, a job request or a currency typed into a project journal line brings to
// it: the description as text where the description setting asks for it, the request's job,
// phase, task and department, and the buying rate of the currency on the line's date.
#include <gtest/gtest.h>

#include <utility>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "tables/control_settings.h"
#include "tables/project_journal_line_fixture.h"
#include "tables/system/currency_tables.h"

namespace brennic::test {
namespace project_journal_line_picks {
namespace {

// The settings here are plain numbers passed to SetGeCtrlNumber. SetUp turns this one on together
// with kPhasesOn, because the tests type both a phase and a task.
constexpr int32_t kTasksOn = 20;
constexpr int32_t kDescriptionSource = 176;  // 0 job, 1 phase, 2 none from a request, 3 task
constexpr int32_t kRequestTypeJob = 1;

// The line under test stays in insert state from BlankLine until Close and is never posted, so
// each case starts from a fresh line and leaves none behind in the journal.
class JournalLinePicks : public JournalLineTest {
 protected:
  void SetUp() override {
    database->SetGeCtrlNumber(kPhasesOn, 1);
    database->SetGeCtrlNumber(kTasksOn, 1);
    database->ClearStoreValue();
    // P1 and T1 carry different descriptions, so the text found on a line shows which of the two
    // supplied it.
    AddRow(u"PJPHASES",
           {{u"PhaseId", Variant::Str(u"P1")}, {u"Description", Variant::Str(u"Grunnur")}});
    AddRow(u"PJTASKS",
           {{u"TaskId", Variant::Str(u"T1")}, {u"Description", Variant::Str(u"Mótun")}});
  }

  // A new line without a job, so that no job reaction has filled its text.
  PjJournalLineObject& BlankLine(int32_t journalCode, int32_t description, const char16_t* text) {
    // The setting is in place before the journal is opened and the line inserted. The text goes in
    // without its change event, so it stands as something already typed and sets off no reaction
    // of its own. Each call needs a matching Close before the next one.
    database->SetGeCtrlNumber(kDescriptionSource, description);
    OpenJournal(journalCode);
    PjJournalLineObject& line = NewLine(u"");
    lines->AssignValueNoChangeEvent(line.Text(), Variant::Str(text));
    return line;
  }

  // The unsaved line is dropped first, and only then is the detail link taken off the heads, so
  // the next OpenJournal does not meet a line still being inserted.
  void Close() {
    lines->Cancel();
    heads->ActiveDetail(nullptr);
  }
};

// A description is taken when four things hold: the journal is a time journal (code 0), the
// setting names the kind of code typed, the text is still empty and the code exists. For the phase
// and for the task alike, the first row meets all four and each of the next four rows breaks
// exactly one.
TEST_F(JournalLinePicks, APhaseOrTaskGivesItsDescriptionToAnEmptyTimeLineText) {
  const struct {
    const char* name;
    bool task;
    const char16_t* code;
    int32_t journalCode, description;
    const char16_t *textBefore, *textAfter;
  } cases[] = {
      {"a phase in a time journal", false, u"P1", 0, 1, u"", u"Grunnur"},
      {"a phase in a cost journal", false, u"P1", 1, 1, u"", u""},
      {"a phase while the task gives the text", false, u"P1", 0, 3, u"", u""},
      {"a phase under a text already typed", false, u"P1", 0, 1, u"Vinna", u"Vinna"},
      {"an unknown phase", false, u"P9", 0, 1, u"", u""},
      {"a task in a time journal", true, u"T1", 0, 3, u"", u"Mótun"},
      {"a task in a cost journal", true, u"T1", 1, 3, u"", u""},
      {"a task while the phase gives the text", true, u"T1", 0, 1, u"", u""},
      {"a task under a text already typed", true, u"T1", 0, 3, u"Vinna", u"Vinna"},
      {"an unknown task", true, u"T9", 0, 3, u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PjJournalLineObject& line = BlankLine(c.journalCode, c.description, c.textBefore);
    (c.task ? line.TaskId() : line.PhaseId())->SetAsString(c.code);
    // SetAsString on the code ran the field's change reaction, so the text can be read at once,
    // without a post.
    EXPECT_EQ(line.Text()->GetAsString(), c.textAfter);
    Close();
  }
}

TEST_F(JournalLinePicks, AJobRequestBringsItsJobPhaseTaskTextAndDepartment) {
  database->SetGeCtrlNumber(kGeDim1, 1);
  database->ClearStoreValue();
  // P2 is the phase of the requests, while job J3 below carries P1. With two descriptions on file,
  // a case can tell the job's phase from the request's phase.
  AddRow(u"PJPHASES", {{u"PhaseId", Variant::Str(u"P2")}, {u"Description", Variant::Str(u"Þak")}});
  AddRow(u"PJJOB", {{u"Number", Variant::Str(u"J3")},
                    {u"Name", Variant::Str(u"Innanhúss")},
                    {u"JobType", Variant::Integer(3)},
                    {u"PhaseId", Variant::Str(u"P1")},
                    {u"ServiceChargeForTools", Variant::Integer(4)}});
  // J6 has a department but no tools charge and no job type, so it stands for a job that is billed
  // and gives a tools fee of 0.
  AddRow(u"PJJOB", {{u"Number", Variant::Str(u"J6")}, {u"Dim1", Variant::Str(u"300")}});
  AddClassRow(IDTABLEGEEMPLOYEES,
              {{u"Number", Variant::Str(u"E7")}, {u"Dim1", Variant::Str(u"700")}});
  // Phase, task and description are the same in every request; just the id, the job and the
  // department vary. The differences between the cases therefore come from the job, the department
  // and the description setting.
  const auto request = [this](const char16_t* id, const char16_t* job, const char16_t* dim1) {
    AddRow(u"GEREQUES", {{u"RequestType", Variant::Integer(kRequestTypeJob)},
                         {u"RequestId", Variant::Str(id)},
                         {u"JobNumber", Variant::Str(job)},
                         {u"PhaseId", Variant::Str(u"P2")},
                         {u"TaskId", Variant::Str(u"T1")},
                         {u"Description", Variant::Str(u"Leki í þaki")},
                         {u"Dim1", Variant::Str(dim1)}});
  };
  // The three requests step down the order of departments: R1 has its own (100), R2 leaves it to
  // job J6 (300), and R3 with J1 leaves it to the employee (700).
  request(u"R1", u"J3", u"100");
  request(u"R2", u"J6", u"");
  request(u"R3", u"J1", u"");
  // In the first row the phase ends as P2 but the text is P1's "Grunnur": job J3 brings P1 and its
  // description first, then the request replaces the phase, and the text, no longer empty, stays.
  // In the second row the setting asks for the task's text, yet the request's own description wins
  // over T1's "Mótun".
  const struct {
    const char* name;
    const char16_t* request;
    int32_t description;
    const char16_t *job, *phase, *task, *text, *dim1;
    bool billed;
    int32_t toolsFee;
  } cases[] = {
      {"the request's phase over the job's, and its own department", u"R1", 1, u"J3", u"P2", u"T1",
       u"Grunnur", u"100", false, 4},
      {"the request's text where the job gave none", u"R1", 3, u"J3", u"P2", u"T1", u"Leki í þaki",
       u"100", false, 4},
      {"no text from a request where the setting says so", u"R1", 2, u"J3", u"P2", u"T1", u"",
       u"100", false, 4},
      {"the job's department when the request has none", u"R2", 3, u"J6", u"P2", u"T1",
       u"Leki í þaki", u"300", true, 0},
      {"the employee's department when neither has one", u"R3", 3, u"J1", u"P2", u"T1",
       u"Leki í þaki", u"700", true, 0},
      {"an unknown request changes nothing", u"R9", 3, u"", u"", u"", u"", u"", false, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PjJournalLineObject& line = BlankLine(0, c.description, u"");
    // Without the change event, E7 does not put department 700 on the line by itself. The 700 of
    // the R3 case must then come from the request's reaction, and the R9 case can expect an empty
    // department.
    lines->AssignValueNoChangeEvent(line.EmployeeNumber(), Variant::Str(u"E7"));
    // The 7 is a marker: a known request overwrites it with the job's charge, 4 for J3 and 0 for
    // J6 and J1, while the unknown R9 must leave it alone.
    lines->AssignValueNoChangeEvent(line.ToolsFeeType(), Variant::Integer(7));
    line.JobRequestId()->SetAsString(c.request);
    EXPECT_EQ(line.JobNumber()->GetAsString(), c.job);
    EXPECT_EQ(line.PhaseId()->GetAsString(), c.phase);
    EXPECT_EQ(line.TaskId()->GetAsString(), c.task);
    EXPECT_EQ(line.Text()->GetAsString(), c.text);
    EXPECT_EQ(line.Dim1()->GetAsString(), c.dim1);
    EXPECT_EQ(line.ShouldBeBilled()->GetAsBoolean(), c.billed);
    EXPECT_EQ(line.ToolsFeeType()->GetAsInteger(), c.toolsFee);
    Close();
  }
}

// The line's date picks the rate; the amounts in the currency follow it at once.
TEST_F(JournalLinePicks, ACurrencyTakesTheBuyingRateOfTheLinesDateAndRecomputes) {
  auto currencies = database->Factory<TTableCurrencyHead>();
  currencies->Insert();
  currencies->CurrencyCode()->SetAsString(u"EUR");
  currencies->NumberOfDecimals()->SetAsInteger(2);
  currencies->Post();
  auto rates = database->Factory<TTableCurrencyLine>();
  // The rate rows get no currency code of their own here; they belong to EUR through this link to
  // the current head row, so it has to be set before the first insert.
  currencies->ActiveDetail(rates.get());
  // The two dates lie on either side of the line's 4 March. The expected 150 is the rate of 1
  // March, the latest one not after the line's date, although 5 March is nearer.
  for (const auto& [date, buy] :
       {std::pair{PackDateRec(2024, 3, 1), 150.0}, std::pair{PackDateRec(2024, 3, 5), 160.0}}) {
    rates->Insert();
    rates->CurrencyDate()->SetAsDate(date);
    rates->RateBuy()->SetAsFloat(buy);
    // The selling rate differs from the buying rate on each date, so taking the wrong column would
    // give 160 instead of 150.
    rates->RateSell()->SetAsFloat(buy + 10);
    rates->Post();
  }
  currencies->ActiveDetail(nullptr);
  OpenJournal(1);
  PjJournalLineObject& line = NewLine();  // 4 March
  // Price and quantity are set silently, so the amounts have not been worked out when the currency
  // is typed. That assignment alone must give 1000 × 3 = 3000 and, in the currency, 3000 / 150 =
  // 20.
  lines->AssignValueNoChangeEvent(line.Price(), Variant::Double(1000));
  lines->AssignValueNoChangeEvent(line.QuantityItem(), Variant::Double(3));
  line.CurrencyCode()->SetAsString(u"EUR");
  EXPECT_DOUBLE_EQ(line.Exchange()->GetAsFloat(), 150);
  EXPECT_DOUBLE_EQ(line.Amount()->GetAsFloat(), 3000);
  EXPECT_DOUBLE_EQ(line.CurAmount()->GetAsFloat(), 20);
  lines->Cancel();
}

}  // namespace
}  // namespace project_journal_line_picks
}  // namespace brennic::test
