// The built-in menu written as a menu file and built as the "vqMain" template: the records and
// their order, the kinds' filters, the template's shape, and the mended faults (the menu path
// without its delimiter, an I/O error halfway through the write, nodes before any module group).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "foundation/paths_manager.h"
#include "menus/action_template.h"
#include "menus/error_spy.h"
#include "menus/install_menus.h"
#include "menus/menu_captions.h"
#include "menus/menu_creator.h"
#include "menus/menu_file.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

using Kind = TvqMenuFileType;
using Type = TvqMenuRecordType;

// Runs the menu creator against a temporary menu folder and inspects both of its products, the
// file of fixed-size records and the tree of actions. MenuFiles redirects the paths manager for
// the length of a test, and its Written helper writes one menu kind and decodes the bytes again,
// so the record tests go through writer and reader together. The tree tests walk what
// BuildMenuTemplate returns. Where a small or faulty menu is needed, SetNodeLists gives one
// creator its own lists in place of the built-in ones.
std::string ReadAll(const String& path) {
  std::string bytes;
  EXPECT_EQ(ReadFileBytes(NativePath(path), bytes), 0) << ToUtf8(path);
  return bytes;
}

// Folders are left out of the listing, which is why dir.Path() can be expected empty while the
// Menus folder stands inside it.
std::vector<String> FilesIn(const String& dir) {
  std::vector<String> names;
  for (const DirEntry& entry : ListDirectory(dir, u"*", EntryKind::Files)) names.push_back(entry.name);
  return names;
}

// Points the paths manager's menu folder at a temporary folder, without its closing delimiter.
class MenuFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallMenus();
    // The paths manager outlives the test, so its path is kept here for TearDown. Without that,
    // later tests would write to this test's temporary folder.
    fOldMenuPath = ThePathsManager().MenuPath;
    // With the delimiter missing, plain joining of folder and file name would give
    // "MenusvqMain.Mnu" beside the folder instead of "Menus/vqMain.Mnu" inside it.
    ThePathsManager().MenuPath = ExcludeTrailingPathDelimiter(dir.File(u"Menus"));
    ForceDirectories(dir.File(u"Menus/"));
  }
  void TearDown() override { ThePathsManager().MenuPath = fOldMenuPath; }
  // Ends with the delimiter, unlike the path handed to the paths manager, so a file name can be
  // appended to it directly.
  String MenuFolder() const { return dir.File(u"Menus/"); }
  // The file lies beside the Menus folder and has the same name on each call, so a test that calls
  // this several times reads what the latest write left.
  std::vector<TvqMenuPropertyFileRec> Written(Kind kind) {
    const String path = dir.File(u"written.Mnu");
    TvqMenuCreator().WriteMenuFile(kind, path);
    return ReadMenuRecords(ReadAll(path));
  }

  test::TempDir dir;

 private:
  String fOldMenuPath;
};

TEST_F(MenuFiles, UpdateWritesTheStandardFileIntoTheMenuFolderOnlyWhenAsked) {
  // The first flag asks for the menu file and the second for the stored template. With both false
  // the call must leave the folder untouched.
  TvqMenuCreator::UpdateVqMenu(false, false);
  EXPECT_TRUE(FilesIn(MenuFolder()).empty());
  EXPECT_TRUE(FilesIn(dir.Path()).empty());
  TvqMenuCreator::UpdateVqMenu(true, false);
  EXPECT_EQ(FilesIn(MenuFolder()), std::vector<String>{u"vqMain.Mnu"});
  EXPECT_TRUE(FilesIn(dir.Path()).empty()) << "nothing lands beside the folder";
  const std::string bytes = ReadAll(MenuFolder() + u"vqMain.Mnu");
  // 2095 records of 256 bytes each: 2095 * 256 = 536,320.
  EXPECT_EQ(bytes.size(), 536320u);
  // Record type 0, then the length 4, then the version's characters. The literal is split because
  // "\x041" would be read as one hex escape, and the length 6 is given because the text starts
  // with a zero byte.
  EXPECT_EQ(bytes.substr(0, 6), std::string("\x00\x04" "1.00", 6));
  // The 6 bytes before and these 250 make up the first record of 256, so its tail must be zero.
  EXPECT_EQ(bytes.substr(6, 250), std::string(250, '\0'));
  // Record type 1 with a name length of 0: the standard file carries no menu name, while the
  // restricted kinds carry the main menu's caption.
  EXPECT_EQ(bytes.substr(256, 256), std::string("\x01") + std::string(255, '\0'));
}

