// The project phases and tasks with their rate items, the job-phase links, and the quotation
// invoicing rows and estimates.
#include <gtest/gtest.h>

#include <string>

#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "records/definitions/generated/pj_records.h"
#include "support/raised_message.h"
#include "companydb/generated/pj_tables.h"
#include "tables/control_settings.h"
#include "tables/pj/code_tables.h"
#include "tables/pj/estimate_quotation_tables.h"
#include "tables/pj/journal_head_tables.h"
#include "tables/pj/job_link_tables.h"
#include "tables/pj/phase_task_tables.h"
#include "tables/project_tables_fixture.h"

namespace brennic::test {
namespace {

// The tests share four registers written by SetUp: items, one job and one phase. T1 passes as a
// rate item, S1 is refused as a stock item, and S2 is both a stock item and inactive, so the order
// of those two checks shows in its messages.
class ProjectPhaseTables : public ProjectTablesTest {
 protected:
  void SetUp() override {
    AddRow(u"INITEMS", {{u"ItemCode", Variant::Str(u"T1")}, {u"ItemClass", Variant::Integer(1)}});
    AddRow(u"INITEMS", {{u"ItemCode", Variant::Str(u"S1")}, {u"ItemClass", Variant::Integer(0)}});
    AddRow(u"INITEMS", {{u"ItemCode", Variant::Str(u"S2")}, {u"ItemClass", Variant::Integer(0)},
                        {u"Inactive", Variant::Boolean(true)}});
    // The 7 is what a link on J1 must later show as OrignalInOrderNumber.
    AddRow(u"PJJOB", {{u"Number", Variant::Str(u"J1")}, {u"InOrderNumber", Variant::Integer(7)}});
    // This description is copied into a new link on P1, so the link tests depend on the exact
    // text.
    AddRow(u"PJPHASES", {{u"PhaseId", Variant::Str(u"P1")},
                         {u"Description", Variant::Str(u"Hönnun")}});
  }

  // Every line gets a closing bar, so a row without messages gives an empty string and two
  // messages give "a|b|". One comparison then covers the texts, their number and their order.
  static std::string Joined(const Collected& collected) {
    std::string text;
    for (const String& line : collected.lines) text += ToUtf8(line) + "|";
    return text;
  }
};

// The same three item codes go through the phase and the task table, which must agree on them.
// Only the phase row is given a code of its own, so the expectations differ just where that code
// is blank.
TEST_F(ProjectPhaseTables, PhasesAndTasksCheckTheirRatesInOrder) {
  const struct {
    const char* name;
    const char16_t* phaseId;
    const char16_t* dayTime;
    const char16_t* offRoad;
    const char16_t* dayPay;
    const char* phaseMessages;
    const char* taskMessages;
  } cases[] = {
      {"no rates", u"P2", u"", u"", u"", "", ""},
      {"a blank code and no rates", u" ", u"", u"", u"", "Slá verður inn verkþátt.|", ""},
      {"an unknown day-time item: one message", u"P2", u"X", u"", u"",
       "Vörunúmer fyrir dagvinnutaxta er ekki til.|",
       "Vörunúmer fyrir dagvinnutaxta er ekki til.|"},
      {"an inactive stock item: the inactive message only", u"P2", u"", u"S2", u"",
       "Vörunúmer fyrir aksturstaxta (km torfærugjald) er óvirkt.|",
       "Vörunúmer fyrir aksturstaxta (km torfærugjald) er óvirkt.|"},
      {"the per diem is checked last", u"P2", u"S1", u"", u"X",
       "Vörunúmer fyrir dagvinnutaxta er lagervara, en slíkt er ekki leyfilegt.|"
       "Vörunúmer fyrir dagpeningataxta er ekki til.|",
       "Vörunúmer fyrir dagvinnutaxta er lagervara, en slíkt er ekki leyfilegt.|"
       "Vörunúmer fyrir dagpeningataxta er ekki til.|"},
      {"services", u"P2", u"T1", u"T1", u"T1", "", ""},
  };
  auto phases = Open<TTablePjPhases>();
  auto tasks = Open<TTablePjTasks>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The row is validated while still being inserted and then cancelled. Nothing is stored, so P2
    // can be used again in the next case without meeting an earlier row.
    phases->Insert();
    phases->Obj()->PhaseId()->SetAsString(c.phaseId);
    phases->Obj()->ItemCodeForDayTime()->SetAsString(c.dayTime);
    phases->Obj()->ItemCodeForOffRoadKm()->SetAsString(c.offRoad);
    phases->Obj()->ItemCodeForDayPay()->SetAsString(c.dayPay);
    EXPECT_EQ(Joined(Collect(*phases)), c.phaseMessages);
    phases->Cancel();
    tasks->Insert();
    tasks->Obj()->ItemCodeForDayTime()->SetAsString(c.dayTime);
    tasks->Obj()->ItemCodeForOffRoadKm()->SetAsString(c.offRoad);
    tasks->Obj()->ItemCodeForDayPay()->SetAsString(c.dayPay);
    EXPECT_EQ(Joined(Collect(*tasks)), c.taskMessages);
    tasks->Cancel();
  }
}

// All failing checks report in one validation, not just the first one. An empty job number yields
// two lines, one for the missing number and one for the job not found. When job and phase both
// fail, the focus stays on the job.
TEST_F(ProjectPhaseTables, ALinkNeedsAnExistingJobAndPhase) {
  const struct {
    const char16_t* job;
    const char16_t* phase;
    const char* collected;
    const char* focus;
  } cases[] = {
      {u"J1", u"P1", "", ""},
      {u"", u"P1", "Slá verður inn verknúmer.|Verk er ekki til|", "JobNumber"},
      {u"J9", u" ", "Verk J9 er ekki til|Slá verður inn verkþátt.|"
                    "Verkþáttur er ekki til í verkþáttaskrá|", "JobNumber"},
  };
  auto links = Open<TTablePjJobPhaseLink>();
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.job) + u"/" + c.phase));
    links->Insert();
    links->Obj()->JobNumber()->SetAsString(c.job);
    links->Obj()->PhaseId()->SetAsString(c.phase);
    const Collected collected = Collect(*links);
    EXPECT_EQ(Joined(collected), c.collected);
    // A passing row has no focus field, so null is turned into an empty string before the
    // comparison. Reading FieldName directly would follow a null pointer in the first case.
    EXPECT_EQ(collected.focus == nullptr ? "" : ToUtf8(collected.focus->FieldName()), c.focus);
    links->Cancel();
  }
}

