// The ".Mnu" records on their bytes, the reader over whole and partial files, the group rule of
// the writer and the tree rule that places nodes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/install_menus.h"
#include "menus/menu_file.h"
#include "menus/menu_tree.h"
#include "platform/exception.h"

namespace brennic {
namespace {

using Bytes = std::vector<uint8_t>;

// Checks the menu file format from single bytes up to the placing of nodes. Node builds the node
// values for the tables, and each table runs through one function: encoding and decoding of a
// record, reading of a file's content, the rule that pairs node type with action type, and the
// cursor that names a node's parent. The cursor test depends on order, since each step builds on
// the groups that earlier steps left behind.
TvqNodeDataRec Node(TvqNodeType type, TvqNodeLevel level, int32_t id, TvqActionType action) {
  TvqNodeDataRec node;
  node.NodeType = type;
  node.NodeLevel = level;
  node.ActionId = id;
  node.ActionType = action;
  return node;
}

constexpr auto kAction = TvqNodeType::MenuAction;
constexpr auto kGroup = TvqNodeType::MenuGroup;
constexpr auto kLevel0 = TvqNodeLevel::NodeLevel0;
constexpr auto kLevel1 = TvqNodeLevel::NodeLevel1;
constexpr auto kLevel2 = TvqNodeLevel::NodeLevel2;

// Only the leading bytes are spelled out per case; the test pads them with zeros to the full
// record size.
struct EncodeCase {
  const char* what;
  TvqMenuPropertyFileRec record;
  Bytes head;  // every byte after these is 0
};

TEST(MenuFile, RecordsAreTheirBytesAndEveryUnusedByteIsZero) {
  // Byte 0 is the record type, and ids follow as four bytes with the lowest first: 0x3B000 becomes
  // 00 B0 03 00 and -2 becomes FE FF FF FF. A node record holds node type, level, id and action
  // type in that order, so the level 2 Report node reads 04, 00, 02, the id, 04.
  const EncodeCase cases[] = {
      {"version", MenuVersionRecord(), {0x00, 0x04, '1', '.', '0', '0'}},
      {"empty name", MenuNameRecord(u""), {0x01}},
      {"name in cp1252", MenuNameRecord(u"Aðal"), {0x01, 0x04, 'A', 0xF0, 'a', 'l'}},
      {"second folder", MenuFolderRecord(1), {0x02, 0x01, 0x00, 0x00, 0x00}},
      {"module", MenuModuleRecord(0x3B000), {0x03, 0x00, 0xB0, 0x03, 0x00}},
      {"action node", MenuNodeRecord(Node(kAction, kLevel2, 0x11001, TvqActionType::Report)),
       {0x04, 0x00, 0x02, 0x01, 0x10, 0x01, 0x00, 0x04}},
      {"group node drops its type",
       MenuNodeRecord(Node(kGroup, kLevel1, 0x11010, TvqActionType::Inquiry)),
       {0x04, 0x01, 0x01, 0x10, 0x10, 0x01, 0x00, 0x00}},
      {"negative id", MenuModuleRecord(-2), {0x03, 0xFE, 0xFF, 0xFF, 0xFF}},
  };
  for (const EncodeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TMenuRecordBytes bytes = EncodeMenuRecord(c.record);
    Bytes expected = c.head;
    // The comparison covers the whole record, so a stray byte behind the used ones fails the case.
    expected.resize(kMenuRecordSize, 0);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), expected);
    // The bytes are compared after the round trip and not the records, because encoding may lose
    // something: the group node goes in as Inquiry but is written with action type 0.
    const TvqMenuPropertyFileRec back = DecodeMenuRecord(bytes);
    EXPECT_EQ(EncodeMenuRecord(back), bytes);
  }
}

