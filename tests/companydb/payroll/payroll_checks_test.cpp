// The payroll existence checks: every member of the lookup rows and those written by hand, on a
// row it finds and on one it misses, its not-found text, the range it leaves, and the module
// switches.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "companydb/payroll/payroll_fixture.h"
#include "db/field/field.h"
#include "platform/exception.h"

namespace brennic {
namespace {

using test::RaisedText;

using Row = std::vector<std::pair<const char16_t*, Variant>>;
using Check = std::function<bool(TvqDefaultDatabase&, bool raiseIfNot)>;

// One row of the table-driven test below: a row to store, a call that must find it and a call that
// must miss. Both calls take the raise flag, so one case covers the quiet answer and the raised
// text alike.
struct ExistsCase {
  const char* name;
  const char16_t* property;
  // Rows of earlier cases stay in the table, so a row here must not satisfy the missing call of a
  // later case on the same property. Ships 1010 and 1011, for example, end up in PrShipsTable
  // together.
  Row row;
  Check present;
  Check missing;
  String message;       // of the missing call with raiseIfNot (kNothing: it cannot raise)
  bool keyed = true;    // searches by key, so that no range is left
};

using test::S;
using test::I;
// Must stay the same text as the fallback of RaisedText, since the cases that cannot raise compare
// the two.
constexpr char16_t kNothing[] = u"(nothing raised)";

// Several cases carry a rule of their own. The posted journal is found by number and year but
// missed by the single number 77, so one case covers two overloads. The extra job stores the
// integer 1 and is searched with the text "1". The pay-code account keeps id 12 in both calls and
// changes only the type, so _cbPrPenLabPC has to be the one stored as 1.
std::vector<ExistsCase> Cases() {
  using D = TvqDefaultDatabase;
  // The not-found texts are spelled out because they differ in form. The pay run puts the year
  // first, so number 5 of 2024 reads "2024-5"; the crew text names the employee although it was
  // trip 8 that missed; and a registration searched with run 0 names the employee alone. The long
  // ship code begins with the stored 1011 and must still miss, and its text must carry the code
  // uncut.
  return {
      {"pay run by number and year", u"PrPayRunTable", {{u"Number", I(4)}, {u"Year", S(u"2024")}},
       [](D& d, bool r) { return d.PrPayRunExists(4, u"2024", r); },
       [](D& d, bool r) { return d.PrPayRunExists(5, u"2024", r); },
       u"Launakeyrsla \"2024-5\" er ekki til."},
      {"pay run by record id", u"PrPayRunTable", {{u"Number", I(1)}, {u"Year", S(u"2024")}},
       [](D& d, bool r) { return d.PrPayRunExists(1, r); },
       [](D& d, bool r) { return d.PrPayRunExists(99, r); }, u"Launakeyrsla \"99\" er ekki til."},
      {"pay-run journal", u"PrPayRunJournalTable", {{u"Number", I(2)}, {u"Year", S(u"2023")}},
       [](D& d, bool r) { return d.PrPayRunJournalExists(2, u"2023", r); },
       [](D& d, bool r) { return d.PrPayRunJournalExists(2, u"2024", r); },
       u"Launakeyrsla \"2024-2\" er ekki til."},
      {"posted pay-run journal", u"PrPostedPayRunJournalTable",
       {{u"Number", I(3)}, {u"Year", S(u"2023")}},
       [](D& d, bool r) { return d.PrPostedPayRunJournalExists(3, u"2023", r); },
       [](D& d, bool r) { return d.PrPostedPayRunJournalExists(77, r); },
       u"Bókuð launakeyrsla \"77\" er ekki til."},
      {"general pay code", u"PrGeneralPaymentCodeTable", {{u"Code", S(u"100")}},
       [](D& d, bool r) { return d.PrGeneralPaymentCodeExists(u"100", r); },
       [](D& d, bool r) { return d.PrGeneralPaymentCodeExists(u"101", r); },
       u"Code \"101\" er ekki til."},
      {"pension fund head", u"PrPensionFundHeadTable", {{u"Number", S(u"L1")}},
       [](D& d, bool r) { return d.PrPensionFundHeadExists(u"L1", r); },
       [](D& d, bool r) { return d.PrPensionFundHeadExists(u"L2", r); },
       u"Number \"L2\" er ekki til."},
      {"extra job", u"PrEmployeeExtraJobTable", {{u"Employee", S(u"E1")}, {u"ExtraJobID", I(1)}},
       [](D& d, bool r) { return d.PrEmployeeExtraJobExists(u"E1", u"1", r); },
       [](D& d, bool r) { return d.PrEmployeeExtraJobExists(u"E1", u"2", r); },
       u"Aukastarf launþega [E1] \"2\" er ekki til."},
      {"rank", u"PrFishermenRanksTable", {{u"Code", S(u"HA")}},
       [](D& d, bool r) { return d.PrFishermanRankExists(u"HA", r); },
       [](D& d, bool r) { return d.PrFishermanRankExists(u"SK", r); },
       u"Sjómannastaða \"SK\" er ekki til."},
      {"company ship", u"PrShipsTable", {{u"Code", S(u"1010")}},
       [](D& d, bool r) { return d.PrShipExists(u"1010", r); },
       [](D& d, bool r) { return d.PrShipExists(u"2020", r); }, u"Skip \"2020\" er ekki til."},
      {"company ship by a code longer than its field", u"PrShipsTable", {{u"Code", S(u"1011")}},
       [](D& d, bool r) { return d.PrShipExists(u"1011", r); },
       [](D& d, bool r) { return d.PrShipExists(u"1011xxxxxxxxxxxxxxxxxxxxxxxxxx", r); },
       u"Skip \"1011xxxxxxxxxxxxxxxxxxxxxxxxxx\" er ekki til."},
      {"shared ship", u"ShipsTable", {{u"Code", S(u"1010")}},
       [](D& d, bool r) { return d.ShipExists(u"1010", r); },
       [](D& d, bool r) { return d.ShipExists(u"3030", r); }, u"Skip \"3030\" er ekki til."},
      {"payroll year", u"PrYearTable", {{u"Year", S(u"2024")}},
       [](D& d, bool r) { return d.PrYearExists(u"2024", r); },
       [](D& d, bool r) { return d.PrYearExists(u"2026", r); }, u"Ár \"2026\" er ekki til."},
      {"crew member", u"PrCrewTable", {{u"FishingTripID", I(7)}, {u"Employee", S(u"E1")}},
       [](D& d, bool r) { return d.PRCrewExists(7, u"E1", r); },
       [](D& d, bool r) { return d.PRCrewExists(8, u"E1", r); }, u"Sjómaður \"E1\" er ekki til."},
      {"prepayment crew member", u"PrCrewPpTable", {{u"FishingPpID", I(7)}, {u"Employee", S(u"E1")}},
       [](D& d, bool r) { return d.PRCrewPpExists(7, u"E1", r); },
       [](D& d, bool r) { return d.PRCrewPpExists(7, u"E2", r); },
       u"Sjómaður í Kauptryggingu \"E2\" er ekki til."},
      {"landing group", u"LandingGroupsTable", {{u"Code", S(u"G1")}},
       [](D& d, bool r) { return d.LandingGroupExists(u"G1", r); },
       [](D& d, bool r) { return d.LandingGroupExists(u"G2", r); },
       u"Löndunarflokkur \"G2\" er ekki til."},
      {"landing harbour", u"LandingHarboursTable", {{u"Code", S(u"H1")}},
       [](D& d, bool r) { return d.LandingHarbourExists(u"H1", r); },
       [](D& d, bool r) { return d.LandingHarbourExists(u"H2", r); },
       u"Löndunarhöfn \"H2\" er ekki til."},
      {"fish type", u"FishTypesTable", {{u"Code", S(u"F1")}},
       [](D& d, bool r) { return d.FishTypeExists(u"F1", r); },
       [](D& d, bool r) { return d.FishTypeExists(u"F2", r); }, u"Fiskitegund \"F2\" er ekki til."},
      {"fishing method", u"FishingMethodsTable", {{u"Code", S(u"M1")}},
       [](D& d, bool r) { return d.FishingMethodExists(u"M1", r); },
       [](D& d, bool r) { return d.FishingMethodExists(u"M2", r); },
       u"Veiðiaðferð \"M2\" er ekki til."},
      {"fishing trip", u"PrFishingTripsTable", {{u"TripNumber", S(u"T1")}},
       [](D& d, bool r) { return d.PrFishingTripExists(1, r); },
       [](D& d, bool r) { return d.PrFishingTripExists(42, r); },
       u"Veiðiferð með auðkennið 42 er ekki til"},
      {"payment registration of a run", u"PrPaymentInfoHeadTable",
       {{u"Employee", S(u"E1")}, {u"Year", S(u"2024")}, {u"PayRunNumber", I(3)}},
       [](D& d, bool r) { return d.PrPaymentInfoHeadExists(u"E1", u"2024", 3, r); },
       [](D& d, bool r) { return d.PrPaymentInfoHeadExists(u"E1", u"2024", 4, r); },
       u"Skráning tíma/launa \"E1-2024-4\" er ekki til."},
      {"any payment registration", u"PrPaymentInfoHeadTable",
       {{u"Employee", S(u"E1")}, {u"Year", S(u"2024")}, {u"PayRunNumber", I(3)}},
       [](D& d, bool r) { return d.PrPaymentInfoHeadExists(u"E1", u"", 0, r); },
       [](D& d, bool r) { return d.PrPaymentInfoHeadExists(u"E2", u"", 0, r); },
       u"Skráning tíma/launa \"E2\" er ekki til.", false},
      {"pension and union pay code", u"PrPenLabPaymentCodeTable", {{u"Code", S(u"L1")}},
       [](D& d, bool r) { return d.PrPenLabPaymentCodeExists(u"L1", r); },
       [](D& d, bool r) { return d.PrPenLabPaymentCodeExists(u"L2", r); },
       u"Code \"L2\" er ekki til."},
      // The members without a raising variant.
      {"other pay code", u"PrOtherPaymentCodeTable", {{u"Code", S(u"O1")}},
       [](D& d, bool) { return d.PrOtherPaymentCodeExists(u"O1"); },
       [](D& d, bool) { return d.PrOtherPaymentCodeExists(u"O2"); }, kNothing},
      {"pay-code account", u"PrPaymentCodeAccountTable",
       {{u"TypeOfPaymentCode", I(1)}, {u"PaymentCodeId", I(12)}},
       [](D& d, bool) { return d.PrPaymentCodeAccountExists(TComboBox_PrTypeOfPaymentCode::_cbPrPenLabPC, 12); },
       [](D& d, bool) { return d.PrPaymentCodeAccountExists(TComboBox_PrTypeOfPaymentCode::_cbPrGeneralPC, 12); },
       kNothing},
      {"employee's union", u"PrEmployeeLabourUnionsTable",
       {{u"Employee", S(u"E1")}, {u"LabourUnion", S(u"U1")}},
       [](D& d, bool) { return d.PrEmployeeLabourUnionsExists(u"E1", u"U1"); },
       [](D& d, bool) { return d.PrEmployeeLabourUnionsExists(u"E1", u"U2"); }, kNothing},
      {"employee's pension fund", u"PrEmployeePensionFundsTable",
       {{u"Employee", S(u"E1")}, {u"PensionFund", S(u"P1")}},
       [](D& d, bool) { return d.PrEmployeePensionFundsExists(u"E1", u"P1"); },
       [](D& d, bool) { return d.PrEmployeePensionFundsExists(u"E2", u"P1"); }, kNothing},
      {"union head", u"PrLabourUnionHeadTable", {{u"Number", S(u"U1")}},
       [](D& d, bool) { return d.PrLabourUnionHeadExists(u"U1"); },
       [](D& d, bool) { return d.PrLabourUnionHeadExists(u"U2"); }, kNothing},
      {"guaranteed wage", u"PrKauptryggingTable", {{u"Code", S(u"K1")}},
       [](D& d, bool) { return d.PrKauptryggingExists(u"K1"); },
       [](D& d, bool) { return d.PrKauptryggingExists(u"K2"); }, kNothing},
      {"opening leave", u"PrOpeningSaldoLeaveTable", {{u"Employee", S(u"E1")}},
       [](D& d, bool) { return d.PrOpeningSaldoLeaveExists(u"E1"); },
       [](D& d, bool) { return d.PrOpeningSaldoLeaveExists(u"E2"); }, kNothing},
      {"opening other", u"PrOpeningSaldoOtherTable", {{u"Employee", S(u"E1")}, {u"Year", S(u"2024")}},
       [](D& d, bool) { return d.PrOpeningSaldoOtherExists(u"E1", u"2024"); },
       [](D& d, bool) { return d.PrOpeningSaldoOtherExists(u"E1", u"2023"); }, kNothing},
      {"opening insurance levy", u"PrOpeningSaldoTrgjaldTable", {{u"Year", S(u"2024")}},
       [](D& d, bool) { return d.PrOpeningSaldoTrgjaldExists(u"2024"); },
       [](D& d, bool) { return d.PrOpeningSaldoTrgjaldExists(u"2023"); }, kNothing},
      {"pay-slip line", u"PrPaySlipLineTable", {{u"HeadId", I(5)}, {u"SequenceNumber", I(2)}},
       [](D& d, bool) { return d.PrPaySlipLineExists(5, 2); },
       [](D& d, bool) { return d.PrPaySlipLineExists(5, 3); }, kNothing},
      {"posted pay-slip line", u"PrPostedPaySlipLineTable", {{u"HeadId", I(5)}, {u"SequenceNumber", I(2)}},
       [](D& d, bool) { return d.PrPostedPaySlipLineExists(5, 2); },
       [](D& d, bool) { return d.PrPostedPaySlipLineExists(6, 2); }, kNothing},
      {"wage scale of a year", u"PrKaupSkraTable", {{u"Year", S(u"2024")}},
       [](D& d, bool r) { return d.PrKaupSkraExists(u"2024", r); },
       [](D& d, bool r) { return d.PrKaupSkraExists(u"2023", r); },
       u"Kaupskrá fyrir árið 2023 er ekki til", false},
  };
}

// The rows a test stores last through all of its cases. gtest builds a new fixture object for each
// TEST_F, and the emptiness test relies on finding no rows from the others.
class PayrollChecks : public test::PlannedCompanyTest {
 protected:
  // These codes pick the tables the company is planned with, so a case on a further table needs
  // its code added here too.
  PayrollChecks()
      : PlannedCompanyTest({u"PRPAYRUN", u"PRPRJOUR", u"PRPPRJOU", u"PRGENPC", u"PRPENHE",
                            u"PREMPEXJ", u"PRRANKS", u"PRSHIPS", u"SHIPS", u"PRYEAR", u"PRCREW",
                            u"PRCREWPP", u"LANDGRP", u"LANDHARB", u"FISHTYPE", u"FISHMETH",
                            u"PRFISTRP", u"PRPIHEAD", u"PRKAUPS", u"PRPELAPC", u"PROTHPC",
                            u"PRPCACC", u"PREMPLAB", u"PREMPPEN", u"PRLABHE", u"PRKAUPTR",
                            u"PROSLEAV", u"PROSOTHR", u"PROSTRGS", u"PRPSLINE", u"PRPPSLIN",
                            u"GECTRLN",  u"GEEMPL"}) {}

