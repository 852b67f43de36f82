// When a sales line recalculates itself: the sender, find-new-price flag and kind it hands the
// company's sales-line calculation, seen through a recording stand-in, for field changes and for
// the head's fields coming into an edited line.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <typeinfo>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/trade/sales_line_types.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/definitions/generated/so_records.h"
#include "support/bare_customer.h"
#include "support/row_insert.h"
#include "tables/planned_tables_fixture.h"
#include "tables/sales_calculation_recorder.h"
#include "tables/so/prescription_tables.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/so_line_variants.h"

namespace brennic::test {
namespace {

// Changes fields of a sales line and compares the calculation calls that follow with the expected
// ones. The fixture swaps in a recording database, stores a customer with one head, and opens the
// head and a line table. A typical test appends or edits a line, clears the recorder, makes one
// change and compares the calls left there, since setting the line up may record calls of its own.
// A line has no head attached until ActiveMaster gives it one, and several tests turn on that
// difference. Other tests read the line's fields or the stock check's answer, and a second fixture
// pairs the line classes with their head classes.
class SalesLineFieldChanges : public PlannedTablesTest {
 protected:
  SalesLineFieldChanges()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"GENUMBER", u"ARCUST", u"GESPERSN",
                           u"SOHMISC", u"GETASKS", u"SOHEAD", u"SOLINE", u"USERS", u"GEEMPL",
                           u"CURHEADS", u"INITEMS", u"INBARCOD", u"INBATCH", u"GLJTEXT", u"INITMWH", u"INWHOUSE", u"GEGROUPS",
                           u"INCPWH", u"ARINCODE", u"INTRANS", u"SOLINEX", u"GEMEMO", u"GELINKS",
                           u"PJTRANS", u"PJPJLINE", u"PJJLINE", u"PJJOB", u"PJJBAL", u"PJTAXCOD"}) {
    // Comes before the tables are opened, so that the head and the lines work on the recording
    // database.
    recorder = UseRecordingDatabase(database);
    AddBareCustomer(*database, u"C1");
    // The invoice number and warehouse given here are what later tests expect to find on a line
    // under this head.
    AddClassRow(IDTABLESOHEAD, {{u"Customer", Variant::Str(u"C1")},
                                {u"Exchange", Variant::Double(1)},
                                {u"InvoiceNumber", Variant::Integer(5001)},
                                {u"Warehouse", Variant::Str(u"AÐAL")}});
    head = Open<TTableSoHead>();
    head->First();
    lines = Open<TTableSoLine>();
  }

  // A plain pointer set by the constructor; this class does not delete what it points to.
  RecordingDatabase* recorder = nullptr;
  std::unique_ptr<TTableSoHead> head;
  // A quotation line of the head: its post writes no stock, totals or reservation.
  void StoresNothingBeside(TTableSoLine& table) {
    table.Obj()->HeadId()->SetAsInteger(head->RecordId()->GetAsInteger());
    table.Obj()->SalesType()->SetAsInteger(2);
  }

  // Declared after the head and therefore destroyed before it, as the lines may still point to the
  // head given to ActiveMaster.
  std::unique_ptr<TTableSoLine> lines;
};

