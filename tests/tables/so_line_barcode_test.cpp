// A sales line under its head: typed bar codes, scale codes and aliases become the line's item;
// the values it shows from its item, head and receivables follow the head's posting state and
// the line's own cache, and the head's kind decides which delivery fields it shows.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "foundation/product_codes.h"
#include "records/base/head_line_fillers.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"
#include "support/bare_customer.h"
#include "support/row_insert.h"
#include "support/scoped_country.h"
#include "tables/ar/customer_lookup_table.h"
#include "tables/in/items_table.h"
#include "tables/planned_tables_fixture.h"
#include "tables/sales_calculation_recorder.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic::test {
namespace {

// A valid EAN-13 of the twelve digits given.
String Ean13(const String& twelve) { return twelve + String(1, Ean13CheckChar(twelve)); }

// The fixture stores one head and keeps it open as the master of the lines. A test adds items and
// bar codes, appends a line through LinesUnderHead and sets its fields, and then reads back both
// the line and the calculations noted by the recorder. Lines opened without the helper have no
// master, which some tests use on purpose.
class SalesLineBarcodes : public PlannedTablesTest {
 protected:
  SalesLineBarcodes()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"GENUMBER", u"ARCUST", u"GESPERSN",
                           u"SOHMISC", u"GETASKS", u"SOHEAD", u"SOLINE", u"USERS", u"GEEMPL",
                           u"CURHEADS", u"INITEMS", u"INBARCOD", u"INBATCH", u"GLJTEXT",
                           u"INITMWH", u"INWHOUSE", u"GEGROUPS", u"INCPWH", u"ARINCODE",
                           u"ARTRANS", u"GEMEMO", u"INSLCODE", u"SOLINEX", u"INTRANS", u"GELINKS",
                           u"PJTRANS", u"PJPJLINE", u"PJJLINE", u"PJJOB", u"PJJBAL",
                           u"PJTAXCOD"}) {
    // Comes before the rows are added and the head is opened, so that what follows works on the
    // recording database.
    recorder = UseRecordingDatabase(database);
    AddBareCustomer(*database, u"C1");
    // The number 5001 is read back through the line's HeadInvoiceNumber in the posting test, so
    // the two have to change together.
    AddClassRow(IDTABLESOHEAD, {{u"Customer", Variant::Str(u"C1")},
                                {u"Exchange", Variant::Double(1)},
                                {u"InvoiceNumber", Variant::Integer(5001)},
                                {u"Warehouse", Variant::Str(u"AÐAL")}});
    head = Open<TTableSoHead>();
    // Puts the head on its single row, as lines attached to it belong to its current row.
    head->First();
  }

  // The item with one more field, when given.
  void AddItem(const char16_t* code, const char16_t* field = nullptr, Variant value = Variant()) {
    // A null field name means an item with nothing but its code, and the value is then ignored.
    if (field == nullptr) {
      AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(code)}});
    } else {
      AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(code)}, {field, value}});
    }
  }
  void AddBarcode(const char16_t* item, const String& code) {
    AddPlainRow(IDTABLEINBARCODES, {{u"ItemCode", Variant::Str(item)}, {u"BarCode", Variant::Str(code)}});
  }

  std::unique_ptr<TTableSoLine> LinesUnderHead() {
    auto lines = Open<TTableSoLine>();
    // The lines are given a plain pointer to the head, so the head has to outlive them. It does,
    // being a member of the fixture while the lines are locals of the tests.
    lines->ActiveMaster(head.get(), false);
    return lines;
  }

  // Not owned: it points at what UseRecordingDatabase returned and is not deleted here.
  RecordingDatabase* recorder = nullptr;
  std::unique_ptr<TTableSoHead> head;
};

