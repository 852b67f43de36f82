// Storing and deleting sales lines through their own hooks over real files: the warehouse, the
// extra-fee line that follows a line, the own share, a returned gift certificate, the extended
// row, and a failing step leaving every record as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/field/fixed_filler.h"
#include "db/table_ids.h"
#include "foundation/record_link_keys.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/base/head_line_fillers.h"
#include "records/definitions/generated/so_records.h"
#include "support/bare_customer.h"
#include "support/row_insert.h"
#include "support/raised_message.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/prescription_tables.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic::test {
namespace {

// One date for the head, the lines, the gift certificate and the project transactions. The project
// test adds an account period for 2024 that has to cover it.
const uint32_t kLineInvoiceDate = PackDateRec(2024, 3, 15);

// The constructor builds one customer, two warehouses, four items and one head, and attaches an
// open line table to that head. Tests then store through PostLine and EditLine, which run the
// table's own hooks, and compare whole files read back with Lines or Snapshot. Lines of tables
// opened separately have no head attached and must set their own HeadId.
class SalesLinePost : public PlannedTablesTest {
 protected:
  SalesLinePost()
      : PlannedTablesTest(
            {u"GECTRLN",  u"GECTRLS",  u"GECTRLU",  u"GENUMBER", u"ARCUST",   u"GESPERSN",
             u"SOHMISC",  u"GETASKS",  u"SOHEAD",   u"SOLINE",   u"SOPLINE",  u"SOPHEAD",
             u"SOPHPRS",  u"SOPLPRS",  u"SOLINEX",  u"SOPLINEX", u"USERS",    u"GEEMPL",
             u"CURHEADS", u"CURLINES", u"INITEMS",  u"INBARCOD", u"INBATCH",  u"GLJTEXT",
             u"INITMWH",  u"INWHOUSE", u"GEGROUPS", u"INCPWH",   u"INTRANS",  u"INTOTALS",
             u"SOTOTALS", u"PJTRANS",  u"INGROUPS", u"GEMEMO",   u"GELINKS",  u"SOPAPERS",
             u"INBMHEAD", u"INBMLINE", u"INBMFITM", u"INSLCODE", u"INPLCODE", u"GETAX",
             u"GETAXOLD", u"INUCLINK", u"INUNITS",  u"PJPJLINE", u"PJJLINE",  u"PJJOB",
             u"PJJBAL",   u"PJTAXCOD", u"SOMINMRA", u"ARINCODE", u"INITBHWH", u"GEDIM1",
             u"GEDIM2",   u"GEDIM3",   u"INARCITM", u"UBLCTRLS", u"INUNCODE", u"GEPERIOD"}) {
    AddBareCustomer(*database, u"C1");
    AddPlainRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(u"AÐAL")}});
    AddPlainRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(u"BG1")}});
    AddPlainRow(IDTABLEGETAXCODES, {{u"Number", Variant::Str(u"S1")}});
    // A1 names GJ as its extra fee item, and GJ costs 12. That is where the second line of 12
    // comes from in the tests that store A1. B2 names none and stores a single line.
    AddItem(u"A1", {{u"ExtraFeeItemCode", Variant::Str(u"GJ")}});
    AddItem(u"GJ", {{u"ItemClass", Variant::Integer(7)}, {u"UnitPrice1", Variant::Double(12)}});
    AddItem(u"B2", {});
    AddItem(u"GIFT", {{u"GiftCertificate", Variant::Boolean(true)}});
    // This is the only head in the file, so First below lands on it.
    AddClassRow(IDTABLESOHEAD, {{u"Customer", Variant::Str(u"C1")},
                                {u"Exchange", Variant::Double(1)},
                                {u"InvoiceNumber", Variant::Integer(5001)},
                                {u"InvoiceDate", Variant::UInt32(kLineInvoiceDate)},
                                {u"Warehouse", Variant::Str(u"AÐAL")}});
    head = Open<TTableSoHead>();
    head->First();
    lines = Open<TTableSoLine>();
    // From here on a line appended to this table belongs to the head without being given its id,
    // which is why EditLine can search by the head's record id.
    lines->ActiveMaster(head.get(), true);
  }

  // Adds the plain item row with its tax code first, then edits that row to set the caller's
  // values, and last gives the item a row in both warehouses.
  void AddItem(const char16_t* code, ClassRowValues values) {
    AddPlainRow(IDTABLEINITEMS,
                {{u"ItemCode", Variant::Str(code)}, {u"SalesTaxCode", Variant::Str(u"S1")}});
    auto items = database->Factory(IDTABLEINITEMS, u"COMPANY");
    for (items->First(); !items->Eof(); items->Next()) {
      // The scan goes through the whole file and edits only the rows with this code, so items
      // added earlier keep their values.
      if (items->vqFieldByName(u"ItemCode")->GetAsString() != code) continue;
      items->Edit();
      for (const auto& [name, value] : values) items->vqFieldByName(name)->SetAsVariant(value);
      items->Post();
    }
    for (const char16_t* warehouse : {u"AÐAL", u"BG1"}) {
      AddPlainRow(IDTABLEINITEMWAREHOUSE,
                  {{u"ItemCode", Variant::Str(code)}, {u"Warehouse", Variant::Str(warehouse)}});
    }
  }

  // Stores a line of the item at the sequence number through the hook, the caller's changes
  // made before the post.
  void PostLine(TTableSoLine& table, int32_t sequence, const char16_t* item, double quantity,
                const std::function<void(SOLineObject&)>& change = nullptr) {
    // NoCalc stays on while the fields are filled and goes off just before the post, so the hooks
    // meet a complete line rather than a half-filled one.
    table.NoCalc = true;
    table.Append();
    SOLineObject& line = *table.Obj();
    line.SequenceNumber()->SetAsInteger(sequence);
    line.LineIdentifier()->SetAsInteger(sequence);
    line.ItemCode()->SetAsString(item);
    line.ItemDescription()->SetAsString(u"Vara");
    line.Warehouse()->SetAsString(u"AÐAL");
    line.Customer()->SetAsString(u"C1");
    line.InvoiceDate()->SetAsInteger(static_cast<int32_t>(kLineInvoiceDate));
    line.Quantity()->SetAsFloat(quantity);
    line.UnitPrice()->SetAsFloat(10);
    // Runs after the defaults, so a caller can override any of them, even blank the warehouse. It
    // may be null when the defaults will do.
    if (change) change(line);
    table.NoCalc = false;
    table.Post();
  }
  // Finds the line by head and sequence number, changes it and posts it through the hooks. The
  // table is left on that line, so tests call it with an empty change simply to stand there before
  // Delete.
  void EditLine(TTableSoLine& table, int32_t sequence,
                const std::function<void(SOLineObject&)>& change) {
    table.NoCalc = true;
    table.SetIndexNumber(0);
    // A line that is not found ends this helper only, not the test that called it. It also works
    // only for lines of the attached head, since its record id is the first part of the key.
    ASSERT_TRUE(table.Findkey({head->RecordId()->GetAsVariant(), Variant::Integer(sequence)}));
    table.Edit();
    change(*table.Obj());
    table.NoCalc = false;
    table.Post();
  }

  // The head's lines: sequence, item, line type, quantity, unit price.
  using Row = std::tuple<int32_t, String, int32_t, double, double>;
  // Opens a fresh table and sets no range, so every row of the file comes back whichever head it
  // belongs to. A line too many shows as surely as one missing.
  std::vector<Row> Lines(int32_t tableId = IDTABLESOLINE) {
    std::vector<Row> rows;
    auto t = database->Factory(tableId, u"COMPANY");
    for (t->First(); !t->Eof(); t->Next()) {
      rows.emplace_back(t->vqFieldByName(u"SequenceNumber")->GetAsInteger(),
                        t->vqFieldByName(u"ItemCode")->GetAsString(),
                        t->vqFieldByName(u"LineType")->GetAsInteger(),
                        t->vqFieldByName(u"Quantity")->GetAsFloat(),
                        t->vqFieldByName(u"UnitPrice")->GetAsFloat());
    }
    return rows;
  }

  // Every stored field of every row of the files, for comparing before and after.
  String Snapshot(std::initializer_list<int32_t> tableIds) {
    // Each file starts with a # and its table id, and each field ends in a bar, so a value moved
    // to another field or a row moved to another file changes the text.
    String text;
    for (const int32_t id : tableIds) {
      auto t = database->Factory(id, u"COMPANY");
      text += u"#" + IntToStr(id) + u"\n";
      for (t->First(); !t->Eof(); t->Next()) {
        for (int32_t i = 0; i < t->vqFieldCount(); ++i)
          text += t->vqFields(i)->GetAsString() + u"|";
        text += u"\n";
      }
    }
    return text;
  }

  // Declared before the lines and so destroyed after them: the line table is given a bare pointer
  // to this head.
  std::unique_ptr<TTableSoHead> head;
  std::unique_ptr<TTableSoLine> lines;
};