TEST(MenuFile, ANameIsCutToFortyCharacters) {
  // 48 characters long, so the cut at 40 falls inside the word "löngu". The accented letters take
  // one byte each in the ANSI form, which keeps characters and bytes in step.
  const String name = u"Aðalvalmynd fyrir fyrirtæki með mjög löngu heiti";
  const TvqMenuPropertyFileRec record = MenuNameRecord(name);
  EXPECT_EQ(record.MenuName, ToAnsi(name.substr(0, 40)));
  const TMenuRecordBytes bytes = EncodeMenuRecord(record);
  // The length sits in byte 1 and the 40 characters in bytes 2 to 41, so byte 42 is the first that
  // must stay zero.
  EXPECT_EQ(bytes[1], 40);
  EXPECT_EQ(bytes[42], 0);
  // A stored length beyond the capacity is read as the capacity.
  TMenuRecordBytes wide = bytes;
  // Taken at its word, this length would draw the zero bytes after the name into it.
  wide[1] = 200;
  EXPECT_EQ(DecodeMenuRecord(wide).MenuName, record.MenuName);
}

std::string FileOf(const std::vector<TvqMenuPropertyFileRec>& records, size_t trailing) {
  std::string content;
  for (const auto& record : records) {
    const TMenuRecordBytes bytes = EncodeMenuRecord(record);
    content.append(bytes.begin(), bytes.end());
  }
  // The filler is the type byte of a node record, so a reader that accepted the incomplete tail
  // would return one node too many.
  content.append(trailing, '\x04');
  return content;
}

TEST(MenuFile, TheReaderGivesEveryWholeRecordTheLastOneToo) {
  const std::vector<TvqMenuPropertyFileRec> records = {
      MenuVersionRecord(), MenuNameRecord(u""), MenuFolderRecord(0), MenuModuleRecord(0x17000),
      MenuNodeRecord(Node(kAction, kLevel0, 0x17001, TvqActionType::Journal))};
  struct Case {
    const char* what;
    size_t trailing;
  } const cases[] = {{"whole records", 0}, {"one byte more", 1}, {"all but one byte more", 255}};
  // 255 is the longest tail that is still not a record. With the five whole records the content is
  // then 5 * 256 + 255 = 1535 bytes long, and five records must come back.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto read = ReadMenuRecords(FileOf(records, c.trailing));
    ASSERT_EQ(read.size(), records.size());
    EXPECT_EQ(read.back().RecordType, TvqMenuRecordType::_tyMenuFolderItemTree);
    EXPECT_EQ(read.back().NodeData.ActionId, 0x17001);
    EXPECT_EQ(read.back().NodeData.ActionType, TvqActionType::Journal);
    EXPECT_EQ(read[3].MenuFolderItemNameId, 0x17000);
    EXPECT_EQ(read[0].Version, "1.00");
  }
  // Less than one record gives an empty result and no exception.
  EXPECT_TRUE(ReadMenuRecords(std::string(255, '\0')).empty());
}

TEST(MenuFile, ANodeThatBreaksTheGroupRuleIsRefusedNamingItsIdCaptionAndTypes) {
  InstallMenus();
  const String tail =
      u"\nEf það á að vera Folder í valmyndinni, þá þarf action að vera skilgreint með NodeType = "
      u"_MenuGroup (1) OG ActionType = _Group (0)";
  struct Case {
    TvqNodeDataRec node;
    String message;  // empty when the node keeps the rule
  } const cases[] = {
      {Node(kAction, kLevel0, 0x11001, TvqActionType::Group),
       u"Forritari, þú ert að gera vitleysu. ActionId 69633 - \"Dagbók\", er skilgreint með "
       u"NodeType = 0 en ActionType = 0" + tail},
      {Node(kGroup, kLevel1, 0x11010, TvqActionType::Inquiry),
       u"Forritari, þú ert að gera vitleysu. ActionId 69648 - \"Uppflettingar\", er skilgreint með "
       u"NodeType = 1 en ActionType = 3" + tail},
      {Node(TvqNodeType::MenuParentGroup, kLevel0, 0x20001, TvqActionType::Group),
       u"Forritari, þú ert að gera vitleysu. ActionId 131073 - \"\", er skilgreint með "
       u"NodeType = 2 en ActionType = 0" + tail},
      {Node(kGroup, kLevel0, 0x11010, TvqActionType::Group), u""},
      {Node(kAction, kLevel2, 0x11001, TvqActionType::FileView), u""},
  };
  // Node type MenuGroup and action type Group must occur together or not at all. An action node
  // with Group, a MenuGroup with Inquiry and a MenuParentGroup with Group are all refused. The
  // messages show ids in decimal, so 0x11010 appears as 69648, and 0x20001, which has no caption,
  // leaves the quotes empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node.ActionId);
    // Cases without a message leave here, because below a call that returns normally counts as a
    // failure.
    if (c.message.empty()) {
      EXPECT_NO_THROW(CheckMenuNodeGroupRule(c.node));
      continue;
    }
    try {
      CheckMenuNodeGroupRule(c.node);
      ADD_FAILURE() << "no exception";
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
  }
}

