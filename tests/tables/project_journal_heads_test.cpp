// The project journal heads: a new head's period, the checks of Validate with their account
// periods and the month warning, the totals kept from the lines, and the delete of a head with
// its lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/string_list.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/pj_records.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "tables/pj/journal_head_tables.h"
#include "tables/pj/journal_line_tables.h"
#include "tables/project_tables_fixture.h"

namespace brennic::test {
namespace {

// Drives journal heads through insert, validation, the posting of lines and delete, against two
// employees and three yearly periods that SetUp writes. Validation reports through two channels,
// collected refusals and separate warnings, and the cases check both. A line table works on a head
// once it is attached with ActiveDetail; from then on saving or deleting a line changes the totals
// in the head's current row. Open and posted heads are run through the same base type, and each
// must reach its own line file.
class JournalHeads : public ProjectTablesTest {
 protected:
  void SetUp() override {
    AddClassRow(IDTABLEGEEMPLOYEES, {{u"Number", Variant::Str(u"E1")},
                                     {u"Name", Variant::Str(u"Jón Jónsson")}});
    // The status of 1 is what makes E2 count as inactive or gone; E1 is written without a status
    // and passes.
    AddClassRow(IDTABLEGEEMPLOYEES, {{u"Number", Variant::Str(u"E2")},
                                     {u"Name", Variant::Str(u"Gunna")},
                                     {u"Status", Variant::Integer(1)}});
    // 2024 open; 2025 closed; 2026 open with March closed.
    Period(u"2024", 2024, false, false);
    Period(u"2025", 2025, true, false);
    Period(u"2026", 2026, false, true);
  }