// The cases build on each other in one file. Each expected list is the whole file after its step,
// with what the earlier steps left behind, so a case can't be moved or taken out alone.
TEST_F(SalesLinePost, WhatAStoredOrDeletedLineDoesBesideItself) {
  // The fee is read from the item when a line is posted, so changing this price changes what the
  // next post does, not the lines already stored.
  const auto gjPrice = [this](double price) {
    auto items = database->Factory(IDTABLEINITEMS, u"COMPANY");
    for (items->First(); !items->Eof(); items->Next()) {
      if (items->vqFieldByName(u"ItemCode")->GetAsString() != u"GJ") continue;
      items->Edit();
      items->vqFieldByName(u"UnitPrice1")->SetAsFloat(price);
      items->Post();
    }
  };
  struct Case {
    const char* name;
    std::function<void()> act;
    std::vector<Row> expected;
  };
  const Case cases[] = {
      {"a fee of 12 makes the extra line at the next number with the line's quantity",
       [&] { PostLine(*lines, 100, u"A1", 3); },
       {{100, u"A1", 0, 3, 10}, {101, u"GJ", 1, 3, 12}}},
      {"posting again updates it",
       [&] {
         // Only the main line is edited. The extra line has to follow from 3 to 4 by itself and
         // keep its number 101 rather than get a second row.
         EditLine(*lines, 100, [](SOLineObject& l) { l.Quantity()->SetAsFloat(4); });
         EXPECT_TRUE(lines->ExtraLineWasChanged());
       },
       {{100, u"A1", 0, 4, 10}, {101, u"GJ", 1, 4, 12}}},
      {"a fee of 0 on an edited line deletes it",
       [&] {
         gjPrice(0);
         EditLine(*lines, 100, [](SOLineObject& l) { l.Quantity()->SetAsFloat(5); });
         EXPECT_TRUE(lines->ExtraLineWasDeleted());
         gjPrice(12);
       },
       {{100, u"A1", 0, 5, 10}}},
      {"deleting a line takes its extra line with it",
       [&] {
         PostLine(*lines, 200, u"A1", 2);
         EditLine(*lines, 200, [](SOLineObject&) {});
         lines->Delete();
       },
       {{100, u"A1", 0, 5, 10}}},
      {"a point-of-sale line is not recalculated and gets no extra line",
       [&] {
         // The origin is kept on the head, so it is set and posted before the line and set back to
         // 0 afterwards. A1 would otherwise bring an extra line at 301.
         head->Edit();
         head->Obj()->Origin()->SetAsInteger(5);
         head->Post();
         lines->CalcOnPost = true;
         PostLine(*lines, 300, u"A1", 1);
         lines->CalcOnPost = false;
         head->Edit();
         head->Obj()->Origin()->SetAsInteger(0);
         head->Post();
       },
       {{100, u"A1", 0, 5, 10}, {300, u"A1", 0, 1, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    EXPECT_EQ(Lines(), c.expected);
  }
}

// The same blank warehouse is posted twice: first with the fixture's settings, where it is filled
// in, then with warehouses in use, where the post must raise.
TEST_F(SalesLinePost, AnEmptyWarehouseTakesTheDefaultOrIsRefusedWhenWarehousesAreUsed) {
  PostLine(*lines, 100, u"B2", 1, [](SOLineObject& l) { l.Warehouse()->SetAsString(u""); });
  auto stored = database->Factory(IDTABLESOLINE, u"COMPANY");
  stored->First();
  // BG1 is expected although the head has AÐAL, so the default does not come from the head.
  EXPECT_EQ(stored->vqFieldByName(u"Warehouse")->GetAsString(), u"BG1");

  database->SetGeCtrlNumber(kWarehouses, 1);
  database->ClearStoreValue();
  const String message = RaisedMessage([&] {
    PostLine(*lines, 200, u"B2", 1, [](SOLineObject& l) { l.Warehouse()->SetAsString(u""); });
  });
  EXPECT_NE(message.find(u"Verður að skrá birgðageymslu á línu!"), String::npos) << ToUtf8(message);
  // The refused line is still being inserted. Cancelling drops it, and the one row left is the
  // line stored first.
  lines->Cancel();
  EXPECT_EQ(Lines().size(), 1u);
}

// An amount of 100.125 lies exactly between 100.12 and 100.13. Taken down by 0.00001 it rounds to
// 100.12, while 100.124 is on no such border and stays as it is.
TEST_F(SalesLinePost, TheOwnShareHalfAUnitPastItsDecimalsIsTakenDownALittle) {
  for (const auto& [amount, share] : {std::pair{100.125, 100.12499}, std::pair{100.124, 100.124}}) {
    SCOPED_TRACE(amount);
    PostLine(*lines, 100, u"B2", 1,
             [&](SOLineObject& l) { l.NetAmountWithTax()->SetAsFloat(amount); });
    EXPECT_NEAR(lines->Obj()->SelfAmountShare()->GetAsFloat(), share, 1e-9);
    // Frees sequence number 100 for the next amount.
    lines->Delete();
  }
}

// The certificate starts out as used: not valid, with a date, a destination and a status. The line
// points to it by the number in its reference and has quantity -1. The check comes after the line
// has been both posted and deleted.
TEST_F(SalesLinePost, AReturnedGiftCertificateIsValidAgain) {
  auto papers = database->Factory(IDTABLESOPAPERS, u"COMPANY");
  InsertRowInto(*papers, {{u"PaperType", Variant::Integer(9)},
                          {u"Number", Variant::Str(u"G77")},
                          {u"Valid", Variant::Boolean(false)},
                          {u"UsedDate", Variant::UInt32(kLineInvoiceDate)},
                          {u"DestinationInvoiceRecordID", Variant::Integer(4)},
                          {u"RecordStatus", Variant::Integer(2)}});
  PostLine(*lines, 100, u"GIFT", -1, [](SOLineObject& l) { l.Reference()->SetAsString(u"G77"); });
  lines->Delete();
  // The row was written by the line's hooks through another table object, so it is read again
  // before its fields are checked.
  papers->First();
  EXPECT_TRUE(papers->vqFieldByName(u"Valid")->GetAsBoolean());
  for (const char16_t* name : {u"UsedDate", u"DestinationInvoiceRecordID", u"RecordStatus"}) {
    EXPECT_EQ(papers->vqFieldByName(name)->GetAsInteger(), 0) << ToUtf8(name);
  }
}

// A1 at 100 puts its extra line at 101, and B2 takes 102 right behind it. Deleting 100 must take
// 101 with it and stop there, as 102 is an ordinary line of type 0.
TEST_F(SalesLinePost, DeletingALineOfACrowdedHeadKeepsTheOrdinaryLineTwoNumbersOn) {
  PostLine(*lines, 100, u"A1", 1);
  PostLine(*lines, 102, u"B2", 1);
  EditLine(*lines, 100, [](SOLineObject&) {});
  lines->Delete();
  EXPECT_EQ(Lines(), (std::vector<Row>{{102, u"B2", 0, 1, 10}}));
}

// The customer's item code and the amount are shown on the line but kept in the extended row.
// Posting a line that never loaded them must not blank that row.
TEST_F(SalesLinePost, RepostingAPostedLineWithoutItsCalculatedFieldsKeepsItsExtendedRow) {
  auto posted = Open<TTableSoPostedLine>();
  PostLine(*posted, 100, u"B2", 1, [&](SOLineObject& l) {
    // This table has no head attached, so the line is given a head id by hand. The extended row
    // carries the same 9.
    l.HeadId()->SetAsInteger(9);
    posted->vqFieldByName(u"CustItemCode", true)->SetAsString(u"K-1");
    posted->vqFieldByName(u"SIAmount", true)->SetAsFloat(7);
  });
  const auto extended = [this] {
    auto rows = database->Factory(IDTABLESOPOSTEDLINEEX, u"COMPANY");
    String text;
    for (rows->First(); !rows->Eof(); rows->Next()) {
      for (const char16_t* name : {u"HeadId", u"SequenceNumber", u"CustItemCode"}) {
        text += rows->vqFieldByName(name)->GetAsString() + u"/";
      }
      text += rows->vqFieldByName(u"SIAmount")->GetAsString() + u";";
    }
    return text;
  };
  // The row holds 0 as its sequence number although the line is number 100, so the two can't be
  // matched by the line's own number.
  ASSERT_EQ(extended(), u"9/0/K-1/7;");
  auto repair = Open<TTableSoPostedLine>();
  // Set before the line is read, so this table goes into the edit without the values of the
  // extended row.
  repair->SetBoolProp(tbpDoNotCalcFields, true);
  repair->First();
  repair->Edit();
  repair->Obj()->Quantity()->SetAsFloat(2);
  repair->Post();
  EXPECT_EQ(extended(), u"9/0/K-1/7;");
  // A value typed on the line reaches the row; the others stay as stored.
  posted->First();
  // Only the code is typed here. The amount of 7 must come through the post untouched.
  posted->Edit();
  posted->vqFieldByName(u"CustItemCode", true)->SetAsString(u"K-2");
  posted->Post();
  EXPECT_EQ(extended(), u"9/0/K-2/7;");
}

// Line and extended row are written separately, then the line is opened afresh and must show the
// two values without being asked to load them.
TEST_F(SalesLinePost, EveryLineReadShowsItsHealthInsuranceShareAndDoctorFromItsExtendedRow) {
  struct Case {
    const char* name;
    // Called twice in each case, once to write and once to read, so nothing seen by the reader can
    // be left over from the writer.
    std::function<std::unique_ptr<TTableSoLine>()> open;
    int32_t extendedFile;
  };
  const Case cases[] = {
      {"an open line", [this] { return std::unique_ptr<TTableSoLine>(Open<TTableSoLine>()); },
       IDTABLESOLINEEX},
      {"a posted line", [this] { return std::unique_ptr<TTableSoLine>(Open<TTableSoPostedLine>()); },
       IDTABLESOPOSTEDLINEEX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto written = c.open();
    PostLine(*written, 100, u"B2", 1, [](SOLineObject& l) { l.HeadId()->SetAsInteger(9); });
    // The extended row is keyed by the number in the line's fixed filler, not by sequence 100, so
    // the number is taken from the line after it has been posted.
    const int32_t fixedNumber =
        static_cast<int32_t>(LineFixedSeqNumber(*written->Obj()->FixedFiller()));
    InsertRowInto(*database->Factory(c.extendedFile, u"COMPANY"),
                  {{u"HeadId", Variant::Integer(9)},
                   {u"SequenceNumber", Variant::Integer(fixedNumber)},
                   {u"TheriakDoctor", Variant::Str(u"D1")},
                   {u"SIAmount", Variant::Double(12.5)}});
    // Nothing turns the two fields on: the line shows them of itself.
    auto read = c.open();
    read->First();
    EXPECT_EQ(read->vqFieldByName(u"TheriakDoctor", true)->GetAsString(), u"D1");
    EXPECT_DOUBLE_EQ(read->vqFieldByName(u"SIAmount", true)->GetAsFloat(), 12.5);
    // Filling the field from the extended row must not count as an edit, or a line that was only
    // read would look changed.
    EXPECT_FALSE(read->vqFieldByName(u"SIAmount", true)->Modified());
  }
}

// The item is A1, which brings an extra line on an ordinary sales line. Here one row is expected
// and the four files beside it must read the same before and after.
TEST_F(SalesLinePost, APostedPrescriptionLineWritesNothingBesideItself) {
  const std::initializer_list<int32_t> files = {IDTABLEINTRANSACTIONS, IDTABLESOTOTALS,
                                                IDTABLEINBOMFABRICATEITEMS, IDTABLEINITEMWAREHOUSE};
  const String before = Snapshot(files);
  auto prescriptions = Open<TTableSOPostedLinePrescription>();
  PostLine(*prescriptions, 100, u"A1", 2, [](SOLineObject& l) {
    l.HeadId()->SetAsInteger(9);
    l.SalesType()->SetAsInteger(8);
  });
  // The table still stands on the line it has just posted. EditLine would not find it, as it
  // searches under the attached head and this line belongs to head 9.
  prescriptions->Edit();
  prescriptions->Obj()->Quantity()->SetAsFloat(3);
  prescriptions->Post();
  EXPECT_EQ(Lines(IDTABLESOPOSTEDLINEPRESCRIPTION), (std::vector<Row>{{100, u"A1", 0, 3, 10}}));
  EXPECT_EQ(Snapshot(files), before);
}

// The vehicle link of an invoice line: stored with its tag, kept while the tag stays, gone when
// the tag is taken off the line (the link stands under the old tag) or the line is deleted.
TEST_F(SalesLinePost, AVehicleLinkFollowsTheLinesTag) {
  const auto links = [this] {
    std::vector<String> keys;
    auto t = database->Factory(IDTABLEGELINKS, u"COMPANY");
    for (t->First(); !t->Eof(); t->Next()) keys.push_back(t->vqFieldByName(u"KeyFrom")->GetAsString());
    return keys;
  };
  // The expected key is built from the head's record id, the line's number and the tag, so a link
  // stored for another line or tag would not match.
  const String key = SoLineDebugText(head->RecordId()->GetAsInteger(), 100, false, u"AB123", u'S');
  PostLine(*lines, 100, u"B2", 1, [](SOLineObject& l) { l.ExtraTag()->SetAsString(u"AB123"); });
  EXPECT_EQ(links(), std::vector<String>{key});
  // The order matters: the first edit needs the link made by the post above, and the second takes
  // it away, which leaves the file empty for the step after the loop.
  const struct {
    const char* name;
    const char16_t* tag;
    std::vector<String> after;
  } edits[] = {
      {"the tag kept", u"AB123", {key}},
      {"the tag taken off", u"", {}},
  };
  for (const auto& c : edits) {
    SCOPED_TRACE(c.name);
    EditLine(*lines, 100, [&](SOLineObject& l) {
      l.ExtraTag()->SetAsString(c.tag);
      l.Quantity()->SetAsFloat(2);
    });
    EXPECT_EQ(links(), c.after);
  }
  EditLine(*lines, 100, [](SOLineObject& l) { l.ExtraTag()->SetAsString(u"AB123"); });
  // Stops the test if the link did not come back. With no link to begin with, the last check would
  // pass without the delete doing anything.
  ASSERT_EQ(links(), std::vector<String>{key});
  lines->Delete();
  EXPECT_EQ(links(), std::vector<String>{});
}

// An open line keeps a stock transaction and an extra-fee line, a posted invoice line a totals
// row: a memo write failing after them leaves all of it as it was.
TEST_F(SalesLinePost, AFailingMemoLeavesTheLineAndEverythingItKeepsAsBefore) {
  database->SetGeCtrlNumber(kNewInvoiceLook, 1);
  auto posted = Open<TTableSoPostedLine>();
  const struct {
    const char* name;
    TTableSoLine* table;
    int32_t headId;  // 0: the attached head
  } cases[] = {
      {"an open line with its extra-fee line", lines.get(), 0},
      {"a posted invoice line", posted.get(), 9},
  };
  const std::initializer_list<int32_t> files = {
      IDTABLESOLINE,          IDTABLESOPOSTEDLINE, IDTABLEINTRANSACTIONS, IDTABLESOTOTALS,
      IDTABLEINBOMFABRICATEITEMS, IDTABLEINITEMWAREHOUSE, IDTABLEGEMEMO};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TTableSoLine& table = *c.table;
    // The line is first stored normally, with no failing hook in place, so the snapshot below
    // holds a complete line with all that belongs to it.
    PostLine(table, 100, u"A1", 3, [&](SOLineObject& l) {
      if (c.headId != 0) l.HeadId()->SetAsInteger(c.headId);
    });
    const String before = Snapshot(files);
    // The hook is set on the memo table the database shares, so it is met when the line's own post
    // writes the memo.
    tables::GeMemoTable(*database).AfterPostDelete = [](TvqTable&) { throw Exception(u"injected"); };
    const String raised = RaisedMessage([&] {
      table.First();
      table.NoCalc = true;
      table.Edit();
      // Going from 3 to 6 gives the post something to change beside the line, and the memo text
      // makes it reach the memo table.
      table.Obj()->Quantity()->SetAsFloat(6);
      table.vqFieldByName(u"MemoText", true)->SetAsString(u"texti");
      table.NoCalc = false;
      table.Post();
    });
    // Taken off again before anything else is posted, otherwise the next case would already fail
    // while storing its line.
    tables::GeMemoTable(*database).AfterPostDelete = nullptr;
    EXPECT_NE(raised.find(u"injected"), String::npos) << ToUtf8(raised);
    // A post that raised leaves the table in edit state. The cancel ends the edit before the files
    // are compared.
    table.Cancel();
    EXPECT_EQ(Snapshot(files), before);
  }
  // What the two lines wrote beside themselves, so that the rollback above had something to keep.
  const auto rows = [this](int32_t tableId) {
    int count = 0;
    auto t = database->Factory(tableId, u"COMPANY");
    for (t->First(); !t->Eof(); t->Next()) ++count;
    return count;
  };
  EXPECT_GT(rows(IDTABLEINTRANSACTIONS), 0);
  // The open line leaves no totals row, so the single one is that of the posted line.
  EXPECT_EQ(rows(IDTABLESOTOTALS), 1);
  EXPECT_EQ(Lines(), (std::vector<Row>{{100, u"A1", 0, 3, 10}, {101, u"GJ", 1, 3, 12}}));
}

// A project line that goes takes the billing off the project transactions billed on it, or takes
// them with it when asked; a line entered by hand leaves them, as it does those of another line or
// another head.
TEST_F(SalesLinePost, ADeletedProjectLineUnbillsOrDeletesTheProjectTransactionsBilledOnIt) {
  const struct {
    const char* name;
    bool manual, deleteThem;
    // Each transaction of the case: head/line it is billed on, invoice number, billed.
    std::vector<String> expected;
  } cases[] = {
      {"unbilled", false, false, {u"0/0/0/0", u"0/0/0/0", u"H+1/L/5001/1", u"H/L+2/5001/1"}},
      {"deleted", false, true, {u"H+1/L/5001/1", u"H/L+2/5001/1"}},
      {"entered by hand", true, false,
       {u"H+1/L/5001/1", u"H/L+2/5001/1", u"H/L/5001/1", u"H/L/5001/1"}},
  };
  // The period runs over the whole of 2024 and so holds the journal date of the transactions.
  AddPlainRow(IDTABLEGEACCOUNTPERIODS, {{u"PeriodId", Variant::Str(u"2024")},
                                       {u"FromDate", Variant::UInt32(PackDateRec(2024, 1, 1))},
                                       {u"ToDate", Variant::UInt32(PackDateRec(2024, 12, 31))}});
  const int32_t headId = head->RecordId()->GetAsInteger();
  int32_t sequence = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The lines get 200, 300 and 400, so no case meets transactions billed on the line of another.
    sequence += 100;
    // Transactions of earlier cases stay in the file. The case's name in their text is what tells
    // them apart when they are read back.
    const String tag = FromUtf8(c.name);
    for (const auto& [billedHead, billedLine] :
         {std::pair{headId, sequence}, std::pair{headId, sequence}, std::pair{headId, sequence + 2},
          std::pair{headId + 1, sequence}}) {
      AddPlainRow(IDTABLEPJTRANSACTIONS, {{u"Text", Variant::Str(tag)},
                                          {u"JournalDate", Variant::UInt32(kLineInvoiceDate)},
                                          {u"HasBeenBilled", Variant::Boolean(true)},
                                          {u"InvoiceNumber", Variant::Integer(5001)},
                                          {u"InvoiceHeadId", Variant::Integer(billedHead)},
                                          {u"InvoiceLineId", Variant::Integer(billedLine)}});
    }
    PostLine(*lines, sequence, u"B2", 1, [&](SOLineObject& l) {
      l.SalesType()->SetAsInteger(4);
      l.IsPJManuallyEntered()->SetAsBoolean(c.manual);
    });
    // Changes nothing, but leaves the table on the stored line, which is the one Delete takes.
    EditLine(*lines, sequence, [](SOLineObject&) {});
    lines->DeleteFromPjTrans = c.deleteThem;
    lines->Delete();
    // The request holds for one delete. It must be off again afterwards, or the next project line
    // deleted would take its transactions with it unasked.
    EXPECT_FALSE(lines->DeleteFromPjTrans);
    std::vector<String> found;
    auto transactions = database->Factory(IDTABLEPJTRANSACTIONS, u"COMPANY");
    for (transactions->First(); !transactions->Eof(); transactions->Next()) {
      if (transactions->vqFieldByName(u"Text")->GetAsString() != tag) continue;
      const int32_t billedHead = transactions->vqFieldByName(u"InvoiceHeadId")->GetAsInteger();
      const int32_t billedLine = transactions->vqFieldByName(u"InvoiceLineId")->GetAsInteger();
      // Ids are written relative to the case's head and line, so the same expected texts serve
      // every case. An unbilled transaction reads 0/0/0/0, and one still billed on the line
      // H/L/5001/1.
      found.push_back((billedHead == 0 ? u"0" : billedHead == headId ? u"H" : u"H+1") + String(u"/") +
                      (billedLine == 0 ? u"0" : billedLine == sequence ? u"L" : u"L+2") + u"/" +
                      transactions->vqFieldByName(u"InvoiceNumber")->GetAsString() + u"/" +
                      (transactions->vqFieldByName(u"HasBeenBilled")->GetAsBoolean() ? u"1" : u"0"));
    }
    // Sorted so that the order in the file plays no part. The expected lists are written in the
    // same order: 0 first, then H+1, then H/L+2, then H/L/, as a plus sorts before a slash.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, c.expected);
  }
}

}  // namespace
}  // namespace brennic::test