TEST_F(SalesLineFieldChanges, EachChangeRecalculatesWithItsSenderUnlessTheLineSaysNot) {
  // An empty setUp leaves the table as it was opened, and an empty expected list means that the
  // change must not calculate.
  struct Case {
    const char* name;
    std::function<void(TTableSoLine&)> setUp;
    const char16_t* field;
    std::vector<Call> expected;
  };
  // The kind passed on when a field changes and no fixed fields were chosen.
  const TCalcLineType basic = TCalcLineType::_cltBasic;
  // The first field of an expected call is the sender, which need not be the field typed in: a
  // change of InputQuantity arrives as Quantity. The second tells whether new prices are looked
  // up, and FindNewPrices set to false turns it off without stopping the calculation.
  const Case cases[] = {
      {"a quantity", nullptr, u"Quantity", {{u"Quantity", true, basic}}},
      {"an input quantity goes to its field", nullptr, u"InputQuantity",
       {{u"Quantity", true, basic}}},
      {"no new prices", [](TTableSoLine& l) { l.FindNewPrices = false; }, u"UnitPrice",
       {{u"UnitPrice", false, basic}}},
      {"an item group", nullptr, u"ItemGroup", {}},
      {"a description", nullptr, u"ItemDescription", {}},
      {"calculated on post", [](TTableSoLine& l) { l.CalcOnPost = true; }, u"Quantity", {}},
      {"no calculation", [](TTableSoLine& l) { l.NoCalc = true; }, u"Quantity", {}},
      {"no health-insurance calculation", [](TTableSoLine& l) { l.SetNoSICalc(true); }, u"Quantity",
       {}},
      {"local amounts fixed",
       [](TTableSoLine& l) {
         l.SetFixedFieldsFromHeadChange(static_cast<int32_t>(TCalcLineType::_cltFixLocalAmounts));
       },
       u"Quantity", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new table for each case, because the flags a setUp sets belong to the table and would
    // carry over to the next case.
    lines = Open<TTableSoLine>();
    lines->ActiveMaster(head.get(), false);
    // Runs before Append, so the flag already holds while the new line is filled. The test for an
    // empty function is needed, as calling one throws.
    if (c.setUp) c.setUp(*lines);
    lines->Append();
    recorder->calls.clear();
    // The value 3 is given to number and text fields alike; what counts is that the field changes.
    lines->vqFieldByName(c.field, true)->SetAsFloat(3);
    EXPECT_EQ(recorder->calls, c.expected);
    lines->Cancel();
  }
}

TEST_F(SalesLineFieldChanges, ACustomersItemCodeBringsItsItemWhichRecalculatesTheLineOnce) {
  lines = Open<TTableSoLine>();
  lines->ActiveMaster(head.get(), false);
  lines->Append();
  // Added after Append because it takes the customer from the new line, which got it from the
  // head.
  AddPlainRow(IDTABLEARINITEMCODES, {{u"Customer", lines->Obj()->Customer()->GetAsVariant()},
                                     {u"CustItemCode", Variant::Str(u"K1")},
                                     {u"ItemCode", Variant::Str(u"A1")}});
  struct Case {
    const char16_t* code;
    const char16_t* item;
    std::vector<Call> expected;
  };
  const TCalcLineType basic = TCalcLineType::_cltBasic;
  // The cases run in order on one line and build on each other. The first K1 brings A1, so the
  // item is the sender. The second finds A1 there already, and K9 has no item and leaves A1 in
  // place, so both times the code itself is the sender.
  const Case cases[] = {{u"K1", u"A1", {{u"ItemCode", true, basic}}},
                        // The item it stands for already: the code itself is the sender.
                        {u"K1", u"A1", {{u"CustItemCode", true, basic}}},
                        {u"K9", u"A1", {{u"CustItemCode", true, basic}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.code));
    recorder->calls.clear();
    // Set anew each time: the same value typed again is a change too.
    lines->vqFieldByName(u"CustItemCode", true)->SetAsString(u"");
    // Drops the calls made by emptying the code, so that the typed code's calls stand alone.
    recorder->calls.clear();
    lines->vqFieldByName(u"CustItemCode", true)->SetAsString(c.code);
    EXPECT_EQ(lines->Obj()->ItemCode()->GetAsString(), c.item);
    EXPECT_EQ(recorder->calls, c.expected);
  }
  lines->Cancel();
}

TEST_F(SalesLineFieldChanges, ANewItemBringsTheCustomersOwnCodeForItUnderItsHeadOnly) {
  // The second customer has the one code for A3, so a lookup by item without regard to the
  // customer would wrongly give K3 to a line of C1.
  AddBareCustomer(*database, u"C2");
  for (const char16_t* item : {u"A1", u"A2", u"A3"}) {
    AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(item)}});
  }
  const auto addCode = [this](const char16_t* customer, const char16_t* code, const char16_t* item) {
    AddClassRow(IDTABLEARINITEMCODES, {{u"Customer", Variant::Str(customer)},
                                       {u"CustItemCode", Variant::Str(code)},
                                       {u"ItemCode", Variant::Str(item)}});
  };
  addCode(u"C1", u"K1", u"A1");
  addCode(u"C2", u"K3", u"A3");
  struct Case {
    const char* name;
    bool underHead;
    const char16_t *typedCode, *item, *expected;
  };
  const Case cases[] = {
      {"the customer's code for the item", true, u"", u"A1", u"K1"},
      {"an item the customer has no code for", true, u"", u"A2", u""},
      {"another customer's code for the item", true, u"", u"A3", u""},
      {"a code already on the line stays", true, u"K7", u"A1", u"K7"},
      {"a line without its head", false, u"", u"A1", u""},
  };
  const std::vector<Call> itemRecalculated = {{u"ItemCode", true, TCalcLineType::_cltBasic}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines = Open<TTableSoLine>();
    if (c.underHead) lines->ActiveMaster(head.get(), false);
    lines->Append();
    // Set by hand in all cases, so the line without a head has the same customer as the others and
    // differs in the head alone.
    lines->Obj()->Customer()->SetAsString(u"C1");
    TvqField& customerCode = *lines->vqFieldByName(u"CustItemCode", true);
    customerCode.SetAsString(c.typedCode);
    // Typing the customer's code may calculate as well; those calls are not part of what is
    // compared.
    recorder->calls.clear();
    lines->Obj()->ItemCode()->SetAsString(c.item);
    EXPECT_EQ(customerCode.GetAsString(), c.expected);
    // Taking the code is no change of its own: the item alone recalculates the line.
    EXPECT_EQ(recorder->calls, c.underHead ? itemRecalculated : std::vector<Call>{});
    lines->Cancel();
  }
}

