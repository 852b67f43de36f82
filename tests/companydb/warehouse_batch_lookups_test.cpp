// The warehouse, batch and variation lookups over real rows, with the clock pinned: batches that
// expire tomorrow and today and a closed one, two warehouses sharing an EAN number, a variation
// group of one dimension and one of two.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "companydb/answers.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/date_texts.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "support/raised_message.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

constexpr uint32_t kToday = PackDateRec(2026, 3, 10);
constexpr uint32_t kTomorrow = PackDateRec(2026, 3, 11);
// Adding one to this packed value gives a date that none of the batches carries, which the lookup
// by date uses below.
constexpr uint32_t kNextWeek = PackDateRec(2026, 3, 17);

// Expected messages take their dates from the same formatting routine, so these tests do not pin
// down the date format itself.
String DateText(uint32_t date) { return FromAnsi(DateRecToStr(date)); }

// Sets up rows in which one property decides an answer at a time, and freezes the time before
// anything is asked. Both tests call the database's lookups directly and compare the answer, the
// raised text, or the two joined together.
class WarehouseBatchLookups : public PlannedTablesTest {
 protected:
  WarehouseBatchLookups()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"INWHOUSE", u"INBATCH",
                           u"INITBHWH", u"INVAGR", u"INVAHEAD", u"INVALINE",
                           u"GEDEFREC"}) {
    // The clock is handed over by address, so the destructor has to take it back while the member
    // still exists.
    SetClock(&clock);
    Batch(u"B1", kTomorrow, false);
    Batch(u"B2", kToday, false);
    // The date is still good, so the closing alone makes B3 invalid.
    Batch(u"B3", kNextWeek, true);
    AddClassRow(IDTABLEINITEMBATCHWAREHOUSE, {{u"ItemCode", Variant::Str(u"I1")},
                                              {u"BatchNumber", Variant::Str(u"B1")},
                                              {u"Warehouse", Variant::Str(u"W1")}});
    // Inserted out of order so that W1, the expected answer for the shared E1, is the lowest code
    // and not the first row written.
    for (const char16_t* code : {u"W3", u"W1", u"W2"}) {
      // Wrapping W2 in a String makes this a comparison of text; two bare pointers would compare
      // addresses.
      AddClassRow(IDTABLEINWAREHOUSE,
                  {{u"Code", Variant::Str(code)},
                   {u"EANumber", Variant::Str(code == String(u"W2") ? u"E2" : u"E1")}});
    }
    // The line refers to its head by record id, so the head has to be added first.
    const int32_t head = AddClassRow(IDTABLEINVARIATIONHEAD, {{u"Code", Variant::Str(u"LITUR")}});
    AddClassRow(IDTABLEINVARIATIONLINE, {{u"HeadId", Variant::Integer(head)},
                                         {u"SequenceNumber", Variant::Integer(1)},
                                         {u"HeadCode", Variant::Str(u"RAUTT")}});
    AddClassRow(IDTABLEINVARIATIONGROUP,
                {{u"Code", Variant::Str(u"G1")}, {u"SubGroup1", Variant::Str(u"LITUR")}});
    // No head STAERD is added: the second dimension counts because the group names it.
    AddClassRow(IDTABLEINVARIATIONGROUP, {{u"Code", Variant::Str(u"G2")},
                                          {u"SubGroup1", Variant::Str(u"LITUR")},
                                          {u"SubGroup2", Variant::Str(u"STAERD")}});
  }
  ~WarehouseBatchLookups() override { SetClock(nullptr); }
  void Batch(const char16_t* number, uint32_t expires, bool closed) {
    const auto expiry = static_cast<int32_t>(expires);
    // Stored as it stands: the batch's own rules would want the item.
    auto batches = database->Factory(IDTABLEINBATCHNUMBERS, u"COMPANY");
    batches->Insert();
    batches->vqFieldByName(u"ItemCode")->SetAsString(u"I1");
    batches->vqFieldByName(u"BatchNumber")->SetAsString(number);
    batches->vqFieldByName(u"ExpiryDate")->SetAsInteger(expiry);
    batches->vqFieldByName(u"Closed")->SetAsBoolean(closed);
    batches->Post();
  }
  // Asks the same question twice, first quietly for the answer and then with raising on for the
  // message. The batch expiring today gives "False|" followed by the text about B2, and a valid
  // one ends in kNothingRaised.
  String Valid(uint32_t expires) {
    const bool valid = database->BatchValid(static_cast<int32_t>(expires), u"I1", false);
    return Answer(valid) + u"|" + RaisedMessage([&] {
             database->BatchValid(static_cast<int32_t>(expires), u"I1", true);
           });
  }

  // Noon of the day: the whole part of the value is the date and 0.5 is half a day.
  FixedClock clock{DateRecToDateTime(kToday) + 0.5};
};

