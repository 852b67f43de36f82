// The catch-share registers: payroll ships, fishermen ranks, wage scales and the ships' division
// percentages, with the checks each applies and the field a collected refusal points at.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/database_cache.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "records/definitions/generated/pr_records.h"
#include "records/definitions/record_definition.h"
#include "support/field_values.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/pr/fishermen_rank_tables.h"
#include "tables/pr/ship_tables.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// PERSISTENT: "PR-MULTIFISHINGKAUPSKRARVISIBLE", "PR-MULTIFISHERMENPERCENTAGESVISIBLE".
constexpr int32_t kCtrlMultiWageScales = 24965;
constexpr int32_t kCtrlMultiPercentages = 26055;

class FishingRegisters : public PlannedTablesTest {
 protected:
  FishingRegisters()
      : PlannedTablesTest({u"PRSHIPS", u"PRRANKS", u"PRKAUPS", u"PRSHPPCT", u"SHIPS", u"GEGROUPS",
                           u"GEDIM1", u"GECTRLN", u"GECTRLS", u"USERS"}) {
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    AddPlainRow(IDTABLEPRSHIPS, {{u"Code", S(u"1010")}, {u"Name", S(u"Gnúpur")}});
    AddPlainRow(IDTABLESHIPS,
                {{u"Code", S(u"1010")}, {u"Name", S(u"Gnúpur")},
                 {u"MarkupNewShip", Variant::Double(10)}, {u"MarkupMarket", Variant::Double(20)},
                 {u"PercentShareValue", Variant::Double(70)},
                 {u"PercentShare", Variant::Double(30)}},
                u"COMMON");
    AddPlainRow(IDTABLEGEGROUPS, {{u"GroupType", I(84)}, {u"Group", S(u"K1")}});
    AddPlainRow(IDTABLEGEGROUPS, {{u"GroupType", I(85)}, {u"Group", S(u"L1")}});
    AddPlainRow(IDTABLEGEDIMENSION1, {{u"Number", S(u"D1")}});
  }
  ~FishingRegisters() override { MessageFormatHook = nullptr; }

  std::unique_ptr<TvqTable> OpenRegister(int32_t tableId) {
    return std::unique_ptr<TvqTable>(database->Factory(FindTableClassById(tableId)->create));
  }
};

struct RegisterCase {
  const char* name;
  int32_t tableId;
  bool editFirstRow;
  int32_t settings;  // the switch of the case's table: departments, several wage scales
  TypedFieldValues values;
  const char16_t* refusal;  // empty: accepted
};

constexpr int32_t kOff = 0, kOn = 1;