TEST_F(SalesLineFieldChanges, WithoutItsHeadALineIsNotRecalculated) {
  // The fixture's line table has had no ActiveMaster call, and the new line names no head either.
  lines->Append();
  recorder->calls.clear();
  lines->Obj()->Quantity()->SetAsFloat(3);
  EXPECT_TRUE(recorder->calls.empty());
  lines->Cancel();
}

TEST_F(SalesLineFieldChanges, AStoredLineFindsItsHeadButIsNotRepricedWithoutAnAttachedOne) {
  const int32_t headId = head->RecordId()->GetAsInteger();
  AddClassRow(IDTABLESOLINE, {{u"HeadId", Variant::Integer(headId)},
                              {u"SequenceNumber", Variant::Integer(1)}});
  lines = Open<TTableSoLine>();
  lines->First();
  // The line looks its head up by HeadId and opens it in a table of its own, hence another object
  // than the fixture's head with the same record id.
  TTableSoHead* master = lines->SoMaster();
  ASSERT_NE(master, nullptr);
  EXPECT_NE(master, head.get());
  EXPECT_EQ(master->RecordId()->GetAsInteger(), headId);
  lines->Edit();
  recorder->calls.clear();
  // A head found by lookup is not enough for a recalculation, although SoMaster has just returned
  // one.
  lines->Obj()->Quantity()->SetAsFloat(3);
  EXPECT_TRUE(recorder->calls.empty());
  lines->Cancel();
}

TEST_F(SalesLineFieldChanges, ABatchNumberAndAnExpiryDateCompleteEachOtherFromOpenBatches) {
  // Dates are written as year, month and day in one number, so 20240101 is 1 January 2024.
  const int32_t january = 20240101, march = 20240301;
  struct Batch {
    const char16_t* number;
    int32_t expiry;
    bool closed;
  };
  // For each date there is an open and a closed batch. B1, closed, is stored ahead of the open B2
  // of the same date, so taking simply the first batch of January would give the wrong one.
  for (const Batch& b : {Batch{u"B1", january, true}, Batch{u"B2", january, false},
                         Batch{u"B3", march, false}, Batch{u"B4", march, true}}) {
    // Stored as they stand: the batch's own rules would want the item.
    InsertRowInto(*database->Factory(IDTABLEINBATCHNUMBERS, u"COMPANY"),
                  {{u"ItemCode", Variant::Str(u"VARA")},
                   {u"BatchNumber", Variant::Str(b.number)},
                   {u"ExpiryDate", Variant::Integer(b.expiry)},
                   {u"Closed", Variant::Boolean(b.closed)}});
  }
  struct Case {
    const char* name;
    const char16_t* batch;
    int32_t expiry;
    bool typeExpiry;
    const char16_t* expectedBatch;
    int32_t expectedExpiry;
  };
  // In the second case B1 is closed, yet it stays because its date is the one typed: a batch that
  // fits is not exchanged for an open one. B4 is closed too, so typing its number leaves the date
  // at 0.
  const Case cases[] = {
      {"an expiry date takes the first open batch", u"", january, true, u"B2", january},
      {"a batch of that date stays", u"B1", january, true, u"B1", january},
      {"a date of no batch changes nothing", u"B9", 20240202, true, u"B9", 20240202},
      {"a number takes its open batch's date", u"B3", 0, false, u"B3", march},
      {"a closed batch gives no date", u"B4", 0, false, u"B4", 0},
  };
  lines->CalcOnPost = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines->Append();
    SOLineObject& line = *lines->Obj();
    line.ItemCode()->SetAsString(u"VARA");
    // The batch number goes in first, so that the expiry date is the last change and has the last
    // word. In the other branch the date is not touched, and what it holds afterwards came from
    // the batch.
    if (c.typeExpiry) {
      line.BatchNumber()->SetAsString(c.batch);
      line.BatchExpiryDate()->SetAsInteger(c.expiry);
    } else {
      line.BatchNumber()->SetAsString(c.batch);
    }
    EXPECT_EQ(line.BatchNumber()->GetAsString(), c.expectedBatch);
    EXPECT_EQ(line.BatchExpiryDate()->GetAsInteger(), c.expectedExpiry);
    lines->Cancel();
  }
}

