// What a sales head shows beside its record and what its post saves of it, over real files:
// the line scan, group colours, template texts, memos, misc and quality rows, links and the
// health-insurance state.
#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/message_dialogs.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/definitions/generated/so_records.h"
#include "support/bare_customer.h"
#include "support/row_insert.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/si/si_json.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_misc_table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic::test {
namespace {

// This setting holds an item code as text, so it is written with SetGeCtrlString. HasItemNumber1
// tells whether a line of the head carries that item.
constexpr int32_t kFirstItemSetting = 24759;
// The colour expected for a reason code that has no row among the groups.
constexpr int32_t kWhite = 0xFFFFFF;

// Each test starts with the customer C1, which StoreHead puts on the heads it stores. Tests that
// change kQualityControl or setting 148 repeat the order used here: write the setting, call
// ClearStoreValue, then open the tables.
class SoHeadCalcFields : public PlannedTablesTest {
 protected:
  SoHeadCalcFields()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GENUMBER", u"ARCUST",   u"GESPERSN",
                           u"SOHMISC", u"GETASKS", u"SOHEAD",   u"SOLINE",   u"USERS",
                           u"GEEMPL",  u"INCPWH",  u"CURHEADS", u"GECURHE",  u"USERCOMP",
                           u"GEMEMO",  u"GEMEMOHE", u"GEMEMOLI", u"GELINKS", u"GEFILELI",
                           u"GEGROUPS", u"INITEMS", u"INBARCOD", u"INITMWH"}) {
    database->SetGeCtrlString(kLocalCurrencySetting, u"ISK");
    database->ClearStoreValue();
    AddBareCustomer(*database, u"C1");
  }

  // A stored head of customer C1, read back through a fresh head table.
  int32_t StoreHead(TTableSoHead& heads, const String& reasonCode = String()) {
    // The id is read after Post from the same table object, which stays on the posted head. Tests
    // that call Edit straight after StoreHead depend on that position too.
    heads.Insert();
    heads.Obj()->Customer()->SetAsString(u"C1");
    heads.Obj()->ReasonCodeId()->SetAsString(reasonCode);
    heads.Post();
    return heads.Obj()->RecordId()->GetAsInteger();
  }

  // Rent days and quantity are fixed at 2 and 3, so a line adds 6 to the ColumnCM of its head.
  void AddLine(int32_t headId, int32_t sequence, const String& item, const String& description) {
    auto lines = database->Factory(IDTABLESOLINE, u"COMPANY");
    InsertRowInto(*lines, {{u"HeadId", Variant::Integer(headId)},
                           {u"SequenceNumber", Variant::Integer(sequence)},
                           {u"ItemCode", Variant::Str(item)},
                           {u"ItemDescription", Variant::Str(description)},
                           {u"RentDays", Variant::Double(2)},
                           {u"RentQuantity", Variant::Double(3)}});
  }

  // The misc rows of an owner, by sequence number.
  std::vector<int32_t> MiscRows(int32_t recordId) {
    // Misc rows of heads and customers share one table, so a record id alone does not name the
    // owner and the table id is compared as well. A fresh table is opened to read what has been
    // stored.
    auto misc = Open<TTableSOMisc>();
    std::vector<int32_t> rows;
    for (misc->First(); !misc->Eof(); misc->Next()) {
      if (misc->Obj()->TableId()->GetAsInteger() == IDTABLESOHEAD &&
          misc->Obj()->HeadRecordId()->GetAsInteger() == recordId) {
        rows.push_back(misc->Obj()->SequenceNumber()->GetAsInteger());
      }
    }
    return rows;
  }

  TvqField& Calc(TTableSoHead& heads, const char16_t* name) { return *heads.vqFieldByName(name, true); }
  // The fields a view of the heads would show: only active ones are computed.
  void Show(TTableSoHead& heads, std::initializer_list<const char16_t*> names) {
    // Being active belongs to the table object: a test that opens a second head table has to show
    // its fields again there.
    for (const char16_t* name : names) Calc(heads, name).SetActive(true);
  }
};

