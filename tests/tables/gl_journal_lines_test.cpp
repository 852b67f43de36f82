// What a journal line shows beside its record (debit or credit, its offset line's input, the
// lookup views of its journal type), its link key and link rows, its account row and the fields
// each switch hides.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "db/field/field.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/definitions/generated/gl_records.h"
#include "support/raised_message.h"
#include "tables/gl_journal_lines_fixture.h"

namespace brennic::test {
namespace {

class GLJournalLines : public GLJournalLinesTest {
 protected:
  // A stored line of the head, written without the lines' rules.
  void AddLine(int32_t sequence, int32_t lineType, double amount, const String& account = u"",
               const String& dim1 = u"") {
    Add(IDTABLEGLJOURNALLINE, {{u"HeadId", Variant::Integer(HeadId())},
                               {u"SequenceNumber", Variant::Integer(sequence)},
                               {u"LineType", Variant::Integer(lineType)},
                               {u"Account", Variant::Str(account)},
                               {u"Dim1", Variant::Str(dim1)},
                               {u"Amount", Variant::Double(amount)}});
  }
  // The line of the sequence number with every calculated field in use.
  void ShowLine(int32_t sequence) {
    lines->ActivateAllCalcFields(false, true);
    lines->Refresh();
    ASSERT_TRUE(lines->Findkey({Variant::Integer(HeadId()), Variant::Integer(sequence)}));
  }
};

TEST_F(GLJournalLines, ALineShowsDebitOrCreditAndTheInputOfItsOffsetLine) {
  OpenHead(0);
  // A main line with its VAT line and offset line, a VAT line followed directly by an offset
  // line, the offset line's own VAT line, and a lone line.
  AddLine(10, 0, 100, u"4000");
  AddLine(11, 1, 24, u"2710");
  AddLine(12, 5, -124, u"1000", u"D1");
  AddLine(13, 6, 0.00005, u"2710");
  AddLine(20, 1, 0);
  AddLine(21, 5, 0, u"1100");
  AddLine(30, 0, -50, u"6000");
  // A field the hooks leave unset reads 0.
  const struct {
    int32_t sequence;
    double debet, credit;
    const char16_t* offsetAccount;
    const char16_t* offsetDim1;
    double offsetBalance;
  } cases[] = {
      {10, 100, 0, u"1000", u"D1", 0}, {11, 24, 0, u"", u"", 0},  // its offset line at +1 shows
                                                                  // nothing on a VAT line
      {12, 0, 124, u"", u"", 0},       {13, 0, -0.00005, u"", u"", 0},  // 0.00005 is no debit
      {20, 0, 0, u"", u"", 0},         {21, 0, 0, u"", u"", 0},        {30, 0, 50, u"", u"", -50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sequence);
    ShowLine(c.sequence);
    EXPECT_DOUBLE_EQ(Number(u"DebetAmount"), c.debet);
    EXPECT_DOUBLE_EQ(Number(u"CreditAmount"), c.credit);
    EXPECT_EQ(Text(u"OffsetAccount"), c.offsetAccount);
    EXPECT_EQ(Text(u"OffsetDim1"), c.offsetDim1);
    EXPECT_DOUBLE_EQ(Number(u"OffsetBalance"), c.offsetBalance);
    EXPECT_FALSE(Field(u"OffsetAccount")->Modified());
  }
}

TEST_F(GLJournalLines, ADonationLineShowsItsExtensionRowMemoAndAttachment) {
  OpenHead(0);
  Add(IDTABLEGLJOURNALLINE, {{u"HeadId", Variant::Integer(HeadId())},
                             {u"SequenceNumber", Variant::Integer(10)},
                             {u"JournalType", Variant::Integer(8)}});
  Add(IDTABLEGLJOURNALLINE, {{u"HeadId", Variant::Integer(HeadId())},
                             {u"SequenceNumber", Variant::Integer(20)},
                             {u"JournalType", Variant::Integer(0)}});
  // The line's stable number is 0 here: its extension row and memo are kept under it.
  Add(IDTABLEGLJOURNALLINEEX, {{u"HeadId", Variant::Integer(HeadId())},
                               {u"SequenceNumber", Variant::Integer(0)},
                               {u"Appeal", Variant::Str(u"VOR24")},
                               {u"Letter", Variant::Boolean(true)}});
  database->InsertUpdateGeMemo(IDTABLEGLJOURNALLINE, HeadId(), 0, 100, u"Gjöf frá félagi", 0,
                               nullptr);
  Add(IDTABLEGEFILELINKS, {{u"TableId", Variant::Integer(IDTABLEGLJOURNALLINE)},
                           {u"TableRecordId", Variant::Integer(HeadId())},
                           {u"MiscId", Variant::Integer(10)}});
  ShowLine(10);
  EXPECT_EQ(Text(u"Appeal"), u"VOR24");
  EXPECT_TRUE(Field(u"Letter")->GetAsBoolean());
  EXPECT_EQ(Text(u"Memo").substr(0, 15), u"Gjöf frá félagi");
  EXPECT_FALSE(Field(u"Memo")->Modified());
  EXPECT_TRUE(Field(u"HasAttachment")->GetAsBoolean());
  // Another journal type reads no extension row; the memo is the head's line 0 again.
  ShowLine(20);
  EXPECT_EQ(Text(u"Appeal"), u"");
  EXPECT_FALSE(Field(u"HasAttachment")->GetAsBoolean());
}

TEST_F(GLJournalLines, TheLookupViewsFollowTheJournalTypeAfterAScroll) {
  OpenHead(0);
  // Type 4 has no views of its own: it keeps those of the line before (type 1).
  const struct {
    int32_t journalType, subAccount, invoiceNumber, reference;
  } cases[] = {
      {0, 8192, 0, 10257},      {1, 8448, 8458, 10257},   {4, 8448, 8458, 10257},
      {2, 8704, 8707, 10257},   {3, 9728, 0, 10257},      {5, 8205, 0, 10257},
      {10, 10645, 8448, 10647}, {11, 10645, 8448, 10647},
  };
  int32_t sequence = 0;
  for (const auto& c : cases) {
    Add(IDTABLEGLJOURNALLINE, {{u"HeadId", Variant::Integer(HeadId())},
                               {u"SequenceNumber", Variant::Integer(sequence += 10)},
                               {u"JournalType", Variant::Integer(c.journalType)}});
  }
  lines->Refresh();
  lines->First();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.journalType);
    ASSERT_EQ(Field(u"JournalType")->GetAsInteger(), c.journalType);
    EXPECT_EQ(Field(u"SubAccount")->Viewid, c.subAccount);
    EXPECT_EQ(Field(u"SubaccountInput")->Viewid, c.subAccount);
    EXPECT_EQ(Field(u"InvoiceNumber")->Viewid, c.invoiceNumber);
    EXPECT_EQ(Field(u"Reference")->Viewid, c.reference);
    EXPECT_EQ(Field(u"OffsetAccount")->Viewid, 8192);
    EXPECT_EQ(Field(u"OffsetReference")->Viewid, 10257);
    lines->Next();
  }
}