TEST_F(SalesLineFieldChanges, ADescriptionTypedAsAShortCodeBecomesItsStandardText) {
  // This text has its stop mark set, and the checks on Tag and StopInText below depend on it.
  AddClassRow(IDTABLEGLJOURNALTEXT, {{u"Code", Variant::Str(u"AF")},
                                     {u"Text", Variant::Str(u"Afhent á staðnum")},
                                     {u"StopOnEndOfText", Variant::Boolean(true)}});
  // Stored under a five-letter code on purpose: the text exists, so when SENDA is kept as typed
  // the reason is its length and not a failed lookup.
  AddClassRow(IDTABLEGLJOURNALTEXT, {{u"Code", Variant::Str(u"SENDA")},
                                     {u"Text", Variant::Str(u"Sent með pósti")}});
  // Tables open without controls; the codes are for a form's user.
  lines->EnableControls();
  lines->Append();
  TvqField& description = *lines->Obj()->ItemDescription2();
  description.SetAsString(u"AF");
  EXPECT_EQ(description.GetAsString(), u"Afhent á staðnum");
  // The field's Tag and StopInText both report the stop mark, and both must go back once a
  // description without a standard text is typed.
  EXPECT_EQ(description.Tag, 1);
  EXPECT_TRUE(lines->StopInText());
  // Longer than a code: kept as typed.
  description.SetAsString(u"SENDA");
  EXPECT_EQ(description.GetAsString(), u"SENDA");
  EXPECT_EQ(description.Tag, 0);
  EXPECT_FALSE(lines->StopInText());
  // Returns the table to the state it was opened in. The same AF that was replaced above now stays
  // as typed.
  lines->DisableControls();
  description.SetAsString(u"AF");
  EXPECT_EQ(description.GetAsString(), u"AF");
  lines->Cancel();
}

