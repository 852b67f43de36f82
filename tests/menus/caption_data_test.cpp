// The transcribed caption rows against the blocks their lists state: counts, sub-tables, ids in
// their blocks, and texts that a careless transcription would change.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "menus/caption_rows.h"
#include "menus/menu_captions.h"

namespace brennic {
namespace {

// Ids are looked for in every sub-table through this list, so a new sub-table has to be added here
// or its rows go unchecked.
constexpr TMenuCaptionTable kTables[] = {TMenuCaptionTable::kMain, TMenuCaptionTable::kPayroll,
                                         TMenuCaptionTable::kCommand, TMenuCaptionTable::kRibbon};

// What a row counts for in its block's stated count.
int32_t Counted(const TMenuCaptionRow& row) {
  // Rows of this form are not part of the stated counts, so they add nothing here. The test below
  // counts them apart.
  if (row.form == TMenuCaptionForm::kOurs) return 0;
  // A row may stand for a run of ids, both ends included: 0x120B1 to 0x120EF counts 63, and a row
  // whose two ids are equal counts 1.
  return row.lastId - row.id + 1;
}

// Both ends of a block belong to it. The result points into the block list itself, so callers can
// compare blocks by address and use the address as a map key. An id outside every block gives
// null.
const TMenuCaptionBlock* BlockOf(int32_t id) {
  for (const TMenuCaptionBlock& block : MenuCaptionBlocks()) {
    if (id >= block.firstId && id <= block.lastId) return &block;
  }
  return nullptr;
}

// One pass over all rows checks their order and their blocks while it adds up two counts: by the
// block that holds the id, and by the sub-table that serves it. The two differ for the ids served
// from elsewhere.
TEST(CaptionData, EveryBlockListsItsStatedCountInItsOwnSubTable) {
  std::map<const TMenuCaptionBlock*, int32_t> counted;
  std::map<TMenuCaptionTable, int32_t> totals;
  int32_t ours = 0;
  for (TMenuCaptionTable table : kTables) {
    // Order holds only within a sub-table, so this starts again for each one; -1 is below any
    // valid id.
    int32_t previousLast = -1;
    for (const TMenuCaptionRow& row : MenuCaptionRows(table)) {
      SCOPED_TRACE(row.id);
      // Comparing with the last id of the row before, and not its first, also catches a row that
      // falls inside a range.
      EXPECT_GT(row.id, previousLast) << "sorted, and no id twice";
      previousLast = row.lastId;
      const TMenuCaptionBlock* block = BlockOf(row.id);
      // The block is dereferenced below, so a row outside every block has to end the test here.
      ASSERT_NE(block, nullptr);
      // A range may not run over the end of its block, or its count would go to the wrong one.
      EXPECT_EQ(BlockOf(row.lastId), block);
      // 0x22F8A and 0x3D018 are served by another sub-table than their blocks'.
      EXPECT_EQ(block->table == table, row.id != 0x22F8A && row.id != 0x3D018);
      EXPECT_NE(row.caption[0], u'\0');
      counted[block] += Counted(row);
      totals[table] += Counted(row);
      if (row.form == TMenuCaptionForm::kOurs) ++ours;
    }
  }
  EXPECT_EQ(MenuCaptionBlocks().size(), 51u);
  // A block counts the rows whose ids it holds, whichever sub-table serves them.
  for (const TMenuCaptionBlock& block : MenuCaptionBlocks()) {
    // A block that no row fell into is created here with 0, so a block whose rows were all lost
    // fails against its stated count.
    EXPECT_EQ(counted[&block], block.statedCount) << std::hex << "block 0x" << block.firstId;
  }
  // These totals leave out the 38 rows of the kOurs form. Adding or removing a row of another form
  // means changing its sub-table's total here and the stated count of its block.
  EXPECT_EQ(totals[TMenuCaptionTable::kMain], 2087);
  EXPECT_EQ(totals[TMenuCaptionTable::kPayroll], 176);
  EXPECT_EQ(totals[TMenuCaptionTable::kCommand], 683);
  EXPECT_EQ(totals[TMenuCaptionTable::kRibbon], 108);
  EXPECT_EQ(ours, 38);
}

TEST(CaptionData, TheSpecialFormsAreMarkedOnTheirRows) {
  std::map<TMenuCaptionForm, std::set<int32_t>> forms;
  for (TMenuCaptionTable table : kTables) {
    // Only the first id of a row is collected, so the range shows up below as the single id
    // 0x120B1.
    for (const TMenuCaptionRow& row : MenuCaptionRows(table)) forms[row.form].insert(row.id);
  }
  EXPECT_EQ(forms[TMenuCaptionForm::kRange], std::set<int32_t>{0x120B1});
  EXPECT_EQ(forms[TMenuCaptionForm::kVacationHome].size(), 12u);
  EXPECT_EQ(forms[TMenuCaptionForm::kDim3RuleA], (std::set<int32_t>{0x11017, 0x11094, 0x18095,
                                                                    0x19023}));
  EXPECT_EQ(forms[TMenuCaptionForm::kDim3RuleB], (std::set<int32_t>{0x11031, 0x11035, 0x11036,
                                                                    0x11037, 0x29F32}));
  EXPECT_EQ(forms[TMenuCaptionForm::kCatalogue], (std::set<int32_t>{0x52112, 0x52113, 0x52114,
                                                                    0x52115, 0x52120, 0x52121,
                                                                    0x52122, 0x52123}));
  // The set above cannot show where the range ends, so the row itself is fetched for its last id.
  const TMenuCaptionRow* range = FindMenuCaptionRow(TMenuCaptionTable::kMain, 0x120B1);
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->lastId, 0x120EF);
  const TMenuCaptionRow* formatted = FindMenuCaptionRow(TMenuCaptionTable::kRibbon, 0x52123);
  ASSERT_NE(formatted, nullptr);
  EXPECT_EQ(formatted->messageId, 3050438);
}

// The samples hold what is easily lost in copying: quotation marks, the ampersand of a menu key,
// accented letters and the trailing space of 0x14FF3.
TEST(CaptionData, TextsComeBackExactly) {
  struct Case {
    int32_t id;
    const char16_t* caption;
  } const cases[] = {
      {0x400AB, u"Setja \"Færsla greidd\" á/af"},
      {0x2AF11, u"Setja tegund sem \"Venjuleg\""},
      {0x2AF17, u"Setja tegund sem \"Villa\""},
      {0x14FF3, u"Bunkauppfletting "},
      {0x11000, u"&Fjárhagur"},
      {0x12000, u"&Skuldunautar"},
      {0x13000, u"&Lánardrottnar"},
      {0x14000, u"Sölu&reikningar"},
      {0x18000, u"Lau&n"},
      {0x3B000, u"Féla&gar"},
      {0x50001, u"Grunnur"},
  };
  for (const Case& c : cases) {
    const TMenuCaptionRow* row = nullptr;
    for (TMenuCaptionTable table : kTables) {
      // The assignment in the condition stops at the first sub-table that has the id. If none has
      // it, row is null after the loop and the ASSERT reports the id.
      if ((row = FindMenuCaptionRow(table, c.id))) break;
    }
    ASSERT_NE(row, nullptr) << std::hex << c.id;
    // Wrapping the caption in a String makes this compare the texts and not two addresses.
    EXPECT_EQ(String(row->caption), c.caption) << std::hex << c.id;
  }
}

TEST(CaptionData, EveryBlockStartsWithItsFirstListedCaption) {
  // The first id of each block's list and its caption: a shifted or lost line changes them.
  struct First {
    int32_t id;
    const char16_t* caption;
  } const firsts[] = {
    {0x10010, u"Aðalvalmynd"},
    {0x11000, u"&Fjárhagur"},
    {0x12000, u"&Skuldunautar"},
    {0x13000, u"&Lánardrottnar"},
    {0x14000, u"Sölu&reikningar"},
    {0x15000, u"&Birgðir"},
    {0x16000, u"&Innkaup"},
    {0x17000, u"&Verk"},
    {0x18000, u"Lau&n"},
    {0x18400, u"Quality"},
    {0x18500, u"S&tarfsmenn"},
    {0x19000, u"&Almennt"},
    {0x1A000, u"Féla&gar"},
    {0x1B000, u"&ROZ"},
    {0x1C000, u"Símakerfi"},
    {0x1D000, u"&Eignir"},
    {0x1E000, u"&Donations"},
    {0x1F000, u"&CRM"},
    {0x30001, u"Opna"},
    {0x32000, u"Tengdir notendur"},
    {0x3A000, u"Bó&kunarkerfi"},
    {0x3B000, u"Féla&gar"},
    {0x3C000, u"&Bókunarmiðstöð"},
    {0x3D000, u"Styrkir"},
    {0x3E000, u"POS"},
    {0x3F000, u"&Happdrætti"},
    {0x40001, u"Birgðaskýrsla"},
    {0x41000, u"ParentChild"},
    {0x21011, u"Hreyfingar bókhaldslykils"},
    {0x22011, u"Hreyfingar skuldunautar"},
    {0x23011, u"Hreyfingar lánardrottins"},
    {0x24F00, u"Yfirfara söludagbók"},
    {0x25F00, u"Strikamerki"},
    {0x26F00, u"Skýrsla - Vörur í innkaupapöntunum"},
    {0x27F00, u"Verklýsing"},
    {0x28F00, u"Reikna laun"},
    {0x29F01, u"Með skrá"},
    {0x2AF00, u"Minnisbók"},
    {0x2B000, u"Skoða flokka línur"},
    {0x2C000, u"Tengdar skrár umsóknar"},
    {0x2E011, u"Supporter transactions"},
    {0x2F000, u"Innskráning"},
    {0x50001, u"Grunnur"},
    {0x51000, u"Aðgerðir"},
    {0x52000, u"Verkfæri"},
    {0x53000, u"Skýrslur"},
    {0x54000, u"Mínar aðgerðir"},
    {0x55000, u"Hjálp"},
    {0x56000, u"Gluggar"},
    {0x57000, u"Framtal"},
    {0x5999A, u"Prentarar"},
  };
  // The list is matched to the blocks by position, so it must follow their order, which is not by
  // id: 0x21011 comes after 0x41000. The sizes are checked first because the loop indexes both.
  ASSERT_EQ(std::size(firsts), MenuCaptionBlocks().size());
  for (size_t i = 0; i < std::size(firsts); ++i) {
    const TMenuCaptionBlock& block = MenuCaptionBlocks()[i];
    SCOPED_TRACE(firsts[i].id);
    // A block's rows may be served by more than one sub-table, so all of them are searched and the
    // lowest id inside the block is kept.
    const TMenuCaptionRow* first = nullptr;
    for (TMenuCaptionTable table : kTables) {
      for (const TMenuCaptionRow& row : MenuCaptionRows(table)) {
        // The test for null comes before the comparison, so the first match is taken without
        // reading through a null pointer.
        if (row.id >= block.firstId && row.id <= block.lastId && (!first || row.id < first->id)) {
          first = &row;
        }
      }
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, firsts[i].id);
    EXPECT_EQ(String(first->caption), firsts[i].caption);
  }
}

}  // namespace
}  // namespace brennic