TEST_F(SalesLineBarcodes, ATypedCodeBecomesTheItemWithItsBarCodeAndAScaleCodeItsQuantity) {
  const String itemBarcode = Ean13(u"569000000001");
  AddItem(u"A1");
  AddItem(u"W1", u"IsWeightItem", Variant::Boolean(true));
  AddItem(u"B1", u"AliasItemCode", Variant::Str(u"ALIAS"));
  AddBarcode(u"A1", itemBarcode);
  // The stored scale code has zeros in the weight digits and in the last digit. A typed code
  // carrying a weight therefore never equals it as a whole and has to be matched by its leading
  // digits.
  AddBarcode(u"W1", u"2312345000000");
  const TCalcLineType basic = TCalcLineType::_cltBasic;
  struct Case {
    const char* name;
    String typed;
    // Some cases point barCode into itemBarcode, so that string must stay alive and unchanged
    // while the table is in use.
    const char16_t *item, *barCode;
    double quantity;
    // The recorded calls are compared as a whole vector, so their number and order count too. A
    // scale code is expected to cause a second call, for UnitQuantity, after the one for ItemCode.
    std::vector<Call> calls;
  };
  // In 2312345015007 digits 8 to 12 are 01500, that is 1500 grams, so the quantity becomes 1.5.
  // The line shows the stored 2312345000000 as its bar code and not the typed one.
  const Case cases[] = {
      // Digits 8 to 12 are the weight in grams.
      {"a weighed code", u"2312345015007", u"W1", u"2312345000000", 1.5,
       {{u"ItemCode", true, basic}, {u"UnitQuantity", true, basic}}},
      {"a bar code of the item", itemBarcode, u"A1", itemBarcode.c_str(), 0,
       {{u"ItemCode", true, basic}}},
      {"the item's own number takes its newest bar code", u"A1", u"A1", itemBarcode.c_str(), 0,
       {{u"ItemCode", true, basic}}},
      // An alias names the item but is none of its bar codes.
      {"an alias", u"ALIAS", u"B1", u"", 0, {{u"ItemCode", true, basic}}},
      {"an unknown code", u"ZZ", u"ZZ", u"", 0, {{u"ItemCode", true, basic}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto lines = LinesUnderHead();
    lines->Append();
    // Cleared after Append, so that calls made while the new line is set up are not counted with
    // those of the typed code.
    recorder->calls.clear();
    lines->Obj()->ItemCode()->SetAsString(c.typed);
    EXPECT_EQ(lines->Obj()->ItemCode()->GetAsString(), c.item);
    EXPECT_EQ(lines->Obj()->BarCode()->GetAsString(), c.barCode);
    EXPECT_DOUBLE_EQ(lines->Obj()->Quantity()->GetAsFloat(), c.quantity);
    // The scale code is the one case with a quantity, so a quantity other than 0 doubles as the
    // expected flag.
    EXPECT_EQ(lines->WeightBarcodeWasEntered(), c.quantity != 0);
    EXPECT_EQ(recorder->calls, c.calls);
    lines->Cancel();
  }
}

TEST_F(SalesLineBarcodes, ABarCodeOfAnotherItemIsDroppedOnlyWhereBarCodesAreChecked) {
  const String own = Ean13(u"569000000001"), other = Ean13(u"569000000002");
  AddItem(u"A1");
  AddItem(u"A2");
  AddBarcode(u"A1", own);
  AddBarcode(u"A2", other);
  auto lines = LinesUnderHead();
  lines->Append();
  lines->Obj()->ItemCode()->SetAsString(u"A1");
  // The item's own code is typed first and kept, then the code of A2 is typed and the field is
  // left empty.
  for (const String& typed : {own, other}) {
    SCOPED_TRACE(ToUtf8(typed));
    recorder->calls.clear();
    lines->Obj()->BarCode()->SetAsString(typed);
    EXPECT_EQ(lines->Obj()->BarCode()->GetAsString(), typed == own ? own : String());
    // One calculation is expected for the refused code as well: emptying the field again must not
    // set off another.
    EXPECT_EQ(recorder->calls.size(), 1u);
  }
  // Outside Iceland the bar code is neither checked nor a reason to recalculate.
  const test_support::ScopedCountry denmark(u"DK");
  recorder->calls.clear();
  // This is the code that was dropped above, typed on the same line with the same item. Only the
  // country has changed.
  lines->Obj()->BarCode()->SetAsString(other);
  EXPECT_EQ(lines->Obj()->BarCode()->GetAsString(), other);
  EXPECT_TRUE(recorder->calls.empty());
  lines->Cancel();
}

TEST_F(SalesLineBarcodes, WithTheBarCodeSearchOnAnInactiveItemFoundByAliasIsNoItem) {
  AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"OLD")},
                               {u"AliasItemCode", Variant::Str(u"GAMALT")},
                               {u"Inactive", Variant::Boolean(true)}});
  AddItem(u"NEW", u"AliasItemCode", Variant::Str(u"NYTT"));
  AddItem(u"GONE", u"Inactive", Variant::Boolean(true));
  AddBarcode(u"GONE", Ean13(u"569000000003"));
  // The lookup table is shared through the database and held by reference, so the switch set on it
  // below governs the items the line finds.
  auto& items = database->RegisterLookupTable<TTableINItemsLookup>();
  auto lines = Open<TTableSoLine>();
  lines->Append();
  struct Case {
    String typed;
    bool barcodeSearch;
    const char16_t* item;
  };
  // GAMALT is the alias of the inactive OLD and finds nothing. NYTT finds NEW while the search is
  // on and nothing while it is off, though NEW is active.
  const Case cases[] = {
      {u"GAMALT", true, u""}, {u"NYTT", true, u"NEW"}, {u"NYTT", false, u""},
      // Through the bar-code table an inactive item is still its item.
      {Ean13(u"569000000003"), true, u"GONE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.typed) + (c.barcodeSearch ? " with" : " without") + " the search");
    items.SetLookupInBarcode(c.barcodeSearch);
    // Loads an existing item before the code under test, so that an expected empty item has to
    // come from that code and cannot be left over from the case before.
    lines->Obj()->ItemCode()->SetAsString(u"NEW");
    lines->Initemsobj();
    lines->Obj()->ItemCode()->SetAsString(c.typed);
    EXPECT_EQ(lines->Initemsobj().ItemCode()->GetAsString(), c.item);
  }
  // The switch sits on the shared table and not on the lines, so it is turned off again
  // explicitly.
  items.SetLookupInBarcode(false);
  lines->Cancel();
}

