// The batches of an item over real files: the batch chosen for a sale from the batches' expiry
// dates and their stock per warehouse, a batch's stock, and the refusals of its keys and dates.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/in_records.h"
#include "support/raised_message.h"
#include "support/row_insert.h"
#include "tables/in/batch_number_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// All dates lie in 2026, so month and day alone decide which batch expires first.
int32_t Day(int month, int day) { return static_cast<int32_t>(PackDateRec(2026, month, day)); }

// The batch table is a member shared by the helpers and the tests: Batch stores through it, and
// Chosen leaves it on the row it found.
class BatchNumbers : public PlannedTablesTest {
 protected:
  BatchNumbers()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"INITEMS", u"INBARCOD",
                           u"GEDEFREC", u"USERS", u"CURHEADS", u"GESPERSN", u"GEEMPL",
                           u"INWHOUSE", u"INITMWH", u"GELINKS", u"INBATCH", u"INITBHWH"}) {
    // Adds the message id to each formatted text, as in "... #3018376", so a test can tell apart
    // refusals whose wording is nearly the same.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    // The table returned by Factory is a temporary that lives until the end of the statement,
    // which is long enough for the row to be inserted.
    for (const char16_t* item : {u"I1", u"I2"}) {
      InsertRowInto(*database->Factory(IDTABLEINITEMS, u"COMPANY"),
                    {{u"ItemCode", Variant::Str(item)}});
    }
  }
  // Takes off the hook set in the constructor, so that messages formatted after this test carry no
  // added id.
  ~BatchNumbers() override { MessageFormatHook = nullptr; }

  // Stores through the table under test and not through a plain one, so its own checks run. The
  // tests of refusals depend on the exception that comes out of here.
  void Batch(const char16_t* item, const char16_t* number, int32_t expiry, bool closed = false) {
    InsertRowInto(*batches, {{u"ItemCode", Variant::Str(item)},
                             {u"BatchNumber", Variant::Str(number)},
                             {u"ExpiryDate", Variant::Integer(expiry)},
                             {u"Closed", Variant::Boolean(closed)}});
  }
  // The stock is always that of item I1, one row for each batch and warehouse.
  void Stock(const char16_t* number, const char16_t* warehouse, double quantity) {
    InsertRowInto(*database->Factory(IDTABLEINITEMBATCHWAREHOUSE, u"COMPANY"),
                  {{u"ItemCode", Variant::Str(u"I1")},
                   {u"BatchNumber", Variant::Str(number)},
                   {u"Warehouse", Variant::Str(warehouse)},
                   {u"Quantity", Variant::Double(quantity)}});
  }
  // The batch chosen for the sale, "-" for none.
  String Chosen(int32_t saleDate, double quantity, bool checkQuantity) {
    // Item I1 and warehouse A are fixed. When a batch is found the table stands on its row, which
    // is why the number can be read from the current record.
    if (!batches->OldestValidBatchNumberExists(u"I1", u"A", saleDate, quantity, checkQuantity)) {
      return u"-";
    }
    return batches->Obj()->BatchNumber()->GetAsString();
  }

  // Member order matters: the table is opened after the base class is set up and before the
  // constructor body adds the items, and it is destroyed before the base class goes.
  std::unique_ptr<TTableInBatchNumber> batches = Open<TTableInBatchNumber>();
};