TEST_F(SoHeadCalcFields, TheLinesGiveTheFirstItemTheRentAndTheSetItem) {
  // The setting says V2 while the stored line says v2, so the match has to ignore case.
  database->SetGeCtrlString(kFirstItemSetting, u"V2");
  auto heads = Open<TTableSoHead>();
  Show(*heads, {u"FirstItemNumber", u"ColumnCM", u"HasItemNumber1"});
  const int32_t empty = StoreHead(*heads);
  const int32_t withLines = StoreHead(*heads);
  AddLine(withLines, 1, u"V1", u"Fyrsta");
  AddLine(withLines, 2, u"v2", u"Önnur");
  // The head without lines gives an empty text, 0 and false. The other takes its text from the
  // line with sequence 1, and its 12 is two lines of 2 days times 3.
  const struct {
    int32_t head;
    const char16_t* first;
    double columnCM;
    bool hasItem;
  } cases[] = {{empty, u"", 0, false}, {withLines, u"Fyrsta", 12, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head);
    // Index 0 finds a head by its record id alone. Moving to the head is what brings its active
    // calculated fields up to date, so the checks come after Findkey.
    heads->SetIndexNumber(0);
    ASSERT_TRUE(heads->Findkey({Variant::Integer(c.head)}));
    EXPECT_EQ(Calc(*heads, u"FirstItemNumber").GetAsString(), c.first);
    EXPECT_DOUBLE_EQ(Calc(*heads, u"ColumnCM").GetAsFloat(), c.columnCM);
    EXPECT_EQ(Calc(*heads, u"HasItemNumber1").GetAsBoolean(), c.hasItem);
  }
}

TEST_F(SoHeadCalcFields, AReasonCodesColourIsReadOncePerCode) {
  AddPlainRow(IDTABLEGEGROUPS, {{u"GroupType", Variant::Integer(28)},
                                {u"Group", Variant::Str(u"R1")},
                                {u"Color", Variant::Integer(255)}});
  auto heads = Open<TTableSoHead>();
  Show(*heads, {u"ReasonCodeColor"});
  const int32_t first = StoreHead(*heads, u"R1");
  const int32_t second = StoreHead(*heads, u"R1");
  const int32_t unknown = StoreHead(*heads, u"R9");
  // Taken after the three heads are stored. R1 is used twice but read once, and R9 is read once
  // although no group has that code, which makes 2: a code that was not found is remembered as
  // well.
  const int32_t readsBefore = heads->GroupReads();
  const struct {
    int32_t head;
    int32_t color;
  } cases[] = {{first, 255}, {second, 255}, {unknown, kWhite}, {first, 255}};
  // The last case goes back to R1 after R9, so remembering just the latest code would cost another
  // read.
  for (const auto& c : cases) {
    heads->SetIndexNumber(0);
    ASSERT_TRUE(heads->Findkey({Variant::Integer(c.head)}));
    EXPECT_EQ(Calc(*heads, u"ReasonCodeColor").GetAsInteger(), c.color);
  }
  // Storing read both codes already: no further read of the groups.
  EXPECT_EQ(heads->GroupReads(), readsBefore);
  EXPECT_EQ(readsBefore, 2);
}

TEST_F(SoHeadCalcFields, ANewHeadTakesItsSalesTypesTemplateTexts) {
  // The two template memos differ in the record id they are stored under, 253 and 255. Sales type
  // 2 must pick the one under 253; the second text is there to catch a wrong choice.
  database->InsertUpdateGeMemo(IDTABLESOHEAD, 253, 300, 0, u"Tilboð gildir í 30 daga", 0, nullptr);
  database->InsertUpdateGeMemo(IDTABLESOHEAD, 255, 300, 0, u"Reikningur", 0, nullptr);
  auto heads = Open<TTableSoHead>();
  // Set before the insert, as the new head takes its sales type from the table.
  heads->SetWorkingSalesType(2);
  const int32_t recordId = StoreHead(*heads);
  EXPECT_EQ(heads->Obj()->SalesType()->GetAsInteger(), 2);
  EXPECT_EQ(database->GetGeMemo(IDTABLESOHEAD, recordId, 300, 0), u"Tilboð gildir í 30 daga\r\n");
  // Memo 301 has no template under 253, so the new head must not gain a text there.
  EXPECT_EQ(database->GetGeMemo(IDTABLESOHEAD, recordId, 301, 0), u"");
}