  // Writes through the property's own table object, the one whose range is checked afterwards.
  // Fields the row leaves out are not set, so a check that depends on another field needs it added
  // to the case.
  void Insert(const ExistsCase& c) {
    TvqTable& table = database->TableOfProperty(c.property);
    table.Insert();
    for (const auto& [field, value] : c.row) table.vqFieldByName(field)->SetAsVariant(value);
    table.Post();
  }
};

// The steps of a case have a fixed order: store the row, leave a range behind, find the row, look
// at the range, then miss twice. The expectation on the range therefore concerns the call that
// finds its row.
TEST_F(PayrollChecks, EveryCheckFindsItsRowMissesAnotherAndLeavesNoRangeAfterAKeyedSearch) {
  // The temporary vector lives for the whole loop, since the range-for binds it, so the reference
  // stays valid.
  for (const ExistsCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    Insert(c);
    TvqTable& table = database->TableOfProperty(c.property);
    // Index 0 is ordered by record id, and no row has -5 there, so this range is empty. A member
    // that searched inside it would miss the row just inserted and fail the next expectation.
    table.SetIndexNumber(0);
    table.SetRange({Variant::Integer(-5)});  // a range the member must not keep
    EXPECT_TRUE(c.present(*database, true));
    if (c.keyed) {
      // Either bound counts, so a range with only its start or only its end still set fails as
      // well.
      EXPECT_FALSE(table.RangeStartActive() || table.RangeEndActive());
    }
    // Without the flag a miss is only a false result; an exception here would leave the test body
    // and fail it.
    EXPECT_FALSE(c.missing(*database, false));
    // For the checks that cannot raise, this line proves that nothing was raised, because
    // RaisedText then gives its fallback text. Both sides are turned to UTF-8 so that gtest prints
    // them as text.
    EXPECT_EQ(ToUtf8(RaisedText([&] { c.missing(*database, true); })), ToUtf8(c.message));
  }
}

// The check has to leave the table on the row it found and not merely answer true. The two ranks
// carry different amounts, so 2500 would show the table standing on SK instead of HA.
TEST_F(PayrollChecks, TheRankStaysOnTheRowFoundSoItsDefaultDeductionCanBeRead) {
  TvqTable& ranks = database->TableOfProperty(u"PrFishermenRanksTable");
  test::InsertRowInto(ranks, {{u"Code", S(u"HA")}, {u"DefaultDeductionAmount", Variant::Double(1500)}});
  test::InsertRowInto(ranks, {{u"Code", S(u"SK")}, {u"DefaultDeductionAmount", Variant::Double(2500)}});
  ASSERT_TRUE(database->PrFishermanRankExists(u"HA", false));
  EXPECT_EQ(ranks.vqFieldByName(u"DefaultDeductionAmount")->GetAsFloat(), 1500);
}

// The rows are laid out so that each wrong choice gives another row: the first active one is
// number 2 of 2023, the last one added is number 2 of 2024, and the right one between them is
// number 1 of 2024.
TEST_F(PayrollChecks, ActiveWageScalesAreTheLastActiveOneOfTheIdInIndexThree) {
  TvqTable& scales = database->TableOfProperty(u"PrKaupSkraTable");
  const auto add = [&](const char16_t* year, int32_t seq, bool active, const char16_t* id) {
    test::InsertRowInto(scales, {{u"Year", S(year)}, {u"SeqNumber", I(seq)},
                                 {u"Active", Variant::Boolean(active)}, {u"KaupskraId", S(id)}});
  };
  add(u"2023", 1, false, u"K2");
  EXPECT_FALSE(database->PrActiveKaupSkraWithIdExists(u"K2", false));
  EXPECT_EQ(ToUtf8(RaisedText([&] { database->PrActiveKaupSkraWithIdExists(u"K2", true); })),
            "Virk Kaupskrá með auðkenni \"K2\" er ekki til");
  // Written in lower case and in the earlier year, so it must not be the row the search ends on.
  add(u"2023", 2, true, u"k2");
  add(u"2024", 1, true, u"K2");
  // Later than number 1 of 2024 but inactive; a search that took the last row of the id and
  // ignored Active would end here.
  add(u"2024", 2, false, u"K2");
  ASSERT_TRUE(database->PrActiveKaupSkraWithIdExists(u"K2", false));
  EXPECT_EQ(scales.vqFieldByName(u"Year")->GetAsString(), u"2024");
  EXPECT_EQ(scales.vqFieldByName(u"SeqNumber")->GetAsInteger(), 1);
}

// One stored journal is enough to tell the years apart: with it, 2023 is no longer empty while
// 2024 still is.
TEST_F(PayrollChecks, EmptinessOfRegistrationsAndOfPostedJournalsOfAYear) {
  EXPECT_TRUE(database->PrPaymentInfoHeadTableIsEmpty());
  EXPECT_TRUE(database->PrPostedPayRunJournalTableIsEmpty(u""));
  TvqTable& journals = database->TableOfProperty(u"PrPostedPayRunJournalTable");
  test::InsertRowInto(journals, {{u"Number", I(1)}, {u"Year", S(u"2023")}});
  EXPECT_FALSE(database->PrPostedPayRunJournalTableIsEmpty(u""));
  EXPECT_TRUE(database->PrPostedPayRunJournalTableIsEmpty(u"2024"));
  EXPECT_FALSE(database->PrPostedPayRunJournalTableIsEmpty(u"2023"));
  // Asking about a year must leave no trace on the shared table object: index 0 is current and no
  // range remains for the next user of the table.
  EXPECT_EQ(journals.IndexNumber(), 0);
  EXPECT_FALSE(journals.RangeStartActive() || journals.RangeEndActive());
  test::InsertRowInto(database->TableOfProperty(u"PrPaymentInfoHeadTable"),
                      {{u"Employee", S(u"E1")}, {u"Year", S(u"2024")}});
  EXPECT_FALSE(database->PrPaymentInfoHeadTableIsEmpty());
}

// The list pairs each control number with the member that reads it, so a new switch needs only one
// more line there.
TEST_F(PayrollChecks, EachModuleSwitchIsOnOnlyAtExactlyOne) {
  using Switch = bool (TvqDefaultDatabase::*)();
  const std::pair<int32_t, Switch> switches[] = {
      {43, &TvqDefaultDatabase::PrFirstTimeInPayrollFinished},
      {65, &TvqDefaultDatabase::PrSeamensModuleVisible},
      {205, &TvqDefaultDatabase::FishermanPayRollVisible},
      {24964, &TvqDefaultDatabase::PrExtraJobsInCompanyVisible},
      {24965, &TvqDefaultDatabase::PrMultiFishingKaupskrarVisible},
      {26055, &TvqDefaultDatabase::PrMultiFishermenPercentagesVisible},
  };
  for (const auto& [number, on] : switches) {
    SCOPED_TRACE(number);
    // The 2 separates a test for exactly one from a test for non-zero, which would also pass with
    // 0 and 1 alone.
    for (const int32_t value : {0, 1, 2}) {
      database->SetGeCtrlNumber(number, value);
      // The call operator binds tighter than .*, hence the parentheses around the member access.
      // Since the value changes between calls, a member that kept its first answer, false at 0,
      // would fail at 1.
      EXPECT_EQ(((*database).*on)(), value == 1);
    }
    // Back to 0, so that the members tested later run with the earlier switches off.
    database->SetGeCtrlNumber(number, 0);
  }
}

}  // namespace
}  // namespace brennic