TEST_F(SalesLineFieldChanges, TheStockCheckTellsAShortOrLowStockByTheKindOfSale) {
  // On hand after the line's own stock transaction.
  struct Item {
    const char16_t* code;
    double onHand, minimum;
    bool negativeAllowed;
  };
  // SHORT and NEG have the same stock and differ in whether the item may go negative. Their -2
  // already counts the line: 10 on hand less the 12 sold. LOW has 3 on hand with a minimum of 4.
  for (const Item& i : {Item{u"VARA", 10, 0, false}, Item{u"SHORT", -2, 0, false},
                        Item{u"NEG", -2, 0, true}, Item{u"LOW", 3, 4, false}}) {
    // Stored as it stands: the item's own stock and price rows are not what the check reads.
    std::unique_ptr<TvqTable> items = database->Factory(IDTABLEINITEMS, u"COMPANY");
    InsertRowInto(*items, {{u"ItemCode", Variant::Str(i.code)},
                           {u"MinInventOnHand", Variant::Double(i.minimum)},
                           {u"NegativeInventory", Variant::Boolean(i.negativeAllowed)}});
    AddClassRow(IDTABLEINITEMWAREHOUSE, {{u"ItemCode", Variant::Str(i.code)},
                                         {u"Warehouse", Variant::Str(u"AÐAL")},
                                         {u"Quantity", Variant::Double(i.onHand)}});
  }
  const String shortStock = u"Ekki er til nægjanlegt magn á lager og negatífar birgðir eru ekki leyfðar";
  // The check answers in two parts. False with warning off is a refusal, false with warning on is
  // a warning, and true comes with warning off and an empty message.
  struct Case {
    const char* name;
    const char16_t* item;
    double quantity;
    int32_t salesType;
    bool baseCheckOnly;
    bool expected, warning;
    String message;
  };
  // An item that may go negative gives a warning with its own text, but under the base check alone
  // the same line is refused with the text for short stock. LOW passes here, although 3 is under
  // 4, because the setting for minimum-stock warnings is not on yet.
  const Case cases[] = {
      {"no quantity", u"VARA", 0, 0, false, true, false, u""},
      {"enough", u"VARA", 5, 0, false, true, false, u""},
      {"an invoice short of stock", u"SHORT", 12, 0, false, false, false, shortStock},
      {"a backorder short of stock warns", u"SHORT", 12, 1, false, false, true, shortStock},
      {"a quotation needs no stock", u"SHORT", 12, 2, false, true, false, u""},
      {"negative stock allowed", u"NEG", 12, 0, false, false, true, u"Magn á lager fer niður fyrir 0"},
      {"the base check only", u"NEG", 12, 0, true, false, false, shortStock},
      {"under the minimum without its warning", u"LOW", 1, 0, false, true, false, u""},
  };
  lines->ActiveMaster(head.get(), false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The kind of sale is set on the head and stored before the line is appended; the line's own
    // sales type is not set by this test.
    head->Edit();
    head->Obj()->SalesType()->SetAsInteger(c.salesType);
    head->Post();
    lines->Append();
    lines->Obj()->ItemCode()->SetAsString(c.item);
    lines->Obj()->Warehouse()->SetAsString(u"AÐAL");
    lines->Obj()->Quantity()->SetAsFloat(c.quantity);
    // Both results start with the wrong value, an old text and the opposite of the expected
    // warning, so the call must write them even where it has nothing to report.
    String message = u"old";
    bool warning = !c.warning;
    EXPECT_EQ(lines->CheckLineQuantity(message, warning, c.baseCheckOnly), c.expected);
    EXPECT_EQ(warning, c.warning);
    // A search for an empty text succeeds in any message, which is why cases without a message
    // have a further check below.
    EXPECT_NE(message.find(c.message), String::npos) << ToUtf8(message);
    if (c.message.empty()) {
      EXPECT_TRUE(message.empty());
    }
    lines->Cancel();
  }

  // With the minimum-stock warning on, a line that takes the stock under the minimum warns.
  database->SetGeCtrlNumber(93, 1);
  database->ClearStoreValue();
  // Repeats the last case, with the same item, quantity and head, so the changed setting alone
  // accounts for the other answer.
  lines->Append();
  lines->Obj()->ItemCode()->SetAsString(u"LOW");
  lines->Obj()->Warehouse()->SetAsString(u"AÐAL");
  lines->Obj()->Quantity()->SetAsFloat(1);
  String message;
  bool warning = false;
  EXPECT_FALSE(lines->CheckLineQuantity(message, warning, false));
  EXPECT_TRUE(warning);
  EXPECT_NE(message.find(u"Magn á lager fer niður fyrir lágmarkslager"), String::npos);
  lines->Cancel();
}

TEST_F(SalesLineFieldChanges, ACostPriceUnderNoCalculationKeepsTheMargin) {
  // Turns the sales calculation off, so the margin checked below must come from the change of the
  // cost price itself.
  lines->NoCalc = true;
  lines->Append();
  SOLineObject& line = *lines->Obj();
  line.Quantity()->SetAsFloat(5);
  line.NetAmount()->SetAsFloat(100);
  // Set last, when quantity and net amount are in place: 100 - 5 * 12 = 40. The percentage is 40 /
  // 100, the same figure because the net amount is 100.
  line.CostPrice()->SetAsFloat(12);
  EXPECT_DOUBLE_EQ(line.MarginRatio()->GetAsFloat(), 40);
  EXPECT_DOUBLE_EQ(line.MarginRatioPercent()->GetAsFloat(), 40);
  // With a net amount of 0 there is nothing to divide by, and the percentage must come out as 0.
  line.NetAmount()->SetAsFloat(0);
  line.CostPrice()->SetAsFloat(10);
  EXPECT_DOUBLE_EQ(line.MarginRatioPercent()->GetAsFloat(), 0);
  lines->Cancel();
}

