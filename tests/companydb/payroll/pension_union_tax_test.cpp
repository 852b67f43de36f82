// The pension and union pay codes of an employee's funds (main job first), the union heads of
// special receivers only, the shift-supplement codes, the tax cards against each other and the
// last tax card used.
#include <gtest/gtest.h>

#include "companydb/payroll/payroll_fixture.h"
#include "db/field/field.h"
#include "records/definitions/generated/pr_records.h"
#include "tables/pr/generated/least_tables.h"
#include "tables/pr/tax_card_tables.h"

namespace brennic {
namespace {

using test::Day;
using test::D;
using test::I;
using test::S;
using test::RaisedText;
using Type = TComboBox_PrPenLabType;
using PaidBy = TComboBox_PrPaidBy;

Variant B(bool value) { return Variant::Boolean(value); }
Variant F(double value) { return Variant::Double(value); }

// The helpers build the chain a search walks: from the employee to the fund link, by number to the
// fund head, by HeadId to its lines, and by code to the pay code.
class PensionUnionTax : public test::PayrollTablesTest {
 protected:
  PensionUnionTax()
      : PayrollTablesTest({u"PREMPPEN", u"PRPENHE", u"PRPENLI", u"PRLABHE", u"PRLABLI",
                           u"PRPELAPC", u"PRGENPC", u"PRSKORT", u"PRSKORTM", u"PREMPTAX",
                           u"PRPPSHEA", u"PREGRSKT", u"PREMPML"}) {}

