// Opening balances: the head deleted with its lines or not at all, one tax-base row per year, one
// leave row per employee and one other-balances row per employee and year with their checks, and
// the leave and other rows that stay once taken onto a pay slip.
#include <gtest/gtest.h>

#include <vector>

#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "records/definitions/generated/pr_records.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/raised_message.h"
#include "support/refused_write.h"
#include "support/row_count.h"
#include "tables/planned_tables_fixture.h"
#include "tables/pr/opening_balance_tables.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Puts good and faulty rows through the opening-balance tables of a small payroll installation and
// compares the exact messages they give. The constructor stores the employees, year, pay code,
// fund and union that the cases take as known, and hooks the message formatting so that every
// message ends in its id. ExpectCollected inserts, checks and cancels one row per case, so cases
// don't see each other; a duplicate is found against a row the test has stored beforehand. The
// hook is shared by the whole program, which is why the destructor clears it.
class OpeningBalanceTables : public PlannedTablesTest {
 protected:
  OpeningBalanceTables()
      : PlannedTablesTest({u"PROSHEAD", u"PROSLINE", u"PROSTRGS", u"PROSLEAV", u"PROSOTHR",
                           u"PRGENPC", u"PRYEAR", u"LIFEYRSJ", u"STETTARF", u"GEEMPL",
                           u"GEDEFREC", u"NATION", u"GEMEMO", u"GECTRLN", u"GECTRLS", u"USERS"}) {
    // The id tells apart messages of equal wording: a missing year reads the same for the tax base
    // and for the other balances, but ends in #3011449 for one and #3011441 for the other.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    AddClassRow(IDTABLEGEEMPLOYEES, {{u"Number", S(u"E1")}, {u"Name", S(u"Jón")}});
    AddClassRow(IDTABLEGEEMPLOYEES, {{u"Number", S(u"E2")}, {u"Name", S(u"Gunna")}});
    AddPlainRow(IDTABLEPRYEAR, {{u"Year", S(u"2024")}});
    AddPlainRow(IDTABLEPRGENERALPAYMENTCODES, {{u"Code", S(u"100")}, {u"Description", S(u"Dagvinna")}});
    // Through their classes: the registers keep their codes right-justified.
    AddClassRow(IDTABLELIFEYRISSJODIR, {{u"Code", S(u"L1")}});
    AddClassRow(IDTABLESTETTARFELOG, {{u"Code", S(u"S1")}});
  }
  // Left in place, the hook would go on adding ids to the messages of tests that run later in the
  // same process.
  ~OpeningBalanceTables() override { MessageFormatHook = nullptr; }

  struct CollectedCase {
    const char* name;
    TypedFieldValues values;
    std::vector<String> messages;
  };
  // The messages must match in number and order, and an empty list means that the row passes.
  // Cancel comes before the comparison, so a failed case still leaves the table ready for the next
  // Insert.
  void ExpectCollected(TvqTable& table, std::initializer_list<CollectedCase> cases) {
    for (const CollectedCase& c : cases) {
      SCOPED_TRACE(c.name);
      table.Insert();
      Fill(table, c.values);
      const CollectedValidation collected = CollectValidation(*database, table);
      table.Cancel();
      EXPECT_EQ(CollectedMessages(collected.text), c.messages) << ToUtf8(collected.text);
    }
  }
};

TEST_F(OpeningBalanceTables, AHeadGoesWithAllItsLinesOrNotAtAll) {
  auto heads = Open<TTablePrOpeningSaldoHead>();
  heads->Insert();
  Fill(*heads, {{u"Employee", u"E1"}, {u"Year", u"2024"}});
  // Filling in the employee is enough to bring the name from the register, before the row is
  // posted.
  EXPECT_EQ(heads->Obj()->Name()->GetAsString(), u"Jón");
  heads->Post();
  const int32_t head = heads->Obj()->RecordId()->GetAsInteger();
  // A second head with one line of its own shows that a delete keeps to its own lines.
  const int32_t other = AddClassRow(IDTABLEPROPENINGSALDOHEAD, {{u"Employee", S(u"E2")}});
  for (int32_t seq : {1, 2}) {
    AddPlainRow(IDTABLEPROPENINGSALDOLINE, {{u"HeadId", I(head)}, {u"SequenceNumber", I(seq)}});
  }
  AddPlainRow(IDTABLEPROPENINGSALDOLINE, {{u"HeadId", I(other)}, {u"SequenceNumber", I(1)}});
  // This table is linked to no head, so its count covers the lines of both: two and one make 3.
  auto allLines = database->Factory(IDTABLEPROPENINGSALDOLINE, u"COMPANY");
  heads->SetIndexNumber(0);
  // The first line's delete, the second's, then the head's own.
  for (int refused : {0, 1, 2}) {
    SCOPED_TRACE(refused);
    // Searched anew in each round, since the delete must start on this head whatever the failed
    // one did to the position.
    ASSERT_TRUE(heads->Findkey({I(head)}));
    {
      // The refusal lasts for this block alone, so the checks after it and the final delete work
      // normally.
      const RefusedWrite refusal(refused);
      EXPECT_NE(RaisedMessage([&] { heads->Delete(); }), kNothingRaised);
    }
    EXPECT_TRUE(heads->Findkey({I(head)}));
    EXPECT_EQ(CountRows(*allLines), 3);
  }
  heads->Delete();
  EXPECT_FALSE(heads->Findkey({I(head)}));
  // Of the three lines the two of the deleted head are gone, and the other head keeps its one.
  EXPECT_EQ(CountRows(*allLines), 1);
  // A line's pay code brings its description.
  auto lines = Open<TTablePrOpeningSaldoLine>();
  lines->Insert();
  lines->Obj()->GeneralPaymentCode()->SetAsString(u"100");
  EXPECT_EQ(lines->Obj()->Description()->GetAsString(), u"Dagvinna");
  lines->Cancel();
}

