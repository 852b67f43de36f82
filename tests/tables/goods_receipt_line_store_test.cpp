// Storing and deleting goods-receipt lines over real files: the checks before a line is stored,
// the receipt-journal quantity of the stock rows, the inventory transaction of a booked line and
// the refusals that protect a booked line.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

#include "platform/numbers.h"
#include "records/definitions/generated/in_records.h"
#include "support/plain_table.h"
#include "support/raised_message.h"
#include "tables/goods_receipt_fixture.h"

namespace brennic::test {
namespace {

// Each test works on the real tables opened by the base fixture; the helpers open a table object
// of their own to read back what was stored. The refusals that validation shows instead of raising
// are gathered in shown.
class GoodsReceiptLineStore : public GoodsReceiptTest {
 protected:
  GoodsReceiptLineStore() {
    // The text is appended, never replaced, so one check can leave several refusals here and a
    // test has to clear shown before the check it wants to read.
    database->OnShowValidateErrorEvent = [this](TvqTable*, const String& text) { shown += text; };
  }
  // The receipt's inventory transactions as "quantity/type" in key order.
  String Transactions() {
    // A table object of its own reads the rows, so the cursor and edit state of lines are left
    // alone. A stored quantity of 3 with type 0 reads "3/0", and no transactions at all give an
    // empty string.
    std::unique_ptr<TvqTable> rows = database->Factory(IDTABLEINTRANSACTIONS, u"COMPANY");
    String text;
    for (rows->First(); !rows->Eof(); rows->Next()) {
      if (!text.empty()) text += u" ";
      text += FloatToStr(rows->vqFieldByName(u"Quantity")->GetAsFloat()) + u"/" +
              rows->vqFieldByName(u"TypeOfInTransaction")->GetAsString();
    }
    return text;
  }
  double StockFloat(const String& item, const String& warehouse, const char16_t* field) {
    std::unique_ptr<TvqTable> rows = database->Factory(IDTABLEINITEMWAREHOUSE, u"COMPANY");
    for (rows->First(); !rows->Eof(); rows->Next()) {
      if (rows->vqFieldByName(u"ItemCode")->GetAsString() == item &&
          rows->vqFieldByName(u"Warehouse")->GetAsString() == warehouse) {
        return rows->vqFieldByName(field)->GetAsFloat();
      }
    }
    // A missing stock row must not look like a row with quantity zero, so it gives a number that
    // none of the expected sums can reach.
    return -99999;
  }
  // With raw every value goes in through SetRaw instead of Set. When Post refuses the line, the
  // exception leaves this helper before anything is tidied up, so the caller has to cancel an edit
  // that is still open.
  void EditLine(FieldValues values, bool raw = false) {
    lines->Edit();
    for (const auto& [field, value] : values) (raw ? SetRaw : Set)(*lines, field, value);
    lines->Post();
  }
  // A text without the expected part comes back whole, so a failing comparison prints the message
  // that was really raised.
  static String Has(const String& text, const char16_t* part) {
    return text.find(part) != String::npos ? u"refused" : text;
  }
  String shown;
};

// Every case returns what it saw as one string with "|" between the observations, so an empty part
// is an observation too: it says that no transaction exists.
TEST_F(GoodsReceiptLineStore, BookingFollowsTheLineAndProtectsABookedLine) {
  struct Case {
    const char* name;
    std::function<String()> run;
    const char16_t* expected;
  };
  const Case cases[] = {
      {"an open line is booked only when asked; then it stays booked until turned off",
       [this] {
         NewHead({});
         // BookToInTrans has not been set, so storing the line makes no transaction and the result
         // begins with an empty part.
         Line(kItemLine, u"A", u"BG1", 3, 30);
         String seen = Transactions() + u"|";
         // The flag acts when a line is posted. A change of the text alone is enough to book the
         // line that is already stored.
         lines->BookToInTrans = true;
         EditLine({{u"Text", Variant::Str(u"x")}});
         lines->BookToInTrans = false;
         // A second post with the flag off must neither remove the transaction nor add another:
         // one "3/0" remains and the stock quantity is 3.
         EditLine({{u"Text", Variant::Str(u"y")}});
         seen += Transactions() + u"|" + FloatToStr(StockFloat(u"A", u"BG1", u"Quantity")) + u"|";
         // Without this permission the post would be refused, because the line is booked by now.
         // Turning BookedToIntrans off removes the transaction and takes the 3 out of stock again,
         // which gives the closing "|0" after an empty part.
         lines->AllowEditOnBookedToIntrans = true;
         EditLine({{u"BookedToIntrans", Variant::Boolean(false)}});
         return seen + Transactions() + u"|" + FloatToStr(StockFloat(u"A", u"BG1", u"Quantity"));
       },
       u"|3/0|3||0"},
      {"a service item never gets a transaction",
       [this] {
         // ItemClass 1 is what makes S the service item of this case.
         AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"S")}, {u"ItemClass", Variant::Integer(1)}});
         NewHead({});
         // Booking is asked for, yet the line is stored without a transaction and without its own
         // booked flag; no error is expected.
         lines->BookToInTrans = true;
         Line(kItemLine, u"S", u"BG1", 2, 10);
         return Transactions() + u"|" + (lines->Obj()->BookedToIntrans()->GetAsBoolean() ? u"booked" : u"not");
       },
       u"|not"},
      {"a return books the quantity out with type 2 and counts it out of the receipts",
       [this] {
         // DebCred 1 turns the receipt into a return. The line itself keeps the positive quantity
         // 2; the sign changes only in the transaction, "-2/2", and in the journal quantity, -2.
         NewHead({{u"DebCred", Variant::Integer(1)}});
         lines->BookToInTrans = true;
         Line(kItemLine, u"R", u"BG1", 2, 10);
         return Transactions() + u"|" + FloatToStr(InJournals(u"R", u"BG1"));
       },
       u"-2/2|-2"},
      {"a booked line is neither changed nor deleted; during booking it goes with its transaction",
       [this] {
         NewHead({});
         lines->BookToInTrans = true;
         Line(kItemLine, u"B", u"BG1", 4, 10);
         // Booking is switched off again first, so the refusals that follow come from the line
         // being booked and not from a new request to book it.
         lines->BookToInTrans = false;
         String seen = Has(RaisedMessage([&] { EditLine({{u"Quantity", Variant::Double(5)}}); }),
                           u"] er skráð inn á lager. Ekki má breyta henni.");
         // The refused post can leave the line in edit state. The edit is dropped so that the
         // delete below starts from the stored line with quantity 4.
         if (lines->State() != dsBrowse) lines->Cancel();
         seen += u"|" + Has(RaisedMessage([&] { lines->Delete(); }), u"] er skráð inn á lager. Ekki má fella hana.");
         // After both refusals the transaction "4/0" and the journal quantity 4 must still be
         // there: a refusal may not leave half of the work done.
         seen += u"|" + Transactions() + u"|" + FloatToStr(InJournals(u"B", u"BG1"));
         // While this flag is set the delete of a booked line is let through, and it has to take
         // along the transaction, the journal quantity, the stock quantity and the booked
         // quantity, hence "0,0,0".
         lines->InBookingProcess = true;
         lines->Delete();
         lines->InBookingProcess = false;
         return seen + u"|" + Transactions() + u"|" + FloatToStr(InJournals(u"B", u"BG1")) + u"," +
                FloatToStr(StockFloat(u"B", u"BG1", u"Quantity")) + u"," +
                FloatToStr(StockFloat(u"B", u"BG1", u"QuantityBookedInPoJournals"));
       },
       u"refused|refused|4/0|4||0,0,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Dropping both table objects also drops the flags a case left set, such as BookToInTrans;
    // NewHead in the next case opens them anew.
    heads.reset();
    lines.reset();
    // Transactions() reads the whole file, so rows of an earlier case would show up in the next
    // one. Stock rows are not emptied; the cases keep apart by using the items A, S, R and B.
    for (const char16_t* table : {u"INTRANS", u"POJLINE"}) {
      std::unique_ptr<TvqTable> rows = OpenPlainTable(database.get(), table);
      // There is no Next in the loop: after a delete the cursor stands on the row that followed,
      // and stepping on would leave every other row behind.
      for (rows->First(); !rows->Eof();) rows->Delete();
    }
    EXPECT_EQ(c.run(), c.expected);
  }
}