TEST_F(MenuFiles, TheStandardFileHoldsEveryModuleInMenuOrderAndEndsWithThePhoneSystem) {
  const auto records = Written(Kind::_vqStandardMenu);
  // One version, one name, two folders, 25 modules and 2066 nodes add up to 2095 records.
  ASSERT_EQ(records.size(), 2095u);
  std::vector<int32_t> modules, folders;
  size_t nodes = 0;
  for (const auto& record : records) {
    // A record keeps its id in a different field for each record type, so the type has to be
    // looked at before the field is read.
    if (record.RecordType == Type::_tyMenuFolderItemNameId) {
      modules.push_back(record.MenuFolderItemNameId);
    }
    if (record.RecordType == Type::_tyMenuFolderNameId) folders.push_back(record.MenuFolderNameId);
    if (record.RecordType == Type::_tyMenuFolderItemTree) ++nodes;
  }
  EXPECT_EQ(nodes, 2066u);
  EXPECT_EQ(folders, (std::vector<int32_t>{0, 1}));
  // Menu order is not id order: 0x3F000 stands second, ahead of 0x1D000 and 0x12000. A writer that
  // sorted the modules would fail here.
  EXPECT_EQ(modules, (std::vector<int32_t>{0x11000, 0x3F000, 0x1D000, 0x12000, 0x3A000, 0x1F000,
                                           0x1A000, 0x3B000, 0x13000, 0x1E000, 0x3D000, 0x3E000,
                                           0x14000, 0x15000, 0x16000, 0x17000, 0x18000, 0x18400,
                                           0x18500, 0x41000, 0x41050, 0x19000, 0x1B000, 0x3C000,
                                           0x1C000}));
  // Records 0 and 1 are the version and the name, so the first folder is record 2 and its first
  // module record 3.
  EXPECT_EQ(records[2].RecordType, Type::_tyMenuFolderNameId);
  EXPECT_EQ(records[3].MenuFolderItemNameId, 0x11000);
  EXPECT_EQ(records.back().RecordType, Type::_tyMenuFolderItemTree);
  EXPECT_EQ(records.back().NodeData.ActionId, 0x1C032);
  EXPECT_EQ(records.back().NodeData.ActionType, TvqActionType::Setup);
}

