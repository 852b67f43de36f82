// The cost invoices of a receipt over real files: defaults of a new row, the amount and rate
// rules, the checks, the unique number and the booking links a delete takes with it.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "support/raised_message.h"
#include "tables/goods_receipt_fixture.h"

namespace brennic::test {
namespace {

// Enters cost invoices on receipt head 5 and reads back the fields, refusal texts and link rows
// that result. NewInvoice starts a row and leaves it in insert state; the caller then ends it with
// Post, Cancel or Refusal, which cancels by itself. The invoices table, the sequence counter and
// the collected message text are shared by the cases of a test, so the cases run in order and see
// what earlier ones stored. Most cases return one string that joins several answers, to be
// compared at once.
class GoodsReceiptCostInvoices : public GoodsReceiptTest {
 protected:
  GoodsReceiptCostInvoices() {
    // Messages the table shows instead of raising are gathered in shown, so Refusal can return
    // both kinds.
    database->OnShowValidateErrorEvent = [this](TvqTable*, const String& text) { shown += text; };
    invoices = Open<TTablePOrderJournalLineApInvoice>();
    // New rows take their HeadId from this; the first case expects 5.
    invoices->AssignHeadId = 5;
  }
  String Number(const char16_t* field) {
    return FloatToStr(invoices->vqFieldByName(field)->GetAsFloat());
  }
  void NewInvoice(FieldValues values) {
    invoices->Insert();
    Set(*invoices, u"SequenceNumber", Variant::Integer(++sequence));
    // Set runs the fields' change rules, so the order of the values counts: Exchange 2 must come
    // before CurAmount 50 for the amount to come out as 100.
    for (const auto& [field, value] : values) Set(*invoices, field, value);
  }
  String Refusal() {
    // Text from an earlier check would otherwise count towards this one.
    shown.clear();
    const String raised = RaisedMessage([&] { invoices->Validate(nullptr); });
    // The refused row is dropped, so the next NewInvoice starts with no row open.
    invoices->Cancel();
    return raised + shown;
  }
  // Words instead of booleans, so several checks run together into one readable result such as
  // "yesno".
  static String Has(const String& text, const char16_t* part) {
    return text.find(part) != String::npos ? u"yes" : u"no";
  }
  // The link leads from the cost invoice's unique number, as text, to the vendor invoice it was
  // booked as.
  void BookingLink(int32_t uniqId, const String& invoiceId) {
    AddRow(IDTABLEGELINKS, {{u"SystemUnit", Variant::Integer(kGeLinkCostInvoiceBooked)},
                            {u"KeyFrom", Variant::Str(IntToStr(uniqId))},
                            {u"KeyTo", Variant::Str(invoiceId)}});
  }
  // Lists the KeyFrom of every link row in table order, each followed by a space; the expected
  // strings must carry that last space as well.
  String Links() {
    std::unique_ptr<TvqTable> links = database->Factory(IDTABLEGELINKS, u"COMPANY");
    String keys;
    for (links->First(); !links->Eof(); links->Next()) {
      keys += links->vqFieldByName(u"KeyFrom")->GetAsString() + u" ";
    }
    return keys;
  }