// Follows one link through its life: the phase fills the empty description, Post stores the memo
// outside the row, and a second table reads it all back together with values looked up from the
// job and the requests.
TEST_F(ProjectPhaseTables, ALinkTakesThePhaseDescriptionAndKeepsItsMemoWithTheRow) {
  auto links = Open<TTablePjJobPhaseLink>();
  links->Insert();
  links->Obj()->JobNumber()->SetAsString(u"J1");
  links->Obj()->PhaseId()->SetAsString(u"P1");
  EXPECT_EQ(links->Obj()->Description()->GetAsString(), u"Hönnun");
  links->ExtraDesc()->SetAsString(u"Teikningar");
  // Post has to come before the next two checks, since the memo is looked up under the RecordId of
  // the stored row.
  links->Post();
  const int32_t recordId = links->RecordId()->GetAsInteger();
  // The stored text ends with a line break that was not typed in. Reading through ExtraDesc
  // further down gives the text without it.
  EXPECT_EQ(database->GetGeMemo(IDTABLEPJJOBPHASELINKS, recordId, 200, 0), u"Teikningar\r\n");
  // A described link keeps its description when its phase changes.
  AddRow(u"PJPHASES", {{u"PhaseId", Variant::Str(u"P2")}, {u"Description", Variant::Str(u"Smíði")}});
  links->Edit();
  links->Obj()->PhaseId()->SetAsString(u"P2");
  EXPECT_EQ(links->Obj()->Description()->GetAsString(), u"Hönnun");
  links->Cancel();
  // Read back: the memo, the job's place in the list and the last scheduled request of the phase.
  const TDateTime day = EncodeDate(2024, 3, 5);
  // Two requests name P1: a scheduled one on 5 March and an unscheduled one two days later.
  // LastWorked must give 5 March, so the later request is passed over, and the 0.4 of a day in
  // DateTimeFrom is dropped because the result equals the whole day.
  for (const auto& [at, scheduled] : {std::pair{day, true}, std::pair{day + 2, false}}) {
    AddRow(u"GEREQUES", {{u"RequestType", Variant::Integer(1)}, {u"PhaseId", Variant::Str(u"P1")},
                         {u"DateTimeFrom", Variant::Double(at + 0.4)},
                         {u"Scheduled", Variant::Boolean(scheduled)}});
  }
  auto read = Open<TTablePjJobPhaseLink>();
  // The three calculated fields are switched on while the table is closed, so that the reopened
  // table has them active when First reads the row.
  read->Close();
  for (TvqField* field : {read->ExtraDesc(), read->LastWorked(), read->OrignalInOrderNumber()}) {
    field->SetActive(true);
  }
  read->Open();
  read->First();
  EXPECT_EQ(read->ExtraDesc()->GetAsString(), u"Teikningar");
  EXPECT_EQ(read->OrignalInOrderNumber()->GetAsInteger(), 7);
  EXPECT_EQ(read->LastWorked()->GetAsDateTime(), day);
  // Filling the memo from its store while reading must not make the field look edited.
  EXPECT_FALSE(read->ExtraDesc()->Modified());
}

