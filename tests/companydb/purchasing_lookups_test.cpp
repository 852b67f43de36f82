// The purchasing, customs and county lookups over real rows: a goods receipt open and one posted
// with a line, a purchase order, a customs storage area and two counties.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "companydb/answers.h"
#include "companydb/generated/po_tables.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "records/base/head_line_fillers.h"
#include "support/raised_message.h"
#include "support/row_insert.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Spreads its rows so that each answer shows which table was read: receipt 40 is only open,
// receipt 39 only posted, and both belong to vendor V1.
class PurchasingLookups : public PlannedTablesTest {
 protected:
  PurchasingLookups()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"POJHEAD", u"PPOJHEAD", u"POJLINE", u"PPOJLINE", u"POHEAD",
                           u"POPHEAD", u"CUSTSTOR", u"COUNTYS", u"APVEND", u"GEPPERSN", u"POJLAPI", u"POPJLAPL", u"POJTYPES", u"GELINKS", u"INCPWH", u"INGROUPS", u"INWHOUSE", u"CURHEADS",
                           u"INTRANS", u"INITEMS", u"INITMWH", u"INITMVND", u"INPRTRAN", u"INBARCOD", u"USERS"}) {
    // The value returned for this row is kept, because the invoice lookup takes the id of a
    // receipt to leave out of its search.
    receipt = AddClassRow(IDTABLEPOJHEAD, {{u"Vendor", Variant::Str(u"V1")},
                                   {u"InvoiceNumber", Variant::Str(u"R1")},
                                   {u"POJournalFixedNumber", Variant::Integer(40)}});
    AddClassRow(IDTABLEPOPOSTEDJHEAD, {{u"Vendor", Variant::Str(u"V1")},
                               {u"InvoiceNumber", Variant::Str(u"R0")},
                               {u"POJournalFixedNumber", Variant::Integer(39)}});
    // A cost line: a posted item line books its item, which this company does not hold.
    AddClassRow(IDTABLEPOPOSTEDJLINE, {{u"POJournalFixedNumber", Variant::Integer(39)},
                               {u"SequenceNumber", Variant::Integer(1)},
                               {u"LineInputType", Variant::Integer(1)}});
    // Stored without the order's vendor rules, its vendor right-justified as the order class
    // keeps it.
    std::unique_ptr<TvqTable> orders = database->Factory(IDTABLEPOPHEAD, u"COMPANY");
    orders->vqFieldByName(u"Vendor")->StringRJust = true;
    InsertRowInto(*orders, {{u"Vendor", Variant::Str(u"V1")},
                            {u"PurchaseOrderNumber", Variant::Integer(77)}});
    AddClassRow(IDTABLECUSTOMSTORAGE, {{u"Code", Variant::Str(u"G1")},
                               {u"Location", Variant::Str(u"Sundahöfn")}});
    // Only 101 and 225 are stored as zip codes, so an answer for 105 or 1000 has to come from the
    // rule for a span of codes and not from a row of its own.
    AddClassRow(IDTABLECOUNTYS, {{u"Code", Variant::Str(u"0000")}, {u"ZipCode", Variant::Str(u"101")}});
    AddClassRow(IDTABLECOUNTYS, {{u"Code", Variant::Str(u"1300")}, {u"ZipCode", Variant::Str(u"225")}});
  }
  // The constructor body sets this after the initializer has run. The tests add 1 or 5 to it to
  // get an id other than that of the open receipt.
  int32_t receipt = 0;
};