  std::unique_ptr<TTablePOrderJournalLineApInvoice> invoices;
  // Counts on through the cases of a test, so no two rows get the same sequence number.
  int32_t sequence = 0;
  String shown;
};

TEST_F(GoodsReceiptCostInvoices, RulesChecksAndBookingLinks) {
  struct Case {
    const char* name;
    std::function<String()> run;
    const char16_t* expected;
  };
  const Case cases[] = {
      {"a new row takes the head, today and rate 1; an amount in currency at rate 0 stores rate 1",
       [this] {
         NewInvoice({});
         const String fresh = IntToStr(invoices->Obj()->HeadId()->GetAsInteger()) + u"," +
                              (invoices->Obj()->InvoiceDate()->GetAsDate() == UtcTodayRec() ? u"today" : u"other") +
                              u"," + Number(u"Exchange");
         // Rate 0 is put in first; the amount in currency then brings the rate back to 1, so 100
         // gives a local amount of 100 and not 0.
         Set(*invoices, u"Exchange", Variant::Double(0));
         Set(*invoices, u"CurAmount", Variant::Double(100));
         const String result = fresh + u"|" + Number(u"Exchange") + u"," + Number(u"Amount");
         invoices->Cancel();
         return result;
       },
       u"5,today,1|1,100"},
      {"the local amount gives the amount in currency at the same rate",
       [this] {
         NewInvoice({{u"Exchange", Variant::Double(2)}, {u"CurAmount", Variant::Double(50)}});
         const String first = Number(u"Amount");
         // Back the other way at rate 2: 300 / 2 = 150, with the rate itself unchanged.
         Set(*invoices, u"Amount", Variant::Double(300));
         const String result = first + u"|" + Number(u"CurAmount") + u"," + Number(u"Exchange");
         invoices->Cancel();
         return result;
       },
       u"100|150,2"},
      {"an invoice number the vendor has among posted invoices is 3040939, unless the cost type "
       "is missing too",
       [this] {
         AddClassRow(IDTABLEAPVENDORS, {{u"Number", Variant::Str(u"V1")}});
         AddRow(IDTABLEPOJTYPES, {{u"POType", Variant::Str(u"FR")}});
         // The posted invoice holds the same vendor and number as the new rows, which makes R-1 a
         // duplicate.
         AddClassRow(IDTABLEAPPOSTEDINVOICEHEAD,
                     {{u"Vendor", Variant::Str(u"V1")}, {u"InvoiceNumber", Variant::Str(u"R-1")}});
         String result;
         // FR exists and NONE does not. FR gives the duplicate message alone, "yesno"; NONE gives
         // the cost type message alone, "noyes".
         for (const char16_t* type : {u"FR", u"NONE"}) {
           NewInvoice({{u"Vendor", Variant::Str(u"V1")}, {u"POType", Variant::Str(type)},
                       {u"InvoiceNumber", Variant::Str(u"R-1")}, {u"CurAmount", Variant::Double(5)}});
           const String refusal = Refusal();
           result += Has(refusal, u"þegar reikning með þessu númeri") +
                     Has(refusal, u"Kostnaðartegund er ekki til") + u" ";
         }
         return result;
       },
       u"yesno noyes "},
      {"the empty checks: number, date and amount",
       [this] {
         // Date 0 clears the default of today. Number and amount are never filled, and all three
         // messages must come from a single validation.
         NewInvoice({{u"InvoiceDate", Variant::UInt32(0)}});
         const String refusal = Refusal();
         return Has(refusal, u"Fylla þarf út reikningsnúmer") +
                Has(refusal, u"Fylla þarf út dagsetningu") + Has(refusal, u"Upphæð má ekki vera 0");
       },
       u"yesyesyes"},
      {"each open row draws its own unique number; a kept link survives one delete only",
       [this] {
         NewInvoice({{u"CurAmount", Variant::Double(1)}});
         invoices->Post();
         // Read after Post and kept, since the links below are keyed by these numbers.
         const int32_t first = invoices->Obj()->UniqId()->GetAsInteger();
         NewInvoice({{u"CurAmount", Variant::Double(2)}});
         invoices->Post();
         const int32_t second = invoices->Obj()->UniqId()->GetAsInteger();
         BookingLink(first, u"71");
         BookingLink(second, u"72");
         invoices->First();
         // Holds for one delete. The first row goes and both links stay; the second delete, with
         // the flag not set again, takes its own link and leaves only the first row's.
         invoices->DoNotDeleteLink = true;
         invoices->Delete();
         const String kept = Links();
         invoices->Delete();
         const String left = Links();
         const String firstKey = IntToStr(first) + u" ";
         // Unique numbers differ from run to run, so the link lists are turned into fixed words;
         // an unexpected list is returned as it is and shows up in the failure.
         return (second != first ? String(u"apart|") : String(u"same|")) +
                (kept == firstKey + IntToStr(second) + u" " ? u"both" : kept) + u"|" +
                (left == firstKey ? u"first only" : left);
       },
       u"apart|both|first only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.run(), c.expected);
  }
}

// The cost type's VAT comes from its ledger account's tax code (the company is in Iceland).
TEST_F(GoodsReceiptCostInvoices, TheAmountWithoutTaxTakesTheVatOfTheCostTypesAccount) {
  // Valid from 2015, so the code applies to the invoices dated in March 2024.
  AddRow(IDTABLEGETAXCODES, {{u"Number", Variant::Str(u"S24")},
                             {u"Percent", Variant::Double(24)},
                             {u"ValidFromDate", Variant::UInt32(PackDateRec(2015, 1, 1))}});
  AddRow(IDTABLEGLCHARTOFACCOUNTS,
         {{u"Number", Variant::Str(u"4310")}, {u"TaxCode", Variant::Str(u"S24")}});
  // An account without a tax code: its cost type has no VAT to take out.
  AddRow(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", Variant::Str(u"7110")}});
  for (const auto& [type, account] : {std::pair{u"FR", u"4310"}, std::pair{u"SK", u"7110"}}) {
    AddRow(IDTABLEPOJTYPES, {{u"POType", Variant::Str(type)}, {u"GLAccount", Variant::Str(account)}});
  }
  invoices->AmountWithoutTax()->SetActive(true);
  const struct {
    const char16_t* type;
    double expected;
  } cases[] = {{u"FR", 1000}, {u"SK", 1240}, {u"NONE", 1240}};
  // FR leads to account 4310 and 24 percent, so 1240 / 1.24 = 1000. SK reaches an account with no
  // tax code and NONE has no cost type row; both keep the full 1240.
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.type));
    NewInvoice({{u"POType", Variant::Str(c.type)},
                {u"InvoiceDate", Variant::UInt32(PackDateRec(2024, 3, 4))},
                {u"Amount", Variant::Double(1240)}});
    invoices->Post();
    invoices->Refresh();
    // Dividing by 1.24 is not exact in floating point, hence the tolerance.
    EXPECT_NEAR(invoices->AmountWithoutTax()->GetAsFloat(), c.expected, 1e-9);
  }
}

TEST_F(GoodsReceiptCostInvoices, ABookedRowShowsTheVendorInvoiceItWasBookedAs) {
  NewInvoice({{u"CurAmount", Variant::Double(1)}});
  invoices->Post();
  // The link needs the row's unique number, so it can only be written once the row is posted.
  BookingLink(invoices->Obj()->UniqId()->GetAsInteger(), u"4711");
  invoices->Booked()->SetActive(true);
  invoices->APIHeadId()->SetActive(true);
  // Both fields are switched on and the link is stored before the refresh, so that the row read
  // again can show them.
  invoices->Refresh();
  EXPECT_TRUE(invoices->Booked()->GetAsBoolean());
  // KeyTo is stored as the text 4711 and comes back as a number.
  EXPECT_EQ(invoices->APIHeadId()->GetAsInteger(), 4711);
}

}  // namespace
}  // namespace brennic::test