TEST_F(WarehouseBatchLookups, TheEdgeCasesAnswerAsTheirRulesSay) {
  const std::vector<Case> cases = {
      {"an open batch expiring tomorrow", [this] { return Valid(kTomorrow); },
       String(u"True|") + kNothingRaised},
      {"an open batch expiring today",
       [this] { return Valid(kToday); },
       u"False|Lota \"B2\" með fyrningardag \"" + DateText(kToday) + u"\" er útrunnin."},
      {"a closed batch",
       [this] { return Valid(kNextWeek); },
       u"False|Lota \"B3\" með fyrningardag \"" + DateText(kNextWeek) + u"\" er lokuð."},
      {"no batch of the date",
       [this] { return Valid(PackDateRec(2026, 4, 1)); },
       u"False|Lota með fyrningardag \"" + DateText(PackDateRec(2026, 4, 1)) +
           u"\" er ekki til."},
      {"the batch number of a date",
       [this] {
         // A recognisable start value shows that a miss leaves the caller's variable alone.
         String number = u"unchanged";
         const bool missing = database->BatchExists(static_cast<int32_t>(kNextWeek + 1),
                                                      u"I1", number, false);
         // Copied before the second lookup writes over it. Together the parts read
         // "Falseunchanged|TrueB2".
         const String before = number;
         const bool found =
             database->BatchExists(static_cast<int32_t>(kToday), u"I1", number, false);
         return Answer(missing) + before + u"|" + Answer(found) + number;
       },
       u"Falseunchanged|TrueB2"},
      {"a warehouse of an EAN number no warehouse carries",
       [this] { return u"[" + database->WarehouseFromEAN(u"E9", false) + u"]"; },
       u"[]"},
      {"the lowest warehouse of a shared EAN number, and the filter cleared",
       [this] {
         // W1 and W3 both carry E1, and the lower code wins. W2 carries E2, so the second question
         // would answer False if the filter on E1 were still set.
         const String code = database->WarehouseFromEAN(u"E1", false);
         return code + Answer(database->WarehouseExists(u"W2", false));
       },
       u"W1True"},
      {"a missing EAN number raising, and the filter cleared",
       [this] {
         // The same check on the path that raises: a filter on E9 left behind by the exception
         // would hide W3.
         return RaisedMessage([&] { database->WarehouseWithEANExists(u"E9", true); }) +
                Answer(database->WarehouseExists(u"W3", false));
       },
       u"Birgðageymsla með EAN. \"E9\" er ekki til.True"},
      {"a line of a missing head",
       [this] {
         // The head is checked before the line, so the message names NONE and not RAUTT.
         return RaisedMessage([&] { database->INVariationLineExists(u"NONE", u"RAUTT", true); });
       },
       u"Afbrigði \"NONE\" er ekki til."},
      {"one dimension and two",
       [this] {
         // An unknown group counts as having no second dimension and raises nothing.
         return Answer(database->INVariationHasMultiDimensions(u"G1")) +
                Answer(database->INVariationHasMultiDimensions(u"G2")) +
                Answer(database->INVariationHasMultiDimensions(u"G9"));
       },
       u"FalseTrueFalse"},
      {"a value of the group's first dimension",
       [this] {
         // The way from group to value goes through the head: G1 names LITUR, whose lines hold
         // RAUTT but not BLATT.
         return Answer(database->InVariationExist(u"G1", u"RAUTT")) +
                Answer(database->InVariationExist(u"G1", u"BLATT")) +
                Answer(database->InVariationExist(u"G9", u"RAUTT"));
       },
       u"TrueFalseFalse"},
      {"automatic batches by the control number",
       [this] {
         // The value 2 does not count as on; 1 does. The first answer is kept before the number
         // changes, and the second shows that the new setting is picked up at once.
         database->SetGeCtrlNumber(24595, 2);
         const bool two = database->BatchAutoCreate();
         database->SetGeCtrlNumber(24595, 1);
         return Answer(two) + Answer(database->BatchAutoCreate());
       },
       u"FalseTrue"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The lambdas run here, one by one over the same rows, and not when the table of cases is
    // built.
    EXPECT_EQ(c.run(), c.expected);
  }
}

TEST_F(WarehouseBatchLookups, BatchesAreFoundByNumberDateAndWarehouseOrNamedWhenMissing) {
  EXPECT_TRUE(database->BatchExists(u"B1", u"I1", false));
  // With a date given, number and date must both match: B1 expires tomorrow, so asking for it with
  // today's date finds nothing.
  EXPECT_TRUE(database->BatchExists(u"B1", u"I1", static_cast<int32_t>(kTomorrow), false));
  EXPECT_FALSE(database->BatchExists(u"B1", u"I1", static_cast<int32_t>(kToday), false));
  EXPECT_EQ(RaisedMessage([&] {
              database->BatchExists(u"B1", u"I1", static_cast<int32_t>(kToday), true);
            }),
            u"Lota \"B1\" með fyriningardag \"" + DateText(kToday) +
                u"\" fyrir vörunúmer \"I1\" er ekki til.");
  EXPECT_TRUE(database->BatchWarehouseExists(u"I1", u"B1", u"W1", false));
  // B1 is linked to W1 alone. W2 is a real warehouse, so what is missing is the link and not the
  // warehouse.
  EXPECT_EQ(RaisedMessage([&] { database->BatchWarehouseExists(u"I1", u"B1", u"W2", true); }),
            u"Lotubirgðageymsla W2 fyrir lotu B1 er ekki til");
  EXPECT_TRUE(database->AnyBatchExists(u"I1", false));
  // "I" is merely the beginning of I1. A search that accepted a partial key would answer True
  // here.
  EXPECT_FALSE(database->AnyBatchExists(u"I", false));
  EXPECT_EQ(RaisedMessage([&] { database->AnyBatchExists(u"I2", true); }),
            u"Lota fyrir vörúnúmer \"I2\" er ekki til.");
  EXPECT_TRUE(database->HasAnyBatch(u"I1"));
  EXPECT_FALSE(database->HasAnyBatch(u"I2"));
}

}  // namespace
}  // namespace brennic::test