TEST_F(OpeningBalanceTables, OneTaxBaseRowPerKnownYear) {
  auto bases = Open<TTablePrOpeningSaldoTrgjald>();
  bases->Insert();
  Fill(*bases, {{u"Year", u"2024"}, {u"TryggingagjaldsStofn01", u"1000"},
                {u"TryggingagjaldsStofn12", u"1200"}});
  bases->Post();
  EXPECT_EQ(bases->TryggingagjaldsStofn(1), 1000);
  EXPECT_EQ(bases->TryggingagjaldsStofn(12), 1200);
  // Months outside 1 to 12 give 0 instead of reading a field that isn't there.
  for (const int32_t month : {0, 13, -1}) EXPECT_EQ(bases->TryggingagjaldsStofn(month), 0);
  // A stored row that is edited must not be reported as a duplicate of itself.
  bases->Edit();
  ExpectRefusal(*bases, u"");
  bases->Cancel();
  // A blank year gives two messages, because the search for the year is made even when nothing was
  // typed.
  ExpectCollected(*bases,
                  {{"a second row for the year", {{u"Year", u"2024"}},
                    {u"Þegar er til færsla fyrir tiltekið launaár #3045757"}},
                   {"an unknown year", {{u"Year", u"2023"}}, {u"Launaár er ekki til. #3011449"}},
                   {"no year", {{u"Year", u" "}},
                    {u"Slá verður inn launaár. #3011448", u"Launaár er ekki til. #3011449"}}});
}

TEST_F(OpeningBalanceTables, ALeaveRowUsesNoMoreThanItGainedOncePerEmployee) {
  auto leave = Open<TTablePrOpeningSaldoLeave>();
  leave->Insert();
  leave->Obj()->Employee()->SetAsString(u"E2");
  EXPECT_EQ(leave->Obj()->Name()->GetAsString(), u"Gunna");
  leave->Post();
  // The numbers are typed with a decimal comma. Against 80 hours gained, 80,00005 is over by
  // 0.00005 and passes, while 80,001 is over by 0.001 and is refused, so the tolerance lies
  // between the two. Where a case gives used hours alone, the gained hours are 0 and a single hour
  // is too many.
  ExpectCollected(
      *leave,
      {{"used to within the tolerance", {{u"Employee", u"E1"}, {u"CurrentLeaveHoursCalculated", u"80"},
                                         {u"CurrentLeaveHoursUsed", u"80,00005"}}, {}},
       {"more used now", {{u"Employee", u"E1"}, {u"CurrentLeaveHoursCalculated", u"80"},
                          {u"CurrentLeaveHoursUsed", u"80,001"}},
        {u"Notaðir tímar (Núverandi tímabil) má ekki vera stærri en uppsafnaðir tímar. #3027161"}},
       {"more used before", {{u"Employee", u"E1"}, {u"FormerLeaveHoursUsed", u"1"}},
        {u"Notaðir tímar (Fyrra tímabil) má ekki vera stærri en uppsafnaðir tímar. #3027162"}},
       {"more used long ago", {{u"Employee", u"E1"}, {u"OlderLeaveHoursUsed", u"1"}},
        {u"Notaðir tímar (Eldri tímabil) má ekki vera stærri en uppsafnaðir tímar. #3027163"}},
       {"more left than gained", {{u"Employee", u"E1"}, {u"CurrentLeaveAmountBalance", u"1"}},
        {u"Orlofsinneign má ekki vera stærri en orlofsupphæð. #3027164"}},
       {"an unknown employee", {{u"Employee", u"E9"}}, {u"Launþegi ekki til í launþegaskrá. #3027132"}},
       {"a second row of the employee", {{u"Employee", u"E2"}},
        {u"Þegar er til færsla fyrir tiltekinn launþega #3045758"}}});
  leave->Edit();
  ExpectRefusal(*leave, u"");
  leave->Cancel();
}