// Both sums follow every kind of change, the booked flag's too: the receipt quantity counts every
// open item line, the booked quantity (and the stock beside it) only the booked ones.
TEST_F(GoodsReceiptLineStore, TheJournalQuantitiesAreTheSumsOfTheOpenAndTheBookedItemLines) {
  // All four stock rows exist before the first step. A pair that no line ever uses is then
  // compared as 0 with 0, not with the -99999 of a missing row.
  for (const char16_t* warehouse : {u"W1", u"W2"}) {
    for (const char16_t* item : {u"I1", u"I2"}) EnsureStockRow(item, warehouse);
  }
  // The seed is fixed, so the generator gives the same numbers on each run and a failing step can
  // be reached again.
  std::mt19937 random(7);
  const auto pick = [&](int n) { return static_cast<int>(random() % n); };
  const String items[] = {u"I1", u"I2"}, warehouses[] = {u"W1", u"W2"};
  int bookings = 0, unbookings = 0;
  for (const int32_t direction : {0, 1}) {
    SCOPED_TRACE(direction);
    heads.reset();
    lines.reset();
    NewHead({{u"DebCred", Variant::Integer(direction)}});
    // A booked line may be changed here: what is checked is that its transaction follows.
    lines->AllowEditOnBookedToIntrans = true;
    for (int step = 0; step < 60; ++step) {
      // Actions 1 to 4 need a line to stand on, so an empty table always gets a new line.
      // Otherwise 0 inserts, 1 changes quantity and warehouse, 2 changes item and line type, 3
      // deletes and 4 turns the booked flag.
      const int action = lines->IsEmpty() ? 0 : pick(5);
      if (action == 0) {
        // About half of the new lines are booked as they are stored, and about a quarter are cost
        // lines, which must stay out of all the sums.
        lines->BookToInTrans = pick(2) == 0;
        Line(pick(4) == 0 ? kCostLine : kItemLine, items[pick(2)], warehouses[pick(2)], 1 + pick(5), 10);
        // Left on, the flag would book every open line that a later step happens to change.
        lines->BookToInTrans = false;
        continue;
      }
      lines->First();
      // Up to seven rows are skipped. In a table of three lines a skip of five runs off the end,
      // and the step then works on the last line.
      for (int skip = pick(8); skip > 0 && !lines->Eof(); --skip) lines->Next();
      if (lines->Eof()) lines->Last();
      if (action == 3) {
        lines->Delete();
      } else if (action == 1) {
        // Quantity and warehouse change in one post, so the old quantity has to leave the old
        // stock row and the new quantity has to reach the new one.
        EditLine({{u"Quantity", Variant::Double(1 + pick(9))}, {u"Warehouse", Variant::Str(warehouses[pick(2)])}},
                 true);
      } else if (action == 2) {
        // The line may move to another item, and may also turn from an item line into a cost line
        // or back. A booked item line that becomes a cost line has to leave both sums.
        EditLine({{u"InputCode", Variant::Str(items[pick(2)])},
                  {u"LineInputType", Variant::Integer(pick(3) == 0 ? kCostLine : kItemLine)}},
                 true);
      } else if (lines->Obj()->BookedToIntrans()->GetAsBoolean()) {
        EditLine({{u"BookedToIntrans", Variant::Boolean(false)}}, true);
        EXPECT_FALSE(lines->Obj()->BookedToIntrans()->GetAsBoolean()) << "step " << step;
        ++unbookings;
      } else {
        lines->BookToInTrans = true;
        EditLine({{u"Text", Variant::Str(u"booked")}}, true);
        lines->BookToInTrans = false;
        // A request to book a cost line is passed over without an error, so the booked flag is
        // expected only on item lines and only those are counted.
        const bool itemLine = lines->Obj()->LineInputType()->GetAsInteger() == kItemLine;
        EXPECT_EQ(lines->Obj()->BookedToIntrans()->GetAsBoolean(), itemLine) << "step " << step;
        bookings += itemLine;
      }
    }
    // The sums are worked out afresh from the lines that are left, independent of the running
    // quantities the tables kept through the sixty steps.
    std::map<String, double> expected, booked;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      if (lines->Obj()->LineInputType()->GetAsInteger() != kItemLine) continue;
      const String key = lines->Obj()->InputCode()->GetAsString() + u"/" + lines->Obj()->Warehouse()->GetAsString();
      // A return counts against the stock: a line of 4 adds 4 when direction is 0 and -4 when it
      // is 1.
      const double quantity = (direction == 0 ? 1 : -1) * lines->Obj()->Quantity()->GetAsFloat();
      expected[key] += quantity;
      if (lines->Obj()->BookedToIntrans()->GetAsBoolean()) booked[key] += quantity;
    }
    for (const String& item : items) {
      for (const String& warehouse : warehouses) {
        const String key = item + u"/" + warehouse;
        // Asking the map for a key it lacks gives 0, so a stock row whose lines were all moved or
        // deleted must have gone back to exactly zero.
        EXPECT_DOUBLE_EQ(InJournals(item, warehouse), expected[key]) << ToUtf8(key);
        EXPECT_DOUBLE_EQ(StockFloat(item, warehouse, u"QuantityBookedInPoJournals"), booked[key]) << ToUtf8(key);
        // Nothing but these bookings moves stock in this test, so the stock quantity equals the
        // booked journal quantity.
        EXPECT_DOUBLE_EQ(StockFloat(item, warehouse, u"Quantity"), booked[key]) << ToUtf8(key);
      }
    }
    // The next head starts from empty stock rows.
    for (lines->First(); !lines->Eof();) lines->Delete();
  }
  // The sequence reached both ways of the flag.
  EXPECT_GT(bookings, 0);
  EXPECT_GT(unbookings, 0);
}