TEST_F(FishingRegisters, EachRegisterRefusesWhatItsRulesNameAndNothingElse) {
  // The ship's own percentages are 10, 20, 70 and 30: this row deviates in its first.
  const TypedFieldValues deviation = {{u"Ship", u"1010"},          {u"KaupskraId", u"K1"},
                                      {u"LsjLeid", u"L1"},         {u"MarkupNewShip", u"1"},
                                      {u"MarkupMarket", u"20"},    {u"PercentShareValue", u"70"},
                                      {u"PercentShare", u"30"}};
  const RegisterCase cases[] = {
      {"a new ship without code", IDTABLEPRSHIPS, false, kOff, {{u"Name", u"Sæbjörg"}},
       u"Nauðsynlegt að fylla út númer #3029936"},
      {"a new ship with a code in use", IDTABLEPRSHIPS, false, kOff,
       {{u"Code", u"1010"}, {u"Name", u"Sæbjörg"}}, u"Til er skip með númerið 1010 #3029937"},
      {"a new ship without name", IDTABLEPRSHIPS, false, kOff, {{u"Code", u"2020"}},
       u"Nauðsynlegt að fylla út nafn #3029938"},
      {"an edited ship is not checked for its code", IDTABLEPRSHIPS, true, kOff,
       {{u"Code", u""}}, u""},
      {"without departments an empty one", IDTABLEPRSHIPS, false, kOff,
       {{u"Code", u"2020"}, {u"Name", u"Sæbjörg"}}, u""},
      {"without departments an unknown one", IDTABLEPRSHIPS, false, kOff,
       {{u"Code", u"2020"}, {u"Name", u"Sæbjörg"}, {u"Dim1", u"D9"}}, u""},
      {"with departments an empty one", IDTABLEPRSHIPS, false, kOn,
       {{u"Code", u"2020"}, {u"Name", u"Sæbjörg"}}, u"Nauðsynlegt að fylla út deild #3029815"},
      {"with departments an unknown one", IDTABLEPRSHIPS, false, kOn,
       {{u"Code", u"2020"}, {u"Name", u"Sæbjörg"}, {u"Dim1", u"D9"}},
       u"Deildin D9 er ekki til #3029816"},
      {"with departments a known one", IDTABLEPRSHIPS, false, kOn,
       {{u"Code", u"2020"}, {u"Name", u"Sæbjörg"}, {u"Dim1", u"D1"}}, u""},
      {"a rank without type", IDTABLEPRFISHERMENRANKS, false, kOff, {{u"Code", u"1"}},
       u"Nauðsynlegt að velja tegund #3029939"},
      {"a rank with a type", IDTABLEPRFISHERMENRANKS, false, kOff,
       {{u"Code", u"1"}, {u"RankType", u"2"}}, u""},
      {"one wage scale: no identifier", IDTABLEPRKAUPSKRA, false, kOff, {{u"Year", u"2024"}},
       u""},
      {"one wage scale: an unknown identifier", IDTABLEPRKAUPSKRA, false, kOff,
       {{u"KaupskraId", u"K9"}}, u""},
      {"several wage scales: no identifier", IDTABLEPRKAUPSKRA, false, kOn, {{u"Year", u"2024"}},
       u"Reiturinn auðkenni kaupskrár má ekki vera tómur. #3045148"},
      {"several wage scales: an unknown identifier", IDTABLEPRKAUPSKRA, false, kOn,
       {{u"KaupskraId", u"K9"}}, u"Kaupskrár auðkennið K9 er ekki til #3054662"},
      {"several wage scales: a known identifier", IDTABLEPRKAUPSKRA, false, kOn,
       {{u"KaupskraId", u"K1"}}, u""},
      // Each deviation case breaks one field of a row that is valid otherwise.
      {"a deviation of blanks for a ship", IDTABLEPRSHIPDIVPERCENTAGES, false, kOff,
       {{u"Ship", u"  "}}, u"Reiturinn Skip má ekki vera tómur. #3054663"},
      {"a deviation for an unknown ship", IDTABLEPRSHIPDIVPERCENTAGES, false, kOff,
       {{u"Ship", u"9999"}}, u"Skip 9999 er ekki til. #3054664"},
      {"a deviation without wage scale", IDTABLEPRSHIPDIVPERCENTAGES, false, kOff,
       {{u"KaupskraId", u""}}, u"Reiturinn Auðkenni kaupskrár má ekki vera tómur. #3045148"},
      {"a deviation for an unknown wage scale", IDTABLEPRSHIPDIVPERCENTAGES, false, kOff,
       {{u"KaupskraId", u"K9"}}, u"Kaupskrár auðkennið K9 er ekki til #3054665"},
      {"a deviation without LsjLeid", IDTABLEPRSHIPDIVPERCENTAGES, false, kOff,
       {{u"LsjLeid", u""}}, u"Reiturinn Lsj.leið má ekki vera tómur. #3054666"},
      {"a deviation for an unknown LsjLeid", IDTABLEPRSHIPDIVPERCENTAGES, false, kOff,
       {{u"LsjLeid", u"L9"}}, u"Lsj.leið L9 er ekki til #3054667"},
      // The percent sign is the text's own, not a place holder.
      {"a deviation without share value", IDTABLEPRSHIPDIVPERCENTAGES, false, kOff,
       {{u"PercentShareValue", u"0"}}, u"Verður að fylla út reitinn Skiptaverðmæti %. #3054668"},
      {"a deviation without share", IDTABLEPRSHIPDIVPERCENTAGES, false, kOff,
       {{u"PercentShare", u"0"}}, u"Verður að fylla út reitinn Skiptahlutur %. #3054669"},
      {"a deviation in its new-ship markup", IDTABLEPRSHIPDIVPERCENTAGES, false, kOff, {}, u""},
  };
  for (const RegisterCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t departments = c.tableId == IDTABLEPRSHIPS ? c.settings : kOff;
    database->SetGeCtrlNumber(kGeDim1, departments);
    database->DatabaseCache().PutVisibleMap(kGeDim1, departments == kOn);
    database->SetGeCtrlNumber(kCtrlMultiWageScales,
                              c.tableId == IDTABLEPRKAUPSKRA ? c.settings : kOff);
    std::unique_ptr<TvqTable> table = OpenRegister(c.tableId);
    if (c.editFirstRow) {
      table->First();
      table->Edit();
    } else {
      table->Insert();
    }
    if (c.tableId == IDTABLEPRSHIPDIVPERCENTAGES) Fill(*table, deviation);
    Fill(*table, c.values);
    ExpectRefusal(*table, c.refusal);
    table->Cancel();
  }
  // Four percentages equal to the ship's within 0.0001 are refused; one further off is not.
  auto deviations = Open<TTablePrShipDivPercentages>();
  const char16_t* percentages[] = {u"MarkupNewShip", u"MarkupMarket", u"PercentShareValue",
                                   u"PercentShare"};
  const double shipValues[] = {10, 20, 70, 30};
  for (int changed = -1; changed < 4; ++changed) {
    SCOPED_TRACE(changed);
    deviations->Insert();
    Fill(*deviations, deviation);
    for (int i = 0; i < 4; ++i) {
      const double off = i == changed ? 0.0002 : (i == 0 ? 0.00004 : 0);
      deviations->vqFieldByName(percentages[i])->SetAsFloat(shipValues[i] + off);
    }
    ExpectRefusal(*deviations,
                  changed < 0 ? u"Enginn munur. Ekki leyft að vista frávik þegar allar innslegar "
                                u"prósentur eru eins og prósentur skipsins. #3054670"
                              : u"");
    deviations->Cancel();
  }
}

