// A booking's sale lines: prices and discounts while fields are edited, the calculated currency
// discount and invoice number, the discount check, and the attachment and hotel-stay-fee lines a
// new line brings along, written with it or not at all.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/definitions/generated/em_records.h"
#include "support/field_values.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "tables/em/booking_sale_lines_table.h"
#include "tables/em/booking_table.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// The tests edit booking sale lines field by field and compare the resulting fields, as text, with
// what the pricing, currency, discount and fee rules should give. The fixture stores the items,
// customer, booking and rate the rules read; tests then either inspect an unposted line or post
// one and read the stored items back through a new table object. Most rules sit in one table of
// cases that share a database and run in order, so lines posted by one case are seen by the next.
// A replaced table class lets one test make a write fail halfway.
Variant F(double value) { return Variant::Double(value); }

// A sale-line class that fails to write a line of the fee item, as a full disk would.
class SaleLinesFailingOnFee : public TTableEMBookingSaleLines {
 protected:
  // Throwing before the inherited call means the fee line is not written, while lines of other
  // items are posted as usual.
  void InternalPost() override {
    if (Obj()->ItemCode()->GetAsString() == u"FEE") throw Exception(u"disk full");
    TTableEMBookingSaleLines::InternalPost();
  }
};

// Items ROOM (prices 1000/1240 and 900/1116), a hotel stay with its class-7 fee, two items that
// attach each other; customer C2 of price group 2; booking B1 in euros at 150, while the euro's
// selling rate today is 140. The clock stands on 15 January 2026.
class SaleLineRules : public PlannedCompanyTest {
 protected:
  SaleLineRules()
      : PlannedCompanyTest({u"EMBOOK", u"EMBCTRL", u"EMBSOL", u"INITEMS", u"INBARCOD", u"ARCUST",
                            u"CURHEADS", u"CURLINES", u"EMIVHE", u"EMRBOOK", u"EMRGOWN",
                            u"EMRGROUP", u"EMPART", u"SOPHEAD", u"ARTRANS", u"USERS"}) {
    // Registration has to come before the lookup of the customer class by table id further down.
    EnsureTableClassesRegistered();
    // Both price pairs carry 24% VAT: 1000 * 1.24 = 1240 and 900 * 1.24 = 1116. The pairs differ,
    // so a result shows which one was used.
    Add(IDTABLEINITEMS, {{u"ItemCode", S(u"ROOM")}, {u"Description", S(u"Room")},
                         {u"UnitPrice1", F(1000)}, {u"UnitPrice1WithTax", F(1240)},
                         {u"UnitPrice2", F(900)}, {u"UnitPrice2WithTax", F(1116)}});
    Add(IDTABLEINITEMS, {{u"ItemCode", S(u"STAY")}, {u"ItemClass", I(6)},
                         {u"ExtraFeeItemCode", S(u"FEE")}});
    Add(IDTABLEINITEMS, {{u"ItemCode", S(u"FEE")}, {u"ItemClass", I(7)}});
    // Each of these two items names the other as its attachment, so following attachments blindly
    // would not end.
    Add(IDTABLEINITEMS, {{u"ItemCode", S(u"LOOPA")}, {u"AttachmentItemCode", S(u"LOOPB")}});
    Add(IDTABLEINITEMS, {{u"ItemCode", S(u"LOOPB")}, {u"AttachmentItemCode", S(u"LOOPA")}});
    // Through the customer class, which stores the number right-justified as lines look it up.
    InsertRowInto(*database->Factory(FindTableClassById(IDTABLEARCUSTOMERS)->create),
                  {{u"Number", S(u"C2")}, {u"PriceGroup", I(1)}});
    // The first booking row, so its record number is 1, as one case expects. Its rate differs from
    // the general one so that a line's Exchange tells where it came from.
    booking = Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"B1")}, {u"CurrencyCode", S(u"EUR")},
                                     {u"Exchange", F(150)}});
    // The rate is dated 1 January and the clock stands on the 15th, so the latest earlier rate has
    // to serve as today's.
    AddRate(u"EUR", EncodeDateRec(1, 1, 2026), {.sell = 140});
  }
  // Runs after a failed test as well, so the next test starts with the ordinary table classes.
  ~SaleLineRules() override { RegisterTableClasses(); }  // drops a stand-in

  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  // A new line of booking B1, inserted and not posted.
  std::unique_ptr<TTableEMBookingSaleLines> NewLine() {
    // No master is linked here, so the booking's number is set by hand. The caller owns the table
    // object.
    auto lines = database->Factory<TTableEMBookingSaleLines>();
    lines->Insert();
    lines->Obj()->BookingRecordId()->SetAsInteger(booking);
    return lines;
  }
  // Joins the fields' texts with single spaces, so numbers appear as the fields format them: 24.8
  // reads "24,8".
  static String Values(TvqTable& table, std::initializer_list<const char16_t*> fields) {
    String text;
    for (const char16_t* field : fields) {
      if (!text.empty()) text += u" ";
      text += table.vqFieldByName(field, true)->GetAsString();
    }
    return text;
  }
  // The item numbers of every stored line, in record order.
  std::vector<String> StoredItems() {
    auto lines = database->Factory(IDTABLEEMBOOKINGSALELINES, u"COMPANY");
    std::vector<String> items;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      items.push_back(lines->vqFieldByName(u"ItemCode")->GetAsString());
    }
    return items;
  }
  // Posts a new line of the item added at the time.
  void PostLine(const char16_t* item, TDateTime added) {
    // The time is set before Post because the decision to add a fee line depends on it. An
    // exception from Post passes on to the caller.
    auto lines = NewLine();
    lines->Obj()->ItemCode()->SetAsString(item);
    lines->Obj()->AddTime()->SetAsDateTime(added);
    lines->Post();
  }

  // Stands at 10:00. As a member it is set up before the constructor's body, so the rows inserted
  // there are already written under the pinned time.
  test_support::PinnedClock clock{EncodeDate(2026, 1, 15) + 10.0 / 24};
  int32_t booking = 0;
};

