// The bar-code register's check of a row against its code tables: the texts it gives, in their
// order, and the management fee the row ends with.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "db/field/field.h"
#include "platform/string_list.h"
#include "platform/text.h"
#include "tables/ge/deposit_barcode_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

using Fields = std::initializer_list<std::pair<const char16_t*, const char16_t*>>;

// Holds a small register in which each code has a part to play. Station S1 and fee M1 belong to
// material PL, station S3 and fee M2 to AL, and S2 and M3 to no material. Deposit D2 brings its
// own fee M2, while D1 has none.
class DepositBarcodes : public PlannedTablesTest {
 protected:
  DepositBarcodes()
      : PlannedTablesTest({u"REBCMAT", u"REBCHLZ", u"REBCMGM", u"REBCDEPO", u"REBARCOD",
                           u"REBCLNKA", u"REBCLNKB", u"GEDEFREC"}) {
    Add<TTableGeReBarcodeMaterial>({{u"MaterialId", u"PL"}});
    Add<TTableGeReBarcodeMaterial>({{u"MaterialId", u"AL"}});
    Add<TTableGeReBarcodeHLZSort>({{u"HLZMaterialId", u"S1"}, {u"MaterialId", u"PL"}});
    Add<TTableGeReBarcodeHLZSort>({{u"HLZMaterialId", u"S2"}});
    Add<TTableGeReBarcodeHLZSort>({{u"HLZMaterialId", u"S3"}, {u"MaterialId", u"AL"}});
    Add<TTableGeReBarcodeDeposit>({{u"DepositFeeId", u"D1"}});
    Add<TTableGeReBarcodeDeposit>({{u"DepositFeeId", u"D2"}, {u"ManageFeeId", u"M2"}});
    Add<TTableGeReBarcodeManagement>(
        {{u"ManagementFeeId", u"M1"}, {u"ValidTypeOfMaterial", u"PL"}});
    Add<TTableGeReBarcodeManagement>(
        {{u"ManagementFeeId", u"M2"}, {u"ValidTypeOfMaterial", u"AL"}});
    Add<TTableGeReBarcodeManagement>({{u"ManagementFeeId", u"M3"}});
    // D1 is linked to both materials and D2 to PL only. A deposit without a link to the row's
    // material is reported.
    for (const char16_t* link : {u"PL", u"AL"}) {
      Add<TTableGeReBarcodeLinkDeposit>({{u"DepositId", u"D1"}, {u"MaterialId", link}});
    }
    Add<TTableGeReBarcodeLinkDeposit>({{u"DepositId", u"D2"}, {u"MaterialId", u"PL"}});
    // The three fee links differ in how much they name: material, colour and volume, then material
    // and volume, then material alone. PL has no link of the last kind, so a PL row without colour
    // and volume finds no fee.
    Add<TTableGeReBarcodeLinkManage>({{u"MaterialId", u"PL"},
                                      {u"ColourId", u"RED"},
                                      {u"VolumeId", u"V500"},
                                      {u"ManagementFeeId", u"M1"}});
    Add<TTableGeReBarcodeLinkManage>(
        {{u"MaterialId", u"PL"}, {u"VolumeId", u"V330"}, {u"ManagementFeeId", u"M3"}});
    Add<TTableGeReBarcodeLinkManage>({{u"MaterialId", u"AL"}, {u"ManagementFeeId", u"M3"}});
  }

  // Each row is stored through the table's own class, opened just for it, so the rows are in place
  // before a test opens the bar-code table.
  template <class T>
  void Add(Fields fields) {
    auto table = Open<T>();
    table->Insert();
    Set(*table, fields);
    table->Post();
  }
  // A Fields list does not own its pairs, so they are read during the call and not kept. Values
  // are set in the order listed.
  static void Set(TvqTable& table, Fields fields) {
    for (const auto& [name, value] : fields) table.vqFieldByName(name)->SetAsString(value);
  }
  // A vector lets a test compare the number, wording and order of the texts in one step.
  static std::vector<String> Texts(const StringList& list) {
    std::vector<String> texts;
    for (int i = 0; i < list.Count(); ++i) texts.push_back(list[i]);
    return texts;
  }
};