  // Writes one period for a whole calendar year, with both ends included. March is the only month
  // that can be closed by itself here, so the closed-month case uses March dates.
  void Period(const char16_t* id, int year, bool closed, bool marchClosed) {
    AddRow(u"GEPERIOD", {{u"PeriodId", Variant::Str(id)},
                         {u"FromDate", Variant::Integer(static_cast<int32_t>(PackDateRec(year, 1, 1)))},
                         {u"ToDate", Variant::Integer(static_cast<int32_t>(PackDateRec(year, 12, 31)))},
                         {u"PeriodClosed", Variant::Boolean(closed)},
                         {u"MarchClosed", Variant::Boolean(marchClosed)}});
  }
};

TEST_F(JournalHeads, ANewHeadCoversTheMonthAndTheEmployeeNamesIt) {
  // Must be pinned before Insert, which takes the month from the clock. February of a leap year
  // shows that the last day is worked out: 2024 gives the 29th.
  test_support::PinnedClock clock(EncodeDate(2024, 2, 14) + 0.5);
  auto heads = Open<TTablePjJournalHead>();
  heads->Insert();
  EXPECT_EQ(heads->Obj()->JournalDateFrom()->GetAsDate(), PackDateRec(2024, 2, 1));
  EXPECT_EQ(heads->Obj()->JournalDateTo()->GetAsDate(), PackDateRec(2024, 2, 29));
  heads->Obj()->EmployeeNumber()->SetAsString(u"E1");
  EXPECT_EQ(heads->Obj()->Description()->GetAsString(), u"Jón Jónsson");
  // No journal code has been set at this point, so a new head counts as a time journal by default.
  EXPECT_TRUE(heads->isTimeJournal());
  EXPECT_EQ(heads->GetEmployeeObj()->Name()->GetAsString(), u"Jón Jónsson");
  heads->Cancel();
}

TEST_F(JournalHeads, ValidateChecksTheEmployeeAndThePeriodsOfBothDates) {
  // The expected refusals are joined with a bar after each line, in the order in which they are
  // raised. Journal code 0 is a time sheet and 1 a cost sheet; only the first gets the month
  // warning. In the last case the months are both 1, so there is no warning, and the refusal comes
  // from the closed year 2025.
  const struct {
    const char* name;
    const char16_t* employee;
    uint32_t from, to;
    int32_t journalCode;
    const char* collected;
    const char* warning;
  } cases[] = {
      {"a month of 2024", u"E1", PackDateRec(2024, 3, 1), PackDateRec(2024, 3, 31), 0, "", ""},
      {"no employee", u"", PackDateRec(2024, 3, 1), PackDateRec(2024, 3, 31), 0,
       "Vantar að skrá starfsmann|Lýsingu má ekki vanta|", ""},
      {"an unknown employee", u"E9", PackDateRec(2024, 3, 1), PackDateRec(2024, 3, 31), 0,
       "Starfsmaður E9 ekki til|Lýsingu má ekki vanta|", ""},
      {"an employee who has left", u"E2", PackDateRec(2024, 3, 1), PackDateRec(2024, 3, 31), 0,
       "Starfsmaður E2 er óvirkur eða hættur|", ""},
      {"no dates: no period checks", u"E1", 0, 0, 0, "Gildistíma fyrir verkdagbók vantar|", ""},
      {"no period for either date", u"E1", PackDateRec(2023, 3, 1), PackDateRec(2027, 3, 1), 1,
       "Bókhaldstímabil fyrir gildistíma frá 01.03.2023 finnst ekki|"
       "Bókhaldstímabil fyrir gildistíma til 01.03.2027 finnst ekki|", ""},
      {"a closed period for each date", u"E1", PackDateRec(2025, 3, 1), PackDateRec(2025, 4, 1), 1,
       "Bókhaldstímabil 2025 fyrir gildistíma frá 01.03.2025 er lokað|"
       "Bókhaldstímabil 2025 fyrir gildistíma til 01.04.2025 er lokað|", ""},
      {"a closed month for each date", u"E1", PackDateRec(2026, 3, 1), PackDateRec(2026, 3, 20), 0,
       "Mánuður 3 í gildistíma frá er lokaður samkvæmt bókhaldstímabili 2026|"
       "Mánuður 3 í gildistíma til er lokaður samkvæmt bókhaldstímabili 2026|", ""},
      {"a time sheet over two months warns", u"E1", PackDateRec(2024, 1, 20),
       PackDateRec(2024, 2, 19), 0, "",
       "Ekki hægt að prenta tímaskýrslu ef gildismánuður frá 1 og til 2 er ekki sá sami"},
      {"a cost sheet over two months does not", u"E1", PackDateRec(2024, 1, 20),
       PackDateRec(2024, 2, 19), 1, "", ""},
      {"January to January of the next year", u"E1", PackDateRec(2024, 1, 2),
       PackDateRec(2025, 1, 1), 0, "Bókhaldstímabil 2025 fyrir gildistíma til 01.01.2025 er lokað|",
       ""},
  };
  auto heads = Open<TTablePjJournalHead>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    heads->Insert();
    PjJournalHeadObject& head = *heads->Obj();
    head.EmployeeNumber()->SetAsString(c.employee);
    // Has to follow the employee assignment, which can fill the description. The E9 case expects
    // the complaint about a missing description too, so the field must be empty.
    if (String(c.employee) == u"E9") head.Description()->Clear();
    // These replace the month that Insert filled in. A zero leaves the head without a date, and
    // then the period checks are not reached.
    head.JournalDateFrom()->SetAsDate(c.from);
    head.JournalDateTo()->SetAsDate(c.to);
    head.JournalCode()->SetAsInteger(c.journalCode);
    StringList warnings;
    std::string lines;
    for (const String& line : Collect(*heads, &warnings).lines) lines += ToUtf8(line) + "|";
    EXPECT_EQ(lines, c.collected);
    // Warnings arrive in their own list and not among the refusals. The assertion stops the test
    // before a missing warning is indexed.
    ASSERT_EQ(warnings.Count(), *c.warning == 0 ? 0 : 1);
    if (*c.warning != 0) {
      EXPECT_EQ(ToUtf8(warnings[0]), c.warning);
    }
    heads->Cancel();
  }
}

TEST_F(JournalHeads, TheHeadKeepsTheTotalsOfItsLines) {
  auto heads = Open<TTablePjJournalHead>();
  heads->Insert();
  heads->Obj()->EmployeeNumber()->SetAsString(u"E1");
  heads->Obj()->JournalDateFrom()->SetAsDate(PackDateRec(2024, 3, 1));
  heads->Obj()->JournalDateTo()->SetAsDate(PackDateRec(2024, 3, 31));
  // Set so that its loss can be seen: saving lines under the head has to take the mark away again.
  heads->Obj()->Checked()->SetAsBoolean(true);
  heads->Post();
  auto lines = Open<TTablePjJournalLine>();
  // Ties the lines to the current head, which must already be saved; the new lines get no head id
  // by hand.
  heads->ActiveDetail(lines.get());
  for (const double hours : {8.0, 4.0, 2.0}) {
    lines->Insert();
    lines->Obj()->QuantityDayTime()->SetAsFloat(hours);
    lines->Obj()->Amount()->SetAsFloat(hours * 1000);
    lines->Obj()->CostAmount()->SetAsFloat(hours * 600);
    lines->Post();
  }
  PjJournalHeadObject& head = *heads->Obj();
  EXPECT_EQ(head.LineIdentifier()->GetAsInteger(), 3);
  EXPECT_EQ(head.TotalDayTime()->GetAsFloat(), 14);
  // The margin is the amount less the cost: 14 hours at 1000 less 14 at 600 leaves 5600.
  EXPECT_EQ(head.TotalMarginRatio()->GetAsFloat(), 14 * 400);
  EXPECT_FALSE(head.Checked()->GetAsBoolean());
  // Edited from 8 to 6 hours: two less; deleted: its hours go, the line identifier stays.
  lines->First();
  lines->Edit();
  lines->Obj()->QuantityDayTime()->SetAsFloat(6);
  lines->Post();
  // The head takes the difference between the old and the new line, so 14 becomes 12. Adding the
  // new value without removing the old one would give 20.
  EXPECT_EQ(head.TotalDayTime()->GetAsFloat(), 12);
  lines->Last();
  lines->Delete();
  EXPECT_EQ(head.TotalDayTime()->GetAsFloat(), 10);
  // 14000 less the 2000 of the deleted line. The edit above changed only the hours, so the first
  // line still counts with its 8000.
  EXPECT_EQ(head.TotalAmount()->GetAsFloat(), 12000 + 0 - 0);
  EXPECT_EQ(head.LineIdentifier()->GetAsInteger(), 3);
  // The line table is declared after the heads and so is destroyed first; it is detached here so
  // that the heads do not keep a pointer to it.
  heads->ActiveDetail(nullptr);
}

// An open and a posted head may share a record id: each takes only the lines of its own kind.
TEST_F(JournalHeads, DeletingAHeadTakesOnlyTheLinesOfItsKind) {
  auto posted = Open<TTablePjPostedJournalHead>();
  EXPECT_EQ(posted->TableName(), u"PJPJHEAD.DAT");
  EXPECT_EQ(posted->TableID(), 9729);
  // Takes the table by value, so each count owns a newly opened table and closes it on return.
  auto count = [this](auto lines) {
    int rows = 0;
    for (lines->First(); !lines->Eof(); lines->Next()) ++rows;
    return rows;
  };
  for (const bool isPosted : {true, false}) {
    SCOPED_TRACE(isPosted ? "a posted head" : "an open head");
    // Held by the base type in both cases, so the delete below has to find the right line file
    // from the object's real type.
    std::unique_ptr<TTablePjJournalHead> heads;
    if (isPosted) {
      heads = Open<TTablePjPostedJournalHead>();
    } else {
      heads = Open<TTablePjJournalHead>();
    }
    heads->Insert();
    heads->Obj()->EmployeeNumber()->SetAsString(u"E1");
    heads->Post();
    const int32_t headId = heads->RecordId()->GetAsInteger();
    // Gives the head one line in each file under the same id, so only the kind of head can decide
    // which of the two goes.
    for (const char16_t* file : {u"PJJLINE", u"PJPJLINE"}) {
      AddRow(file,
             {{u"HeadId", Variant::Integer(headId)}, {u"SequenceNumber", Variant::Integer(1)}});
    }
    heads->Delete();
    EXPECT_EQ(count(Open<TTablePjPostedJournalLine>()), isPosted ? 0 : 1);
    EXPECT_EQ(count(Open<TTablePjJournalLine>()), isPosted ? 1 : 0);
    EXPECT_TRUE(heads->IsEmpty());
    // The line of the other kind goes before the next case, whose head takes the same id.
    for (const char16_t* file : {u"PJJLINE", u"PJPJLINE"}) {
      const auto rows = PlainTable(file);
      // Deletes from the front until nothing is left, which does not depend on where the table
      // stands after a delete.
      while (!rows->IsEmpty()) {
        rows->First();
        rows->Delete();
      }
    }
  }
}

}  // namespace
}  // namespace brennic::test
