// Fishing prepayments and their crew: the number from the prepayment counter, the checks that
// end with the pay day, the crew's dates from the prepayment and its absent fisherman, and the
// delete that takes the crew and never a fishing trip's costs.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/generated/pr_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "platform/string_list.h"
#include "records/definitions/generated/pr_records.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/row_count.h"
#include "tables/planned_tables_fixture.h"
#include "tables/pr/crew_tables.h"
#include "tables/pr/fishing_prepayment_table.h"
#include "tables/pr/fishing_trip_cost_table.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

constexpr int32_t kPrepaymentCounter = 135;  // PERSISTENT: "PR-CURRENTFISHINGPREPAYNUMBER"

constexpr int32_t PpDay(int month, int day) { return 2024 * 65536 + month * 256 + day; }

class FishingPrepayments : public PlannedTablesTest {
 protected:
  FishingPrepayments()
      : PlannedTablesTest({u"PRFISTPP", u"PRCREWPP", u"PRFISTRP", u"PRCREW", u"PRFTCOST",
                           u"PRSHIPS", u"PRRANKS", u"FISHMETH", u"GEEMPL", u"GEMEMO", u"GEDEFREC",
                           u"GECTRLN", u"GECTRLS", u"USERS"}) {
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    AddPlainRow(IDTABLEPRSHIPS, {{u"Code", S(u"1010")}, {u"Name", S(u"Gnúpur")}});
    AddPlainRow(IDTABLEGEEMPLOYEES,
                {{u"Number", Variant::Str(String(11, u' ') + u"1")}, {u"Name", S(u"Jón")}});
    AddPlainRow(IDTABLEPRFISHERMENRANKS,
                {{u"Code", S(u"H")}, {u"Description", S(u"Háseti")}, {u"RankType", I(1)}});
  }
  ~FishingPrepayments() override { MessageFormatHook = nullptr; }

  int32_t AddPrepayment(int32_t number) {
    return AddPlainRow(IDTABLEPRFISHINGTRPP,
                       {{u"FishingPpNumber", I(number)}, {u"Ship", S(u"1010")},
                        {u"DateFrom", I(PpDay(3, 1))}, {u"DateTo", I(PpDay(3, 10))}});
  }
  std::unique_ptr<TTablePrFishingTrPp> PrepaymentOn(int32_t recordId) {
    auto prepayments = Open<TTablePrFishingTrPp>();
    prepayments->SetIndexNumber(0);
    EXPECT_TRUE(prepayments->Findkey({I(recordId)}));
    return prepayments;
  }
};

struct PrepaymentDeleteCase {
  const char* name;
  int32_t counter, deletedNumber, counterAfter;
  bool detailsLinked;
};

// The trip whose RecordId equals the prepayment's keeps its costs: the two are numbered
// independently.
TEST_F(FishingPrepayments, ADeletedPrepaymentTakesItsCrewAndHandsItsNumberBackButNoTripsCosts) {
  const PrepaymentDeleteCase cases[] = {
      {"the newest prepayment", 5, 5, 4, false},
      {"the newest with its crew and a cost table linked", 5, 5, 4, true},
      {"an older prepayment", 5, 3, 5, false},
  };
  for (const PrepaymentDeleteCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t prepayment = AddPrepayment(c.deletedNumber);
    const int32_t other = AddPrepayment(c.deletedNumber + 100);
    for (int32_t owner : {prepayment, other}) {
      AddPlainRow(IDTABLEPRCREWPP, {{u"FishingPpID", I(owner)}, {u"Employee", S(u"1")}});
    }
    const int32_t trip = AddPlainRow(IDTABLEPRFISHINGTRIPS, {{u"TripNumber", I(prepayment)}});
    ASSERT_EQ(trip, prepayment) << "the fixture needs a trip of the same record id";
    AddPlainRow(IDTABLEPRFISHINGTRIPCOST, {{u"FishingTripID", I(trip)}, {u"CostGroup", S(u"1")}});
    database->SetGeCtrlNumber(kPrepaymentCounter, c.counter);

    auto prepayments = PrepaymentOn(prepayment);
    auto crew = Open<TTablePrCrewPp>();
    auto costs = Open<TTablePrFishingTripCost>();
    if (c.detailsLinked) {
      crew->LinkMaster(prepayments.get());
      prepayments->LinkFishingTripCost(costs.get());
    }
    prepayments->Delete();
    EXPECT_EQ(database->GetGeCtrlNumber(kPrepaymentCounter), c.counterAfter);
    auto allCrew = database->Factory(IDTABLEPRCREWPP, u"COMPANY");
    EXPECT_EQ(CountRows(*allCrew), 1) << "the other prepayment keeps its crew";
    auto allCosts = database->Factory(IDTABLEPRFISHINGTRIPCOST, u"COMPANY");
    EXPECT_EQ(CountRows(*allCosts), 1);
    prepayments->LinkFishingTripCost(nullptr);
    ASSERT_TRUE(prepayments->Findkey({I(other)}));
    prepayments->Delete();
    auto trips = database->Factory(IDTABLEPRFISHINGTRIPS, u"COMPANY");
    trips->SetIndexNumber(0);
    ASSERT_TRUE(trips->Findkey({I(trip)}));
    trips->Delete();
    for (allCosts->First(); !allCosts->Eof();) allCosts->Delete();
  }
}

