// The item look-up variant over real files: a scanned bar code found through Findkey and Locate,
// and a typed item code mapped to its item or warned about.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "foundation/product_codes.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/barcode_tables.h"
#include "tables/in/items_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

constexpr char16_t kStoredBarcode[] = u"4006381333931";  // of item I1
constexpr char16_t kOrphanBarcode[] = u"5012345678900";  // of an item that is gone
constexpr char16_t kUnknownEan[] = u"9780201379624";
constexpr char16_t kShortCode[] = u"1234565";

class ItemsLookup : public PlannedTablesTest {
 protected:
  ItemsLookup()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"INITEMS", u"INBARCOD",
                           u"GEDEFREC", u"USERS", u"CURHEADS", u"INSLCODE",
                           u"INPLCODE", u"CURLINES", u"INCPWH", u"GETAXCOD", u"INITMWH", u"INWHOUSE"}) {
    AddClassRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"I1")}});
    AddClassRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"I2")}});
  }
  void Barcodes() {
    AddClassRow(IDTABLEINBARCODES, {{u"ItemCode", Variant::Str(u"I1")},
                                    {u"BarCode", Variant::Str(kStoredBarcode)}});
    AddClassRow(IDTABLEINBARCODES, {{u"ItemCode", Variant::Str(u"GONE")},
                                    {u"BarCode", Variant::Str(kOrphanBarcode)}});
  }
  TTableInBarCodeLookup& BarcodeTable() {
    return database->RegisterLookupTable<TTableInBarCodeLookup>();
  }

  std::unique_ptr<TTableINItemsLookup> items = Open<TTableINItemsLookup>();
};

TEST_F(ItemsLookup, FindkeyFallsBackToABarcodeOnlyOnTheItemIndexWithAValue) {
  Barcodes();
  constexpr int32_t kNoSearch = 7;  // the Tag a case leaves when no bar code was searched
  const struct {
    const char* name;
    int32_t index;
    const char16_t* key;
    bool lookupFlag, controlsDisabled;
    bool found;
    const char16_t* item;  // where the table stands when found
    int32_t tag;
  } cases[] = {
      {"item number", 1, u"I2", false, false, true, u"I2", kNoSearch},
      {"bar code", 1, kStoredBarcode, false, false, true, u"I1", 1},
      {"bar code of a missing item", 1, kOrphanBarcode, false, false, false, nullptr, 0},
      {"another index", 2, kStoredBarcode, false, false, false, nullptr, kNoSearch},
      {"empty value", 1, u"", false, false, false, nullptr, kNoSearch},
      {"batch run", 1, kStoredBarcode, false, true, false, nullptr, kNoSearch},
      {"batch run asking for bar codes", 1, kStoredBarcode, true, true, true, u"I1", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    items->SetIndexNumber(c.index);
    items->SetLookupInBarcode(c.lookupFlag);
    // A table starts with its controls disabled (no screen shows it); a shown one has them on.
    if (!c.controlsDisabled) items->EnableControls();
    BarcodeTable().Tag = kNoSearch;
    EXPECT_EQ(items->Findkey({Variant::Str(c.key)}), c.found);
    if (!c.controlsDisabled) items->DisableControls();
    if (c.found) {
      EXPECT_EQ(items->Obj()->ItemCode()->GetAsString(), c.item);
    }
    EXPECT_EQ(BarcodeTable().Tag, c.tag);
  }
}

TEST_F(ItemsLookup, LocateOnTheItemNumberResolvesABarcodeInABatchRunAndGivesBackIndexAndFlag) {
  Barcodes();
  items->SetIndexNumber(2);  // controls disabled, flag off: a batch run
  EXPECT_TRUE(items->Locate(u"itemcode", {Variant::Str(kStoredBarcode)}));
  EXPECT_EQ(items->Obj()->ItemCode()->GetAsString(), u"I1");
  EXPECT_EQ(items->IndexNumber(), 2);
  EXPECT_FALSE(items->LookupInBarcode());
  EXPECT_FALSE(items->Locate(u"ItemCode", {Variant::Str(kOrphanBarcode)}));
  // Any other field is the table's own search, without bar codes.
  EXPECT_FALSE(items->Locate(u"Description", {Variant::Str(kStoredBarcode)}));
}

TEST_F(ItemsLookup, ATypedItemCodeBecomesTheBarcodesItemOrIsWarnedAbout) {
  Barcodes();
  ASSERT_TRUE(IsValidBarcode(kUnknownEan));
  ASSERT_TRUE(IsValidBarcode(kShortCode));
  const struct {
    const char16_t* typed;
    const char16_t* stored;
    const char16_t* warning;
  } cases[] = {
      {kStoredBarcode, u"I1", u""},
      {kUnknownEan, kUnknownEan, u"Finn ekki strikamerki \"9780201379624\""},
      {kShortCode, kShortCode, u""},  // too short to be reported
      {u"I2", u"I2", u""},            // an item number, no bar code
  };
  auto full = Open<TTableINItems>();
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.typed));
    full->Insert();
    TvqField& code = *full->Obj()->ItemCode();
    code.SetAsString(c.typed);
    String warning;
    full->MapFieldData(code, Variant::Str(c.typed), warning);
    EXPECT_EQ(code.GetAsString(), c.stored);
    EXPECT_EQ(warning, c.warning);
    full->Cancel();
  }
  // Another field is left alone.
  full->Insert();
  TvqField& description = *full->Obj()->Description();
  description.SetAsString(kStoredBarcode);
  String warning;
  full->MapFieldData(description, Variant::Str(kStoredBarcode), warning);
  EXPECT_EQ(description.GetAsString(), kStoredBarcode);
  EXPECT_EQ(warning, u"");
  full->Cancel();
}

TEST_F(ItemsLookup, WithoutAnyBarcodeATypedCodeIsNeitherMappedNorWarnedAbout) {
  auto full = Open<TTableINItems>();
  full->Insert();
  TvqField& code = *full->Obj()->ItemCode();
  code.SetAsString(kUnknownEan);
  String warning;
  full->MapFieldData(code, Variant::Str(kUnknownEan), warning);
  EXPECT_EQ(code.GetAsString(), kUnknownEan);
  EXPECT_EQ(warning, u"");
  full->Cancel();
}

}  // namespace
}  // namespace brennic::test
