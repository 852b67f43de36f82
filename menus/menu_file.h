// The ".Mnu" menu file: consecutive records of exactly 256 bytes, integers little-endian 32-bit
// signed, every byte a record's kind does not use 0.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "menus/menu_types.h"

namespace brennic {

constexpr size_t kMenuRecordSize = 256;
constexpr size_t kMenuNameLength = 40;
using TMenuRecordBytes = std::array<uint8_t, kMenuRecordSize>;

// The bytes of one record. Short strings are stored as they are (cut to their capacity: the
// name to 40 bytes); a node stores its ActionType only when it is a MenuAction node.
TMenuRecordBytes EncodeMenuRecord(const TvqMenuPropertyFileRec& record);
TvqMenuPropertyFileRec DecodeMenuRecord(const TMenuRecordBytes& bytes);

// Records that a writer makes from texts: the version "1.00", a name converted to cp1252 and cut
// to 40 bytes, a folder number, a module id, a node.
TvqMenuPropertyFileRec MenuVersionRecord();
TvqMenuPropertyFileRec MenuNameRecord(const String& name);
TvqMenuPropertyFileRec MenuFolderRecord(int32_t folderNumber);
TvqMenuPropertyFileRec MenuModuleRecord(int32_t moduleId);
TvqMenuPropertyFileRec MenuNodeRecord(const TvqNodeDataRec& node);

// Every whole record of a file's content, the last one too; a trailing part shorter than a
// record is ignored.
std::vector<TvqMenuPropertyFileRec> ReadMenuRecords(std::string_view fileContent);

// A node is a group exactly when its NodeType is MenuGroup and its ActionType Group. Raises
// "Forritari, þú ert að gera vitleysu. ..." with the id, its caption, both types as numbers, a
// line feed and the two values the rule wants, for a node that breaks it.
void CheckMenuNodeGroupRule(const TvqNodeDataRec& node);

}  // namespace brennic
