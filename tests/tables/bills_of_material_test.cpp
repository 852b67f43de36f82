// Bills of material over real files: the checks of heads and lines, the totals a bill's lines
// give, what UpdateTotals puts back after a failure, and the option and line memos.
#include <gtest/gtest.h>

#include <functional>

#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/definitions/generated/in_records.h"
#include "support/raised_message.h"
#include "tables/bom_fixture.h"
#include "tables/control_settings.h"
#include "tables/in/bom_tables.h"

namespace brennic::test {
namespace {

// The setting whose text becomes the caption of option 2. The fields of an option without a
// caption stay hidden.
constexpr int32_t kOptionCaption2 = 20690;

// Items, stock and one bill are set up here, and each test adds the bills it needs. Results are
// read through plain tables opened for each read, apart from the table under test.
class BillsOfMaterial : public BomTest {
 protected:
  BillsOfMaterial() {
    database->SetGeCtrlNumber(kWarehouses, 1);
    database->ClearStoreValue();
    AddItem(u"BILL", 4);
    AddItem(u"SALEBILL", 4);
    // After the type come the cost and the sale price: 100 and 150 for STOCK, 30 and 50 for
    // SERVICE.
    AddItem(u"STOCK", 0, 100, 150);
    AddItem(u"SERVICE", 1, 30, 50);
    AddItem(u"OFF", 0, 0, 0, {{u"Inactive", Variant::Boolean(true)}});
    // STOCK has a row in warehouse A and none in B, which the line checks rely on, and its 7 comes
    // back as the quantity on hand.
    AddStock(u"STOCK", u"A", 7);
    // With this bill SALEBILL counts as produced at sale, and so it is refused as a component of
    // another bill.
    AddBill(u"S1", u"SALEBILL", kBomProducedAtSale);
  }
  double LineValue(int32_t headId, int32_t sequence, const char16_t* field) {
    const std::unique_ptr<TvqTable> lines = Plain(IDTABLEINBOMLINE);
    // A missing row gives -999, which no test expects as a value, so it can't be taken for a real
    // zero.
    if (!lines->Findkey({Variant::Integer(headId), Variant::Integer(sequence)})) return -999;
    return lines->vqFieldByName(field)->GetAsFloat();
  }
  double HeadValue(const char16_t* number, const char16_t* field) {
    const std::unique_ptr<TvqTable> heads = Plain(IDTABLEINBOMHEAD);
    // Index 1 finds a head by its number, while lines are found by the id of their head.
    heads->SetIndexNumber(1);
    if (!heads->Findkey({Variant::Str(number)})) return -999;
    return heads->vqFieldByName(field)->GetAsFloat();
  }
};

// Looks for a part of the string, since one row can collect several texts and a case names only
// those it is about.
bool Says(const String& collected, const String& text) { return collected.find(text) != String::npos; }

TEST_F(BillsOfMaterial, HeadsAreCheckedByTheirItemAndType) {
  // BILL gets its bill here, so that a second one for the same item can be refused. The case
  // enters it as "bill", which shows that the item is matched without regard to upper and lower
  // case.
  AddBill(u"OTHER", u"BILL", kBomProductionItem);
  using Head = InBOMHeadObject;
  const struct {
    const char* name;
    std::function<void(Head&)> enter;
    const char16_t* expected;  // null: nothing collected
  } cases[] = {
      {"a bill of type 3 needs neither item nor amount", [](Head& h) { h.BOMType()->SetAsInteger(3); }, nullptr},
      {"an item is required otherwise", [](Head& h) { h.AmountProduced()->SetAsFloat(1); },
       u"Slá verður inn vörunúmer."},
      {"an unknown item", [](Head& h) {
         h.ItemCode()->SetAsString(u"NONE");
         h.AmountProduced()->SetAsFloat(1);
       }, u"Vara er ekki til."},
      {"an item that is no bill", [](Head& h) {
         h.ItemCode()->SetAsString(u"STOCK");
         h.AmountProduced()->SetAsFloat(1);
       }, u"Tegund vöru verður að vera uppskrift"},
      {"an inactive item", [](Head& h) {
         h.ItemCode()->SetAsString(u"OFF");
         h.AmountProduced()->SetAsFloat(1);
       }, u"Óvirk vara."},
      {"nothing produced", [](Head& h) { h.ItemCode()->SetAsString(u"SALEBILL"); },
       u"Framleiðslumagn er minna eða jafnt og 0"},
      {"a second bill of an item", [](Head& h) {
         h.ItemCode()->SetAsString(u"bill");
         h.AmountProduced()->SetAsFloat(2);
       }, u"Vörunúmer er þegar skráð á aðra uppskrift"},
  };
  auto heads = Open<TTableInBOMHead>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    heads->Insert();
    // The same number serves each case, since the row is cancelled before the next one.
    heads->Obj()->Number()->SetAsString(u"NEW");
    c.enter(*heads->Obj());
    const Collected collected = Collect(*heads);
    if (c.expected == nullptr) {
      EXPECT_EQ(collected.text, u"");
    } else {
      EXPECT_TRUE(Says(collected.text, c.expected)) << ToUtf8(collected.text);
    }
    heads->Cancel();
  }
  // The stored bill is not a second bill of its own item.
  heads->SetIndexNumber(1);
  // Index 1 is the bill's number. The amount is set because a head that produces nothing would be
  // refused for that reason alone.
  ASSERT_TRUE(heads->Findkey({Variant::Str(u"OTHER")}));
  heads->Edit();
  heads->Obj()->AmountProduced()->SetAsFloat(1);
  EXPECT_EQ(Collect(*heads).text, u"");
  heads->Cancel();
}

TEST_F(BillsOfMaterial, LinesAreCheckedByTheirComponent) {
  // The two heads differ in type, which decides whether a line has to name a warehouse.
  const int32_t production = AddBill(u"P1", u"BILL", kBomProductionItem);
  const int32_t atSale = AddBill(u"P2", u"BILL2", kBomProducedAtSale);
  using Line = InBOMLineObject;
  // Only a stock item needs a row in the warehouse, so SERVICE passes in B where STOCK does not. A
  // quantity of 0.00001 counts as 0, and a warehouse of blanks is accepted in a bill produced at
  // sale. Where two texts come together, the field named is that of the item.
  const struct {
    const char* name;
    int32_t head;
    std::function<void(Line&)> enter;
    std::vector<const char16_t*> expected;  // empty: nothing collected
    const char16_t* focus;
  } cases[] = {
      {"no item: that alone", production, [](Line&) {}, {u"Slá verður inn vörunúmer."}, u"ItemCode"},
      {"a stock item in a warehouse where it has a row", production,
       [](Line& l) {
         l.ItemCode()->SetAsString(u"STOCK");
         l.Warehouse()->SetAsString(u"A");
         l.Quantity()->SetAsFloat(2);
       },
       {}, nullptr},
      {"a stock item in a warehouse without its row", production,
       [](Line& l) {
         l.ItemCode()->SetAsString(u"STOCK");
         l.Warehouse()->SetAsString(u"B");
         l.Quantity()->SetAsFloat(2);
       },
       {u"Vörunúmer er ekki til í birgðageymslu"}, u"Warehouse"},
      {"a service in that warehouse", production,
       [](Line& l) {
         l.ItemCode()->SetAsString(u"SERVICE");
         l.Warehouse()->SetAsString(u"B");
         l.Quantity()->SetAsFloat(2);
       },
       {}, nullptr},
      {"an unknown item without quantity", production,
       [](Line& l) {
         l.ItemCode()->SetAsString(u"NONE");
         l.Warehouse()->SetAsString(u"A");
       },
       {u"Vara er ekki til."}, u"ItemCode"},
      {"an inactive item of quantity 0", production,
       [](Line& l) {
         l.ItemCode()->SetAsString(u"OFF");
         l.Warehouse()->SetAsString(u"A");
         l.Quantity()->SetAsFloat(0.00001);
       },
       {u"Óvirk vara.", u"Magn má ekki vera 0"}, u"ItemCode"},
      {"a bill produced at sale, the bill's own item, no warehouse", production,
       [](Line& l) {
         l.ItemCode()->SetAsString(u"SALEBILL");
         l.Quantity()->SetAsFloat(1);
       },
       {u"Íhlutur má ekki vera af tegundinni \"framleitt við sölu\".", u"Birgðageymslu má ekki vanta"},
       u"ItemCode"},
      {"the bill's own item in other letters", production,
       [](Line& l) {
         l.ItemCode()->SetAsString(u"bill");
         l.Warehouse()->SetAsString(u"A");
         l.Quantity()->SetAsFloat(1);
       },
       {u"Íhlutur í uppskrift má ekki vera með sama vörunúmer og uppskriftin sjálf"}, u"ItemCode"},
      {"a bill produced at sale needs no warehouse", atSale,
       [](Line& l) {
         l.ItemCode()->SetAsString(u"SERVICE");
         l.Warehouse()->SetAsString(u"  ");
         l.Quantity()->SetAsFloat(1);
       },
       {}, nullptr},
  };
  auto lines = Open<TTableInBOMLine>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lines->Insert();
    // The head is set before the component, because the checks need it to know the bill's type and
    // its own item.
    lines->Obj()->HeadId()->SetAsInteger(c.head);
    c.enter(*lines->Obj());
    const Collected collected = Collect(*lines);
    if (c.expected.empty()) {
      EXPECT_EQ(collected.text, u"");
    } else {
      for (const char16_t* text : c.expected) EXPECT_TRUE(Says(collected.text, text)) << ToUtf8(collected.text);
      // Compared only for refused lines; the accepted ones have no field name to compare with.
      EXPECT_EQ(collected.focus, c.focus);
    }
    // A missing item ends the checks. The empty line has no warehouse either, which a bill of this
    // type requires, but that is not mentioned.
    if (Says(collected.text, u"Slá verður inn")) {
      EXPECT_FALSE(Says(collected.text, u"Birgðageymslu"));
    }
    lines->Cancel();
  }
}