TEST_F(SalesLineFieldChanges, ANewLineTakesItsNumberAsItsIdentifier) {
  // Two lines, so that an identifier that is the same for all lines would not pass.
  for (int i = 0; i < 2; ++i) {
    lines->Append();
    StoresNothingBeside(*lines);
    lines->Post();
    EXPECT_EQ(lines->Obj()->LineIdentifier()->GetAsInteger(),
              lines->Obj()->SequenceNumber()->GetAsInteger());
  }
}

TEST_F(SalesLineFieldChanges, TheHeadsFieldsRecalculateAnEditedLineOnceFromTheRightPrice) {
  struct Case {
    double lineRate, headRate;
    std::vector<Call> expected;
  };
  constexpr TCalcLineType kind = TCalcLineType::_cltSyncHeadLineFields;
  // The rate decides which price is the starting point: the foreign price when the line goes from
  // rate 1 to 140, the local one when it comes back to 1. Equal rates give no call. New prices are
  // not looked up in either case.
  const Case cases[] = {
      {1, 140, {{u"UnitPriceForeign", false, kind}}},
      {140, 1, {{u"UnitPrice", false, kind}}},
      {1, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lineRate << " -> " << c.headRate);
    head->Edit();
    // A head in the local currency is stored with rate 1: this one is in another.
    head->AssignValueNoChangeEvent(head->Obj()->CurrencyCode(), Variant::Str(u"EUR"));
    head->Obj()->Exchange()->SetAsFloat(c.headRate);
    head->Post();
    // This choice is passed on as the kind of the calculation, so the expected calls carry it in
    // place of the basic kind.
    lines->SetFixedFieldsFromHeadChange(static_cast<int32_t>(kind));
    lines->Append();
    lines->AddFixedFieldsFromHead(*head->Obj());
    // Comes after the head's fields were taken over and puts the line's own rate back. When the
    // stored line is edited below, the rate is thus the difference between it and the head.
    lines->Obj()->Exchange()->SetAsFloat(c.lineRate);
    StoresNothingBeside(*lines);
    lines->Post();
    lines->Edit();
    recorder->calls.clear();
    // The second takeover is the one being tested. Several fields come in from the head, yet one
    // call at most may follow.
    lines->AddFixedFieldsFromHead(*head->Obj());
    EXPECT_EQ(recorder->calls, c.expected);
    EXPECT_DOUBLE_EQ(lines->Obj()->Exchange()->GetAsFloat(), c.headRate);
    EXPECT_EQ(lines->Obj()->Customer()->GetAsString(), head->Obj()->Customer()->GetAsString());
    lines->Cancel();
  }
}

TEST_F(SalesLineFieldChanges, ANewLineUnderItsHeadTakesTheHeadsFieldsAndWarehouse) {
  // The head is attached before Append, which is the step that fills the new line from it; the
  // test sets no line field itself.
  lines->ActiveMaster(head.get(), false);
  lines->Append();
  SOLineObject& line = *lines->Obj();
  EXPECT_EQ(line.Customer()->GetAsString(), head->Obj()->Customer()->GetAsString());
  EXPECT_EQ(line.InvoiceNumber()->GetAsInteger(), 5001);
  EXPECT_EQ(line.Warehouse()->GetAsString(), u"AÐAL");
  lines->Cancel();
}