  // A pension fund with its lines' pay codes; its RecordId.
  int32_t AddFund(const char16_t* number, std::initializer_list<const char16_t*> codes) {
    // The head comes first, because its lines refer to it by the RecordId it gets.
    const int32_t head = Add(u"PrPensionFundHeadTable", {{u"Number", S(number)}});
    int32_t sequence = 0;
    for (const char16_t* code : codes) {
      Add(u"PrPensionFundLineTable",
          {{u"HeadId", I(head)}, {u"SequenceNumber", I(++sequence)}, {u"PaymentCode", S(code)}});
    }
    return head;
  }
  void AddPayCode(const char16_t* code, Type type, PaidBy paidBy) {
    Add(u"PrPenLabPaymentCodeTable", {{u"Code", S(code)},
                                     {u"PenLabType", I(static_cast<int32_t>(type))},
                                     {u"PaidBy", I(static_cast<int32_t>(paidBy))}});
  }
  void AddEmployeeFund(const char16_t* employee, const char16_t* fund, const char16_t* extraJob) {
    Add(u"PrEmployeePensionFundsTable",
        {{u"Employee", S(employee)}, {u"PensionFund", S(fund)}, {u"ExtraJobID", S(extraJob)}});
  }
  String Find(const char16_t* employee) {
    return database->PrFindEmployeePenLabCodeWithSettings(employee, Type::_cbPLSameign,
                                                          PaidBy::_cbPrPaidByEmployer);
  }
};

TEST_F(PensionUnionTax, TheMainJobsFundsAreSearchedFirstThenEveryFund) {
  // S1 differs from the settings Find asks for in the payer and F1 in the type, which leaves S2
  // and S3 as the only matches. A search that compared one setting alone would take S1 or F1.
  AddPayCode(u"S1", Type::_cbPLSameign, PaidBy::_cbPrPaidByEmployee);
  AddPayCode(u"S2", Type::_cbPLSameign, PaidBy::_cbPrPaidByEmployer);
  AddPayCode(u"S3", Type::_cbPLSameign, PaidBy::_cbPrPaidByEmployer);
  AddPayCode(u"F1", Type::_cbPLFelagsgjald, PaidBy::_cbPrPaidByEmployer);
  AddFund(u"MAIN", {u"S1", u"F1"});
  AddFund(u"BOTH", {u"F1", u"S3"});
  AddFund(u"EXTRA", {u"S2"});
  AddEmployeeFund(u"E1", u"EXTRA", u"1");  // listed first, yet the main job wins below
  AddEmployeeFund(u"E1", u"MAIN", u"");
  EXPECT_EQ(Find(u"E1"), u"S2");  // the main job's fund has no code with the settings
  AddEmployeeFund(u"E2", u"EXTRA", u"1");
  // The extra job's fund is listed first and has the matching S2, but the main job's fund BOTH is
  // tried before it. F1 there fails on its type, so the search goes on to the next line and takes
  // S3.
  AddEmployeeFund(u"E2", u"BOTH", u"");
  EXPECT_EQ(Find(u"E2"), u"S3");
  // An employee without funds is no error: the search finds nothing and does not raise.
  EXPECT_EQ(Find(u"E3"), u"");
  EXPECT_TRUE(database->PrPenLabPaymCodeHasSettings(u"S1", Type::_cbPLSameign,
                                                    PaidBy::_cbPrPaidByEmployee));
  EXPECT_FALSE(database->PrPenLabPaymCodeHasSettings(u"S1", Type::_cbPLSameign,
                                                     PaidBy::_cbPrPaidByEmployer));
  TvqTable& funds = Table(u"PrEmployeePensionFundsTable");
  EXPECT_FALSE(funds.RangeStartActive() || funds.RangeEndActive());
}

TEST_F(PensionUnionTax, AMissingPayCodeOrFundRaisesItsNotFoundText) {
  // A fund line that names an unknown pay code stops the search with an exception; it is not
  // passed over as a code with other settings would be.
  AddFund(u"L1", {u"NOCODE"});
  AddEmployeeFund(u"E1", u"L1", u"");
  EXPECT_EQ(ToUtf8(RaisedText([&] { Find(u"E1"); })), "Code \"NOCODE\" er ekki til.");
  AddEmployeeFund(u"E2", u"GONE", u"");
  // The link stores the fund number right-justified, and the text names it as stored.
  EXPECT_EQ(ToUtf8(RaisedText([&] { Find(u"E2"); })), "Number \"  GONE\" er ekki til.");
  EXPECT_EQ(ToUtf8(RaisedText([&] {
              database->PrPenLabPaymCodeHasSettings(u"NOCODE", Type::_cbPLSameign,
                                                    PaidBy::_cbPrPaidByEmployee);
            })),
            "Code \"NOCODE\" er ekki til.");
}

TEST_F(PensionUnionTax, UnionHeadsAndShiftSupplements) {
  const auto addLine = [&](int32_t head, int32_t sequence, bool special) {
    Add(u"PrLabourUnionLineTable",
        {{u"HeadId", I(head)}, {u"SequenceNumber", I(sequence)}, {u"SpecialReceiver", B(special)}});
  };
  addLine(1, 1, true);
  addLine(1, 2, true);
  addLine(2, 1, true);
  // One ordinary line is enough to make the answer false for head 2. The test stores no union head
  // rows, so the answer comes from the lines alone.
  addLine(2, 2, false);
  EXPECT_TRUE(database->PrLabourUnionHeadContainsOnlySpecialReceiverLines(1));
  EXPECT_FALSE(database->PrLabourUnionHeadContainsOnlySpecialReceiverLines(2));
  EXPECT_FALSE(database->PrLabourUnionHeadContainsOnlySpecialReceiverLines(3));  // no lines

  struct Code {
    const char16_t* code;
    int32_t group, enterType;
    bool shift;
  };
  // Both values decide: payment group 3 with enter type 0 or 1 is a shift supplement, V2 fails on
  // enter type 2, and G2 fails on its group although its enter type 0 would do.
  const Code codes[] = {{u"V0", 3, 0, true}, {u"V1", 3, 1, true}, {u"V2", 3, 2, false},
                        {u"G2", 2, 0, false}};
  for (const Code& c : codes) {
    Add(u"PrGeneralPaymentCodeTable",
        {{u"Code", S(c.code)}, {u"PaymentGroupType", I(c.group)}, {u"EnterType", I(c.enterType)}});
  }
  for (const Code& c : codes) EXPECT_EQ(database->IsShiftSupplementPayCode(c.code), c.shift) << ToUtf8(c.code);
  EXPECT_FALSE(database->IsShiftSupplementPayCode(u"NONE"));
}

TEST_F(PensionUnionTax, AnotherTaxCardMustNotCoverDaysOfTheValidatedOne) {
  struct Case {
    const char* name;
    // Periods include both end days, and an end of 0 means open-ended.
    uint32_t otherFrom, otherTo, from, to;
    bool valid;
  };
  // The limits are exact to the day. A card ending on 30 June beside one starting on 1 July is
  // valid, but sharing the single day 1 March is already an overlap. A card whose end lies before
  // its start makes the validated one invalid, even though both its dates fall in 2023.
  const Case cases[] = {
      {"the other card is open-ended", Day(2024, 1, 1), 0, Day(2025, 1, 1), Day(2025, 6, 30),
       false},
      {"before an open-ended card", Day(2024, 1, 1), Day(2024, 6, 30), Day(2024, 7, 1), 0, true},
      {"the other card's end lies inside", Day(2024, 1, 1), Day(2024, 6, 30), Day(2024, 6, 1),
       Day(2024, 12, 31), false},
      {"the other card's start lies inside", Day(2024, 3, 1), Day(2024, 12, 31), Day(2024, 1, 1),
       Day(2024, 3, 1), false},
      // Covering the whole validated period uses the allowance twice just the same.
      {"the other card covers it all", Day(2024, 1, 1), Day(2024, 12, 31), Day(2024, 3, 1),
       Day(2024, 4, 30), false},
      {"after the validated card", Day(2024, 5, 1), Day(2024, 12, 31), Day(2024, 1, 1),
       Day(2024, 4, 30), true},
      {"the other card ends before it begins", Day(2023, 6, 1), Day(2023, 5, 1), Day(2024, 1, 1),
       Day(2024, 4, 30), false},
  };
  for (const bool spouse : {false, true}) {
    const char16_t* property = spouse ? u"PrSkattkortMakaTable" : u"PrSkattkortTable";
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (spouse ? " (spouse)" : ""));
      TvqTable& cards = Table(property);
      cards.CancelRange();
      cards.SetIndexNumber(0);
      // Delete moves on to the next row, so the loop has no Next. The cards of the previous case
      // must go, or they could overlap with those of this one.
      for (cards.First(); !cards.Eof();) cards.Delete();
      Add(property, {{u"Employee", S(u"E1")}, {u"DateFrom", D(c.otherFrom)}, {u"DateTo", D(c.otherTo)}});
      // Another employee's card with the very same dates must be ignored; if it counted, no case
      // could be valid.
      Add(property, {{u"Employee", S(u"E2")}, {u"DateFrom", D(c.from)}, {u"DateTo", D(c.to)}});
      // The validated card is stored as well, so the check has to leave it out when it compares
      // the employee's cards.
      const int32_t id = Add(property, {{u"Employee", S(u"E1")}, {u"DateFrom", D(c.from)},
                                        {u"DateTo", D(c.to)}});
      cards.SetIndexNumber(0);
      cards.SetRange({Variant::Integer(id)});
      cards.First();
      ASSERT_FALSE(cards.Eof());
      const TFieldsBaseObject* obj = nullptr;
      // Each table class has its own Obj, so the cast that fits the table supplies the record; the
      // assertion stops the test if neither does.
      if (auto* own = dynamic_cast<TTablePrSkattkort*>(&cards)) obj = own->Obj();
      if (auto* other = dynamic_cast<TTablePrSkattkortMaka*>(&cards)) obj = other->Obj();
      ASSERT_NE(obj, nullptr);
      cards.CancelRange();
      EXPECT_EQ(database->PrEmployeeTaxInfoValid(u"E1", *obj, spouse), c.valid);
    }
  }
}