TEST_F(GLJournalLines, TheLinkRowsOfALineAreFoundByItsKey) {
  OpenHead(0);
  auto key = [&](bool posted, int32_t headId, int32_t sequence) {
    TTableGLJournalLine line;
    line.SetBoolProp(tbpIsPostedTable, posted);
    line.SetDatabase(database.get());
    line.Open();
    line.Insert();
    line.Obj()->HeadId()->SetAsInteger(headId);
    line.Obj()->SequenceNumber()->SetAsInteger(sequence);
    String text = line.LineLinkKey();
    line.Cancel();
    return text;
  };
  EXPECT_EQ(key(false, 12, 30), u"Gljline unposted:12-30");
  EXPECT_EQ(key(true, 12, 30), u"Gljline posted  :12-30");
  EXPECT_EQ(key(false, 0, 30), u"Gljline unposted:");

  for (int32_t sequence : {10, 20}) {
    Add(IDTABLEGLJOURNALLINE, {{u"HeadId", Variant::Integer(HeadId())},
                               {u"SequenceNumber", Variant::Integer(sequence)},
                               {u"JournalType", Variant::Integer(1)}});
  }
  const String first = u"Gljline unposted:" + IntToStr(HeadId()) + u"-10";
  for (int32_t tag : {7, 9}) {
    Add(IDTABLEGELINKS, {{u"SystemUnit", Variant::Integer(7)},
                         {u"KeyFrom", Variant::Str(first)},
                         {u"KeyTo", Variant::Str(IntToStr(tag))},
                         {u"ToTag", Variant::Integer(tag)}});
  }
  // The same key under another unit is no link of the line.
  Add(IDTABLEGELINKS, {{u"SystemUnit", Variant::Integer(10)},
                       {u"KeyFrom", Variant::Str(first)},
                       {u"ToTag", Variant::Integer(1)}});
  lines->Refresh();
  lines->First();
  EXPECT_TRUE(lines->HasLineLinks());
  EXPECT_EQ(lines->LinkedTags(), (std::optional<std::vector<int32_t>>{{7, 9}}));
  lines->Next();
  EXPECT_FALSE(lines->HasLineLinks());
  EXPECT_EQ(lines->LinkedTags(), std::nullopt);
  lines->First();
  lines->Edit();
  lines->Obj()->JournalType()->SetAsInteger(0);  // clears the links as well
  EXPECT_EQ(lines->LinkedTags(), std::nullopt);
  EXPECT_FALSE(lines->HasLineLinks());
  lines->Cancel();
  EXPECT_EQ(database->Factory(IDTABLEGELINKS, u"COMPANY")->GetRecordCount(), 1);
}