TEST_F(SalesLineBarcodes, AnInvoiceKeepsThePaidStateItWasFirstShownWith) {
  // Invoice 700 starts with 0 settled of 10, so it is unpaid. Invoice 701 gets no transaction.
  InsertRowInto(*database->Factory(IDTABLEARTRANSACTIONS, u"COMPANY"),
                {{u"Origin", Variant::Integer(3)}, {u"HeadId", Variant::Integer(700)},
                 {u"InvoiceNumber", Variant::Str(u"700")},
                 {u"Amount", Variant::Double(10)}, {u"SettleAmount", Variant::Double(0)}});
  // Stored rows, not a sale: their head has no row.
  for (int32_t invoice : {700, 701}) {
    // Both rows share head 9, and the invoice number serves as sequence number to keep them apart
    // and in order, 700 first.
    InsertRowInto(*database->Factory(IDTABLESOLINE, u"COMPANY"),
                  {{u"HeadId", Variant::Integer(9)}, {u"SequenceNumber", Variant::Integer(invoice)},
                   {u"InvoiceNumber", Variant::Integer(invoice)}});
  }
  auto lines = Open<TTableSoLine>();
  TvqField& paid = *lines->vqFieldByName(u"IsInvoicePaid", true);
  // A calculated field stays empty until it is active, and an inactive one would also read as
  // unpaid.
  paid.SetActive(true);
  lines->First();
  EXPECT_FALSE(paid.GetAsBoolean());
  // Settled afterwards: the line object still shows what it read first.
  auto transactions = database->Factory(IDTABLEARTRANSACTIONS, u"COMPANY");
  transactions->First();
  transactions->Edit();
  // Settling 10 of 10 makes the stored invoice paid.
  transactions->vqFieldByName(u"SettleAmount")->SetAsFloat(10);
  transactions->Post();
  // Moving to 701 and back makes the line work out its fields for 700 again, so the unchanged
  // answer comes from what the line object kept and not from a record that was never left.
  lines->Next();
  lines->First();
  EXPECT_FALSE(paid.GetAsBoolean());
  // A second table object has kept nothing yet and reads the settled state. Code that needs the
  // current state has to do the same.
  auto fresh = Open<TTableSoLine>();
  fresh->vqFieldByName(u"IsInvoicePaid", true)->SetActive(true);
  fresh->First();
  EXPECT_TRUE(fresh->vqFieldByName(u"IsInvoicePaid", true)->GetAsBoolean());
}