TEST_F(PensionUnionTax, LastTaxCardUsedTaxRowsPostPaidTaxesAndChildSupport) {
  const auto addSlip = [&](int32_t run, uint32_t periodTo, double own, double spouse) {
    Add(u"PrPostedPaySlipHeadTable",
        {{u"Employee", S(u"E1")}, {u"Year", S(u"2024")}, {u"PayRunNumber", I(run)},
         {u"PeriodTo", D(periodTo)}, {u"CalculatedFromTaxCard", F(own)},
         {u"CalculatedFromSpouseTaxCard", F(spouse)}});
  };
  // Only the employee's own card was used on this slip, so the question about the spouse's card
  // gives 0.
  addSlip(4, Day(2024, 4, 30), 100, 0);
  EXPECT_EQ(database->PrEmployeeLastTaxCardUsed(u"E1", true), 0u);
  addSlip(5, Day(2024, 5, 31), 100, 50);
  addSlip(6, Day(2024, 6, 30), 100, 0.00001);  // below the smallest amount
  // The answer is the day after PeriodTo of the last slip that used the card. For the spouse's
  // card that is run 5, ending 31 May, so 1 June; run 6 counts for the own card only and gives 1
  // July.
  EXPECT_EQ(database->PrEmployeeLastTaxCardUsed(u"E1", true), Day(2024, 6, 1));
  EXPECT_EQ(database->PrEmployeeLastTaxCardUsed(u"E1", false), Day(2024, 7, 1));
  EXPECT_EQ(database->PrEmployeeLastTaxCardUsed(u"E2", false), 0u);

  Add(u"PrEmployeeTaxTable", {{u"Employee", S(u"E1")}, {u"Year", S(u"2023")}});
  Add(u"PrEmployeeTaxTable", {{u"Employee", S(u"E1")}, {u"Year", S(u"2024")}});
  ASSERT_TRUE(database->GetLastPrEmployeeTax(u"E1", u""));
  EXPECT_EQ(Table(u"PrEmployeeTaxTable").vqFieldByName(u"Year")->GetAsString(), u"2024");
  EXPECT_TRUE(database->GetLastPrEmployeeTax(u"E1", u"2023"));
  EXPECT_FALSE(database->GetLastPrEmployeeTax(u"E1", u"2022"));
  EXPECT_FALSE(database->GetLastPrEmployeeTax(u"E2", u""));

  // Each kind of row goes to a different employee, so a check that looked in the wrong table or
  // ignored the employee would fail.
  Add(u"PrEftiraGreiddirSkattarTable", {{u"Employee", S(u"E1")}, {u"Year", S(u"2024")}});
  Add(u"PrMedlagTable", {{u"Employee", S(u"E2")}});
  EXPECT_TRUE(database->EmployeeHasEftiraGreiddaSkatta(u"E1"));
  EXPECT_FALSE(database->EmployeeHasEftiraGreiddaSkatta(u"E2"));
  EXPECT_TRUE(database->EmployeeHasMedlag(u"E2"));
  EXPECT_FALSE(database->EmployeeHasMedlag(u"E1"));
}

}  // namespace
}  // namespace brennic
