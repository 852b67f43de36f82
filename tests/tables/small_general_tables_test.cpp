// The small general tables over a small sample installation: purchase persons, rounding rules,
// department ratios, references, the input scratch rows and the stamp types' delete check.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "platform/variant.h"
#include "records/definitions/generated/gebase_records.h"
#include "support/raised_message.h"
#include "tables/ge/general_tables.h"
#include "tables/ge/input_scratch_table.h"
#include "tables/ge/reference_table.h"
#include "tables/ge/small_general_tables.h"
#include "tables/ge/time_clock_tables.h"
#include "tables/ge/trans_type_table.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {


// Exercises the validation, field-change, clearing and delete rules of several small tables
// against files built for each test. A test first stores the rows its rules look up, through
// AddRow when the class's own behaviour is wanted or AddRawRow when only the data matters, then
// opens the table under test and fills a row. Refusals are compared by their text, and FocusOf
// tells which field a collected refusal points at. Most rows under test are cancelled after
// validation, so later steps still see only what was posted on purpose.
class SmallGeneralTables : public PlannedTablesTest {
 protected:
  SmallGeneralTables()
      : PlannedTablesTest({u"GEPPERSN", u"GEEMPL", u"INWHOUSE", u"GEROUND", u"GEDIMRAT",
                           u"GEPERIOD", u"GEREFR", u"NATION", u"POSTCODE", u"COUNTRY",
                           u"GEINPTMP", u"GETRTYP", u"GEOTC", u"GETCTRNS", u"GEPTCTRN",
                           u"GECTRLN", u"GECTRLS", u"GEDEFREC", u"GEMEMO"}) {}

  // Creates the table through its registered class, so inserting and posting run that class's
  // behaviour. The class name must be registered, because the lookup's result is used directly.
  void AddRow(const String& className, TypedFieldValues fields) {
    auto table = database->Factory(FindTableClassByName(className)->create);
    table->Insert();
    Fill(*table, fields);
    table->Post();
  }
  // A row of a table without its class's rules.
  void AddRawRow(int32_t tableId, const String& area, TypedFieldValues fields) {
    auto table = database->Factory(tableId, area);
    table->Insert();
    Fill(*table, fields);
    table->Post();
  }
  // The field the collected refusal points at ("" when none is raised).
  static String FocusOf(TvqTable& table) {
    // The handler overwrites this on each call, so the last field reported is the one returned. A
    // report without a field gives "(none)", which keeps it apart from no report at all.
    String focus;
    table.OnThrowValidateMessage = [&](TvqTable&, const String&, TvqField* field) {
      focus = field != nullptr ? field->FieldName() : u"(none)";
    };
    table.Validate(nullptr);
    // The handler holds a reference to the local focus, so it must be removed before this method
    // returns; a later validation would otherwise write to a variable that is gone.
    table.OnThrowValidateMessage = nullptr;
    return focus;
  }
};

TEST_F(SmallGeneralTables, APurchasePersonNeedsANumberAndAnExistingEmployee) {
  AddRow(u"_TTableGeEmpl", {{u"Number", u"E1"}, {u"Name", u"Anna"}});
  auto persons = Open<TTableGePurchasePerson>();
  // The employee E1 stored above makes the complete row pass, while E9 is filled in but stored
  // nowhere. That separates a missing employee from an unknown one.
  ExpectRefusals(*persons, {
      {"complete", {{u"Number", u"1"}, {u"Employee", u"E1"}}, u""},
      {"no number", {{u"Number", u" "}, {u"Employee", u"E1"}},
       u"Slá verður inn númer innkaupastjóra."},
      {"an unknown employee", {{u"Number", u"1"}, {u"Employee", u"E9"}},
       u"Starfsmaður er ekki til."},
  });
  // An empty employee is asked for, not looked up.
  persons->Insert();
  // Two blanks count as empty. The prompt for an employee number must appear and the message about
  // an unknown employee must not, so both are searched for in the whole refusal.
  Fill(*persons, {{u"Number", u"1"}, {u"Employee", u"  "}});
  const String refusal = Refusal(*persons);
  EXPECT_NE(refusal.find(u"Slá verður inn númer starfsmanns."), String::npos) << ToUtf8(refusal);
  EXPECT_EQ(refusal.find(u"Starfsmaður er ekki til."), String::npos) << ToUtf8(refusal);
  // Several failures point at the first.
  database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  // The row is still being inserted from the step above. Both fields now fail, the number for
  // being empty and E9 for being unknown, and the number is checked first.
  Fill(*persons, {{u"Number", u""}, {u"Employee", u"E9"}});
  EXPECT_EQ(FocusOf(*persons), u"Number");
  persons->Cancel();
  // Warehouses are not in use in the sample company: the field is hidden.
  EXPECT_FALSE(persons->Obj()->Warehouse()->VisibleSystemState());
}