TEST_F(MenuFiles, TheRestrictedKindsWriteOnlyWhatTheirFiltersAdmit) {
  // The expected name takes the same route as the stored one: converted to ANSI first, then cut,
  // so that the 40 counts stored characters.
  const String name = FromAnsi(ToAnsi(MainMenuCaption()).substr(0, 40));
  struct Case {
    Kind kind;
    std::vector<std::pair<Type, int32_t>> records;  // kind and id (folder, module or node)
  } const cases[] = {
      {Kind::_vqJustJournalInProjectsMenu,
       {{Type::_tyMenuVersion, 0}, {Type::_tyMenuName, 0}, {Type::_tyMenuFolderNameId, 0},
        {Type::_tyMenuFolderItemNameId, 0x17000}, {Type::_tyMenuFolderItemTree, 0x17001},
        {Type::_tyMenuFolderNameId, 1}}},
      {Kind::_vqARCustomersAndSOSalesOrder,
       {{Type::_tyMenuVersion, 0}, {Type::_tyMenuName, 0}, {Type::_tyMenuFolderNameId, 0},
        {Type::_tyMenuFolderItemNameId, 0x12000}, {Type::_tyMenuFolderItemTree, 0x12001},
        {Type::_tyMenuFolderItemNameId, 0x14000}, {Type::_tyMenuFolderItemTree, 0x14001},
        {Type::_tyMenuFolderNameId, 1}}},
  };
  // Both folder records are written even when a filter admits no module of the second folder,
  // which is why each expected list ends with folder 1 and nothing after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const auto records = Written(c.kind);
    // A fatal check, because the loop below uses the index of the read records for the expected
    // ones too.
    ASSERT_EQ(records.size(), c.records.size());
    for (size_t i = 0; i < records.size(); ++i) {
      const auto& r = records[i];
      EXPECT_EQ(r.RecordType, c.records[i].first) << i;
      // Takes the id from the field that belongs to the record's type. Version and name records
      // have no id and count as 0, as in the expected lists.
      const int32_t id = r.RecordType == Type::_tyMenuFolderNameId       ? r.MenuFolderNameId
                         : r.RecordType == Type::_tyMenuFolderItemNameId ? r.MenuFolderItemNameId
                         : r.RecordType == Type::_tyMenuFolderItemTree   ? r.NodeData.ActionId
                                                                         : 0;
      EXPECT_EQ(id, c.records[i].second) << i;
    }
    EXPECT_EQ(FromAnsi(records[1].MenuName), name);
  }
  // Without the ledger the ledger list's nodes of other blocks come before every module record.
  const auto records = Written(Kind::_vqStandardMenuExceptGL);
  // Records 3 to 12 are read below, so at least 13 must be there.
  ASSERT_GT(records.size(), 12u);
  // The order is that of the ledger list and not of the numbers: 0x40068 comes between 0x40063 and
  // 0x40064.
  const int32_t early[] = {0x40060, 0x40061, 0x40062, 0x40063, 0x40068,
                           0x40064, 0x40065, 0x40066, 0x40067};
  // Skipping version, name and folder 0 gives the offset 3. The nine nodes fill records 3 to 11,
  // which puts the first module at 12.
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(records[3 + i].RecordType, Type::_tyMenuFolderItemTree);
    EXPECT_EQ(records[3 + i].NodeData.ActionId, early[i]);
  }
  // 0x3F000 is second in the full menu and moves up to first here, since the ledger's own module
  // record is left out.
  EXPECT_EQ(records[12].MenuFolderItemNameId, 0x3F000);
}

TEST_F(MenuFiles, ANodeThatBreaksTheGroupRuleStopsTheBuildBeforeAnyFileIsWritten) {
  // The first node keeps the rule and the second breaks it by pairing an action node with the type
  // Group, so the failure comes from a list that starts out valid.
  const TvqNodeDataRec nodes[] = {
      {TvqNodeType::MenuAction, TvqNodeLevel::NodeLevel0, 0x11001, TvqActionType::Journal, 0, 0},
      {TvqNodeType::MenuAction, TvqNodeLevel::NodeLevel0, 0x11002, TvqActionType::Group, 0, 0}};
  const TMenuNodeList lists[] = {{0x11000, u"GeneralLedger", 2, nodes}};
  TvqMenuCreator creator;
  creator.SetNodeLists(lists);
  const String path = dir.File(u"bad.Mnu");
  try {
    creator.WriteMenuFile(Kind::_vqStandardMenu, path);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& error) {
    // 0x11002 is 69634 in decimal. Both sides are cut to 80 characters, which covers the id and
    // its caption; the end of the message is looked for separately below.
    EXPECT_EQ(error.Message().substr(0, 80),
              String(u"Forritari, þú ert að gera vitleysu. ActionId 69634 - \"Bókhaldslyklar\", er "
                     u"skilgreint").substr(0, 80));
    EXPECT_NE(error.Message().find(u"(1) OG ActionType = _Group (0)"), String::npos);
  }
  // The path had no file before the call, so one found here would mean that writing had begun
  // before the nodes were checked.
  EXPECT_FALSE(FileExists(path));
  for (Kind kind : {Kind::_vqStandardMenu, Kind::_vqStandardMenuExceptGL,
                    Kind::_vqJustJournalInProjectsMenu, Kind::_vqARCustomersAndSOSalesOrder}) {
    // Each creator made here is new and works from the built-in lists, so the faulty lists given
    // to the one above must not reach it.
    EXPECT_NO_THROW(TvqMenuCreator().WriteMenuFile(kind, dir.File(MenuFileName(kind))));
  }
}