TEST_F(SoHeadCalcFields, AMemoTextIsSavedOnlyWhenItWasChanged) {
  auto heads = Open<TTableSoHead>();
  Show(*heads, {u"Text1"});
  heads->Insert();
  heads->Obj()->Customer()->SetAsString(u"C1");
  // The text is set between Insert and Post, before the head's record id is known to the test;
  // Post then files it as memo 300 under that id, with a line end added.
  Calc(*heads, u"Text1").SetAsString(u"Fyrsti texti");
  heads->Post();
  const int32_t recordId = heads->Obj()->RecordId()->GetAsInteger();
  EXPECT_EQ(database->GetGeMemo(IDTABLESOHEAD, recordId, 300, 0), u"Fyrsti texti\r\n");
  // Another writer changes the memo; an edit that leaves Text1 alone keeps that text.
  database->InsertUpdateGeMemo(IDTABLESOHEAD, recordId, 300, 0, u"Annar", 0, nullptr);
  // The table object may still hold the first text at this point. If Post saved it without looking
  // for a change, the text written in between would be lost.
  heads->Edit();
  heads->Obj()->Reference()->SetAsString(u"R");
  heads->Post();
  EXPECT_EQ(database->GetGeMemo(IDTABLESOHEAD, recordId, 300, 0), u"Annar\r\n");
  // The field must show the stored text after the post, without the line end that the memo
  // carries.
  EXPECT_EQ(Calc(*heads, u"Text1").GetAsString(), u"Annar");
}

TEST_F(SoHeadCalcFields, TheOtherPayersMiscRowIsInsertedAsRowTwoOfTheHead) {
  auto heads = Open<TTableSoHead>();
  const int32_t recordId = StoreHead(*heads);
  EXPECT_TRUE(MiscRows(recordId).empty());  // nothing changed, nothing written
  heads->Edit();
  // Neither field was made active first: setting a value is enough for Post to save it.
  Calc(*heads, u"MiscString1").SetAsString(u"P1");
  Calc(*heads, u"MiscAmount2").SetAsFloat(12.5);
  heads->Post();
  // The braces make a list with the single element 2, the sequence number of the row, not a vector
  // of two elements.
  EXPECT_EQ(MiscRows(recordId), std::vector<int32_t>{2});
  auto misc = Open<TTableSOMisc>();
  // Index 1 of the misc table takes the owner's table id, the owner's record id and the sequence
  // number, in that order.
  misc->SetIndexNumber(1);
  ASSERT_TRUE(misc->Findkey({Variant::Integer(IDTABLESOHEAD), Variant::Integer(recordId),
                             Variant::Integer(2)}));
  EXPECT_DOUBLE_EQ(misc->Obj()->Amount2()->GetAsFloat(), 12.5);
  auto again = Open<TTableSoHead>();
  Show(*again, {u"MiscString1"});
  again->SetIndexNumber(0);
  ASSERT_TRUE(again->Findkey({Variant::Integer(recordId)}));
  // The stored value comes back with blanks in front, so comparing it with a bare P1 would fail.
  EXPECT_EQ(Calc(*again, u"MiscString1").GetAsString(), u"          P1");
}

