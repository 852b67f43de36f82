// The fixed-asset register: the checks of assets, posting classes and groups in their order, the
// fields each country and switch hides, the asset memo written with the asset, the delete of an
// asset with transactions, and the depreciation lines' RegNumber on older definitions.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/field_type_codes.h"
#include "db/table_ids.h"
#include "db/table_tab_filer.h"
#include "platform/exception.h"
#include "support/raised_message.h"
#include "support/scoped_country.h"
#include "tables/control_settings.h"
#include "tables/fa/fixed_asset_tables.h"
#include "tables/fa/fixed_assets_table.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Together with the table id and the asset's record id this picks out the asset's memo in
// GetGeMemo.
constexpr int32_t kAssetMemoMiscId = 100;

class FixedAssets : public PlannedTablesTest {
 protected:
  FixedAssets()
      : PlannedTablesTest({u"FAASSETS", u"FAGROUPS", u"FALCODES", u"FATRANS", u"FAJHEAD",
                           u"FAJLINE", u"FYHEAD", u"FYLINE", u"GLACCNTS", u"GEDIM1", u"GEDIM2",
                           u"DOFUNDS", u"APVEND", u"GEEMPL", u"GELOC", u"GEMEMO", u"GECTRLN", u"USERS",
                           u"GECTRLS", u"CURHEADS"}) {
    // These rows are the valid targets for the lookups of the accepted cases. Codes such as G9,
    // L9, D9 and 9999 get no row and serve as the unknown ones.
    AddRaw(IDTABLEGLFAGROUPS, {{u"GroupId", u"G1"}});
    AddRaw(IDTABLEGLFALEDGERCODES, {{u"AssetsLedgerCode", u"L1"}});
    AddRaw(IDTABLEGEDIMENSION1, {{u"Number", u"D1"}});
    // The complete asset below types V1 without the blanks and is accepted, so the vendor check
    // has to find the padded number from the short one.
    AddRaw(IDTABLEAPVENDORS, {{u"Number", u"          V1"}});  // kept right-justified
    AddRaw(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", u"1000"}});
  }

  // Types each value as text into a table made by its id and posts it. The table is gone after the
  // call, so no position or open edit is left behind.
  void AddRaw(int32_t tableId, TypedFieldValues fields) {
    auto table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    Fill(*table, fields);
    table->Post();
  }
  // The kept values are cleared only after all three settings are written, so that the next read
  // picks up the new ones together.
  void Switch(int32_t dim1, int32_t dim2, int32_t dim3) {
    database->SetGeCtrlNumber(kGeDim1, dim1);
    database->SetGeCtrlNumber(kGeDim2, dim2);
    database->SetGeCtrlNumber(kGeDim3, dim3);
    database->ClearStoreValue();
  }
  // After Post the table still stands on the new row, so its record id can be read without a
  // lookup. The memo test uses that id as part of the memo's key.
  int32_t AddAsset(const char16_t* number) {
    auto assets = Open<TTableFAAssets>();
    assets->Insert();
    Fill(*assets, {{u"Number", number}});
    assets->Post();
    return assets->vqFieldByName(u"RecordId")->GetAsInteger();
  }
};

TEST_F(FixedAssets, AnAssetIsCheckedInOrder) {
  Switch(1, 0, 0);
  auto assets = Open<TTableFAAssets>();
  // Each case has a name, the fields to type and the expected message, where an empty message
  // means acceptance. The blank number comes with an unknown group, and the number's message wins,
  // which fixes the order of those two checks. Project P9 does not exist but passes, because
  // Switch set the second dimension to 0.
  ExpectRefusals(
      *assets,
      {{"complete", {{u"Number", u"A1"}, {u"Group", u"G1"}, {u"AssetsLedgerCode", u"L1"},
                     {u"Vendor", u"V1"}, {u"Dim1", u"D1"}}, u""},
       {"no number and an unknown group", {{u"Number", u"  "}, {u"Group", u"G9"}},
        u"Slá verður inn númer eignar."},
       {"an unknown group", {{u"Number", u"A1"}, {u"Group", u"G9"}},
        u"Innsleginn flokkur er ekki til."},
       {"an unknown posting class", {{u"Number", u"A1"}, {u"AssetsLedgerCode", u"L9"}},
        u"Innsleginn bókunarflokkur er ekki til."},
       {"an unknown location", {{u"Number", u"A1"}, {u"Location", u"S9"}},
        u"Innsleginn staðsetning er ekki til."},
       {"an unknown supervisor", {{u"Number", u"A1"}, {u"Supervisor", u"E9"}},
        u"Innsleginn umsjónarmaður er ekki til."},
       {"an unknown vendor", {{u"Number", u"A1"}, {u"Vendor", u"V9"}},
        u"Innsleginn lánardrottinn er ekki til."},
       {"an unknown maintenance vendor", {{u"Number", u"A1"}, {u"MaintenanceVendor", u"V9"}},
        u"Innsleginn þjónustuaðili er ekki til."},
       {"an unknown department", {{u"Number", u"A1"}, {u"Dim1", u"D9"}},
        u"Innslegin deild er ekki til."},
       {"a project while projects are off", {{u"Number", u"A1"}, {u"Dim2", u"P9"}}, u""}});
}

TEST_F(FixedAssets, APostingClassIsCheckedInOrder) {
  // The table is opened before either Switch, yet a missing department passes after the first and
  // is refused after the second. The setting is therefore read when a record is checked, not when
  // the table is opened.
  auto codes = Open<TTableFALedgerCodes>();
  Switch(0, 0, 0);
  ExpectRefusals(*codes, {{"no department while departments are off",
                           {{u"AssetsLedgerCode", u"L2"}}, u""},
                          {"no code", {{u"AssetsLedgerCode", u" "}},
                           u"Slá verður inn bókunarflokk."}});
  Switch(1, 0, 0);
  // In the case with two unknown accounts the sales account is typed first, but the acquisition
  // cost account 9998 is reported. The order of the checks decides, not the order of typing.
  ExpectRefusals(
      *codes,
      {{"complete", {{u"AssetsLedgerCode", u"L2"}, {u"LedgerDim1", u"D1"},
                     {u"AcqCostAccount", u"1000"}}, u""},
       {"no department", {{u"AssetsLedgerCode", u"L2"}}, u"Slá verður inn Deild."},
       {"an unknown department", {{u"AssetsLedgerCode", u"L2"}, {u"LedgerDim1", u"D9"}},
        u"Deild D9 er ekki til."},
       {"two unknown accounts",
        {{u"AssetsLedgerCode", u"L2"}, {u"LedgerDim1", u"D1"}, {u"SalesAccount", u"9999"},
         {u"AcqCostAccount", u"9998"}},
        u"Stofnkostnaður - bókhaldslykill 9998 er ekki til."},
       {"an unknown sales account",
        {{u"AssetsLedgerCode", u"L2"}, {u"LedgerDim1", u"D1"}, {u"SalesAccount", u"9999"}},
        u"Sala - bókhaldslykill 9999 er ekki til."},
       {"an unknown write-off account",
        {{u"AssetsLedgerCode", u"L2"}, {u"LedgerDim1", u"D1"}, {u"AfrAccount", u"9997"}},
        u"Afrúningur - bókhaldslykill 9997 er ekki til."}});
  auto groups = Open<TTableFAGroups>();
  ExpectRefusals(*groups, {{"a group", {{u"GroupId", u"G2"}}, u""},
                           {"no group", {{u"GroupId", u""}}, u"Slá verður inn eignaflokk."}});
}

TEST_F(FixedAssets, OutsideIcelandTheRegisterFieldsAreHidden) {
  const char16_t* registerFields[] = {u"OnFasteignaMat", u"RSK104AssetsNumber", u"PriceBooked"};
  for (const char16_t* country : {u"IS", u"US"}) {
    // The country is in place before the tables are opened, and the tables are declared after it,
    // so they are destroyed before it is restored.
    test_support::ScopedCountry scoped(country);
    Switch(1, 0, 1);
    auto assets = Open<TTableFAAssets>();
    // The loop variable is a pointer. Making a String of it compares the text, where == on two
    // pointers would compare addresses.
    const bool iceland = String(country) == u"IS";
    for (const char16_t* field : registerFields) {
      EXPECT_EQ(assets->vqFieldByName(field)->VisibleSystemState(), iceland) << ToUtf8(field);
    }
    // The switches are 1, 0 and 1 in both passes, so the three dimension fields must give the same
    // answer in either country.
    EXPECT_TRUE(assets->vqFieldByName(u"Dim1")->VisibleSystemState());
    EXPECT_FALSE(assets->vqFieldByName(u"Dim2")->VisibleSystemState());
    EXPECT_TRUE(assets->vqFieldByName(u"Dim3")->VisibleSystemState());
    auto transactions = Open<TTableFATransactions>();
    EXPECT_EQ(transactions->vqFieldByName(u"FixedAssetTaxInOut")->VisibleSystemState(), iceland);
    EXPECT_EQ(transactions->vqFieldByName(u"TransactionDate")->VisibleSystemState(), iceland);
  }
}

TEST_F(FixedAssets, AnAssetWithTransactionsIsKeptOutsideIcelandOnly) {
  AddAsset(u"A1");
  AddAsset(u"A2");
  AddRaw(IDTABLEGLFATRANSACTIONS, {{u"AssetNumber", u"A1"}});
  // Only the first case joins a country outside Iceland with an asset that has a transaction. Each
  // of the others lacks at least one of the two and must allow the delete.
  const struct {
    const char16_t *country, *asset;
    bool mayDelete;
  } cases[] = {{u"US", u"A1", false}, {u"US", u"A2", true}, {u"IS", u"A1", true},
               {u"IS", u"A2", true}};
  for (const auto& c : cases) {
    test_support::ScopedCountry scoped(c.country);
    auto assets = Open<TTableFAAssets>();
    assets->SetIndexNumber(1);
    ASSERT_TRUE(assets->Findkey({Variant::Str(c.asset)}));
    // Declared anew for each case, so a refusal's text cannot linger and spoil the check that an
    // allowed delete leaves it empty.
    String errorText;
    // This only asks whether the delete is allowed. Both assets stay in the table, so the later
    // cases can look them up again.
    EXPECT_EQ(assets->CanDelete(errorText), c.mayDelete) << ToUtf8(c.country) << ToUtf8(c.asset);
    EXPECT_EQ(errorText,
              c.mayDelete ? u"" : u"Eignin á sér hreyfingar og því má ekki fella hana!");
  }
}

TEST_F(FixedAssets, TheMemoIsWrittenWithTheAssetAndOnlyWhenChanged) {
  const int32_t id = AddAsset(u"A1");
  auto memos = database->Factory(IDTABLEGEMEMO, u"COMPANY");
  EXPECT_EQ(memos->GetRecordCount(), 0);  // an unchanged memo writes nothing

  auto assets = Open<TTableFAAssets>();
  assets->SetIndexNumber(1);
  ASSERT_TRUE(assets->Findkey({Variant::Str(u"A1")}));
  assets->Edit();
  assets->Memo()->SetAsString(u"Í kjallara");
  assets->Post();
  // Looks for the typed words inside the stored memo, so the check does not depend on the memo
  // holding exactly that text and nothing else.
  EXPECT_NE(database->GetGeMemo(IDTABLEGLFAASSETS, id, kAssetMemoMiscId, 0).find(u"Í kjallara"),
            String::npos);

  // A failing memo write takes the asset's change back with it.
  TvqTable& memoTable = tables::GeMemoTable(*database);
  // The asset's Post writes its memo through this same table object, so a handler set here can
  // make that write fail in the middle of the post.
  memoTable.BeforePostProcess = [](TvqTable&) { throw Exception(u"diskur fullur"); };
  assets->Edit();
  // Description and memo change in the same edit, so the checks below can tell whether the asset's
  // own field was undone along with the memo.
  assets->vqFieldByName(u"Description")->SetAsString(u"Nýtt");
  assets->Memo()->SetAsString(u"Í geymslu");
  EXPECT_NE(RaisedMessage([&] { assets->Post(); }).find(u"diskur fullur"), String::npos);
  // The handler sits on a table that goes on living after this step, so it has to be removed
  // before anything else writes a memo.
  memoTable.BeforePostProcess = nullptr;
  // A failed Post can leave the table in its editing state; Cancel is called only when there is an
  // edit to give up.
  if (assets->State() != dsBrowse) assets->Cancel();
  // A newly opened table reads the stored row, so the result does not rest on what the first table
  // still holds in its record buffer.
  auto fresh = Open<TTableFAAssets>();
  fresh->SetIndexNumber(1);
  ASSERT_TRUE(fresh->Findkey({Variant::Str(u"A1")}));
  EXPECT_EQ(fresh->vqFieldByName(u"Description")->GetAsString(), u"");
  EXPECT_NE(fresh->Memo()->GetAsString().find(u"Í kjallara"), String::npos);
}

// The sample's line definition cut before RegNumber, and then (without room) a text over the rest
// of the record.
std::unique_ptr<TTableTabFiler> OlderLineDefinition(const TTableTabFiler& full,
                                                    uint32_t recordSize, bool room) {
  auto filer = std::make_unique<TTableTabFiler>();
  int32_t offset = 0;
  // Copies the definitions in order and stops at RegNumber, which drops everything after it too.
  // The offset ends as the sum of the copied sizes, so copied fields of 4, 4 and 20 bytes, say,
  // would give 28.
  for (int i = 0; i < full.FieldCount() && full.Items(i).FieldName != u"RegNumber"; ++i) {
    // The definition is copied because the new filer takes ownership of what it is given, while
    // the original stays with full.
    filer->AddDef(std::make_unique<TTableTabFieldDef>(full.Items(i)));
    offset += full.Items(i).FieldSize;
  }
  // The text field takes all bytes from the cut to the end of the record. With a record of 100
  // bytes and a cut at 28 it would be 72 long, leaving nothing for an added field.
  if (!room) {
    filer->Add(u"Rest", 0, true, u"Rest", static_cast<int32_t>(recordSize) - offset, ftString,
               1018, offset, 0, false, true, 0, 0, false);
  }
  return filer;
}

TEST_F(FixedAssets, DepreciationLinesGetRegNumberWhereTheRecordHasRoom) {
  uint32_t recordSize = 0;
  {
    auto lines = Open<TTableFAFyrnLines>();
    // Taken from the full layout, because the shortened definitions must still describe records of
    // this size.
    recordSize = lines->RecordSize();
    lines->Insert();
    lines->vqFieldByName(u"HeadId")->SetAsInteger(1);
    lines->vqFieldByName(u"SequenceNumber")->SetAsInteger(1);
    // Written under the full definition. Reading AB123 back under the shortened one works only if
    // the added field covers the same bytes.
    lines->vqFieldByName(u"RegNumber")->SetAsString(u"AB123");
    lines->Post();
  }
  // Counts the matches instead of stopping at the first, so a field added twice would show. The
  // offset is written only on a match and otherwise keeps the caller's value.
  const auto regNumbers = [](TvqTable& lines, int32_t& offset) {
    int count = 0;
    for (int i = 0; i < lines.vqFieldList().Count(); ++i) {
      TvqField* field = lines.vqFieldList().Fields(i);
      if (field->FieldName() != u"RegNumber") continue;
      ++count;
      offset = field->RecOffset();
    }
    return count;
  };
  int32_t listedOffset = 0;
  {
    auto lines = Open<TTableFAFyrnLines>();  // the definition lists it: nothing is added
    EXPECT_EQ(regNumbers(*lines, listedOffset), 1);
  }
  for (const bool room : {true, false}) {
    SCOPED_TRACE(room ? "room" : "no room");
    // Built by hand instead of through the fixture's Open, because the database, the property and
    // the definition handler must all be set before the table opens.
    auto lines = std::make_unique<TTableFAFyrnLines>();
    lines->SetDatabase(database.get());
    lines->SetBoolProp(tbpSkipObjCheck, true);  // an older layout than the record class
    // Replaces the definition at the given path with the cut one. It captures locals by reference,
    // which holds because the table is destroyed at the end of the pass, before any of them.
    lines->OnCreateTableDefFile = [&](TvqTable& table, const String& path) {
      const TTableTabFiler full(path, false, table.TableDefRangeValue,
                                database->ThreadTableFieldManager());
      return OlderLineDefinition(full, recordSize, room);
    };
    lines->Open();
    int32_t offset = -1;
    EXPECT_EQ(regNumbers(*lines, offset), room ? 1 : 0);
    lines->First();
    if (room) {
      EXPECT_EQ(offset, listedOffset);  // right after the listed fields
      EXPECT_EQ(lines->vqFieldByName(u"RegNumber")->GetAsString(), u"AB123");
    }
    // Checked in both passes: shortening the definition must not shift the fields that stay.
    EXPECT_EQ(lines->vqFieldByName(u"HeadId")->GetAsInteger(), 1);
  }
}

}  // namespace
}  // namespace brennic::test
