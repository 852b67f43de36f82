// The small services beside the settings over real table files: the registry and department
// checks, the price-visibility rule, the menu and remote-service checks, the newest barcode, a
// table's default record loaded, kept and compared, and the data versions.
#include <gtest/gtest.h>

#include <fstream>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/numbering_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/paths_manager.h"
#include "platform/exception.h"
#include "tables/ge/dim1_tables.h"

namespace brennic {
namespace {

// Each test makes its own, which gives it a fresh installation and a database logged on to ALFA,
// with no rows shared between tests.
struct DefaultsAlfa {
  DefaultsAlfa()
      : company({}, {u"NATION", u"GEDIM1", u"VQMENUS", u"INBARCOD", u"INITEMS", u"GEDEFREC", u"GEVERSIO"}) {
    // Logged on as the administrator, so the default-record keeper is installed too.
    db.LogOn(company.installation.TableDefinitionFolder(), company.installation.DataFolder(),
             u"Admin", u"ALFA", u"IS", u"", {}, u"");
  }
  void AddRow(TvqTable& table, std::initializer_list<std::pair<const char16_t*, Variant>> values) {
    table.Insert();
    for (const auto& [name, value] : values) table.vqFieldByName(name)->SetAsVariant(value);
    table.Post();
  }

  // The order of these members matters: they are destroyed from the last to the first, so the
  // database goes before the installation it reads, and this one goes after both.
  test::RegistryShutdown shutdown;
  test::NumberingCompany company;
  TvqDefaultDatabase db;
};

Variant Str(const String& text) { return Variant::Str(text); }

TEST(CoreLookups, NationNumbersAreSearchedAsGivenAndBlanksAreMissing) {
  DefaultsAlfa alfa;
  alfa.AddRow(tables::NationTable(alfa.db), {{u"PersIdNumber", Str(u"0101302989")},
                                             {u"Name", Str(u"Jón Jónsson")}});
  EXPECT_TRUE(alfa.db.NationNumberExists(u"0101302989", true));
  EXPECT_EQ(alfa.db.NationName(u"0101302989"), u"Jón Jónsson");
  EXPECT_EQ(alfa.db.NationName(u"0101302980"), u"");
  // Blanks alone count as a missing number. The message checked below shows them as given, all
  // three, and not trimmed away.
  EXPECT_FALSE(alfa.db.NationNumberExists(u"   ", false));
  try {
    alfa.db.NationNumberExists(u"   ", true);
    FAIL() << "nothing raised";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Þjóðskránúmer \"   \" er ekki til.");
  }
}

TEST(CoreLookups, ADepartmentsVatExemptionIsItsOwnAndAMissingOneHasNone) {
  DefaultsAlfa alfa;
  alfa.AddRow(tables::GEDim1Table(alfa.db),
              {{u"Number", Str(u"10")}, {u"SkipVAT", Variant::Boolean(true)}});
  // Department 20 leaves SkipVAT unset and 30 is never stored. Both answer false, and for 30 the
  // exemption test does not raise, unlike Dim1Exists when told to.
  alfa.AddRow(tables::GEDim1Table(alfa.db), {{u"Number", Str(u"20")}});
  EXPECT_TRUE(alfa.db.SkipTaxInDim(u"10"));
  EXPECT_FALSE(alfa.db.SkipTaxInDim(u"20"));
  EXPECT_FALSE(alfa.db.SkipTaxInDim(u"30"));
  EXPECT_THROW(alfa.db.Dim1Exists(u"30", true), Exception);
}

TEST(CoreLookups, PriceVisibilityFollowsTheInventoryPriceSelection) {
  DefaultsAlfa alfa;
  struct Row {
    int32_t selection;
    bool price1, price2, price3, price4;
  };
  // Selections 0, 1 and 2 show prices up to 1, 2 and 3. Selection 3 does not go on to price 4 but
  // drops back to price 1 alone, and price 4 stays hidden throughout.
  const Row rows[] = {{0, true, false, false, false},
                      {1, true, true, false, false},
                      {2, true, true, true, false},
                      {3, true, false, false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.selection);
    alfa.db.SetGeCtrlNumber(9, row.selection);
    EXPECT_EQ(alfa.db.OnPriceVisible(1), row.price1);
    EXPECT_EQ(alfa.db.OnPriceVisible(2), row.price2);
    EXPECT_EQ(alfa.db.OnPriceVisible(3), row.price3);
    EXPECT_EQ(alfa.db.OnPriceVisible(4), row.price4);
  }
}

TEST(CoreLookups, TheRemoteServiceNeedsAllFourSettings) {
  DefaultsAlfa alfa;
  const int32_t settings[] = {26320, 26321, 26322, 26324};
  for (const int32_t setting : settings) alfa.db.SetGeCtrlString(setting, u"x");
  EXPECT_TRUE(alfa.db.SkarfurApiInitialized());
  // One setting at a time is emptied and then put back, so each false answer is due to that
  // setting alone.
  for (const int32_t empty : settings) {
    SCOPED_TRACE(empty);
    alfa.db.SetGeCtrlString(empty, u"");
    EXPECT_FALSE(alfa.db.SkarfurApiInitialized());
    alfa.db.SetGeCtrlString(empty, u"x");
  }
}

TEST(CoreLookups, AMenuIsOkWhenItsFileIsInTheMenuFolderInAnyLetterCase) {
  DefaultsAlfa alfa;
  // An empty menus table gets the main menu's row ("vqMain.Mnu") when it opens.
  TvqTable& menus = tables::VqMenusTable(alfa.db);
  // The row added on opening is the only one, so the answer is true until the second menu is added
  // below.
  EXPECT_TRUE(alfa.db.OnlyOnevqMenu());
  alfa.AddRow(menus, {{u"MenuId", Str(u"vqOther")}, {u"MenuFile", Str(u"other.mnu")}});
  EXPECT_FALSE(alfa.db.OnlyOnevqMenu());

  const String saved = ThePathsManager().MenuPath;
  // The menu path is not part of this test's own objects, so the old value is put back at the end
  // for whatever runs next.
  ThePathsManager().MenuPath = alfa.company.installation.Root();
  // The file is in capitals while the row says "vqMain.Mnu", so finding it takes a search that
  // ignores letter case. vqOther has a row but no file, and vqNone has no row.
  std::ofstream(ToUtf8(alfa.company.installation.Root() + u"VQMAIN.MNU")) << "menu";
  EXPECT_TRUE(alfa.db.vqMenuOk(u"vqMain"));
  EXPECT_FALSE(alfa.db.vqMenuOk(u"vqOther"));
  EXPECT_FALSE(alfa.db.vqMenuOk(u"vqNone"));
  ThePathsManager().MenuPath = saved;
}

TEST(CoreLookups, TheNewestOrdinaryBarcodeWinsOverANewerExtraOne) {
  DefaultsAlfa alfa;
  TvqTable& barcodes = tables::InBarCodeTable(alfa.db);
  // The creation time is a plain day number, so the larger value is the newer barcode.
  auto add = [&](const String& item, const String& code, bool extra, double created) {
    alfa.AddRow(barcodes, {{u"ItemCode", Str(item)},
                           {u"BarCode", Str(code)},
                           {u"IsExtraBarcode", Variant::Boolean(extra)},
                           {u"RecordCreated", Variant::Date(created)}});
  };
  // For A the ordinary code of 45100 wins although the extra one of 45200 is newer. B has extra
  // codes only, so there the newest of them, 45300, is taken.
  add(u"A", u"A-old", false, 45000);
  add(u"A", u"A-new", false, 45100);
  add(u"A", u"A-extra", true, 45200);
  add(u"B", u"B-extra-old", true, 45000);
  add(u"B", u"B-extra-new", true, 45300);
  EXPECT_EQ(alfa.db.NewestBarcode(u"A"), u"A-new");
  EXPECT_EQ(alfa.db.NewestBarcode(u"B"), u"B-extra-new");
  EXPECT_EQ(alfa.db.NewestBarcode(u"C"), u"");
}

TEST(RecordDefaults, AKeptDefaultStartsTheNextNewRowAndIsComparedWhole) {
  DefaultsAlfa alfa;
  std::unique_ptr<TTableGEDim1> departments = alfa.db.Factory<TTableGEDim1>();
  // Starts at a value that is none of the answers, so the 0 below must have been written by the
  // call.
  int32_t result = -1;
  alfa.db.OnDefaultRecord(departments.get(), odr_RecordDefault, result);
  EXPECT_EQ(result, 0);  // nothing stored

  // The row stays unposted: saving and comparing a default both work on the record being edited.
  departments->Insert();
  departments->vqFieldByName(u"Name")->SetAsString(u"Sjálfgefin deild");
  departments->vqFieldByName(u"SkipVAT")->SetAsBoolean(true);
  alfa.db.OnDefaultRecord(departments.get(), odr_SaveRecord, result);
  alfa.db.OnDefaultRecord(departments.get(), odr_RecordDefault, result);
  // The answers are 0 for no stored default, 1 for a record equal to it and 2 for one that
  // differs.
  EXPECT_EQ(result, 1);
  // A difference well after the first eight bytes still counts.
  departments->vqFieldByName(u"DefaultWorkHours")->SetAsFloat(7.5);
  alfa.db.OnDefaultRecord(departments.get(), odr_RecordDefault, result);
  EXPECT_EQ(result, 2);
  // Dropping the row does not touch the stored default, which the next object still picks up.
  departments->Cancel();

  std::unique_ptr<TTableGEDim1> another = alfa.db.Factory<TTableGEDim1>();
  // A table object that never saw the default being saved starts its row from it. Name and SkipVAT
  // are checked before anything is set on the row.
  another->Insert();
  EXPECT_EQ(another->vqFieldByName(u"Name")->GetAsString(), u"Sjálfgefin deild");
  EXPECT_TRUE(another->vqFieldByName(u"SkipVAT")->GetAsBoolean());
  another->vqFieldByName(u"Number")->SetAsString(u"40");
  another->Post();
  EXPECT_TRUE(alfa.db.Dim1Exists(u"40", false));

  alfa.db.OnDefaultRecord(departments.get(), odr_DeleteRecord, result);
  alfa.db.OnDefaultRecord(departments.get(), odr_RecordDefault, result);
  EXPECT_EQ(result, 0);
  // The same object that started from the default before now starts blank, so the default is not
  // held over from its earlier Insert.
  another->Insert();
  EXPECT_EQ(another->vqFieldByName(u"Name")->GetAsString(), u"");
  another->Cancel();
}

TEST(Versions, AVersionIsAddedOnceAndTheLastRowIsTheLatest) {
  DefaultsAlfa alfa;
  EXPECT_EQ(alfa.db.GetLatestVersion(), u"");
  alfa.db.InsertVersion(u"520", 46000);
  // Repeating the same version and date adds no row, which is why the count below is 2 and not 3.
  // The date is part of the match: 46001 does not find the row of 46000.
  alfa.db.InsertVersion(u"520", 46000);
  EXPECT_TRUE(alfa.db.VersionExists(u"520", 46000));
  EXPECT_FALSE(alfa.db.VersionExists(u"520", 46001));
  alfa.db.InsertVersion(u"521", 46010);
  EXPECT_EQ(tables::GeVersionsTable(alfa.db).GetRealRecordCount(), 2);
  // Leaves the table narrowed to version 520, whose last row would be 520. The answer must still
  // be 521, so the lookup may not depend on the index or range a caller left set.
  tables::GeVersionsTable(alfa.db).SetIndexNumber(1);
  tables::GeVersionsTable(alfa.db).SetRange({Str(u"520")});
  EXPECT_EQ(alfa.db.GetLatestVersion(), u"521");
}

}  // namespace
}  // namespace brennic