TEST_F(FishingPrepayments, ANewPrepaymentTakesTheNextNumberAndItsNameFromThePayrollShip) {
  database->SetGeCtrlNumber(kPrepaymentCounter, 6);
  auto prepayments = Open<TTablePrFishingTrPp>();
  prepayments->Insert();
  EXPECT_EQ(prepayments->Obj()->FishingPpNumber()->GetAsInteger(), 7);
  EXPECT_EQ(database->GetGeCtrlNumber(kPrepaymentCounter), 7);
  prepayments->Obj()->Ship()->SetAsString(u"1010");
  EXPECT_EQ(prepayments->Obj()->ShipName()->GetAsString(), u"Gnúpur");
  prepayments->Obj()->DateFrom()->SetAsInteger(PpDay(3, 5));
  EXPECT_EQ(prepayments->Obj()->DateTo()->GetAsInteger(), PpDay(3, 6));
  prepayments->Cancel();
  EXPECT_NE(dynamic_cast<TTablePrFishingTrPp*>(&tables::PrFishingPrepayTable(*database)), nullptr);
  EXPECT_NE(dynamic_cast<TTablePrCrewPp*>(&tables::PrCrewPpTable(*database)), nullptr);
}

struct PrepaymentCheckCase {
  const char* name;
  int32_t dateFrom, dateTo, payDay;
  std::vector<String> messages;
  const char16_t* focus;
};

TEST_F(FishingPrepayments, APrepaymentsChecksEndWithThePayDayOnceItsDatesHold) {
  const PrepaymentCheckCase cases[] = {
      {"complete", PpDay(3, 1), PpDay(3, 10), PpDay(3, 15), {}, u""},
      {"no pay day", PpDay(3, 1), PpDay(3, 10), 0,
       {u"Nauðsynlegt að fylla út útborgunardagsetningu. #3037153"}, u"PayDay"},
      {"no start: the date alone", 0, PpDay(3, 10), 0,
       {u"Nauðsynlegt að fylla út dags. hófst. #3030927"}, u"DateFrom"},
      {"an end before the start", PpDay(3, 10), PpDay(3, 1), 0,
       {u"Dags. lauk má ekki vera á undan dags. hófst #3030929"}, u"DateTo"},
  };
  AddPlainRow(IDTABLEFISHINGMETHODS, {{u"Code", S(u"V1")}, {u"Description", S(u"Lína")}},
              u"COMMON");
  auto prepayments = Open<TTablePrFishingTrPp>();
  for (const PrepaymentCheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    prepayments->Insert();
    PRFishingTrPpObject& row = *prepayments->Obj();
    row.Ship()->SetAsString(u"1010");
    row.FishingMethod()->SetAsString(u"V1");
    row.DateTo()->SetAsInteger(c.dateTo);
    row.DateFrom()->SetAsInteger(c.dateFrom);
    row.DateTo()->SetAsInteger(c.dateTo);
    row.PayDay()->SetAsInteger(c.payDay);
    ExpectCollected(*database, *prepayments, c.messages, c.focus);
    prepayments->Cancel();
  }
}

// The crew takes the prepayment's own end, not a harbour leave, and warns with its own id.
TEST_F(FishingPrepayments, ACrewRowTakesThePrepaymentsDatesAndAnAbsentFishermanHasNone) {
  auto prepayments = PrepaymentOn(AddPrepayment(1));
  auto crew = Open<TTablePrCrewPp>();
  crew->LinkMaster(prepayments.get());
  crew->Insert();
  PRCrewPpObject& row = *crew->Obj();
  EXPECT_EQ(row.FishingPpID()->GetAsInteger(), prepayments->Obj()->RecordId()->GetAsInteger());
  EXPECT_EQ(row.DateFrom()->GetAsInteger(), PpDay(3, 1));
  EXPECT_EQ(row.DateTo()->GetAsInteger(), PpDay(3, 10));
  row.Employee()->SetAsString(u"1");
  row.FishermenRank()->SetAsString(u"H");
  row.DateFrom()->SetAsInteger(PpDay(3, 3));
  EXPECT_EQ(row.RegisteredDays()->GetAsInteger(), 8);
  StringList warnings;
  crew->Validate(&warnings);
  ASSERT_EQ(warnings.Count(), 1);
  EXPECT_EQ(warnings[0],
            u"Dagsetning frá hjá áhafnarmeðlim            1 er síðar en byrjun veiðiferðar "
            u"#3034402");

  row.CrewStatus()->SetAsInteger(3);
  EXPECT_EQ(row.DateFrom()->GetAsInteger(), 0);
  EXPECT_EQ(row.DateTo()->GetAsInteger(), 0);
  for (TvqField* days : {row.RegisteredDays(), row.VideoDays(), row.OtherDays(), row.FoodDays(),
                         row.RefundFoodDays(), row.SeamenDays()}) {
    SCOPED_TRACE(ToUtf8(days->FieldName()));
    EXPECT_EQ(days->GetAsInteger(), 0);
  }
  crew->Post();
  auto stored = database->Factory(IDTABLEPRCREWPP, u"COMPANY");
  EXPECT_EQ(CountRows(*stored), 1);
}

}  // namespace
}  // namespace brennic::test
