// The receipt head's entry rules, its check before it is stored and its delete, over real files.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "support/raised_message.h"
#include "tables/goods_receipt_fixture.h"

namespace brennic::test {
namespace {

// The tests change a head, then read its fields, the text of its refusals or the number of rows
// left in the files. Most results are joined into strings, so one comparison covers several steps.
class GoodsReceiptRules : public GoodsReceiptTest {
 protected:
  GoodsReceiptRules() {
    // Every refusal of a check is collected, so that a case sees all of them.
    database->OnShowValidateErrorEvent = [this](TvqTable*, const String& text) { shown += text; };
    // The two currencies differ in their number of decimals, which decides how large a rounding
    // remainder may be.
    std::unique_ptr<TvqTable> currencies = database->Factory(IDTABLECURRENCYHEADS, u"COMMON");
    InsertRowInto(*currencies, {{u"CurrencyCode", Variant::Str(u"EUR")},
                                {u"NumberOfDecimals", Variant::Integer(2)}});
    InsertRowInto(*currencies, {{u"CurrencyCode", Variant::Str(u"JPY")},
                                {u"NumberOfDecimals", Variant::Integer(0)}});
  }
  String Text(const char16_t* field) { return heads->vqFieldByName(field)->GetAsString(); }
  String Number(const char16_t* field) { return FloatToStr(HeadFloat(field)); }
  // The text Validate raises for the head in edit state (the edit is cancelled afterwards).
  String Refusal() {
    // Needs a head that is already in edit state. The collected text is emptied first, so refusals
    // of an earlier check cannot be counted again.
    shown.clear();
    const String raised = RaisedMessage([&] { heads->Validate(nullptr); });
    // The edit is dropped here, so a caller that looks for two messages has to keep the returned
    // text; a second call would find no open edit.
    heads->Cancel();
    return raised + shown;
  }
  String shown;
  // Answers with yes or no, and the cases join the answers without a space: "noyes" means that the
  // first was missing and the second found.
  static String Has(const String& text, const char16_t* part) {
    return text.find(part) != String::npos ? u"yes" : u"no";
  }
  // Counts every row of the file, also those of earlier cases. The result is a string, so adding
  // two counts puts them side by side: "1" and "1" give "11", not 2.
  String Count(int32_t tableId) {
    std::unique_ptr<TvqTable> rows = database->Factory(tableId, u"COMPANY");
    int32_t count = 0;
    for (rows->First(); !rows->Eof(); rows->Next()) ++count;
    return IntToStr(count);
  }
  void ApInvoice(int32_t tableId, const String& vendor, const String& number) {
    AddClassRow(tableId, {{u"Vendor", Variant::Str(vendor)}, {u"InvoiceNumber", Variant::Str(number)}});
  }
};

TEST_F(GoodsReceiptRules, FieldChangesChecksAndDelete) {
  struct Case {
    const char* name;
    std::function<String()> run;
    const char16_t* expected;
  };
  const Case cases[] = {
      {"the rounding remainder is bounded at four decimals: 0.049 passes, 0.0491 fails; 0.49 "
       "without decimals",
       [this] {
         String result;
         const struct {
           const char16_t* currency;
           // The invoice amount is 100 plus the remainder against a line total of 100. As a
           // double, 100.049 minus 100 may miss 0.049 by a hair, so the limit can only be met
           // exactly once the difference is rounded.
           double remainder;
         } tries[] = {{u"EUR", 0.049}, {u"EUR", 0.0491}, {u"JPY", 0.49}, {u"JPY", 0.4901}};
         for (const auto& t : tries) {
           NewHead({{u"CurrencyCode", Variant::Str(t.currency)}});
           heads->Edit();
           // Both amounts are set without change events, so no rule works out one from the other
           // and the remainder stays as given.
           heads->AssignValueNoChangeEvent(heads->Obj()->LineAmountWithTax(), Variant::Double(100));
           heads->AssignValueNoChangeEvent(heads->Obj()->InvoiceCurAmountInput(),
                                           Variant::Double(100 + t.remainder));
           result += Has(Refusal(), u"Afrúningur er upp á");
         }
         return result;
       },
       u"noyesnoyes"},
      {"a received date that followed the invoice date moves with it; one of its own stays",
       [this] {
         // No received date is given, so the head takes the invoice date, 1 March.
         NewHead({{u"InvoiceDate", Variant::UInt32(PackDateRec(2024, 3, 1))}});
         const String followed = Text(u"ReceivedDate");
         EditHead({{u"InvoiceDate", Variant::UInt32(PackDateRec(2024, 3, 5))}});
         const String moved = Text(u"ReceivedDate");
         // The received date now differs from the invoice date, 9 against 5 March, and so no
         // longer follows it: the invoice date moves to the 7th and the 9th stays.
         EditHead({{u"ReceivedDate", Variant::UInt32(PackDateRec(2024, 3, 9))}});
         EditHead({{u"InvoiceDate", Variant::UInt32(PackDateRec(2024, 3, 7))}});
         return followed + u"|" + moved + u"|" + Text(u"ReceivedDate");
       },
       u"01.03.2024|05.03.2024|09.03.2024"},
      {"a purchase-order number makes a hand-made receipt one from an order, never one of origin 4",
       [this] {
         NewHead({});
         // The origin goes from 0 to 1 when an order number is entered and back to 0 when the
         // number is cleared.
         EditHead({{u"PurchaseOrderNumber", Variant::Integer(12)}});
         const String byHand = Text(u"POJournalOrigin");
         EditHead({{u"PurchaseOrderNumber", Variant::Integer(0)}});
         const String cleared = Text(u"POJournalOrigin");
         // Origin 4 is the one an e-document receipt has. The same order number that gave 1 above
         // must leave it at 4, so the three readings join to "104".
         EditHead({{u"POJournalOrigin", Variant::Integer(4)}});
         EditHead({{u"PurchaseOrderNumber", Variant::Integer(12)}});
         return byHand + cleared + Text(u"POJournalOrigin");
       },
       u"104"},
      {"a zero rate is stored as 1 and the local amount follows",
       [this] {
         // 10 in currency at a rate of 150 gives the local amount 1500.
         NewHead({{u"CurrencyCode", Variant::Str(u"EUR")}, {u"Exchange", Variant::Double(150)},
                  {u"InvoiceCurAmountInput", Variant::Double(10)}});
         const String before = Number(u"InvoiceAmountInput");
         // The rate 0 becomes 1, and the local amount is worked out with the corrected rate: 10
         // times 1 is 10, where the entered zero would have given 0.
         EditHead({{u"Exchange", Variant::Double(0)}});
         return before + u"|" + Number(u"Exchange") + u"," + Number(u"InvoiceAmountInput");
       },
       u"1500|1,10"},
      {"the local amount gives the amount in currency but no new rate; the amount in currency "
       "gives both",
       [this] {
         NewHead({{u"CurrencyCode", Variant::Str(u"EUR")}, {u"Exchange", Variant::Double(2)}});
         // The expected rate fits the items at the exchange rate plus the customs, spread over the
         // items: (100 x 2 + 50) / 100 = 2.5. FloatToStr writes it with a decimal comma, "2,5".
         EditHead({{u"TotalAmountItems", Variant::Double(100)}, {u"CustomsCost", Variant::Double(50)}});
         const String rate = Number(u"CostPriceRate");
         EditHead({{u"TotalMiscAmount", Variant::Double(0)}});
         heads->Edit();
         // The customs are doubled without a change event, so CostPriceRate is out of date on
         // purpose. Whether a later step works it out again can then be seen from its value.
         heads->AssignValueNoChangeEvent(heads->Obj()->CustomsCost(), Variant::Double(100));
         // Entering the local amount 300 gives 300 / 2 = 150 in currency, while the rate stays at
         // the outdated 2.5. The part "150,2,5" is therefore two numbers, 150 and 2.5.
         Set(*heads, u"InvoiceAmountInput", Variant::Double(300));
         heads->Post();
         const String local = Number(u"InvoiceCurAmountInput") + u"," + Number(u"CostPriceRate");
         // Entering 40 in currency gives 80 in local money and also renews the rate with the
         // doubled customs: (200 + 100) / 100 = 3.
         EditHead({{u"InvoiceCurAmountInput", Variant::Double(40)}});
         return rate + u"|" + local + u"|" + Number(u"InvoiceAmountInput") + u"," +
                Number(u"CostPriceRate");
       },
       u"2,5|150,2,5|80,3"},
      {"an invoice number among the posted vendor invoices is 3019236; among both only 3019235",
       [this] {
         // R-1 is found only among the posted invoices, R-2 among the posted and the unposted
         // ones.
         ApInvoice(IDTABLEAPPOSTEDINVOICEHEAD, u"V1", u"R-1");
         ApInvoice(IDTABLEAPPOSTEDINVOICEHEAD, u"V1", u"R-2");
         ApInvoice(IDTABLEAPINVOICEHEAD, u"V1", u"R-2");
         String result;
         for (const char16_t* number : {u"R-1", u"R-2"}) {
           NewHead({{u"Vendor", Variant::Str(u"V1")}, {u"InvoiceNumber", Variant::Str(number)}});
           heads->Edit();
           // The refusal is fetched once and searched twice, because fetching it also ends the
           // edit.
           const String refusal = Refusal();
           // R-1 gives "noyes" and R-2 "yesno": a match among the unposted invoices is reported
           // alone, although the posted one exists as well.
           result += Has(refusal, u"skráðum reikningum") + Has(refusal, u"bókuðum reikningum") +
                     u" ";
         }
         return result;
       },
       u"noyes yesno "},
      {"a dimension-3 value that does not exist is reported only with dimension 3 switched on",
       [this] {
         String result;
         // The same unknown value is tried with the switch off and then on; only the second head
         // may be refused for it.
         for (const int32_t dim3Switch : {0, 1}) {
           database->SetGeCtrlNumber(4, dim3Switch);  // "GE-DIM3"
           database->ClearStoreValue();
           NewHead({{u"Dim3", Variant::Str(u"ENGIN")}});
           heads->Edit();
           result += Has(Refusal(), u"Viðfangsefni \"ENGIN\" er ekki til.");
         }
         return result;
       },
       u"noyes"},
      {"a receipt of an e-document gives its message back as received when it is deleted",
       [this] {
         // Heads of the earlier cases are still in the file, so the result is the difference from
         // this count and not the count itself.
         const String before = Count(IDTABLEPOJHEAD);
         // The message starts with status 1, so the 0 read at the end can only come from the
         // delete.
         const int32_t message = AddRow(IDTABLEGEUBLHEAD, {{u"MessageProcessStatus", Variant::Integer(1)},
                                                           {u"MessageDestination", Variant::Integer(2)}});
         const int32_t head = NewHead({{u"POJournalOrigin", Variant::Integer(4)},
                                       {u"OriginRecordId", Variant::Integer(message)}});
         std::unique_ptr<TTablePOrderJournalLineApInvoice> invoices =
             Open<TTablePOrderJournalLineApInvoice>();
         // The head's id is handed to the table before the insert, since the inserted values do
         // not name the head themselves.
         invoices->AssignHeadId = head;
         InsertRowInto(*invoices, {{u"SequenceNumber", Variant::Integer(1)},
                                   {u"CurAmount", Variant::Double(9)}});
         // The link hangs on the unique id of the cost invoice just inserted, written as text. It
         // can only be cleaned up while that invoice is still known, so the delete has to deal
         // with both.
         AddRow(IDTABLEGELINKS,
                {{u"SystemUnit", Variant::Integer(kGeLinkCostInvoiceBooked)},
                 {u"KeyFrom", Variant::Str(IntToStr(invoices->Obj()->UniqId()->GetAsInteger()))}});
         // Deleting the head has to take the cost invoice and its link along. Both counts are then
         // "0" and join to "00".
         heads->Delete();
         const String costRows = Count(IDTABLEPOJLINEAPINVOICE) + Count(IDTABLEGELINKS);
         std::unique_ptr<TvqTable> messages = database->Factory(IDTABLEGEUBLHEAD, u"COMPANY");
         messages->First();
         return messages->vqFieldByName(u"MessageProcessStatus")->GetAsString() + u"," +
                IntToStr(StrToIntDef(Count(IDTABLEPOJHEAD), 0) - StrToIntDef(before, 0)) + u"," +
                costRows;
       },
       u"0,0,00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with new table objects, so an edit or cursor left by the one before has no
    // effect.
    heads.reset();
    lines.reset();
    EXPECT_EQ(c.run(), c.expected);
  }
}

TEST_F(GoodsReceiptRules, AnOpenReceiptWithABookedLineIsNotDeletedNorAnythingOfIt) {
  const int32_t head = NewHead({});
  // The line is stored with its booked flag already set; that flag is enough to block the delete.
  Line(kItemLine, u"I1", u"A", 1, 10, {{u"BookedToIntrans", Variant::Boolean(true)}});
  AddRow(IDTABLEPOJLINEAPINVOICE,
         {{u"HeadId", Variant::Integer(head)}, {u"SequenceNumber", Variant::Integer(1)}});
  heads->Edit();
  // Notes and a cost invoice are added because a delete that removed them before it met the booked
  // line would leave a damaged receipt behind.
  heads->Notes()->SetAsString(u"kept");
  heads->Post();
  const String refused = RaisedMessage([&] { heads->Delete(); });
  EXPECT_NE(refused.find(u"inniheldur línur skráðar inn á lager"), String::npos) << ToUtf8(refused);
  // One head, one line and one cost invoice must remain, counted as "1", "1" and "1".
  EXPECT_EQ(Count(IDTABLEPOJHEAD) + Count(IDTABLEPOJLINE) + Count(IDTABLEPOJLINEAPINVOICE), u"111");
  // Only the first four characters are compared, so anything the memo has after the text does not
  // matter.
  EXPECT_EQ(database->GetGeMemo(IDTABLEPOJHEAD, head, 300, 0).substr(0, 4), u"kept");
}

// A head deleted without its line table attached deletes its lines itself, each line counted off
// the head being deleted rather than off another copy of it.
TEST_F(GoodsReceiptRules, AnOpenReceiptDeletedWithoutItsLineTableTakesItsLinesAlong) {
  const int32_t head = NewHead({});
  Line(kItemLine, u"I1", u"A", 2, 10);
  // A cost line is added so that both kinds of line have to go with the head.
  Line(kCostLine, u"F1", u"", 0, 5);
  ASSERT_EQ(Count(IDTABLEPOJLINE), u"2");
  // A second head table is opened on its own. The fixture's lines object belongs to the other one,
  // so this delete has to find the lines itself.
  auto alone = Open<TTablePOrderJournalHead>();
  alone->SetIndexNumber(0);
  // The head must really be found by its id first; otherwise the delete would act on some other
  // row or on none.
  ASSERT_TRUE(alone->Findkey({Variant::Integer(head)}));
  alone->Delete();
  EXPECT_EQ(Count(IDTABLEPOJHEAD) + Count(IDTABLEPOJLINE), u"00");
}

TEST_F(GoodsReceiptRules, ANewHeadDrawsTheNextFixedNumberAndTakesTheVendorsDefaults) {
  // The counter holds the last number used, so the new head draws 42.
  database->SetGeCtrlNumber(24628, 41);  // "POJOURNALFIXEDNUMBER"
  // DisableTax is stored as true and has to arrive on the head the other way round, as WithTax
  // false.
  AddClassRow(IDTABLEAPVENDORS, {{u"Number", Variant::Str(u"V7")}, {u"Name", Variant::Str(u"Vendor seven")},
                            {u"CurrencyCode", Variant::Str(u"EUR")}, {u"Dim1", Variant::Str(u"D1")},
                            {u"DisableTax", Variant::Boolean(true)}});
  NewHead({{u"Vendor", Variant::Str(u"V7")}});
  EXPECT_EQ(heads->Obj()->POJournalFixedNumber()->GetAsInteger(), 42);
  EXPECT_EQ(Text(u"VendorName"), u"Vendor seven");
  EXPECT_EQ(Text(u"CurrencyCode"), u"EUR");
  EXPECT_EQ(Text(u"Dim1"), u"D1");
  EXPECT_FALSE(heads->Obj()->WithTax()->GetAsBoolean());
  // Negativ is set on the new head although neither the vendor row nor the values given here name
  // it.
  EXPECT_TRUE(heads->Obj()->Negativ()->GetAsBoolean());
}

TEST_F(GoodsReceiptRules, AnUnknownVendorGivesTheHeadNoneOfTheVendorTheTableStoodOn) {
  AddClassRow(IDTABLEAPVENDORS, {{u"Number", Variant::Str(u"V7")}, {u"Name", Variant::Str(u"Vendor seven")},
                            {u"CurrencyCode", Variant::Str(u"EUR")}, {u"Dim1", Variant::Str(u"D1")}});
  NewHead({{u"Vendor", Variant::Str(u"V7")}});
  // The head must first have taken V7's values; only then do the empty fields below show that they
  // were cleared.
  ASSERT_EQ(Text(u"VendorName"), u"Vendor seven");
  heads->Edit();
  // The vendor is changed during an edit, and the fields are read before any post, so the clearing
  // is done by the change itself.
  heads->Obj()->Vendor()->SetAsString(u"V9");
  EXPECT_EQ(Text(u"VendorName"), u"");
  EXPECT_EQ(Text(u"Dim1"), u"");
  // The vendor object has to give an empty record too. If it still stood on V7, later reads
  // through it would bring that vendor's values to a head that names V9.
  EXPECT_EQ(heads->VendorObj()->Number()->GetAsString(), u"");
  heads->Cancel();
}

}  // namespace
}  // namespace brennic::test