TEST_F(SalesLineFieldChanges, AssigningALineObjectKeepsTheLinesIdentifier) {
  // A second table on the same rows, so that one can stand on the first line while the other edits
  // the last.
  const auto source = Open<TTableSoLine>();
  for (const char16_t* item : {u"FIRST", u"SECOND"}) {
    source->Append();
    source->Obj()->ItemCode()->SetAsString(item);
    StoresNothingBeside(*source);
    source->Post();
  }
  source->First();
  lines->Last();
  const int32_t identifier = lines->Obj()->LineIdentifier()->GetAsInteger();
  // Without two different identifiers the check after the assignment would hold whichever of them
  // the line ended up with.
  ASSERT_NE(identifier, source->Obj()->LineIdentifier()->GetAsInteger());
  lines->Edit();
  lines->AssignObjValues(*source->Obj(), *head->Obj());
  // FIRST in place of SECOND shows that the values were copied, so the kept identifier is an
  // exception and not the result of a call that did nothing.
  EXPECT_EQ(lines->Obj()->ItemCode()->GetAsString(), u"FIRST");
  EXPECT_EQ(lines->Obj()->LineIdentifier()->GetAsInteger(), identifier);
  EXPECT_EQ(lines->Obj()->InvoiceNumber()->GetAsInteger(), 5001);
  lines->Cancel();
}

// Uses the database as the base fixture gives it, without the recorder, and stores no rows: the
// test looks at the classes of the opened tables and not at their contents.
class SalesLineHeads : public PlannedTablesTest {
 protected:
  SalesLineHeads()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"GENUMBER", u"ARCUST", u"GESPERSN",
                           u"SOHMISC", u"GETASKS", u"USERS", u"GEEMPL", u"CURHEADS", u"INITEMS",
                           u"INBARCOD", u"SOHEAD", u"SOLINE", u"SOPHEAD", u"SOPLINE", u"SOPHBQ",
                           u"SOPLBQ", u"SOHEADDB", u"SOLINEDB", u"SOPHPRS", u"SOPLPRS", u"INITMWH"}) {}
};

TEST_F(SalesLineHeads, EachLineClassOpensAHeadOfItsOwnHeadClass) {
  // The head's type is held by reference because std::type_info cannot be copied; the objects
  // typeid refers to last until the program ends. The open function returns the base class
  // pointer, so all the line classes fit in one list.
  struct Case {
    const char* name;
    std::function<std::unique_ptr<TTableSoLine>(TvqDefaultDatabase&)> open;
    const std::type_info& head;
    int32_t variationMaster;  // the table id the line's variations name
  };
  const Case cases[] = {
      {"open lines", [](TvqDefaultDatabase& d) { return d.Factory<TTableSoLine>(); },
       typeid(TTableSoHead), IDTABLESOHEAD},
      {"posted lines", [](TvqDefaultDatabase& d) { return d.Factory<TTableSoPostedLine>(); },
       typeid(TTableSoPostedHead), IDTABLESOPOSTEDHEAD},
      {"delivered backorder lines",
       [](TvqDefaultDatabase& d) { return d.Factory<TTableSOPostedLineBQ>(); },
       typeid(TTableSoPostedHeadBQ), IDTABLESOPOSTEDHEADBQ},
      {"distribution lines", [](TvqDefaultDatabase& d) { return d.Factory<TTableSOLineDB>(); },
       typeid(TTableSoHeadDB), IDTABLESOHEADDB},
      {"posted prescription lines",
       [](TvqDefaultDatabase& d) { return d.Factory<TTableSOPostedLinePrescription>(); },
       typeid(TTableSOPostedHeadPrescription), IDTABLESOPOSTEDHEADPRESCRIPTION},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<TTableSoLine> lines = c.open(*database);
    TTableSoHead* head = lines->SoMaster();
    ASSERT_NE(head, nullptr);
    // typeid on the object gives its actual class, so a head of a base or derived class fails here
    // where a dynamic_cast could succeed.
    EXPECT_EQ(typeid(*head), c.head);
    // A second call must give back the head already opened and not open another.
    EXPECT_EQ(lines->SoMaster(), head);
    EXPECT_EQ(lines->MasterVariationTableId(), c.variationMaster);
    // The extra-fee line is written through a second table of the line's own class.
    TTableSoLine& extra = lines->ExtraLineTable();
    // The line is held through a base class pointer, so both sides compare actual classes: the
    // second table has to write to the same kind of line, posted or open, as the first.
    EXPECT_EQ(typeid(extra), typeid(*lines));
    EXPECT_NE(&extra, lines.get());
    // The extra table must neither calculate fields nor run variations.
    EXPECT_TRUE(extra.BoolProp(tbpDoNotCalcFields));
    EXPECT_FALSE(extra.VariationsActive());
  }
}

}  // namespace
}  // namespace brennic::test