TEST_F(BillsOfMaterial, TotalsComeFromTheItemsAndEachLineGetsItsShareOfTheSale) {
  // P1 sells 2 STOCK at 150 and 1 SERVICE at 50, together 350. Its cost is 2 x 100 plus the 12
  // that the second line keeps in place of the item's 30, together 212.
  const int32_t priced = AddBill(u"P1", u"BILL", kBomProductionItem, 2);
  AddBillLine(priced, 1, u"STOCK", u"A", 2);
  // Its own cost stays; the sale price still comes from the item.
  AddBillLine(priced, 2, u"SERVICE", u"A", 1,
              {{u"UseCostPriceFromLine", Variant::Boolean(true)}, {u"CostPrice", Variant::Double(12)}});
  AddItem(u"FREE", 1, 5, 0);
  AddItem(u"BILL3", 4);
  const int32_t unpriced = AddBill(u"P3", u"BILL3", kBomProductionItem);
  // The share of 40 is put in beforehand to show that it is overwritten. With a sale price of 0
  // the bill's sale is 0, and the share then becomes 0 where a division would have no result.
  AddBillLine(unpriced, 1, u"FREE", u"A", 3, {{u"ValuePros", Variant::Double(40)}});
  auto heads = Open<TTableInBOMHead>();
  heads->UpdateTotals(u"P1");
  heads->UpdateTotals(u"P3");
  // A line's share is its amount in percent of the bill's sale: 300 of 350 is about 85.7 and 50 of
  // 350 about 14.3. The cost side doesn't enter into it.
  const struct {
    int32_t head, sequence;
    double unitPrice, amount, costPrice, costAmount, share, onHand;
  } lines[] = {
      {priced, 1, 150, 300, 100, 200, 300.0 / 350 * 100, 7},
      {priced, 2, 50, 50, 12, 12, 50.0 / 350 * 100, 0},
      {unpriced, 1, 0, 0, 5, 15, 0, 0},
  };
  for (const auto& l : lines) {
    SCOPED_TRACE(l.head * 10 + l.sequence);
    EXPECT_DOUBLE_EQ(LineValue(l.head, l.sequence, u"UnitPrice1"), l.unitPrice);
    EXPECT_DOUBLE_EQ(LineValue(l.head, l.sequence, u"Amount"), l.amount);
    EXPECT_DOUBLE_EQ(LineValue(l.head, l.sequence, u"CostPrice"), l.costPrice);
    EXPECT_DOUBLE_EQ(LineValue(l.head, l.sequence, u"CostAmount"), l.costAmount);
    // The shares are fractions without an exact value, so they are compared within a small margin.
    EXPECT_NEAR(LineValue(l.head, l.sequence, u"ValuePros"), l.share, 1e-9);
    EXPECT_DOUBLE_EQ(LineValue(l.head, l.sequence, u"QuantityOnHand"), l.onHand);
  }
  EXPECT_DOUBLE_EQ(HeadValue(u"P1", u"CostPrice"), 212);
  EXPECT_DOUBLE_EQ(HeadValue(u"P1", u"SaleAmount"), 350);
  EXPECT_DOUBLE_EQ(HeadValue(u"P3", u"CostPrice"), 15);
  EXPECT_DOUBLE_EQ(HeadValue(u"P3", u"SaleAmount"), 0);
}