// An empty fee is filled from the deposit first, and otherwise from the closest link. PL with RED
// and V500 gives M1, PL with GREEN and V330 gives M3 because no link names that colour, and AL
// with BLUE and V1 gives M3 through the material alone. A fee that is given stays as it is, even
// the unregistered MX.
TEST_F(DepositBarcodes, ValidateInputNamesEachFailureAndFillsTheManagementFee) {
  const struct {
    const char* name;
    Fields row;  // TypeOfMaterial, DepositPriceId, HLZSortingStationId, ManagementFeeId, ...
    // Order matters here: the texts for material, deposit and station come before those for the
    // deposit's link and the fee.
    std::vector<String> texts;
    const char16_t* fee;
  } cases[] = {
      {"every field valid",
       {{u"TypeOfMaterial", u"PL"},
        {u"DepositPriceId", u"D1"},
        {u"HLZSortingStationId", u"S1"},
        {u"ManagementFeeId", u"M1"}},
       {},
       u"M1"},
      {"station # is cleared",
       {{u"TypeOfMaterial", u"PL"},
        {u"DepositPriceId", u"D1"},
        {u"HLZSortingStationId", u"#"},
        {u"ManagementFeeId", u"M1"}},
       {u"HLZ röðun: Svæði má ekki vera autt"},
       u"M1"},
      {"the deposit's fee is compared before it is filled in, and spares the material test",
       {{u"TypeOfMaterial", u"PL"}, {u"DepositPriceId", u"D2"}, {u"HLZSortingStationId", u"S1"}},
       {u"Umsýslugjald stemmir ekki við skilagjald"},
       u"M2"},
      {"material, colour and volume linked",
       {{u"TypeOfMaterial", u"PL"},
        {u"DepositPriceId", u"D1"},
        {u"HLZSortingStationId", u"S1"},
        {u"ColourId", u"RED"},
        {u"VolumeId", u"V500"}},
       {},
       u"M1"},
      {"material and volume linked",
       {{u"TypeOfMaterial", u"PL"},
        {u"DepositPriceId", u"D1"},
        {u"HLZSortingStationId", u"S1"},
        {u"ColourId", u"GREEN"},
        {u"VolumeId", u"V330"}},
       {},
       u"M3"},
      {"material alone linked",
       {{u"TypeOfMaterial", u"AL"},
        {u"DepositPriceId", u"D1"},
        {u"HLZSortingStationId", u"S3"},
        {u"ColourId", u"BLUE"},
        {u"VolumeId", u"V1"}},
       {},
       u"M3"},
      {"no material",
       {{u"DepositPriceId", u"D1"}, {u"HLZSortingStationId", u"S2"}, {u"ManagementFeeId", u"M3"}},
       {u"Efni: Svæði má ekki vera autt", u"Skilagjald ekki tengt efni"},
       u"M3"},
      {"codes that are not registered",
       {{u"TypeOfMaterial", u"XX"},
        {u"DepositPriceId", u"DX"},
        {u"HLZSortingStationId", u"SX"},
        {u"ManagementFeeId", u"MX"}},
       {u"Efni: Ekki til á skrá", u"Skilagjald: Ekki til á skrá", u"HLZ röðun: Ekki til á skrá",
        u"Skilagjald ekki tengt efni", u"Umsýslugjald: Ekki til á skrá"},
       u"MX"},
      {"station and fee of another material",
       {{u"TypeOfMaterial", u"PL"},
        {u"DepositPriceId", u"D1"},
        {u"HLZSortingStationId", u"S3"},
        {u"ManagementFeeId", u"M2"}},
       {u"HLZ stemmir ekki við efni", u"Umsýslugjald stemmir ekki við efni"},
       u"M2"},
      {"# for no deposit and no fee, and no link to fall back on",
       {{u"TypeOfMaterial", u"PL"},
        {u"DepositPriceId", u"#"},
        {u"HLZSortingStationId", u"S1"},
        {u"ManagementFeeId", u"#"}},
       {u"Skilagjald: Svæði má ekki vera autt", u"Skilagjald ekki tengt efni",
        u"Umsýslugjald: Svæði má ekki vera autt"},
       u""},
  };
  auto barcodes = Open<TTableGeReBarcodes>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    barcodes->Insert();
    Set(*barcodes, c.row);
    StringList texts;
    // The result is true only when the list holds no text, and the list is new for each case so
    // that one row's texts do not count against the next.
    EXPECT_EQ(barcodes->ValidateInput(texts), c.texts.empty());
    EXPECT_EQ(Texts(texts), c.texts);
    EXPECT_EQ(barcodes->Obj()->ManagementFeeId()->GetAsString(), c.fee);
    // A # in the station field counts as empty and is cleared from the row, so it must be gone
    // whatever the other checks said.
    EXPECT_NE(barcodes->Obj()->HLZSortingStationId()->GetAsString(), u"#");
    // The rows are checked while still being inserted and then dropped, so the register stays the
    // same for each case.
    barcodes->Cancel();
  }
}

// The first check compares the empty fee with D2's M2, reports the difference and then fills M2
// in. The row now agrees with its deposit, so a second check passes with no text.
TEST_F(DepositBarcodes, AFeeFilledInFromTheDepositPassesTheNextCheck) {
  auto barcodes = Open<TTableGeReBarcodes>();
  barcodes->Insert();
  Set(*barcodes,
      {{u"TypeOfMaterial", u"PL"}, {u"DepositPriceId", u"D2"}, {u"HLZSortingStationId", u"S1"}});
  StringList first;
  EXPECT_FALSE(barcodes->ValidateInput(first));
  StringList second;
  EXPECT_TRUE(barcodes->ValidateInput(second));
  EXPECT_EQ(second.Count(), 0);
  // The row itself is valid by now, yet a text already in the list makes the result false. The
  // check answers for the whole list and does not empty it, so a caller who wants this row's
  // result alone must pass an empty one.
  StringList earlier;
  earlier.Add(u"an earlier text");
  EXPECT_FALSE(barcodes->ValidateInput(earlier));
  EXPECT_EQ(earlier.Count(), 1);
  barcodes->Cancel();
}

}  // namespace
}  // namespace brennic::test
