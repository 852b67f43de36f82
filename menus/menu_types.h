// The enumerations of the menus and the records of a ".Mnu" menu file. Persistent: every value is
// the ordinal stored as one byte in menu files and action-template rows. Names that begin with an
// underscore and a capital drop the underscore.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

enum class TvqMenuRecordType : uint8_t {
  _tyMenuVersion = 0,
  _tyMenuName = 1,
  _tyMenuFolderNameId = 2,
  _tyMenuFolderItemNameId = 3,
  _tyMenuFolderItemTree = 4,
  _tyMenuFiller = 5,
};

enum class TvqNodeType : uint8_t { MenuAction = 0, MenuGroup = 1, MenuParentGroup = 2 };

enum class TvqNodeLevel : uint8_t { NodeLevel0 = 0, NodeLevel1 = 1, NodeLevel2 = 2 };

enum class TvqActionType : uint8_t {
  Group = 0,
  FileView = 1,
  Journal = 2,
  Inquiry = 3,
  Report = 4,
  Run = 5,
  Setup = 6,
  Analysis = 7,
  Calendar = 8,
};

// 1 and 2 are reserved and never used.
enum class TvqMenuFileType : uint8_t {
  _vqStandardMenu = 0,
  _vqStandardMenuExceptGL = 3,
  _vqJustJournalInProjectsMenu = 4,
  _vqARCustomersAndSOSalesOrder = 5,
};

enum class TvqMenuStorageType : uint8_t { _vqMenuFile = 0, _vqDatabase = 1 };

// 15 bytes in a file; MiscInt and SubMiscInt are written 0 and never read.
struct TvqNodeDataRec {
  TvqNodeType NodeType = TvqNodeType::MenuAction;
  TvqNodeLevel NodeLevel = TvqNodeLevel::NodeLevel0;
  int32_t ActionId = 0;
  TvqActionType ActionType = TvqActionType::Group;
  int32_t MiscInt = 0;
  int32_t SubMiscInt = 0;
};

// One 256-byte record; only the field of its RecordType means anything.
struct TvqMenuPropertyFileRec {
  TvqMenuRecordType RecordType = TvqMenuRecordType::_tyMenuVersion;
  AnsiStr Version;               // _tyMenuVersion
  AnsiStr MenuName;              // _tyMenuName, at most 40 bytes
  int32_t MenuFolderNameId = 0;  // _tyMenuFolderNameId: the folder number
  int32_t MenuFolderItemNameId = 0;  // _tyMenuFolderItemNameId: a module id
  TvqNodeDataRec NodeData;       // _tyMenuFolderItemTree
};

}  // namespace brennic