TEST_F(SmallGeneralTables, ARoundingRuleNeedsItsCodeAndDescription) {
  auto rules = Open<TTableGeRoundingRule>();
  ExpectRefusals(*rules, {
      {"complete", {{u"Code", u"R1"}, {u"Description", u"Krónur"}}, u""},
      {"no code", {{u"Code", u" "}, {u"Description", u"Krónur"}},
       u"Slá verður inn kóda afrúningsreglu."},
      {"no description", {{u"Code", u"R1"}, {u"Description", u""}},
       u"Slá verður inn heiti afrúningsreglu"},
  });
}

TEST_F(SmallGeneralTables, ADepartmentRatioIsOncePerPeriodAboveZeroAndAtMostAHundred) {
  // The only accounting period on file, so 2024 is known and 1999 in the cases is not.
  AddRawRow(IDTABLEGEACCOUNTPERIODS, u"COMPANY", {{u"PeriodId", u"2024"}});
  auto ratios = Open<TTableGeDim1Ratio>();
  ratios->Insert();
  // This posted row for D1 in 2024 is what the duplicate case collides with. D2 in the same period
  // passes, so it is the pair of department and period that must be unique.
  Fill(*ratios, {{u"Dim1", u"D1"}, {u"AccountPeriod", u"2024"}});
  ratios->Obj()->MixedBuisnessTaxRatio()->SetAsFloat(50);
  ratios->Post();
  // The limits are open at the bottom and closed at the top: 0 is refused, 100 passes and 100.5 is
  // refused.
  const struct {
    const char* name;
    const char16_t* dim1;
    const char16_t* period;
    double ratio;
    const char16_t* refusal;
  } cases[] = {
      {"a hundred", u"D2", u"2024", 100, u""},
      {"zero", u"D2", u"2024", 0,
       u"Nýtanlegur innskattur verður að vera stærri en 0, en þó ekki hærri en 100"},
      {"above a hundred", u"D2", u"2024", 100.5,
       u"Nýtanlegur innskattur verður að vera stærri en 0, en þó ekki hærri en 100"},
      {"no period", u"D2", u" ", 10, u"Slá verður inn bókhaldstímabil."},
      {"an unknown period", u"D2", u"1999", 10, u"Innslegið bókhaldstímabil ekki til."},
      {"the department's period taken", u"D1", u"2024", 10,
       u"Það er nú þegar til færsla undir deild D1 með bókhaldstímabil 2024."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ratios->Insert();
    Fill(*ratios, {{u"Dim1", c.dim1}, {u"AccountPeriod", c.period}});
    ratios->Obj()->MixedBuisnessTaxRatio()->SetAsFloat(c.ratio);
    ExpectRefusal(*ratios, c.refusal);
    ratios->Cancel();
  }
  // The stored row is no duplicate of itself.
  ratios->First();
  ratios->Edit();
  EXPECT_EQ(Refusal(*ratios), u"");
  ratios->Cancel();
  // An empty period fails both period checks; the refusal points at the last failing field.
  database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  ratios->Insert();
  Fill(*ratios, {{u"Dim1", u"D3"}, {u"AccountPeriod", u""}});
  // A ratio of 0 fails too, and its check comes after those of the period. That makes the ratio
  // the last field reported, where the purchase persons above keep pointing at the first.
  ratios->Obj()->MixedBuisnessTaxRatio()->SetAsFloat(0);
  EXPECT_EQ(FocusOf(*ratios), u"MixedBuisnessTaxRatio");
  ratios->Cancel();
}

TEST_F(SmallGeneralTables, AReferenceNumberFoundInTheNationalRegisterFillsThePerson) {
  TvqTable& nation = tables::NationTable(*database);
  // The person has to be on file before the reference number is set, because the lookup happens as
  // the number is assigned.
  nation.Insert();
  Fill(nation, {{u"PersIdNumber", u"0101302989"}, {u"Name", u"Anna Jónsdóttir"},
                {u"Address", u"Hafnargötu 3"}, {u"Zipcode", u"101"}, {u"Citizenship", u"IS"}});
  nation.Post();
  auto references = Open<TTableGeReference>();
  references->Insert();
  // Nothing is posted or validated between this assignment and the checks below, so setting the
  // field alone must fill the name, address, country and identification number and turn on RSK201.
  references->Obj()->Number()->SetAsString(u"0101302989");
  EXPECT_EQ(references->Obj()->Description()->GetAsString(), u"Anna Jónsdóttir");
  EXPECT_EQ(references->Obj()->Name()->GetAsString(), u"Anna Jónsdóttir");
  EXPECT_EQ(references->Obj()->Address1()->GetAsString(), u"Hafnargötu 3");
  EXPECT_EQ(references->Obj()->ZipCode()->GetAsString(), u"101");
  EXPECT_EQ(references->Obj()->CountryCode()->GetAsString(), u"IS");
  EXPECT_EQ(references->Obj()->SSNumber()->GetAsString(), u"0101302989");
  EXPECT_TRUE(references->Obj()->RSK201()->GetAsBoolean());
  references->Cancel();
  // A valid number the register does not hold only fills the identification number.
  references->Insert();
  // The identification number is taken from the start of the text: "1201743399 og fleira" gives
  // 1201743399. The name stays empty and RSK201 stays off, because no such person was stored.
  references->Obj()->Number()->SetAsString(u"1201743399 og fleira");
  EXPECT_EQ(references->Obj()->SSNumber()->GetAsString(), u"1201743399");
  EXPECT_EQ(references->Obj()->Name()->GetAsString(), u"");
  EXPECT_FALSE(references->Obj()->RSK201()->GetAsBoolean());
  references->Cancel();
}

TEST_F(SmallGeneralTables, AReferenceIsNewOnceAndAPaySlipReferenceNeedsAValidPerson) {
  // Makes 101 the only known post code, so 999 can stand for an unknown one in the cases below.
  AddRawRow(IDTABLEPOSTCODES, u"COMMON", {{u"PostCode", u"101"}});
  auto references = Open<TTableGeReference>();
  references->Insert();
  Fill(*references, {{u"Number", u"R1"}});
  references->Post();
  // RSK201 decides how strict the checks are. Post code 999 passes on an ordinary reference but is
  // refused on a pay slip one, and the invalid number 123 is refused on both, with a longer
  // message for the pay slip.
  ExpectRefusals(*references, {
      {"ordinary", {{u"Number", u"R2"}, {u"ZipCode", u"999"}}, u""},
      {"pay slip", {{u"Number", u"R2"}, {u"RSK201", u"True"}, {u"SSNumber", u"0101302989"},
                    {u"ZipCode", u"101"}}, u""},
      {"taken", {{u"Number", u"R1"}}, u"Tilvísun er nú þegar til í tilvísunarskrá."},
      {"no number", {{u"Number", u""}}, u"Slá þarf inn tilvísun."},
      {"pay slip without a valid number", {{u"Number", u"R2"}, {u"RSK201", u"True"}, {u"SSNumber", u"123"}},
       u"Kennitalan: 123 er ekki lögleg. Hún þarf að vera lögleg ef tilvísun er af gerðinni launamiði."},
      {"an invalid number", {{u"Number", u"R2"}, {u"SSNumber", u"123"}},
       u"Kennitalan: 123 er ekki lögleg."},
      {"an unknown country", {{u"Number", u"R2"}, {u"CountryCode", u"XX"}}, u"Landið XX er ekki til."},
      {"pay slip with an unknown post code", {{u"Number", u"R2"}, {u"RSK201", u"True"},
       {u"SSNumber", u"0101302989"}, {u"ZipCode", u"999"}},
       u"Póstnúmerið 999 er ekki til. Það þarf að vera löglegt ef tilvísun er af gerðinni launamiði."},
  });
}

TEST_F(SmallGeneralTables, ClearingTheInputScratchRemovesOnlyTheRowsOfItsKey) {
  auto rows = Open<TTableGeInpTmp>();
  for (const char16_t* key : {u"A", u"B", u"A"}) {
    // Key and LinkToKey are set on the table and not on the row. Insert copies them into the new
    // row, so they must be set before it, and the checks below read them back before the row is
    // posted.
    rows->Key = key;
    rows->LinkToKey = u"L";
    rows->Insert();
    EXPECT_EQ(rows->Obj()->Key()->GetAsString(), key);
    EXPECT_EQ(rows->Obj()->LinkToKey()->GetAsString(), u"L");
    rows->Post();
  }
  rows->Key = u"A";
  rows->Clear();
  // A second instance reads what is really stored, apart from the state of the one that cleared.
  // Of the rows A, B and A, one row with key B must remain.
  auto all = Open<TTableGeInpTmp>();
  int count = 0;
  for (all->First(); !all->Eof(); all->Next()) {
    EXPECT_EQ(all->Obj()->Key()->GetAsString(), u"B");
    ++count;
  }
  EXPECT_EQ(count, 1);
}

TEST_F(SmallGeneralTables, AFailingClearDeletesNoRowAndEnablesTheControls) {
  auto rows = Open<TTableGeInpTmp>();
  rows->Key = u"A";
  for (int i = 0; i < 2; ++i) {
    rows->Insert();
    rows->Post();
  }
  // As a table shown on a screen: its controls enabled.
  rows->EnableControls();
  ASSERT_FALSE(rows->ControlsDisabled());
  int deletes = 0;
  // Lets the first delete through and raises on the second, so the clearing stops half way.
  // Finding both rows afterwards shows that the first delete was undone as well.
  rows->BeforeDelete = [&deletes](DataSetCore&) {
    if (++deletes == 2) throw Exception(u"injected");
  };
  const String raised = RaisedMessage([&] { rows->Clear(); });
  EXPECT_NE(raised.find(u"injected"), String::npos) << ToUtf8(raised);
  // The exception must not leave the controls disabled, or a screen showing the table would stay
  // frozen.
  EXPECT_FALSE(rows->ControlsDisabled());
  auto all = Open<TTableGeInpTmp>();
  int count = 0;
  for (all->First(); !all->Eof(); all->Next()) ++count;
  EXPECT_EQ(count, 2);
}

TEST_F(SmallGeneralTables, AStampTypeUsedByAStampIsNotDeleted) {
  auto types = Open<TTableGeTransType>();
  for (int32_t id : {1, 2}) {
    types->Insert();
    types->Obj()->TransTypeId()->SetAsInteger(id);
    types->Post();
  }
  auto stamps = Open<TTableGEOpenTimeClock>();
  stamps->Insert();
  stamps->vqFieldByName(u"Employee")->SetAsString(u"E1");
  // Only type 1 is used by a stamp; type 2 stays free and serves as the case that may be deleted.
  stamps->vqFieldByName(u"TransType")->SetAsInteger(1);
  stamps->Post();
  types->SetIndexNumber(1);
  String error;
  ASSERT_TRUE(types->Findkey({Variant::Integer(1)}));
  EXPECT_FALSE(types->CanDelete(error));
  EXPECT_EQ(error, u"Ekki er hægt að eyða færslu þar sem \nhún hefur hreyfingar");
  ASSERT_TRUE(types->Findkey({Variant::Integer(2)}));
  // The string still holds the refusal from type 1 here, so the check below also proves that a
  // permitted delete empties it.
  EXPECT_TRUE(types->CanDelete(error));
  EXPECT_EQ(error, u"");
}

}  // namespace
}  // namespace brennic::test