TEST_F(BatchNumbers, TheEarliestValidBatchWithStockInTheWarehouseIsChosen) {
  Batch(u"I1", u"A", Day(3, 1));
  Batch(u"I1", u"B", Day(2, 1));
  Batch(u"I1", u"C", Day(4, 1));
  Batch(u"I1", u"D", Day(1, 20), true);  // closed, the earliest
  Batch(u"I1", u"E", Day(1, 15));        // expires on the sale date
  Batch(u"I1", u"F", Day(1, 10));        // expired
  Stock(u"A", u"A", 5);
  // So small a stock counts as none. B expires before A, yet A is chosen when no quantity is
  // checked.
  Stock(u"B", u"A", 0.005);
  Stock(u"C", u"A", 10);
  Stock(u"D", u"A", 50);
  Stock(u"E", u"B", 50);  // in another warehouse
  Stock(u"F", u"A", 50);
  // For a sale on 15 January F has expired, E has stock only in warehouse B, D is closed and B is
  // as good as empty, which leaves A and C. A comes first with its 5, 7 wanted skips to C with its
  // 10, and nothing covers 20. On 1 May all batches have expired.
  const struct {
    const char* what;
    int32_t saleDate;
    double quantity;
    bool checkQuantity;
    const char16_t* expected;
  } cases[] = {
      {"no quantity check", Day(1, 15), 0, false, u"A"},
      {"7 wanted", Day(1, 15), 7, true, u"C"},
      {"20 wanted", Day(1, 15), 20, true, u"-"},
      {"after every expiry", Day(5, 1), 0, false, u"-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Chosen(c.saleDate, c.quantity, c.checkQuantity), c.expected);
  }
  // A batch expiring on the sale date is still valid.
  Stock(u"E", u"A", 1);
  // One unit in warehouse A is enough to bring E in, and its 15 January comes before A's 1 March.
  EXPECT_EQ(Chosen(Day(1, 15), 0, false), u"E");
  EXPECT_TRUE(batches->BatchNumberExistsInWarehouse(u"I1", u"E", u"B"));
  EXPECT_FALSE(batches->BatchNumberExistsInWarehouse(u"I1", u"B", u"B"));
}

TEST_F(BatchNumbers, OfTwoEqualBatchesTheFirstInIndexOrderIsChosen) {
  // Y is stored before X with the same expiry and the same stock, so X can only win by its place
  // in the index and not by the order of storing.
  Batch(u"I1", u"Y", Day(3, 1));
  Batch(u"I1", u"X", Day(3, 1));
  Stock(u"X", u"A", 5);
  Stock(u"Y", u"A", 5);
  EXPECT_EQ(Chosen(Day(1, 1), 0, false), u"X");
}

TEST_F(BatchNumbers, ABatchShowsItsStockInAllWarehousesOrInTheChosenOne) {
  Batch(u"I1", u"A", Day(3, 1));
  Stock(u"A", u"W1", 3);
  Stock(u"A", u"W2", 4);
  TvqField* inBatch = batches->vqFieldByName(u"InventInBatch", true);
  EXPECT_EQ(inBatch->DisplayLabel(), u"Magn í lotu");
  // ItemCode is turned off first to show that activating the calculated quantity turns it on
  // again, as the stock can't be looked up without the item.
  batches->Obj()->ItemCode()->SetActive(false);
  inBatch->SetActive(true);
  EXPECT_TRUE(batches->Obj()->ItemCode()->Active());
  batches->SetIndexNumber(1);
  // An empty warehouse adds up all of them, 3 + 4 = 7, while W1 gives its own 3.
  for (const auto& [warehouse, expected] : {std::pair{u"", 7.0}, std::pair{u"W1", 3.0}}) {
    SCOPED_TRACE(ToUtf8(warehouse));
    // The warehouse is set before the row is looked up, so that the quantity read afterwards
    // follows it.
    batches->WareHouse = warehouse;
    ASSERT_TRUE(batches->Findkey({Variant::Str(u"I1"), Variant::Str(u"A")}));
    EXPECT_EQ(inBatch->GetAsFloat(), expected);
  }
}

TEST_F(BatchNumbers, TheKeysAndExpiryOfABatchAreGuardedWhenItIsStored) {
  Batch(u"I1", u"L1", Day(3, 1));
  // Both helpers return a function that runs later inside RaisedMessage. The arguments are
  // captured by copy, because the helper has returned by then.
  const auto store = [&](const char16_t* item, const char16_t* number, int32_t expiry) {
    return [=, this] { Batch(item, number, expiry); };
  };
  const auto edit = [&](const char16_t* field, const char16_t* value) {
    return [=, this] {
      batches->SetIndexNumber(1);
      // A failed ASSERT here leaves only this inner function, not the whole test.
      ASSERT_TRUE(batches->Findkey({Variant::Str(u"I1"), Variant::Str(u"L1")}));
      batches->Edit();
      batches->vqFieldByName(field)->SetAsString(value);
      batches->Post();
    };
  };
  // A batch number of spaces and an item of one tab count as empty. I2 is a known item, so
  // changing L1 to it is refused for the change itself. A number has to be unique only within its
  // item, so I2 may have an L1 of its own.
  const struct {
    const char* what;
    std::function<void()> run;
    const char16_t* message;  // empty: stored
  } cases[] = {
      {"a batch number of spaces", store(u"I1", u"   ", Day(3, 1)),
       u"Slá verður inn lotunúmer fyrir vörunúmer \"I1\". #3018376"},
      {"no item", store(u"\t", u"L2", Day(3, 1)),
       u"Slá verður inn vörunúmer fyrir lotu \"L2\". #3018377"},
      {"an unknown item", store(u"I9", u"L2", Day(3, 1)),
       u"Innslegið vörunúmer \"I9\" fyrir lotunúmer \"L2\" er ekki til. #3018378"},
      {"no expiry date", store(u"I1", u"L2", 0),
       u"Fylla þarf inn fyrningardag fyrir vörunúmer \"I1\" og lotunúmer \"L2\". #3018379"},
      {"the item of a stored batch changed", edit(u"ItemCode", u"I2"),
       u"Ekki má breyta vörunúmeri \"I1\" #3013026"},
      {"the number of a stored batch changed", edit(u"BatchNumber", u"L7"),
       u"Ekki má breyta lotunúmeri \"L1\" fyrir vörunúmer \"I1\" #3013027"},
      {"the same number for another item", store(u"I2", u"L1", Day(3, 1)), u""},
      {"the description of a stored batch changed", edit(u"Description", u"x"), u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const String raised = RaisedMessage(c.run);
    if (String(c.message).empty()) {
      EXPECT_EQ(raised, kNothingRaised);
    } else {
      // Each refusal carries 10033 besides its own text, so both are looked for.
      EXPECT_NE(raised.find(u"10033"), String::npos) << ToUtf8(raised);
      EXPECT_NE(raised.find(c.message), String::npos) << ToUtf8(raised);
    }
  }
}

TEST_F(BatchNumbers, ValidationShowsEveryBrokenRuleOfABatch) {
  Batch(u"I1", u"L1", Day(3, 1));
  // Unlike storing, which raises an exception, Validate gathers the broken rules in one text: a
  // row with nothing filled in shows three messages at once. The "|" here only separates the
  // expected parts.
  const struct {
    const char* what;
    const char16_t *item, *number;
    int32_t expiry;
    const char16_t* messages;
  } cases[] = {
      {"a valid batch", u"I1", u"L2", Day(3, 1), u""},
      {"nothing filled", u" ", u" ", 0,
       u"Slá verður inn vörunúmer. #3012293|Slá verður inn lotunúmer. #3012295|"
       u"Fylla þarf inn fyringardag. #3012296"},
      {"an unknown item", u"I9", u"L2", Day(3, 1), u"Innslegið vörunúmer er ekki til. #3012294"},
      {"the same batch twice for one item", u"I1", u"L1", Day(3, 1),
       u"Þegar er til færsla fyrir tiltekið vörunúmer fyrir tiltekið lotunúmer #3045817"},
      {"the same batch for another item", u"I2", u"L1", Day(3, 1), u""},
  };
  database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    String shown;
    // The handler refers to the text of this round, so it is set again for each case before
    // Validate is called.
    batches->OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField*) {
      shown = text;
    };
    batches->Insert();
    batches->Obj()->ItemCode()->SetAsString(c.item);
    batches->Obj()->BatchNumber()->SetAsString(c.number);
    batches->Obj()->ExpiryDate()->SetAsInteger(c.expiry);
    batches->Validate(nullptr);
    batches->Cancel();
    const String expected = c.messages;
    if (expected.empty()) {
      EXPECT_EQ(shown, u"");
    }
    // Cuts the expected string at each "|" and looks for the parts in any order. For the last part
    // find gives npos, which min turns into the string's length; from then lies past the end and
    // the loop stops. An empty string skips the loop.
    for (size_t from = 0; from < expected.size();) {
      const size_t bar = std::min(expected.find(u'|', from), expected.size());
      EXPECT_NE(shown.find(expected.substr(from, bar - from)), String::npos) << ToUtf8(shown);
      from = bar + 1;
    }
  }
  database->OnShowValidateErrorEvent = nullptr;
}

}  // namespace
}  // namespace brennic::test