TEST_F(MenuFiles, AnIOErrorHalfwayLeavesTheOldFileWholeAndNoTemporaryFile) {
  const String path = MenuFolder() + u"vqMain.Mnu";
  ASSERT_EQ(WriteFileBytes(NativePath(path), "the old menu"), 0);
  // The file-size limit makes the write fail with EFBIG after 100,000 of its 536,320 bytes.
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the write
  // return EFBIG, which the code under test can turn into an exception.
  const auto previous = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Only the soft limit is lowered. The hard limit keeps its old value, so the soft one can be
  // raised again without special rights.
  small.rlim_cur = 100000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool raised = false;
  try {
    TvqMenuCreator::UpdateVqMenu(true, false);
  } catch (const EInOutError&) {
    raised = true;
  }
  // The limit holds for the whole process, so it and the signal handler are put back before the
  // results are checked and files are written again.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, previous);
  EXPECT_TRUE(raised);
  EXPECT_EQ(ReadAll(path), "the old menu");
  // A temporary file left in the folder would show up as a second name.
  EXPECT_EQ(FilesIn(MenuFolder()), std::vector<String>{u"vqMain.Mnu"});
  // The same call succeeds once the limit is gone, so the failed attempt leaves nothing behind
  // that blocks the next one.
  TvqMenuCreator::UpdateVqMenu(true, false);
  EXPECT_EQ(ReadAll(path).size(), 536320u);
}

// Counts the nodes below a node.
size_t Descendants(const TActionValueObject& node) {
  // The node itself is not counted: a leaf gives 0, and a group with two leaves gives 2. The child
  // list is dereferenced only inside the loop, so it is not touched for a node without children.
  size_t n = 0;
  for (int32_t i = 0; i < node.ChildActionCount(); ++i) {
    n += 1 + Descendants(*node.ActionChildList()->Items(i));
  }
  return n;
}

TEST_F(MenuFiles, TheStandardTemplateHoldsTwoTabsTwentyFiveModuleGroupsAndEveryNode) {
  const auto menu = TvqMenuCreator().BuildMenuTemplate(Kind::_vqStandardMenu);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->TemplateId, 1000);
  EXPECT_EQ(menu->MenuId, u"vqMain");
  EXPECT_EQ(menu->TemplateName, MainMenuCaption());
  ASSERT_EQ(menu->ActionCount(), 2);
  const TActionValueObject& main = *menu->ActionList().Items(0);
  const TActionValueObject& special = *menu->ActionList().Items(1);
  EXPECT_EQ(main.ActionId, 0x10010);
  EXPECT_EQ(main.Caption, u"Aðalvalmynd");
  EXPECT_EQ(special.ActionId, 0x10011);
  EXPECT_EQ(special.Caption, u"Sérkerfi");
  // One group per module record, 22 under the first tab and 3 under the second.
  EXPECT_EQ(main.ChildActionCount() + special.ChildActionCount(), 25);
  // The 25 module groups plus the 2066 nodes. The two tabs are missing from the sum because
  // Descendants leaves out the node it starts from.
  EXPECT_EQ(Descendants(main) + Descendants(special), 25u + 2066u);
  const TActionValueObject& ledger = *main.ActionChildList()->Items(0);
  EXPECT_EQ(ledger.ActionId, 0x11000);
  EXPECT_EQ(ledger.Caption, u"&Fjárhagur");
  const TActionValueObject& journal = *ledger.ActionChildList()->Items(0);
  EXPECT_EQ(journal.ActionId, 0x11001);
  EXPECT_EQ(journal.Caption, u"Dagbók");
  EXPECT_EQ(journal.Hint, u"Dagbók");
  EXPECT_EQ(journal.ActionModuleId, 0x11000);
  EXPECT_EQ(journal.GetActionType(), TvqActionType::Journal);
  EXPECT_EQ(journal.ActionCustomImageIndex, 149);
  // Compares addresses: the parent must be the very object that holds the node in this tree, not
  // an equal copy.
  EXPECT_EQ(journal.ParentAction, &ledger);
  const TActionValueObject* group = ledger.ActionChildList()->FindActionByActionId(0x11010, false);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->NodeType, TvqNodeType::MenuGroup);
  EXPECT_EQ(group->ChildActionCount(), 8);
  EXPECT_EQ(group->ActionCustomImageIndex, 141);
}