TEST_F(SaleLineRules, PricesDiscountsFiguresFeesInvoicesAndChecksFollowTheirRules) {
  const auto items = [&] {
    String joined;
    for (const String& item : StoredItems()) joined += (joined.empty() ? u"" : u" ") + item;
    return joined;
  };
  const int32_t invoice = Add(IDTABLEEMINVOICES, {{u"InvoiceNumber", I(4711)}});
  // The calculated InvoiceNumber is switched on before the line is inserted and read after Post.
  // SoHeadRecId holds the invoice's record number, not the number shown to users.
  const auto invoiceNumberOf = [&](int32_t head) {
    auto lines = database->Factory<TTableEMBookingSaleLines>();
    lines->InvoiceNumber()->SetActive(true);
    lines->Insert();
    lines->Obj()->InvoiceStatus()->SetAsInteger(3);
    lines->Obj()->SoHeadRecId()->SetAsInteger(head);
    lines->Post();
    return IntToStr(lines->InvoiceNumber()->GetAsInteger());
  };
  const String refusal = u"Afsláttarprósenta er ekki gild.  Verður að vera milli 0 og 100";
  // Gives back an unexpected message as it is, so that a failing case shows what was raised
  // instead of just "refused". The refusal is searched for within the text, which may hold more
  // around it.
  const auto checkOfPercent = [&](double percent) -> String {
    auto l = NewLine();
    l->Obj()->ItemCode()->SetAsString(u"ROOM");
    l->Obj()->ItemDiscountPercent()->SetAsFloat(percent);
    const String raised = RaisedMessage([&] { l->Validate(nullptr); });
    if (raised == kNothingRaised) return u"passes";
    return raised.find(refusal) != String::npos ? String(u"refused") : raised;
  };
  // Each case holds a function, so its work is done when the loop reaches it and not while the
  // array is built. Moving the fee cases would change the lines they find.
  struct Case {
    const char* what;
    std::function<String()> actual;
    const char16_t* expected;
  } cases[] = {
      // First: the stored lines are all the fee cases' own.
      {"a hotel stay added on 31 December 2011 brings no fee line",
       [&] {
         // 0.9 of a day is 21:36, so even late on the last day no fee is added.
         PostLine(u"STAY", EncodeDate(2011, 12, 31) + 0.9);
         return items();
       },
       u"STAY"},
      {"one added on 1 January 2012 brings its fee line",
       [&] {
         // Midnight itself already counts as the new year. The first STAY in the expected text is
         // the line left by the case before.
         PostLine(u"STAY", EncodeDate(2012, 1, 1));
         return items();
       },
       u"STAY STAY FEE"},
      {"a discount amount with VAT gives the percentage and the amount without VAT",
       [&] {
         auto l = NewLine();
         l->Obj()->Quantity()->SetAsFloat(2);
         l->Obj()->ItemPriceWithTax()->SetAsFloat(1240);
         l->Obj()->ItemPrice()->SetAsFloat(1000);
         // Set last, since the calculation needs quantity and prices: 2 * 1240 = 2480, 248 / 2480
         // is 10%, and 10% of 2 * 1000 is 200.
         l->Obj()->ItemDiscountWithTax()->SetAsFloat(248);
         return Values(*l, {u"ItemDiscountPercent", u"ItemDiscount", u"ItemDiscountWithTax"});
       },
       u"10 200 248"},
      {"the percentage gives the same three values",
       [&] {
         auto l = NewLine();
         l->Obj()->Quantity()->SetAsFloat(2);
         l->Obj()->ItemPriceWithTax()->SetAsFloat(1240);
         l->Obj()->ItemPrice()->SetAsFloat(1000);
         // The same sums the other way round: 10% of 2480 is 248 and 10% of 2000 is 200.
         l->Obj()->ItemDiscountPercent()->SetAsFloat(10);
         return Values(*l, {u"ItemDiscountPercent", u"ItemDiscount", u"ItemDiscountWithTax"});
       },
       u"10 200 248"},
      {"a typed item gives quantity 1 to a line without one",
       [&] {
         auto l = NewLine();
         l->Obj()->ItemCode()->SetAsString(u"ROOM");
         return Values(*l, {u"Quantity", u"ItemDescription"});
       },
       u"1 Room"},
      {"a quantity already entered stays",
       [&] {
         auto l = NewLine();
         l->Obj()->Quantity()->SetAsFloat(3);
         l->Obj()->ItemCode()->SetAsString(u"ROOM");
         return Values(*l, {u"Quantity"});
       },
       u"3"},
      {"a local line of a price-group-2 customer: price 2, and price 1 as the foreign price",
       [&] {
         auto l = NewLine();
         // The customer comes before the item, because typing the item picks the prices. C2 stores
         // PriceGroup 1, and that value selects the second price pair.
         l->Obj()->Customer()->SetAsString(u"C2");
         l->Obj()->ItemCode()->SetAsString(u"ROOM");
         return Values(*l, {u"ItemPrice", u"ItemPriceWithTax", u"ItemPriceForeign",
                            u"ItemPriceForeignWithTax"});
       },
       u"900 1116 1000 1240"},
      {"with the booking as master, the booking's currency takes the booking's rate",
       [&] {
         TTableEMBooking bookings;
         bookings.SetDatabase(database.get());
         bookings.Open();
         bookings.SetIndexNumber(1);
         EXPECT_TRUE(bookings.Findkey({S(u"B1")}));
         auto lines = database->Factory<TTableEMBookingSaleLines>();
         lines->SetIndexNumber(1);
         lines->LinkMaster(&bookings);
         // With the master linked, the insert itself fills BookingRecordId, which the expected 1
         // confirms.
         lines->Insert();
         // The code is typed in lower case and expected back as EUR.
         lines->Obj()->CurrencyCode()->SetAsString(u"eur");
         // Read before Cancel, which discards the line. The link is then removed while both tables
         // still exist.
         const String result = Values(*lines, {u"BookingRecordId", u"CurrencyCode", u"Exchange"});
         lines->Cancel();
         lines->LinkMaster(nullptr);
         return result;
       },
       u"1 EUR 150"},
      {"without a master it takes today's selling rate",
       [&] {
         // NewLine does store the booking's number, yet the booking's rate of 150 is not used:
         // that takes a linked master.
         auto l = NewLine();
         l->Obj()->CurrencyCode()->SetAsString(u"EUR");
         return Values(*l, {u"Exchange"});
       },
       u"140"},
      {"a foreign line's currency discounts are its discounts as they stand",
       [&] {
         auto l = NewLine();
         // Hidden while the company keeps no currencies; a screen that shows them turns them on.
         l->CurItemDiscount()->SetActive(true);
         l->CurItemDiscountWithTax()->SetActive(true);
         // The rate of 140 must not touch the discounts: 20 and 24.8 come back unchanged in the
         // calculated fields.
         l->Obj()->CurrencyCode()->SetAsString(u"EUR");
         l->Obj()->ItemDiscountWithTax()->SetAsFloat(24.8);
         l->Obj()->ItemDiscount()->SetAsFloat(20);
         l->Post();
         return Values(*l, {u"CurItemDiscount", u"CurItemDiscountWithTax"});
       },
       u"20 24,8"},
      {"an invoiced line shows its event invoice's number", [&] { return invoiceNumberOf(invoice); },
       u"4711"},
      {"and 0 when its event invoice no longer exists",
       [&] { return invoiceNumberOf(invoice + 50); }, u"0"},
      {"a discount percent of 0 passes the check", [&] { return checkOfPercent(0.0); }, u"passes"},
      {"of 100 passes", [&] { return checkOfPercent(100.0); }, u"passes"},
      {"of 100.01 is refused", [&] { return checkOfPercent(100.01); }, u"refused"},
      {"of -0.01 is refused", [&] { return checkOfPercent(-0.01); }, u"refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.actual(), c.expected);
  }
}

TEST_F(SaleLineRules, AFailingFeeLineLeavesNoLineStored) {
  // Registered under the same table id, so the table that PostLine creates is the failing class.
  // This must happen before PostLine is called.
  RegisterTableClass({u"_TTableEMBookingSaleLines", IDTABLEEMBOOKINGSALELINES,
                      [] { return static_cast<TvqTable*>(new SaleLinesFailingOnFee()); }});
  // The date lies after the start of 2012, so STAY brings its fee line. That write fails, and the
  // STAY line must disappear with it although its own write raised nothing.
  EXPECT_THROW(PostLine(u"STAY", EncodeDate(2026, 1, 15)), Exception);
  EXPECT_EQ(StoredItems(), std::vector<String>{});
}

// LOOPA brings LOOPB, whose attachment is LOOPA again; since that line is already there, the chain
// stops at two lines.
TEST_F(SaleLineRules, AttachmentsThatAttachEachOtherEndWithOneLineEach) {
  PostLine(u"LOOPA", EncodeDate(2026, 1, 15));
  EXPECT_EQ(StoredItems(), (std::vector<String>{u"LOOPA", u"LOOPB"}));
}

}  // namespace
}  // namespace brennic::test