TEST_F(SoHeadCalcFields, AChangedQualityBoxIsSavedOnlyWithQualityControlOn) {
  // The same box is ticked in both cases. With control 0 no row may appear; with 1 the change
  // lands in sequence 1, apart from the other payer's row 2.
  const struct {
    int32_t control;
    std::vector<int32_t> rows;
  } cases[] = {{0, {}}, {1, {1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    database->SetGeCtrlNumber(kQualityControl, c.control);
    database->ClearStoreValue();
    auto heads = Open<TTableSoHead>();
    const int32_t recordId = StoreHead(*heads);
    heads->Edit();
    Calc(*heads, u"QualityCheckBox2").SetAsBoolean(true);
    heads->Post();
    EXPECT_EQ(MiscRows(recordId), c.rows);
  }
}

TEST_F(SoHeadCalcFields, ANewHeadStoresItsCustomersQualityRowAsItsOwn) {
  database->SetGeCtrlNumber(kQualityControl, 1);
  database->ClearStoreValue();
  auto customers = database->Factory(IDTABLEARCUSTOMERS, u"COMPANY");
  // The fixture adds C1 and this test adds no further customer, so the first row is the one the
  // head will name.
  customers->First();
  const int32_t customerId = customers->vqFieldByName(u"RecordId")->GetAsInteger();
  auto misc = Open<TTableSOMisc>();
  // The customer's quality row has the same shape as a head's, sequence 1 included; just the table
  // id and the record id tell them apart.
  InsertRowInto(*misc, {{u"TableId", Variant::Integer(IDTABLEARCUSTOMERS)},
                        {u"HeadRecordId", Variant::Integer(customerId)},
                        {u"SequenceNumber", Variant::Integer(1)},
                        {u"QualityCheckBox3", Variant::Boolean(true)},
                        {u"QualityCheckBoxMiscText", Variant::Str(u"Bryggja")}});
  auto heads = Open<TTableSoHead>();
  heads->Insert();
  heads->Obj()->Customer()->SetAsString(u"C1");
  // Choosing the customer happens before the head has its record id, so a copy written at this
  // moment would be filed under owner 0. The same check after Post shows that no such row was left
  // behind.
  EXPECT_TRUE(MiscRows(0).empty());
  heads->Post();
  const int32_t recordId = heads->Obj()->RecordId()->GetAsInteger();
  EXPECT_EQ(MiscRows(recordId), std::vector<int32_t>{1});
  EXPECT_TRUE(MiscRows(0).empty());
  misc->SetIndexNumber(1);
  ASSERT_TRUE(misc->Findkey({Variant::Integer(IDTABLESOHEAD), Variant::Integer(recordId),
                             Variant::Integer(1)}));
  // A box and a text are both compared, so a new row with default values would not pass.
  EXPECT_TRUE(misc->Obj()->QualityCheckBox3()->GetAsBoolean());
  EXPECT_EQ(misc->Obj()->QualityCheckBoxMiscText()->GetAsString(), u"Bryggja");
}

TEST_F(SoHeadCalcFields, TheRequestIdsAreTheLinksListCut) {
  database->SetGeCtrlNumber(148, 1);
  database->ClearStoreValue();
  auto heads = Open<TTableSoHead>();
  Show(*heads, {u"RequestIds"});
  const int32_t recordId = StoreHead(*heads);
  constexpr auto kRequests = TComboBox_GeLinksSystemUnit::_cbGeLinkSoLineToGeRequest;
  // Twelve ids of 8 characters with eleven separators of 2 make 118 characters, well past the 60
  // given to GeLinksValueList below, so the list has to be cut.
  for (int i = 0; i < 12; ++i) {
    database->SetGeLinksValue(kRequests, IntToStr(recordId), u"REQ-" + IntToStr(1000 + i), 0, 0);
  }
  const String expected =
      database->GeLinksValueList(true, kRequests, IntToStr(recordId), u", ", 60, false, false);
  heads->SetIndexNumber(0);
  ASSERT_TRUE(heads->Findkey({Variant::Integer(recordId)}));
  // The field holds what of the cut list fits in it.
  const String shownIds = Calc(*heads, u"RequestIds").GetAsString();
  // An empty field would pass the comparison that follows, since it would be held against an empty
  // prefix.
  EXPECT_FALSE(shownIds.empty());
  EXPECT_EQ(shownIds, expected.substr(0, shownIds.size()));
  // Confirms that the list really was shortened; otherwise the test would say nothing about the
  // cut.
  EXPECT_NE(expected.find(u"..."), String::npos);
}

TEST_F(SoHeadCalcFields, TheHealthInsuranceStateComesFromTheMemoAndAFaultShowsNoContent) {
  // The objects are built from the inside out and linked by address, so all of them must still
  // exist when ObjectToJsonString walks them for the case table. The success flag on the innermost
  // reply is what the aid invoice state is read from.
  TSISendingDocumentReply reply;
  reply.SetSuccess(true);
  TDocumentSendingInfo document;
  document.SetSendingDocumentReply(&reply);
  TInvoiceDocumentsSendingInfo sending;
  sending.SetHTMDocument(&document);
  TInvoiceSIInformation information;
  information.SetDocumentsSendingInfo(&sending);
  const struct {
    const char* name;
    String memo;
    bool has, aidSent, shown;
  } cases[] = {{"no memo", u"", false, false, false},
               {"sent aid invoice", ObjectToJsonString(information), true, true, false},
               {"unreadable", u"{\"Nafn\":\"Jón Jónsson 0101302989\"", false, false, true}};
  std::vector<String> shown;
  // Messages are collected instead of judged on the spot, so a case can check both whether one
  // appeared and what it said.
  DialogLogProc = [&](const String& text, int) { shown.push_back(text); };
  auto heads = Open<TTableSoHead>();
  Show(*heads, {u"HasSIInformation", u"HjalpartaekiSent"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied per case, so that a message from an earlier head is not counted for this one.
    shown.clear();
    const int32_t recordId = StoreHead(*heads);
    // The memo is saved after the head was posted, so the search below has to read the head again
    // for the memo to count.
    database->SaveGeMemo(IDTABLESOHEAD, recordId, 304, c.memo, String(), 0);
    heads->SetIndexNumber(0);
    ASSERT_TRUE(heads->Findkey({Variant::Integer(recordId)}));
    EXPECT_EQ(Calc(*heads, u"HasSIInformation").GetAsBoolean(), c.has);
    EXPECT_EQ(Calc(*heads, u"HjalpartaekiSent").GetAsBoolean(), c.aidSent);
    // The raw text is returned unchanged even when it cannot be parsed.
    EXPECT_EQ(heads->SIInfoMemo(), c.memo);
    EXPECT_EQ(!shown.empty(), c.shown);
    for (const String& text : shown) {
      // The message must name the conversion error, while the two checks below make sure that it
      // repeats nothing of the personal data in the memo.
      EXPECT_NE(text.find(u"Error converting JSON to Object: "), String::npos) << ToUtf8(text);
      EXPECT_EQ(text.find(u"Jón"), String::npos) << ToUtf8(text);
      EXPECT_EQ(text.find(u"0101302989"), String::npos) << ToUtf8(text);
    }
  }
  // The procedure refers to the local list of messages, so it is taken off before that list goes
  // out of scope.
  DialogLogProc = nullptr;
}

TEST_F(SoHeadCalcFields, ChangedCustomerCountersGoBackToTheCustomer) {
  auto heads = Open<TTableSoHead>();
  Show(*heads, {u"CustomerArrivalCounter"});
  StoreHead(*heads);
  heads->Edit();
  // The counter is set through the head's field, but its home is the customer's ArrivalCounter,
  // which Post has to update. A customer table opened afterwards shows what was stored.
  Calc(*heads, u"CustomerArrivalCounter").SetAsFloat(4);
  heads->Post();
  auto customers = database->Factory(IDTABLEARCUSTOMERS, u"COMPANY");
  customers->First();
  EXPECT_DOUBLE_EQ(customers->vqFieldByName(u"ArrivalCounter")->GetAsFloat(), 4);
}

}  // namespace
}  // namespace brennic::test