TEST_F(GoodsReceiptLineStore, ChecksByLineType) {
  // FLUT exists so that the last case can fail on its missing amount and not on an unknown type.
  AddRow(IDTABLEPOJTYPES, {{u"POType", Variant::Str(u"FLUT")}});
  EnsureStockRow(u"A", u"BG1");
  // OFF is a stored item that is inactive, which keeps its message apart from that of NOPE, which
  // is not stored at all.
  AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"OFF")}, {u"Inactive", Variant::Boolean(true)}});
  NewHead({});
  const struct {
    const char* name;
    int32_t kind;
    const char16_t* code;
    double quantity, amount, discount;
    const char16_t* expected;
  } cases[] = {
      {"an item line without item", kItemLine, u"", 1, 1, 0, u"Vörunúmer má ekki vera tómt!"},
      {"an unknown item", kItemLine, u"NOPE", 1, 1, 0, u"Vörunúmer \"NOPE\" er ekki til!"},
      {"an inactive item", kItemLine, u"OFF", 1, 1, 0, u"Vörunúmer \"OFF\" er óvirkt."},
      {"no quantity", kItemLine, u"A", 0, 1, 0, u"Skrá verður inn magn!"},
      {"a discount above 100", kItemLine, u"A", 1, 1, 150, u"Afsláttur þarf að vera á bilinu 0..100!"},
      {"a cost line without type", kCostLine, u"", 1, 1, 0, u"Skrá verður inn vörumóttökulínutegund."},
      {"an unknown cost type", kCostLine, u"NONE", 1, 1, 0, u"Vörumóttökulínutegund \"NONE\" er ekki til!"},
      {"a cost line without amount", kCostLine, u"FLUT", 1, 0, 0, u"Upphæð má ekki vanta!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lines->Insert();
    // The first pair gives the list its element type; the plain braces after it are converted to
    // that type.
    for (const auto& [field, value] :
         {std::pair{u"LineInputType", Variant::Integer(c.kind)}, {u"InputCode", Variant::Str(c.code)},
          {u"Warehouse", Variant::Str(u"BG1")}, {u"Quantity", Variant::Double(c.quantity)},
          {u"AmountInput", Variant::Double(c.amount)}, {u"VendorDiscount", Variant::Double(c.discount)}}) {
      // Values go in without their change events, so no field rule fills or corrects another field
      // and Validate meets the line just as the case describes it.
      lines->AssignValueNoChangeEvent(lines->vqFieldByName(field), value);
    }
    // Text left from the case before could otherwise satisfy this one.
    shown.clear();
    // A refusal may be raised or may only be shown through the event, so both texts are joined and
    // searched together.
    const String raised = RaisedMessage([&] { lines->Validate(nullptr); }) + shown;
    // The line was never posted; cancelling lets the next case insert a fresh one.
    lines->Cancel();
    EXPECT_NE(raised.find(c.expected), String::npos) << ToUtf8(raised);
  }
}

}  // namespace
}  // namespace brennic::test