TEST_F(PurchasingLookups, EachLookupAnswersAsThePurchasingRulesSay) {
  TvqDefaultDatabase& db = *database;
  const auto raised = [](const std::function<void()>& call) { return RaisedMessage(call); };
  struct Case {
    const char* what;
    std::function<String()> answer;
    String expected;
  };
  // Every answer is turned into text, so that booleans, locations and raised messages fit one
  // table. The invoice cases turn on the id left out: R1 is held by the open receipt, so passing
  // that receipt's own id finds no clash, while receipt + 1 leaves the row in the search and gives
  // True.
  const Case cases[] = {
      {"the receipt of the invoice is no clash with itself",
       [&] { return Answer(db.PoJournalExists(u"V1", u"R1", receipt, false)); }, u"False"},
      {"the receipt of the invoice clashes with another",
       [&] { return Answer(db.PoJournalExists(u"V1", u"R1", receipt + 1, false)); }, u"True"},
      {"no receipt of the invoice",
       [&] { return Answer(db.PoJournalExists(u"V1", u"R2", receipt, false)); }, u"False"},
      {"the vendor is shown without leading blanks and control characters",
       [&] { return raised([&] { db.PoJournalExists(u" \tV1", u"R2", 0, true); }); },
       u"Vörumóttaka lánardrottins - reikningsnúmer \"V1 [R2]\" er ekki til."},
      {"a missing posted line",
       [&] { return raised([&] { db.PoJournalLineExists(39, 2, true, true); }); },
       u"Posted Vörumóttaka \"POJournalFixedNumber: 39 LineFixedSeqNumber:2\" er ekki til."},
      {"a missing open line's caption begins with a blank",
       [&] { return raised([&] { db.PoJournalLineExists(39, 1, false, true); }); },
       u" Vörumóttaka \"POJournalFixedNumber: 39 LineFixedSeqNumber:1\" er ekki til."},
      {"a posted line", [&] { return Answer(db.PoJournalLineExists(39, 1, true, true)); }, u"True"},
      {"a receipt by fixed number is open or posted",
       [&] {
         // Receipt 40 is asked for as open and then as posted, and 39 as posted. That reads True,
         // False, True and proves that the flag picks one table instead of searching both.
         return Answer(db.PoJournalExists(40, false, false)) +
                Answer(db.PoJournalExists(40, true, false)) + Answer(db.PoJournalExists(39, true, false));
       },
       u"TrueFalseTrue"},
      {"a missing receipt by head number",
       [&] { return raised([&] { db.PoJournalIDExists(receipt + 5, true, true); }); },
       u"Vörumóttaka með hausnúmer \"" + IntToStr(receipt + 5) + u"\" er ekki til."},
      {"a posted purchase order",
       [&] {
         // The order was stored through the posted order table alone, so the same vendor and
         // number give True with the flag on and False with it off.
         return Answer(db.PoPurchaseOrderExist(u"V1", 77, true, false)) +
                Answer(db.PoPurchaseOrderExist(u"V1", 77, false, false));
       },
       u"TrueFalse"},
      {"a storage area's location", [&] { return db.CustomsStorageLocation(u"G1"); }, u"Sundahöfn"},
      {"a missing storage area's location", [&] { return db.CustomsStorageLocation(u"G2"); }, u""},
      {"105 belongs to the county of 101", [&] { return db.CountyFromPostCode(u"105"); }, u"0000"},
      {"225 is its own county's code", [&] { return db.CountyFromPostCode(u"225"); }, u"1300"},
      {"1000 lies between 100 and 169 by character order",
       [&] { return db.CountyFromPostCode(u"1000"); }, u"0000"},
      {"a zip code of no county", [&] { return db.CountyFromPostCode(u"170"); }, u""},
      {"the zip-code test never raises",
       [&] { return raised([&] { db.CountyPostCodeExists(u"999", true); }); }, kNothingRaised},
  };
  for (const Case& c : cases) EXPECT_EQ(c.answer(), c.expected) << c.what;
}

TEST_F(PurchasingLookups, TheZipCodeTestLeavesTheCountyTableUnfilteredOnTheCountyFound) {
  // The checks below read the row the lookup stopped on, so they mean nothing unless it found one.
  ASSERT_TRUE(database->CountyPostCodeExists(u"225", true));
  // This is the table object the lookup itself worked on, so a filter or range left behind would
  // narrow what the next user of it sees.
  TvqTable& counties = tables::CountyTable(*database);
  EXPECT_FALSE(counties.Filtered());
  EXPECT_EQ(counties.FilterCount(), 0);
  EXPECT_EQ(counties.GetRangeActiveCount(), 0);
  EXPECT_EQ(counties.vqFieldByName(u"Code")->GetAsString(), u"1300");
  // The failing search has to remove its filter as well, and it answers false even though the last
  // argument is true.
  EXPECT_FALSE(database->CountyPostCodeExists(u"999", true));
  EXPECT_FALSE(counties.Filtered());
  EXPECT_EQ(counties.FilterCount(), 0);
}