TEST_F(OpeningBalanceTables, OtherBalancesNameAKnownFundOrUnionForTheirAmounts) {
  auto others = Open<TTablePrOpeningSaldoOther>();
  // Stored first so that the last case, with the same employee and year, has a row to collide
  // with.
  AddClassRow(IDTABLEPROPENINGSALDOOTHER, {{u"Employee", S(u"E2")}, {u"Year", S(u"2024")}});
  // A fund is asked for once its contribution counts: 0,00005 is too small to need one, 5 is not.
  // A union code is looked up even when no amount goes with it, as S9 shows. Checking goes on
  // after the first message, so an unknown employee in an unknown year gives both.
  ExpectCollected(
      *others,
      {{"no contribution and no code", {{u"Employee", u"E1"}, {u"Year", u"2024"}}, {}},
       {"a contribution below what counts", {{u"Employee", u"E1"}, {u"Year", u"2024"},
                                             {u"PensionFund", u"0,00005"}}, {}},
       // A blank code is also no fund of the register.
       {"a contribution without a fund", {{u"Employee", u"E1"}, {u"Year", u"2024"},
                                          {u"EmployerPensionFund", u"5"}},
        {u"Slá verður inn númer lífeyrissjóðs #3011442",
         u"Lífeyrissjóður er ekki til í lífeyrissjóðaskrá. #3011443"}},
       {"a contribution to a known fund", {{u"Employee", u"E1"}, {u"Year", u"2024"},
                                           {u"PensionFund", u"5"}, {u"PensionFundCode", u"L1"}},
        {}},
       {"a special contribution to an unknown fund",
        {{u"Employee", u"E1"}, {u"Year", u"2024"}, {u"GovernmentSpecialPensionfund", u"5"},
         {u"SpecialPensionFundCode", u"L9"}},
        {u"Lífeyrissjóður er ekki til í lífeyrissjóðaskrá. #3011445"}},
       {"a union code without an amount", {{u"Employee", u"E1"}, {u"Year", u"2024"},
                                           {u"LabourUnionCode", u"S9"}},
        {u"Stéttarfélag er ekki til í stéttarfélagaskrá. #3011447"}},
       {"a union amount without a code", {{u"Employee", u"E1"}, {u"Year", u"2024"},
                                          {u"LabourUnion", u"3"}},
        {u"Slá verður inn númer stéttarfélags #3011446",
         u"Stéttarfélag er ekki til í stéttarfélagaskrá. #3011447"}},
       {"a known union code", {{u"Employee", u"E1"}, {u"Year", u"2024"},
                               {u"LabourUnionCode", u"S1"}}, {}},
       {"an unknown employee and year", {{u"Employee", u"E9"}, {u"Year", u"2023"}},
        {u"Launþegi ekki til í launþegaskrá. #3011439", u"Launaár er ekki til. #3011441"}},
       {"a second row of the employee and year", {{u"Employee", u"E2"}, {u"Year", u"2024"}},
        {u"Þegar er til færsla fyrir þennan launþega á tilteknu launaári #3045759"}}});
  // Moves to the stored row of E2, which must pass the duplicate check when it is edited itself.
  others->First();
  others->Edit();
  ExpectRefusal(*others, u"");
  others->Cancel();
}

TEST_F(OpeningBalanceTables, ARowTakenOntoAPaySlipStays) {
  struct Case {
    const char* name;
    int32_t tableId;
    const char16_t* refusal;
  };
  // Both tables go through the same steps and differ in the id at the end of the refusal, so one
  // loop serves them.
  for (const Case& c : {Case{"leave", IDTABLEPROPENINGSALDOLEAVE, u"#3027130"},
                        Case{"other balances", IDTABLEPROPENINGSALDOOTHER, u"#3014440"}}) {
    SCOPED_TRACE(c.name);
    AddClassRow(c.tableId, {{u"Employee", S(u"E1")}, {u"LineFlag", I(1)}});
    // The class is found by its table id, which gives the table its own CanDelete without naming
    // the type here.
    auto rows = database->Factory(FindTableClassById(c.tableId)->create);
    rows->First();
    String why;
    // CanDelete answers without deleting and puts the reason in its argument.
    EXPECT_FALSE(rows->CanDelete(why));
    EXPECT_EQ(why, String(u"Búið er að uppfæra skráninguna á launaseðil og má því ekki eyða henni. ") +
                       c.refusal);
    rows->Edit();
    // The flag stops the delete but not an edit: once it is set back to 0, the same row may go.
    rows->vqFieldByName(u"LineFlag")->SetAsInteger(0);
    rows->Post();
    EXPECT_TRUE(rows->CanDelete(why)) << ToUtf8(why);
  }
}

}  // namespace
}  // namespace brennic::test