TEST_F(SalesLineBarcodes, WhileTheHeadPostsTheLineWorksOutAndLooksUpNothing) {
  auto lines = LinesUnderHead();
  for (const char16_t* name : {u"CostAmount", u"SumPrice", u"HeadInvoiceNumber", u"HeadOrigin"}) {
    lines->vqFieldByName(name, true)->SetActive(true);
  }
  for (bool posting : {true, false}) {
    SCOPED_TRACE(posting ? "posting" : "not posting");
    // The flag is set on the head, and the lines see it through their master.
    head->InPosting = posting;
    lines->Append();
    lines->Obj()->CostPrice()->SetAsFloat(10);
    lines->Obj()->Quantity()->SetAsFloat(3);
    lines->Obj()->UnitPrice()->SetAsFloat(4);
    lines->Obj()->SalesType()->SetAsInteger(2);  // no stock transaction of an item-less line
    lines->Post();
    // Returns to the stored line so that its calculated fields are filled, with the posting flag
    // still as the case set it.
    lines->First();
    // Without posting the cost is 10 × 3 = 30 and the sum 4 × 3 = 12. While the head posts, both
    // stay 0, and so does the number otherwise fetched from the head.
    EXPECT_DOUBLE_EQ(lines->vqFieldByName(u"CostAmount", true)->GetAsFloat(), posting ? 0 : 30);
    EXPECT_DOUBLE_EQ(lines->vqFieldByName(u"SumPrice", true)->GetAsFloat(), posting ? 0 : 12);
    EXPECT_EQ(lines->vqFieldByName(u"HeadInvoiceNumber", true)->GetAsInteger(), posting ? 0 : 5001);
    // Posting is switched off before the delete, so the line is removed in the ordinary state. The
    // delete leaves the next round with its own line as the first.
    head->InPosting = false;
    lines->Delete();
  }
}

TEST_F(SalesLineBarcodes, ShownValuesComeFromTheItemCustomerLedgerCodeAndExtendedRow) {
  constexpr int32_t kExtendedLines = 8985;
  AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"A1")},
                               {u"AliasItemCode", Variant::Str(u"AL")},
                               {u"SubstituteItemCode", Variant::Str(u"SUB")},
                               {u"ItemClass", Variant::Integer(2)},
                               {u"UnitQuantity", Variant::Double(0.5)}});
  auto customers = database->Factory(IDTABLEARCUSTOMERS, u"COMPANY");
  customers->First();
  customers->Edit();
  customers->vqFieldByName(u"Tag")->SetAsString(u"MERKI");
  customers->vqFieldByName(u"LedgerCode")->SetAsString(u"L1");
  customers->Post();
  // The shared view read the customer before.
  database->RegisterLookupTable<TTableARCustomerLookup>().Refresh();
  // Two rows share the sales code S and differ in the customer's ledger code. Finding L1-VSK
  // proves that the customer's L1 took part in the choice, and the line's tax of 24 that the
  // account with tax was taken.
  for (const char16_t* customerCode : {u"L1", u"L2"}) {
    AddPlainRow(IDTABLEINSALESLEDGERCODES,
                {{u"SalesLedgerCode", Variant::Str(u"S")}, {u"CustomerLedgerCode", Variant::Str(customerCode)},
                 {u"SalesAccountVSK", Variant::Str(String(customerCode) + u"-VSK")},
                 {u"SalesAccountNoVSK", Variant::Str(String(customerCode) + u"-0")},
                 {u"Description", Variant::Str(u"Sala")}});
  }
  auto lines = LinesUnderHead();
  lines->Append();
  SOLineObject& line = *lines->Obj();
  line.ItemCode()->SetAsString(u"A1");
  // With the item's unit quantity of 0.5 and the 50 percent discount below, the expected
  // ItemUnitQuantityTotal is 4 × 0.5 × 0.5 = 1.
  line.Quantity()->SetAsFloat(4);
  line.DiscountPercent()->SetAsFloat(50);
  line.SalesLedgerCode()->SetAsString(u"S");
  line.TaxPercent()->SetAsFloat(24);
  lines->Post();
  // Inserted after Post because the extended row is tied to the line by the head's id and the
  // line's fixed sequence number, both taken from the posted line.
  InsertRowInto(*database->Factory(kExtendedLines, u"COMPANY"),
                {{u"HeadId", line.HeadId()->GetAsVariant()},
                 {u"SequenceNumber",
                  Variant::Integer(static_cast<int32_t>(LineFixedSeqNumber(*line.FixedFiller())))},
                 {u"CustItemCode", Variant::Str(u"K1")}, {u"SIAmount", Variant::Double(12)}});
  struct Shown {
    const char16_t* field;
    const char16_t* text;
  };
  const Shown shown[] = {
      {u"AliasItemCode", u"AL"},       {u"SubstituteItemCode", u"SUB"},
      {u"ItemClass", u"2"},            {u"ItemUnitQuantityTotal", u"1"},
      {u"CustomerTag", u"MERKI"},      {u"SalesAccountLedger", u"L1-VSK"},
      {u"SalesAccountLedgerDescription", u"Sala"},
      {u"CustItemCode", u"K1"},        {u"SIAmount", u"12"},
  };
  // The fields are switched on once all rows are in place, so the First below fills them from
  // complete data.
  for (const Shown& s : shown) lines->vqFieldByName(s.field, true)->SetActive(true);
  lines->First();
  for (const Shown& s : shown) {
    TvqField& field = *lines->vqFieldByName(s.field, true);
    EXPECT_EQ(field.GetAsString(), s.text) << ToUtf8(s.field);
    // Filling in shown values must not mark the fields as changed.
    EXPECT_FALSE(field.Modified()) << ToUtf8(s.field);
  }
}