// Nodes are named by the order they are placed in; a module is a negative number.
struct TreeStep {
  int32_t module;  // 0 for a node
  TvqNodeDataRec node;
  // Compared for node steps only; a module step hangs under nothing.
  int32_t expectedParent;
};

TEST(MenuTree, EachNodeHangsUnderTheLastGroupOfTheLevelAboveOrTheModule) {
  const auto g = TvqActionType::Group;
  const auto a = TvqActionType::FileView;
  const TreeStep steps[] = {
      {-1, {}, 0},
      {0, Node(kAction, kLevel2, 1, a), -1},  // no level-1 group yet: the module
      {0, Node(kAction, kLevel1, 2, a), -1},  // no level-0 group yet: the module
      {0, Node(kGroup, kLevel0, 3, g), -1},
      {0, Node(kGroup, kLevel1, 4, g), 3},
      {0, Node(kAction, kLevel2, 5, a), 4},
      {0, Node(kGroup, kLevel0, 6, g), -1},   // a new level-0 group keeps the level-1 slot
      {0, Node(kAction, kLevel2, 7, a), 4},
      {0, Node(kAction, kLevel1, 8, a), 6},
      {0, Node(kGroup, kLevel2, 9, g), 4},    // a level-2 group fills no slot
      {0, Node(kAction, kLevel2, 10, a), 4},
      {0, Node(kAction, kLevel0, 11, g), -1}, // a Group type makes a group of an action node
      {0, Node(kAction, kLevel1, 12, a), 11},
      {-2, {}, 0},                            // a module record clears both slots
      {0, Node(kAction, kLevel2, 13, a), -2},
      {0, Node(kAction, kLevel1, 14, a), -2},
  };
  // Sized once and not grown afterwards, because the cursor is given pointers into it. Modules use
  // slots 1 and 2, and nodes use 10 plus their id, 11 to 24, so the two kinds do not meet.
  std::vector<int32_t> nodes(64);
  TMenuTreeCursor<int32_t> cursor;
  // Before the first module there is no parent to give, not even for level 0, and the cursor
  // answers with null.
  EXPECT_EQ(cursor.ParentFor(kLevel0), nullptr);
  for (const TreeStep& step : steps) {
    if (step.module != 0) {
      nodes[-step.module] = step.module;
      cursor.StartModule(&nodes[-step.module]);
      continue;
    }
    SCOPED_TRACE(step.node.ActionId);
    // Asked before the node is reported as placed, so the answer rests on earlier steps alone.
    int32_t* parent = cursor.ParentFor(step.node.NodeLevel);
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(*parent, step.expectedParent);
    int32_t& placed = nodes[10 + step.node.ActionId];
    placed = step.node.ActionId;
    // The cursor gets the address of the slot, and for a group it hands that address out as the
    // parent of later nodes. That is why placed is a reference and not a copy.
    cursor.AfterPlacing(&placed, step.node);
  }
}

}  // namespace
}  // namespace brennic
