// The plating journal head and the return side of its lines over real files: the vendor's name and
// address a chosen vendor brings, a delete that takes every memo of the head, and the base quantity
// of what comes back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/plating_journal_tables.h"
#include "tables/inventory_journal_fixture.h"

namespace brennic::test {
namespace plating_journal_heads_test {

// Drives the plating journal head and line tables as a user's form would, by setting fields and
// reading what the field rules made of them. The constructor stores item I1 and vendor V1 and
// opens both tables, without linking them. The vendor and memo tests need only the head; the unit
// test posts a head and then hands it the lines through ActiveDetail, so that new lines belong to
// it. Results are read from the record objects or from the memo store of the database.
class PlatingJournalHeads : public InventoryJournalTest {
 protected:
  PlatingJournalHeads() {
    AddItem(u"I1");
    AddRow(IDTABLEAPVENDORS, {{u"Number", Variant::Str(u"V1")}, {u"Name", Variant::Str(u"Húðun ehf.")},
                              {u"Address1", Variant::Str(u"Smiðjuvegi 1")}, {u"Address4", Variant::Str(u"Ísland")},
                              {u"ZipCode", Variant::Str(u"200")}});
    platingHeads = Open<TTableInPlatingJournalHead>();
    platingLines = Open<TTableInPlatingJournalLine>();
  }
  // The head was given a bare pointer to the lines, and platingLines, declared last, is destroyed
  // first. Cutting the link here keeps the head from holding a pointer to a table that is gone.
  ~PlatingJournalHeads() override { platingHeads->ActiveDetail(nullptr); }
  String Shipping() {
    const INPlatingHeadObject& head = *platingHeads->Obj();
    return head.VName()->GetAsString() + u"|" + head.ShipAddress1()->GetAsString() + u"|" +
           head.ShipAddress4()->GetAsString() + u"|" + head.ShipZipCode()->GetAsString();
  }

  std::unique_ptr<TTableInPlatingJournalHead> platingHeads;
  std::unique_ptr<TTableInPlatingJournalLine> platingLines;
};

TEST_F(PlatingJournalHeads, AKnownVendorBringsItsNameAndAddressAndAnUnknownOneLeavesThem) {
  platingHeads->Insert();
  // A name typed by hand beforehand shows that the unknown V9 leaves the field alone; on a blank
  // name, clearing and leaving would look the same.
  platingHeads->Obj()->VName()->SetAsString(u"Áður");
  platingHeads->Obj()->Vendor()->SetAsString(u"V9");
  EXPECT_EQ(Shipping(), u"Áður|||");
  platingHeads->Obj()->Vendor()->SetAsString(u"V1");
  EXPECT_EQ(Shipping(), u"Húðun ehf.|Smiðjuvegi 1|Ísland|200");
  platingHeads->Post();
  platingHeads->Refresh();
  EXPECT_EQ(Shipping(), u"Húðun ehf.|Smiðjuvegi 1|Ísland|200");
}

TEST_F(PlatingJournalHeads, ADeleteTakesEveryMemoOfTheHeadAndNoOtherHeads) {
  const auto addHead = [&] {
    platingHeads->Insert();
    platingHeads->vqFieldByName(u"Text1", true)->SetAsString(u"Skýring");
    platingHeads->Post();
    const int32_t id = platingHeads->Obj()->RecordId()->GetAsInteger();
    // The assertion below finds memo 100 after a post that only had Text1 set. This second memo is
    // written past the head's fields, so the delete must also take one the head table did not
    // write.
    database->InsertUpdateGeMemo(IDTABLEINPLATINGHEADS, id, 200, 0, u"Annar miði", 0, nullptr);
    return id;
  };
  const int32_t kept = addHead();
  const int32_t deleted = addHead();
  ASSERT_TRUE(database->HasGeMemo(IDTABLEINPLATINGHEADS, deleted, 100, 0));
  // The head added last is still the current row, so this deletes that one and not the kept head.
  platingHeads->Delete();
  for (const int32_t memo : {100, 200}) {
    SCOPED_TRACE(memo);
    EXPECT_FALSE(database->HasGeMemo(IDTABLEINPLATINGHEADS, deleted, memo, 0));
    EXPECT_TRUE(database->HasGeMemo(IDTABLEINPLATINGHEADS, kept, memo, 0));
  }
}

TEST_F(PlatingJournalHeads, WhatComesBackIsCountedInBaseUnitsOfItsUnitCode) {
  database->SetGeCtrlNumber(25738, 1);  // item unit codes
  database->ClearStoreValue();
  AddItem(u"HEAVY", {{u"NetWeight", Variant::Double(2.5)}});
  AddRow(IDTABLEINITEMUNITCODELINK, {{u"ItemCode", Variant::Str(u"HEAVY")}, {u"UnitCode", Variant::Str(u"KS")},
                                     {u"UnitQuantity", Variant::Double(4)}});
  using Line = INPlatingLineObject;
  // A typed 3 with KS gives 3 x 4 = 12 base units and 12 x 2.5 = 30 of weight. A typed weight runs
  // the other way: 30 / 2.5 = 12 becomes the quantity, 12 x 4 = 48 the base quantity, and the
  // weight stays as typed.
  const struct {
    const char* name;
    const char16_t* unitCode;
    std::function<void(Line&)> enter;
    double quantity, base, weight;
  } cases[] = {
      {"3 in base units", u"", [](Line& l) { l.QuantityIn()->SetAsFloat(3); }, 3, 3, 7.5},
      {"3 boxes of 4", u"KS", [](Line& l) { l.QuantityIn()->SetAsFloat(3); }, 3, 12, 30},
      {"a weight of 30 in boxes of 4", u"KS", [](Line& l) { l.WeightIn()->SetAsFloat(30); }, 12, 48, 30},
  };
  platingHeads->Insert();
  platingHeads->Post();
  platingHeads->ActiveDetail(platingLines.get());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platingLines->Insert();
    Line& line = *platingLines->Obj();
    line.ItemCodeOut()->SetAsString(u"HEAVY");
    line.ItemCodeIn()->SetAsString(u"HEAVY");
    // Item and unit code come before the entry, because the rules behind the entered field work
    // with the net weight and unit quantity these two select.
    line.UnitCodeIn()->SetAsString(c.unitCode);
    c.enter(line);
    EXPECT_DOUBLE_EQ(line.QuantityIn()->GetAsFloat(), c.quantity);
    EXPECT_DOUBLE_EQ(line.BaseQuantityIn()->GetAsFloat(), c.base);
    EXPECT_DOUBLE_EQ(line.WeightIn()->GetAsFloat(), c.weight);
    platingLines->Cancel();
  }
}

}  // namespace plating_journal_heads_test
}  // namespace brennic::test
