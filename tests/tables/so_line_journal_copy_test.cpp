// A sales line copied into an inventory journal line of a real journal: its values, its item's
// prices, the vendor or target warehouse the journal's kind asks, and the quantities and
// variations reversed under a head whose fixed filler has a head type.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "db/field/field.h"
#include "db/field/fixed_filler.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/inventory_journal_fixture.h"
#include "tables/so/so_line_tables.h"

namespace brennic::test {
namespace {

using SalesLineJournalCopy = InventoryJournalTest;

// Each case reopens the journal in its own kind, fills an unposted sales line by hand and copies
// it with AssignTo into a fresh journal line. Neither line is ever posted, so all checks are made
// on the objects in memory.
TEST_F(SalesLineJournalCopy, TheLineGoesIntoAJournalLineOfTheHeadsKind) {
  AddItem(u"VAR", {{u"Variation", Variant::Str(u"STÆRÐ")},
                   {u"PurchasePrice", Variant::Double(7)},
                   {u"UnitPrice1", Variant::Double(20)},
                   {u"ProfitRatio3", Variant::Double(1.5)},
                   {u"NetWeight", Variant::Double(0.25)},
                   {u"UnitVolume", Variant::Double(2)}});
  // The movement case gets its vendor from this row, not from the sales line. It is typed as V1
  // and expected back padded on the left to twelve characters.
  AddRow(IDTABLEINTRANSACTIONS, {{u"ItemCode", Variant::Str(u"VAR")},
                                 {u"Warehouse", Variant::Str(u"A")},
                                 {u"TransactionCode", Variant::Integer(8)},
                                 {u"Vendor", Variant::Str(u"V1")},
                                 {u"Quantity", Variant::Double(5)}});
  const uint32_t date = PackDateRec(2024, 3, 6);
  const struct {
    const char* name;
    int32_t kind, headType;
    double quantity;
    String toWarehouse, vendor;
    int32_t serials;
  } cases[] = {
      {"a movement takes the last vendor and the serial numbers", 0, 0, 3, u"", u"          V1", 1},
      {"a transfer takes the line's warehouse as its target", 1, 0, 3, u"A", u"", 0},
      {"a head with a head type reverses the quantities", 0, 1, -3, u"", u"          V1", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenJournal(c.kind);
    heads->Edit();
    // The whole filler is read, one member changed and the whole written back, so its other
    // members stay as they were. The head is posted before the copy, which is handed the head
    // object.
    TvqHeadFixedFillerRec filler = GetAsHeadFixedFiller(*heads->Obj()->FixedFiller());
    filler.HeadType = c.headType;
    SetAsHeadFixedFiller(*heads->Obj()->FixedFiller(), filler);
    heads->Post();
    auto sales = database->Factory<TTableSoLine>();
    sales->NoCalc = true;
    sales->Append();
    SOLineObject& from = *sales->Obj();
    from.ItemCode()->SetAsString(u"VAR");
    from.ItemDescription()->SetAsString(u"Skyrta");
    from.Warehouse()->SetAsString(u"A");
    from.Dim1()->SetAsString(u"D1");
    from.Reference()->SetAsString(u"TILV");
    from.InvoiceDate()->SetAsInteger(static_cast<int32_t>(date));
    from.Quantity()->SetAsFloat(3);
    from.CostPrice()->SetAsFloat(4.5);
    // One serial number and a variation of 3 match the line's quantity of 3. The transfer case
    // expects the variation to come across but no serial number.
    sales->SerialNumbers().AddSerialNumberItem(u"VAR", u"SN-1", String(), 0);
    sales->AddVariation(u"M", String(), 3, 0);
    InJournalLineObject& line = NewLine(u"VAR");
    sales->AssignTo(line, *heads->Obj());
    EXPECT_EQ(line.Qantity()->GetAsFloat(), c.quantity);
    // The variations must turn together with the line: under head type 1 both 3s become -3,
    // otherwise line and variations would disagree.
    EXPECT_EQ(lines->VariationQuantity(), c.quantity);
    EXPECT_EQ(lines->SerialNumbers().Count(), c.serials);
    EXPECT_EQ(line.ToWarehouse()->GetAsString(), c.toWarehouse);
    EXPECT_EQ(line.Vendor()->GetAsString(), c.vendor);
    EXPECT_EQ(line.JournalDate()->GetAsDate(), date);
    const auto text = [](TvqField* field) { return field->GetAsString(); };
    EXPECT_EQ((std::vector<String>{text(line.ItemCode()), text(line.Text()),
                                   text(line.Warehouse()), text(line.Dim1()),
                                   text(line.Reference())}),
              (std::vector<String>{u"VAR", u"Skyrta", u"A", u"D1", u"TILV"}));
    const auto number = [](TvqField* field) { return field->GetAsFloat(); };
    // Only the 4.5 comes from the sales line. The 7, 20, 1.5, 0.25 and 2 are the item's own, and
    // all six differ, so two swapped fields would fail here.
    EXPECT_EQ((std::vector<double>{number(line.CostPrice()), number(line.PurchasePrice()),
                                   number(line.Price1()), number(line.ProfitRatio3()),
                                   number(line.NetWeight()), number(line.UnitVolume())}),
              (std::vector<double>{4.5, 7, 20, 1.5, 0.25, 2}));
    // Both tables are still inserting, so both are cancelled before the next case opens its
    // journal.
    lines->Cancel();
    sales->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