TEST_F(BillsOfMaterial, AFailedUpdateRaisesTheMissingOneAndPutsEverythingBack) {
  const int32_t head = AddBill(u"P1", u"BILL", kBomProductionItem);
  AddBillLine(head, 1, u"STOCK", u"A", 2);
  // The missing component stands on the second line on purpose: the first is worked out before the
  // failure, so there is something to roll back.
  AddBillLine(head, 2, u"GONE", u"A", 1);
  auto heads = Open<TTableInBOMHead>();
  // An index other than the one needed to find a bill by its number, so that the check after the
  // failure shows it was put back.
  heads->SetIndexNumber(2);
  const bool controlsDisabled = heads->ControlsDisabled();
  const struct {
    const char16_t* number;
    const char16_t* text;
  } cases[] = {
      {u"NOBILL", u"Finn ekki uppskrift \"NOBILL\"."},
      {u"P1", u"Finn ekki vörunúmer \"GONE\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.number));
    // Stays 0 if nothing is raised, so an update that wrongly succeeds fails at the error number
    // below.
    int32_t error = 0;
    String message;
    try {
      heads->UpdateTotals(c.number);
    } catch (const EvqDatabaseError& e) {
      error = e.ErrorNumber();
      message = e.Message();
    }
    EXPECT_EQ(error, kErrFieldValueInvalid);
    EXPECT_TRUE(Says(message, c.text)) << ToUtf8(message);
    // The same state has to return whether the bill itself or one of its components is missing: a
    // table left marked as updating, on another index or with its controls disabled would hinder
    // whoever uses it next.
    EXPECT_FALSE(heads->isUpdating);
    EXPECT_EQ(heads->IndexNumber(), 2);
    EXPECT_EQ(heads->ControlsDisabled(), controlsDisabled);
    EXPECT_FALSE(heads->ChangeLogSkipUpdate);
    EXPECT_EQ(heads->State(), dsBrowse);
  }
  // Nothing of the failed run stays: the first line was rolled back with it.
  EXPECT_DOUBLE_EQ(LineValue(head, 1, u"UnitPrice1"), 0);
  // The lines' own table is given back as it was: its before-post event runs again, and a
  // second update after the component came back succeeds.
  AddItem(u"GONE", 1, 1, 1);
  heads->UpdateTotals(u"P1");
  // 2 STOCK at 150 and 1 GONE at 1 make 301, so both lines were worked out this time.
  EXPECT_DOUBLE_EQ(HeadValue(u"P1", u"SaleAmount"), 301);
}

TEST_F(BillsOfMaterial, OptionFieldsAndMemosFollowTheirSettingsAndGoWithTheBill) {
  // The caption is stored before the table is opened. Option 1 gets none and serves as the
  // opposite case.
  database->SetGeCtrlString(kOptionCaption2, u"Litur");
  auto heads = Open<TTableInBOMHead>();
  // The second argument chooses between the option's own field and its memo. Without a caption
  // both are hidden, and the memo is not active either.
  EXPECT_FALSE(heads->OptionTextMemo_Field(1, false)->VisibleSystemState());
  EXPECT_FALSE(heads->OptionTextMemo_Field(1, true)->VisibleSystemState());
  EXPECT_FALSE(heads->OptionTextMemo_Field(1, true)->Active());
  EXPECT_TRUE(heads->OptionTextMemo_Field(2, true)->VisibleSystemState());
  EXPECT_EQ(heads->OptionTextMemo_Field(2, false)->DisplayLabel(), u"Litur");
  EXPECT_EQ(heads->OptionTextMemo_Field(2, true)->DisplayLabel(), u"Ath.s. Litur");
  EXPECT_EQ(TTableInBOMHead::OptionTextMemo_Miscid(2), 2000);

  // Shown, as a form shows it: memos load only into active fields.
  heads->OptionTextMemo_Field(2, true)->SetActive(true);
  heads->Insert();
  heads->Obj()->Number()->SetAsString(u"P1");
  heads->OptionTextMemo_Field(2, true)->SetAsString(u"Rauður");
  heads->Post();
  auto lines = Open<TTableInBOMLine>();
  // Ties the lines to the current head. The test never sets HeadId on the line, yet the line's
  // memo is found under the head's id further down.
  heads->ActiveDetail(lines.get());
  lines->Insert();
  lines->Obj()->ItemCode()->SetAsString(u"STOCK");
  lines->vqFieldByName(u"MemoText", true)->SetAsString(u"Skera fyrst");
  lines->Post();
  const int32_t headId = heads->Obj()->RecordId()->GetAsInteger();
  // The head's memo is kept under the bill's id and the number 2000 of option 2, and the line's
  // memo under the bill's id and the line's sequence number. Both are stored with a closing line
  // break that was not entered.
  EXPECT_EQ(database->GetGeMemo(IDTABLEINBOMHEAD, headId, 2000, 0), u"Rauður\r\n");
  const int32_t sequence = lines->Obj()->SequenceNumber()->GetAsInteger();
  EXPECT_EQ(database->GetGeMemo(IDTABLEINBOMLINE, headId, sequence, TTableInBOMLine::kMemoPage),
            u"Skera fyrst\r\n");
  heads->Refresh();
  // Only the start is compared, because the loaded text may end in a line break. Loading a memo
  // must not count as a change to it.
  EXPECT_TRUE(heads->OptionTextMemo_Field(2, true)->GetAsString().starts_with(u"Rauður"));
  EXPECT_FALSE(heads->OptionTextMemo_Field(2, true)->Modified());
  // With the line table detached, the delete has to find the bill's lines by itself.
  heads->ActiveDetail(nullptr);

  // Deleted without a line table: its lines and memos go with it.
  heads->Delete();
  // The bill from the constructor has no lines, so a count of 0 means that this bill's line is
  // gone.
  EXPECT_EQ(Plain(IDTABLEINBOMLINE)->GetRecordCount(), 0);
  EXPECT_EQ(database->GetGeMemo(IDTABLEINBOMHEAD, headId, 2000, 0), u"");
}

}  // namespace
}  // namespace brennic::test