TEST_F(MenuFiles, ALevelTwoNodeAfterANewLevelZeroGroupHangsUnderTheEarlierLevelOneGroup) {
  using N = TvqNodeType;
  using L = TvqNodeLevel;
  using A = TvqActionType;
  // 0x11010 and 0x11014 become the current groups of levels 0 and 1. 0x11020 then replaces only
  // the level 0 group, so the level 2 node 0x11019 still goes under 0x11014, and the level 1 node
  // 0x11021 goes under 0x11020.
  const TvqNodeDataRec nodes[] = {
      {N::MenuGroup, L::NodeLevel0, 0x11010, A::Group, 0, 0},
      {N::MenuGroup, L::NodeLevel1, 0x11014, A::Group, 0, 0},
      {N::MenuGroup, L::NodeLevel0, 0x11020, A::Group, 0, 0},
      {N::MenuAction, L::NodeLevel2, 0x11019, A::Inquiry, 0, 0},
      {N::MenuAction, L::NodeLevel1, 0x11021, A::Report, 0, 0}};
  const TMenuNodeList lists[] = {{0x11000, u"GeneralLedger", 5, nodes}};
  TvqMenuCreator creator;
  creator.SetNodeLists(lists);
  const auto menu = creator.BuildMenuTemplate(Kind::_vqStandardMenu);
  const TActionValueObject* level1 = menu->GetActionInActionGroup(0x10010, 0x11000, 0x11010)
                                         ->ActionChildList()->Items(0);
  EXPECT_EQ(level1->ActionId, 0x11014);
  ASSERT_EQ(level1->ChildActionCount(), 1);
  EXPECT_EQ(level1->ActionChildList()->Items(0)->ActionId, 0x11019);
  const TActionValueObject* second = menu->GetActionInActionGroup(0x10010, 0x11000, 0x11020);
  // Exactly one child proves that 0x11019 did not also land under the group that directly precedes
  // it in the list.
  ASSERT_EQ(second->ChildActionCount(), 1);
  EXPECT_EQ(second->ActionChildList()->Items(0)->ActionId, 0x11021);
}

using test::ErrorSpy;

TEST_F(MenuFiles, NodesBeforeAnyModuleGroupArePassedOverWithALineEach) {
  // Has to exist before the build starts, since it gathers the lines that the build reports.
  ErrorSpy spy;
  const auto menu = TvqMenuCreator().BuildMenuTemplate(Kind::_vqStandardMenuExceptGL);
  ASSERT_EQ(spy.errors.size(), 9u);
  // 262240 is 0x40060, the first of the nine ledger nodes that this kind writes ahead of its first
  // module.
  EXPECT_EQ(spy.errors.front(),
            u"TvqMenuCreator: menu node 262240 (vqMenu-GL.Mnu) comes before any module group and "
            u"is passed over");
  ASSERT_EQ(menu->ActionCount(), 2);
  // The first tab's 22 modules without the ledger.
  EXPECT_EQ(menu->ActionList().Items(0)->ChildActionCount(), 21);
  EXPECT_EQ(menu->ActionList().Items(0)->ActionChildList()->FindActionByActionId(0x40060, true),
            nullptr);
}

}  // namespace
}  // namespace brennic