TEST_F(SalesLineBarcodes, ANewBackorderLineTakesTheDepartmentOfItsHeadsGroup) {
  constexpr int32_t kDim1 = 2;
  database->SetGeCtrlNumber(kDim1, 1);
  database->ClearStoreValue();
  AddPlainRow(IDTABLEGEGROUPS, {{u"GroupType", Variant::Integer(10)}, {u"Group", Variant::Str(u"G")},
                                {u"Dim1", Variant::Str(u"G1")}});
  struct Case {
    int32_t salesType;
    const char16_t* group;
    const char16_t* dim1;
  };
  // Without an item yet the line's own rule gives no department.
  const Case cases[] = {{0, u"G", u""}, {1, u"G", u"G1"}, {1, u"NONE", u""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.salesType << " " << ToUtf8(c.group));
    auto heads = database->Factory(IDTABLESOHEAD, u"COMPANY");
    heads->First();
    heads->Edit();
    heads->vqFieldByName(u"SalesType")->SetAsInteger(c.salesType);
    heads->vqFieldByName(u"RecurringOrderGroup")->SetAsString(c.group);
    // The head's own department differs from the group's, so H1 showing up on the line would
    // reveal that the wrong source was used.
    heads->vqFieldByName(u"Dim1")->SetAsString(u"H1");
    heads->Post();
    // The stored row was edited through another table object, and the fixture's head still holds
    // the old values until it is refreshed.
    head->Refresh();
    auto lines = LinesUnderHead();
    lines->Append();
    // The new line takes its kind from the head, and the choice of department rests on that kind.
    EXPECT_EQ(lines->Obj()->SalesType()->GetAsInteger(), c.salesType);
    EXPECT_EQ(lines->Obj()->Dim1()->GetAsString(), c.dim1);
    lines->Cancel();
  }
}

TEST_F(SalesLineBarcodes, OnlyKindsDeliveredInPartsShowTheDeliveryFields) {
  const char16_t* delivery[] = {u"RecurringOrderIndexRatio", u"RequestedDeliverydate",
                                u"FinalDeliveryDate", u"ConfirmedDeliveryDate", u"DeliveryStatus",
                                u"QuantityDelivered", u"InputQuantityDelivered"};
  constexpr int32_t kDeliveryDatesOn = 24633;
  // The setting for delivery dates is on throughout, so a hidden field in the loop is due to the
  // kind.
  database->SetGeCtrlNumber(kDeliveryDatesOn, 1);
  database->ClearStoreValue();
  for (int32_t kind : {0, 1, 2, 3, 7, 8}) {
    SCOPED_TRACE(kind);
    head->SetWorkingSalesType(kind);
    auto lines = LinesUnderHead();
    // LinesUnderHead opens the table before it attaches the head. Opening it again lets the
    // visibility be decided with the head and its kind known.
    lines->Close();
    lines->Open();
    // Of the kinds tried, 1 and 3 show the fields, and 0, 2, 7 and 8 hide them.
    const bool hidden = kind == 0 || kind == 2 || kind == 7 || kind == 8;
    for (const char16_t* name : delivery) {
      EXPECT_EQ(lines->vqFieldByName(name, true)->VisibleSystemState(), !hidden) << ToUtf8(name);
    }
    EXPECT_FALSE(lines->vqFieldByName(u"HeadInvoiceNumber", true)->DisplayLabel().empty());
  }
  // The head belongs to the fixture and would otherwise keep the last kind of the loop, 8.
  head->SetWorkingSalesType(TTableSoHead::kNoWorkingSalesType);
}

}  // namespace
}  // namespace brennic::test