// Index 8 holds the receipt and the line's fixed number from inside its fixed filler, not its
// sequence number: lines whose two numbers differ are found by the fixed number alone, open or
// posted, and a search or range on the receipt alone still takes every line of it.
TEST_F(PurchasingLookups, ALineIsFoundByItsFixedNumberNotItsSequenceNumber) {
  // The two lines overlap on purpose: 9 is the fixed number of the line with sequence 5 and also
  // the sequence number of the other line, whose fixed number is 12. A search that used the
  // sequence number would land on the wrong line.
  for (const int32_t tableId : {IDTABLEPOJLINE, IDTABLEPOPOSTEDJLINE}) {
    std::unique_ptr<TvqTable> lines = database->Factory(tableId, u"COMPANY");
    const struct {
      int32_t sequence;
      uint32_t fixed;
    } rows[] = {{5, 9}, {9, 12}};
    for (const auto& row : rows) {
      lines->Insert();
      lines->vqFieldByName(u"HeadId")->SetAsInteger(800);
      lines->vqFieldByName(u"SequenceNumber")->SetAsInteger(row.sequence);
      lines->vqFieldByName(u"POJournalFixedNumber")->SetAsInteger(41);
      // The fixed number lives in the record's filler and not in a named field. It has to be
      // written between Insert and Post to be stored with the row and reach the index.
      SetLineFixedSeqNumber(*lines->FixedFiller(), row.fixed);
      lines->Post();
    }
  }
  // Each fixed number lands on its own line, not on the line whose sequence number it is.
  for (TvqTable* lines : {&tables::POrderJournalLineTable(*database),
                          &tables::PPostedOrderJournalLineTable(*database)}) {
    // Findkey searches the selected index, so index 8 must be chosen before keys of receipt and
    // fixed number make sense.
    lines->SetIndexNumber(8);
    for (const auto& [sequence, fixed] : {std::pair{5, 9}, std::pair{9, 12}}) {
      SCOPED_TRACE(::testing::Message()
                   << "fixed number " << fixed << " of " << ToUtf8(lines->TableName()));
      // Fixed number 9 must give sequence 5, and 12 must give sequence 9. An assertion stops the
      // test on a miss, as the field read next would belong to some other row.
      ASSERT_TRUE(lines->Findkey({Variant::Integer(41), Variant::Integer(fixed)}));
      EXPECT_EQ(lines->vqFieldByName(u"SequenceNumber")->GetAsInteger(), sequence);
    }
  }
  // 9 would be found under either reading, so 12 and 5 are the telling cases: 12 is only a fixed
  // number and must be found, 5 is only a sequence number and must not. 7 is neither.
  const struct {
    int32_t lineNumber;
    bool found;
  } cases[] = {{9, true}, {12, true}, {5, false}, {7, false}};
  for (const bool posted : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.lineNumber << (posted ? " posted" : " open"));
      EXPECT_EQ(database->PoJournalLineExists(41, c.lineNumber, posted, false), c.found);
    }
  }
  TvqTable& posted = tables::PPostedOrderJournalLineTable(*database);
  posted.SetIndexNumber(8);
  // A range on the first key part alone takes both lines of receipt 41. The fixture's own posted
  // line belongs to receipt 39 and stays out of the count.
  posted.SetRange({Variant::Integer(41)});
  int32_t count = 0;
  for (posted.First(); !posted.Eof(); posted.Next()) ++count;
  // The full range is dropped before the narrower one is set on the same table.
  posted.CancelRange();
  EXPECT_EQ(count, 2);
  // Fixed numbers 10 to 20 take in only 12, the line with sequence 9, hence "9;". By sequence
  // number the range would be empty, since 5 and 9 both lie below 10.
  posted.SetRange({Variant::Integer(41), Variant::Integer(10)}, {Variant::Integer(41), Variant::Integer(20)});
  String inRange;
  for (posted.First(); !posted.Eof(); posted.Next()) {
    inRange += posted.vqFieldByName(u"SequenceNumber")->GetAsString() + u";";
  }
  // The table object belongs to the database and not to this test, so it is handed back without a
  // range.
  posted.CancelRange();
  EXPECT_EQ(ToUtf8(inRange), "9;");
}

}  // namespace
}  // namespace brennic::test
