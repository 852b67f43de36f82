// The built-in menu stored as the "vqMain" template and the menu files of the menus table
// imported as templates: what is stored, the sequence numbers, the files passed over.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "db/field/field.h"
#include "menus/action_manager.h"
#include "menus/error_spy.h"
#include "menus/menu_captions.h"
#include "menus/menu_creator.h"
#include "menus/menu_file.h"
#include "menus/menu_import.h"
#include "menus/stored_menus.h"
#include "platform/filesystem.h"
#include "platform/text_file.h"
#include "records/definitions/generated/system_records.h"
#include "tables/system/vq_menus_table.h"

namespace brennic {
namespace {

using Kind = TvqMenuFileType;
using test::StoredHead;
using test::StoredLink;

using test::ErrorSpy;

// Puts menus into a company database and reads the stored heads and links back. A menu gets there
// in two ways: the creator stores the built-in one directly, or the action manager imports the
// menu files that rows of the menus table name. For the second way a test writes its files with
// WriteMenu, names them with SetMenuRows, runs the import and compares StoredMenuKeys with the
// expected ids and sequence numbers. The files must exist before the import, since a row without
// its file is passed over.
class StoredMenus : public test::StoredMenusTest {
 protected:
  // The menus table's rows: the first one (the main menu's, which cannot be deleted) becomes the
  // first of rows, the others are replaced.
  void SetMenuRows(const std::vector<std::pair<String, String>>& rows) {
    const std::unique_ptr<TTableVqMenus> menus = database->Factory<TTableVqMenus>();
    menus->First();
    // Steps over the row that has to stay. Each Delete in the loop below brings the following row
    // under the cursor, so the loop needs no Next of its own.
    menus->Next();
    while (!menus->Eof()) menus->Delete();
    // Returns to the row that was kept, which the first pair then edits.
    menus->First();
    bool first = true;
    for (const auto& [menuId, file] : rows) {
      if (first) {
        menus->Edit();
      } else {
        menus->Insert();
      }
      first = false;
      menus->Obj()->MenuId()->SetAsString(menuId);
      menus->Obj()->MenuFile()->SetAsString(file);
      // An import takes the template's name from this field, so vqPj is stored as "Menu vqPj".
      menus->Obj()->Description()->SetAsString(u"Menu " + menuId);
      menus->Post();
    }
  }
  void WriteMenu(Kind kind, const String& name) {
    TvqMenuCreator().WriteMenuFile(kind, MenuFolder() + name);
  }
  std::vector<std::pair<String, int32_t>> StoredMenuKeys() {
    std::vector<std::pair<String, int32_t>> keys;
    // The keys come in the order Heads gives them, which need not be the order of the sequence
    // numbers.
    for (const StoredHead& head : Heads(true)) keys.emplace_back(head.menuId, head.sequenceNumber);
    return keys;
  }
};

TEST_F(StoredMenus, TheStandardMenuIsStoredAsOneHeadWithEveryDistinctNodeOnce) {
  // Built twice on purpose: the second run has to replace the first, so the counts below must not
  // double.
  for (int build = 0; build < 2; ++build) {
    TvqMenuCreator().CreatevqMenu(Kind::_vqStandardMenu, TvqMenuStorageType::_vqDatabase);
  }
  const std::vector<StoredHead> heads = Heads(true);
  ASSERT_EQ(heads.size(), 1u);
  String name = MainMenuCaption();
  // The caption's ampersands are not part of the stored name.
  std::erase(name, u'&');
  // The record id is copied from the result itself, so whatever id the database gave is accepted
  // while the other fields are compared.
  EXPECT_EQ(heads[0], (StoredHead{heads[0].recordId, 1000, name, u"", 0, u"vqMain", 1, 1}));
  const std::vector<StoredLink> links = Links(heads[0].recordId, true);
  // Two tabs, 25 module groups and 2057 distinct nodes make 2084. The menu has 2066 nodes, but
  // nine ids occur twice and are stored once.
  ASSERT_EQ(links.size(), 2084u);
  std::set<int32_t> ids;
  int tabs = 0, groups = 0;
  for (const StoredLink& link : links) {
    ids.insert(link.actionId);
    // The comparison adds 1 or 0. A link with parent 0 is a tab, and a link whose parent is one of
    // the two tabs is a module group.
    tabs += link.parentActionId == 0;
    groups += link.parentActionId == 0x10010 || link.parentActionId == 0x10011;
  }
  EXPECT_EQ(ids.size(), 2084u);
  EXPECT_EQ(tabs, 2);
  EXPECT_EQ(groups, 25);
  EXPECT_EQ(links[0], (StoredLink{0x10010, 0, 0, u"Aðalvalmynd"}));
  EXPECT_EQ(links[1].actionId, 0x11000);
  EXPECT_TRUE(Heads(false).empty());
  // One action row per distinct id, still so after the second build.
  EXPECT_EQ(ActionRowCount(), 2084);
}

TEST_F(StoredMenus, UpdateWritesTheFileAndThenReplacesTheStoredTemplate) {
  TvqMenuCreator::UpdateVqMenu(false, false);
  EXPECT_FALSE(FileExists(MenuFolder() + u"vqMain.Mnu"));
  EXPECT_TRUE(Heads(true).empty());
  // With both flags set, the one call has to leave the file in the menu folder as well as the
  // template in the database.
  TvqMenuCreator::UpdateVqMenu(true, true);
  EXPECT_TRUE(FileExists(MenuFolder() + u"vqMain.Mnu"));
  ASSERT_EQ(Heads(true).size(), 1u);
  EXPECT_EQ(Links(Heads(true)[0].recordId, true).size(), 2084u);
}

struct SequenceCase {
  const char* name;
  std::vector<std::pair<String, String>> rows;  // menu id, file (only "*.Mnu" files exist)
  std::vector<std::pair<String, int32_t>> stored;
};

// The counter rises only for a row whose file is found: with a.none missing, vqB gets 1 and not 2.
// The main menu gets 0 wherever its row stands and however its id is capitalised, and it uses up
// no number, so vqA and vqB still get 1 and 2 when they come before it.
TEST_F(StoredMenus, TheMainMenuTakesSequenceZeroAndTheOthersCountOnlyRowsWithTheirFile) {
  const SequenceCase cases[] = {
      {"only the main menu's row, no file", {{u"vqMain", u"vqMain.none"}}, {}},
      {"three with files",
       {{u"vqMain", u"vqMain.Mnu"}, {u"vqA", u"a.Mnu"}, {u"vqB", u"b.Mnu"}},
       {{u"vqMain", 0}, {u"vqA", 1}, {u"vqB", 2}}},
      {"the second's file missing",
       {{u"vqMain", u"vqMain.Mnu"}, {u"vqA", u"a.none"}, {u"vqB", u"b.Mnu"}},
       {{u"vqMain", 0}, {u"vqB", 1}}},
      {"the main menu last, in other letters",
       {{u"vqA", u"a.Mnu"}, {u"vqB", u"b.Mnu"}, {u"VQMAIN", u"vqMain.Mnu"}},
       {{u"vqA", 1}, {u"vqB", 2}, {u"VQMAIN", 0}}},
      {"unsafe file names are passed over",
       {{u"vqMain", u"vqMain.Mnu"}, {u"vqUp", u"../up.Mnu"}, {u"vqSub", u"sub/a.Mnu"},
        {u"vqAny", u"*.Mnu"}, {u"vqB", u"b.Mnu"}},
       {{u"vqMain", 0}, {u"vqB", 1}}},
  };
  ForceDirectories(MenuFolder() + u"sub/");
  WriteMenu(Kind::_vqStandardMenu, u"vqMain.Mnu");
  // The files behind "sub/a.Mnu" and "../up.Mnu" really exist, so those rows must be dropped for
  // the form of their names and not because a file is missing.
  for (const char16_t* name : {u"a.Mnu", u"b.Mnu", u"sub/a.Mnu", u"../up.Mnu"}) {
    WriteMenu(Kind::_vqJustJournalInProjectsMenu, name);
  }
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    {
      TGeActionManager manager(*database);
      // Clears what the case before stored, as its templates would otherwise appear among this
      // case's keys. The list of heads is fetched once, ahead of the first deletion.
      for (const StoredHead& head : Heads(true)) {
        manager.DeleteActionTemplate(head.templateId, head.sequenceNumber, head.userId, true);
      }
    }
    SetMenuRows(c.rows);
    TGeActionManager(*database).ImportsAllVqMenus();
    EXPECT_EQ(StoredMenuKeys(), c.stored);
  }
}

TEST_F(StoredMenus, ImportingTwiceLeavesOneTemplateAndAPlainFileKeepsItsDescription) {
  // No vqMain.Mnu is written, so the main menu's row is passed over and one template is left to
  // expect.
  WriteMenu(Kind::_vqJustJournalInProjectsMenu, u"vqMenu-PjJournal.Mnu");
  SetMenuRows({{u"vqMain", u"vqMain.Mnu"}, {u"vqPj", u"vqMenu-PjJournal.Mnu"}});
  for (int run = 0; run < 2; ++run) TGeActionManager(*database).ImportsAllVqMenus();
  const std::vector<StoredHead> heads = Heads(true);
  ASSERT_EQ(heads.size(), 1u);
  // Sequence number 1 and not 0, even though nothing else is stored: 0 is kept for the main menu.
  EXPECT_EQ(heads[0], (StoredHead{heads[0].recordId, 1000, u"Menu vqPj", u"", 1, u"vqPj", 1, 1}));
  const std::vector<int32_t> places = [&] {
    std::vector<int32_t> ids;
    for (const StoredLink& link : Links(heads[0].recordId, true)) ids.push_back(link.actionId);
    return ids;
  }();
  // Each branch is listed to its end before the next tab: first tab, module, node, then the second
  // tab, which is stored although it is empty.
  EXPECT_EQ(places, (std::vector<int32_t>{0x10010, 0x17000, 0x17001, 0x10011}));
}

TEST_F(StoredMenus, OneImportedMenuKeepsItsStoredNumberOrTakesTheNextFree) {
  WriteMenu(Kind::_vqJustJournalInProjectsMenu, u"a.Mnu");
  // Both rows name the same file, so the stored templates differ by menu id and not by content.
  SetMenuRows({{u"vqMain", u"vqMain.Mnu"}, {u"vqA", u"a.Mnu"}, {u"vqB", u"a.Mnu"}});
  TGeActionManager manager(*database);
  const String file = MenuFolder() + u"a.Mnu";
  struct Step {
    const char16_t* menuId;
    std::vector<std::pair<String, int32_t>> stored;
  };
  // Numbers follow the order of import here and not the order of the rows: vqB comes first and
  // gets 1, then vqA gets 2. Importing vqB again keeps its 1 but moves it to the end of the keys,
  // since the old template is replaced. An id without a row stores nothing.
  const Step steps[] = {
      {u"vqB", {{u"vqB", 1}}},
      {u"vqA", {{u"vqB", 1}, {u"vqA", 2}}},
      {u"vqB", {{u"vqA", 2}, {u"vqB", 1}}},  // replaced under its own number
      {u"vqNone", {{u"vqA", 2}, {u"vqB", 1}}},  // no menus-table row
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(ToUtf8(step.menuId));
    ImportVqMenuToActionTemplate(manager, file, step.menuId);
    EXPECT_EQ(StoredMenuKeys(), step.stored);
  }
}

// Compares the two trees level by level in depth. It returns nothing because gtest's fatal checks
// need a void function, and such a check ends only the current call, so the caller goes on with
// its next node.
void ExpectSameTree(const TActionValueObjectList& imported, const TActionValueObjectList& built) {
  ASSERT_EQ(imported.Count(), built.Count());
  for (int32_t i = 0; i < built.Count(); ++i) {
    const TActionValueObject& a = *imported.Items(i);
    const TActionValueObject& b = *built.Items(i);
    SCOPED_TRACE(b.ActionId);
    EXPECT_EQ(a.ActionId, b.ActionId);
    EXPECT_EQ(a.Caption, b.Caption);
    EXPECT_EQ(a.Hint, b.Hint);
    EXPECT_EQ(a.ActionCustomImageIndex, b.ActionCustomImageIndex);
    EXPECT_EQ(a.ActionLinkToType, b.ActionLinkToType);
    EXPECT_EQ(a.ActionBarItemType, b.ActionBarItemType);
    EXPECT_EQ(a.ActionModuleId, b.ActionModuleId);
    EXPECT_EQ(a.ActionType, b.ActionType);
    EXPECT_EQ(a.NodeType, b.NodeType);
    // Stops before descending, since the child lists of unlike nodes could not be compared item by
    // item.
    if (a.ChildActionCount() != b.ChildActionCount()) {
      ADD_FAILURE() << "children differ";
      return;
    }
    // Nodes without children do not have their child lists dereferenced.
    if (b.ChildActionCount() > 0) ExpectSameTree(*a.ActionChildList(), *b.ActionChildList());
  }
}

TEST_F(StoredMenus, TheImportedStandardFileIsTheDirectBuildButForItsName) {
  WriteMenu(Kind::_vqStandardMenu, u"vqMain.Mnu");
  const auto imported =
      MenuFileToActionTemplate(MenuFolder() + u"vqMain.Mnu", u"vqMain", u"Described", 0);
  const auto built = TvqMenuCreator().BuildMenuTemplate(Kind::_vqStandardMenu);
  ASSERT_NE(imported, nullptr);
  // The name is the description passed in, while the direct build uses the main menu's caption. It
  // is therefore checked here and left out of the tree comparison.
  EXPECT_EQ(imported->TemplateName, u"Described");
  EXPECT_EQ(imported->MenuId, u"vqMain");
  EXPECT_EQ(imported->TemplateId, 1000);
  // Folder 1 is its own tab, so its modules do not come back under the first.
  ExpectSameTree(imported->ActionList(), built->ActionList());
  // A missing file gives null and not an empty template or an exception.
  EXPECT_EQ(MenuFileToActionTemplate(MenuFolder() + u"none.Mnu", u"x", u"x", 0), nullptr);
}

TEST_F(StoredMenus, ANodeBeforeAnyModuleRecordIsPassedOverWithALine) {
  TvqNodeDataRec early{TvqNodeType::MenuAction, TvqNodeLevel::NodeLevel0, 0x11001,
                       TvqActionType::Journal, 0, 0};
  TvqNodeDataRec later = early;
  later.ActionId = 0x11002;
  std::string bytes;
  // The first node comes after the folder record but before the module record, so a tab is open
  // while no module is there to hold the node.
  for (const TvqMenuPropertyFileRec& record :
       {MenuVersionRecord(), MenuNameRecord(u""), MenuFolderRecord(0), MenuNodeRecord(early),
        MenuModuleRecord(0x11000), MenuNodeRecord(later)}) {
    const TMenuRecordBytes encoded = EncodeMenuRecord(record);
    bytes.append(reinterpret_cast<const char*>(encoded.data()), encoded.size());
  }
  ASSERT_EQ(WriteFileBytes(NativePath(MenuFolder() + u"hand.Mnu"), bytes), 0);
  ErrorSpy spy;
  const auto imported = MenuFileToActionTemplate(MenuFolder() + u"hand.Mnu", u"vqH", u"H", 1);
  ASSERT_EQ(spy.errors.size(), 1u);
  // 69633 is 0x11001 in decimal, and the line names the file without its folder.
  EXPECT_EQ(spy.errors[0],
            u"TGeActionManager: menu node 69633 of hand.Mnu comes before its parent and is "
            u"passed over");
  const TActionValueObject& tab = *imported->ActionList().Items(0);
  // The tab holds the module alone, so the early node was not hung on the tab in place of its
  // missing parent.
  ASSERT_EQ(tab.ChildActionCount(), 1);
  const TActionValueObject& module = *tab.ActionChildList()->Items(0);
  ASSERT_EQ(module.ChildActionCount(), 1);
  // The node after the module record is placed as usual; the one passed over does not disturb what
  // follows it.
  EXPECT_EQ(module.ActionChildList()->Items(0)->ActionId, 0x11002);
}

}  // namespace
}  // namespace brennic