// The amount, the currency and the item are checked separately. A negative amount counts as an
// amount, so -5 brings only the complaint about the item, while 0.00001 is treated as no amount at
// all.
TEST_F(ProjectPhaseTables, AQuotationRowNeedsAnAmountACurrencyAndAKnownItem) {
  const struct {
    const char* name;
    bool currencies;
    double amount;
    const char16_t* item;
    const char* collected;
  } cases[] = {
      {"currencies off, no currency", false, 10, u"", ""},
      {"currencies on, no currency", true, 10, u"", "Velja verður löglegan gjaldmiðil|"},
      {"an amount of 0.00001 is none", false, 0.00001, u"", "Vantar að slá inn upphæð reiknings.|"},
      {"an item of blanks is not looked up", false, 10, u"   ", ""},
      {"an unknown item", false, -5, u"X", "Tiltekið reikningsvörunúmer er ekki til|"},
      {"a known item", false, 10, u"T1", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The setting is written before the table is opened, and the table is opened anew in each
    // case, because the visibility of the currency field is checked right after opening, before
    // there is a row.
    database->SetGeCtrlNumber(kCurrencies, c.currencies ? 1 : 0);
    auto rows = Open<TTablePjJobQuotation>();
    EXPECT_EQ(rows->Obj()->CurrencyCode()->VisibleSystemState(), c.currencies);
    rows->Insert();
    rows->Obj()->InvoiceAmount()->SetAsFloat(c.amount);
    rows->Obj()->InvoiceItemCode()->SetAsString(c.item);
    EXPECT_EQ(Joined(Collect(*rows)), c.collected);
    rows->Cancel();
  }
}

// Both rows belong to job record 4 and get no number from the test, so the numbers compared below
// come from the table itself.
TEST_F(ProjectPhaseTables, QuotationRowsNumberOnTheirJob) {
  auto rows = Open<TTablePjJobQuotation>();
  EXPECT_EQ(rows->TableName(), u"PJJOBQEX.DAT");
  for (int i = 0; i < 2; ++i) {
    rows->Insert();
    rows->Obj()->JobNumberRecordId()->SetAsInteger(4);
    rows->Obj()->InvoiceAmount()->SetAsFloat(100);
    rows->Post();
  }
  // Index 1 sets the order the rows are read in. The test asks that the number rises from the
  // first row to the second, not that it starts at a given value or goes up by one.
  rows->SetIndexNumber(1);
  rows->First();
  const int32_t first = rows->Obj()->SequenceNumber()->GetAsInteger();
  rows->Next();
  EXPECT_GT(rows->Obj()->SequenceNumber()->GetAsInteger(), first);
}

// The estimates bind no record definition: the five fields after the system fields, by position.
TEST_F(ProjectPhaseTables, AnEstimateTakesItsFieldsByPositionAndRefusesAShortDefinition) {
  // The table is built directly and not through the fixture's Open, so its database and file name
  // must be set before it is opened.
  TTablePjEstimate estimates;
  estimates.SetDatabase(database.get());
  estimates.SetTableName(u"PJTAXCOD.DAT");  // eleven fields and more
  estimates.Open();
  EXPECT_EQ(estimates.JobNumber()->FieldName(), u"JobNumber");
  // The field keeps the name it has in the file's definition. Estimated gives ItemCodeForOverTime
  // here, which shows that the accessor goes by place and not by name.
  EXPECT_EQ(estimates.Estimated()->FieldName(), u"ItemCodeForOverTime");
  estimates.Close();
  TTablePjEstimate shortOne;
  shortOne.SetDatabase(database.get());
  shortOne.SetTableName(u"PJGROUPS.DAT");  // ten fields
  // The definition ends before the last field needed, so Open raises. The message must name the
  // file, which tells the reader which definition is too short.
  const String raised = RaisedMessage([&] { shortOne.Open(); });
  EXPECT_NE(raised.find(u"PJGROUPS.DAT"), String::npos) << ToUtf8(raised);
}

// The accessors return references to a base type. Casting the address gives null when the company
// created some other class for the table, so a wrong class shows as a failed check and not as an
// exception.
TEST_F(ProjectPhaseTables, TheCompanyHandsOutTheFullClasses) {
  TvqDefaultDatabase& company = *database;
  EXPECT_NE(dynamic_cast<TTablePjTasks*>(&tables::PjTasksTable(company)), nullptr);
  EXPECT_NE(dynamic_cast<TTablePjJobPhaseLink*>(&tables::PjJobPhaseLink(company)), nullptr);
  EXPECT_NE(dynamic_cast<TTablePjJobTasksLink*>(&tables::PjJobTasksLink(company)), nullptr);
  EXPECT_NE(dynamic_cast<TTablePJGroups*>(&tables::PJGroupsTable(company)), nullptr);
  EXPECT_NE(dynamic_cast<TTablePjLedgerCodes*>(&tables::PjLedgerCodesTable(company)), nullptr);
  EXPECT_NE(dynamic_cast<TTablePjJournalHead*>(&tables::PjJournalHeadTable(company)), nullptr);
  auto* posted = dynamic_cast<TTablePjPostedJournalHead*>(&tables::PjPostedJournalHeadTable(company));
  // This one stops the test on failure, because the next line uses the pointer.
  ASSERT_NE(posted, nullptr);
  EXPECT_EQ(posted->TableName(), u"PJPJHEAD.DAT");
  EXPECT_NE(dynamic_cast<TTablePjPhases*>(&tables::PjPhaseTable(company)), nullptr);
}

}  // namespace
}  // namespace brennic::test