TEST_F(GLJournalLines, TheAccountRowIsReadOnlyForTheLinesAccount) {
  TTableGLJournalLine closed;
  EXPECT_EQ(RaisedMessage([&] { closed.GLAccountObj(); }),
            u"Error _TTableGLJournalLine.GetCustomerObj");
  for (const char16_t* number : {u"1000", u"3000"}) {
    Add(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", Variant::Str(number)}});
  }
  OpenHead(0);
  NewLine();
  lines->NoFieldChangeEvent = true;
  const struct {
    const char16_t* account;
    bool found;
  } cases[] = {{u"1000", true}, {u"2000", false}, {u"3000", true}, {u"", false}, {u"9", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "account " << ToUtf8(c.account));
    lines->Obj()->Account()->SetAsString(c.account);
    EXPECT_EQ(lines->AccountRowFound(), c.found);
    if (c.found) {
      EXPECT_EQ(lines->GLAccountObj()->Number()->GetAsString(), c.account);
    }
  }
  lines->Cancel();
}

TEST_F(GLJournalLines, ASwitchedOffDimensionHidesItsNameAndOffsetFieldToo) {
  database->SetGeCtrlNumber(2, 1);
  database->SetGeCtrlNumber(3, 0);
  database->SetGeCtrlNumber(4, 1);
  database->ClearStoreValue();
  OpenHead(0);
  for (const char16_t* name : {u"Dim2", u"Dim2Name", u"OffsetDim2"}) {
    EXPECT_FALSE(Field(name)->VisibleSystemState()) << ToUtf8(name);
  }
  for (const char16_t* name : {u"Dim1", u"Dim1Name", u"OffsetDim1", u"Dim3", u"OffsetDim3"}) {
    EXPECT_TRUE(Field(name)->VisibleSystemState()) << ToUtf8(name);
  }
}

}  // namespace
}  // namespace brennic::test