TEST_F(FishingRegisters, ACollectedRefusalPointsAtTheFirstFieldUnlessAFieldOfItsOwnFailsLater) {
  database->SetGeCtrlNumber(kGeDim1, kOn);
  database->DatabaseCache().PutVisibleMap(kGeDim1, true);
  auto ships = Open<TTablePrShips>();
  ships->Insert();
  EXPECT_EQ(NamedField(*ships), ships->Obj()->Dim1()) << "the department reports its own field";
  ships->Obj()->Dim1()->SetAsString(u"D1");
  EXPECT_EQ(NamedField(*ships), ships->Obj()->Code()) << "the name keeps the code's field";
  ships->Cancel();

  auto deviations = Open<TTablePrShipDivPercentages>();
  deviations->Insert();
  Fill(*deviations, {{u"Ship", u"1010"}, {u"KaupskraId", u"K1"}});
  EXPECT_EQ(NamedField(*deviations), deviations->Obj()->LsjLeid());
  deviations->Cancel();
}

TEST_F(FishingRegisters, ARankStartsAsAPartAndTheWageScaleShowsWhatIsInUse) {
  auto ranks = Open<TTablePRFishermenRanks>();
  ranks->Insert();
  EXPECT_EQ(ranks->Obj()->CatchPartType()->GetAsInteger(), 1);
  EXPECT_EQ(ranks->Obj()->ExtraPart()->Decimals, 5);
  EXPECT_FALSE(ranks->Obj()->NotUsed_GetPart()->VisibleSystemState());
  ranks->Cancel();

  for (int32_t on : {kOff, kOn}) {
    SCOPED_TRACE(on);
    database->SetGeCtrlNumber(kCtrlMultiWageScales, on);
    database->SetGeCtrlNumber(kCtrlMultiPercentages, on);
    auto scales = Open<TTablePrKaupSkra>();
    EXPECT_EQ(scales->Obj()->KaupskraId()->VisibleSystemState(), on == kOn);
    EXPECT_EQ(scales->Obj()->MultiPercentages()->VisibleSystemState(), on == kOn);
    EXPECT_FALSE(scales->Obj()->AlagAHlutVelstjoraVirkt()->VisibleSystemState());
  }
}

// The rank columns of the record are the committed groups: each prefix with the ten rank
// suffixes in their order, the four first groups after the scale's own five fields, the last two
// after the fifteen sundry payments.
TEST(WageScaleLayout, TheRankColumnsAreTheGroupsOfPrefixAndSuffix) {
  PRKaupSkraObject scale;
  const auto nameAt = [&](int index) { return String(scale.Definition().fields[index]); };
  ASSERT_EQ(scale.Definition().fields.size() + 1, 123u) << "with the end marker";
  constexpr int kHeader = 6, kOwn = 5, kSundry = 15;
  int index = kHeader + kOwn;
  for (size_t group = 0; group < kWageScaleRankGroups.size(); ++group) {
    if (group == 4) {
      for (int n = 1; n <= kSundry; ++n, ++index) {
        EXPECT_EQ(nameAt(index), u"YmsarGreidslur" + FromUtf8(std::to_string(n)));
      }
    }
    for (const char16_t* suffix : kWageScaleRankSuffixes) {
      EXPECT_EQ(nameAt(index++), String(kWageScaleRankGroups[group]) + suffix);
    }
  }
}

}  // namespace
}  // namespace brennic::test
