/*
 * Converts menu records between their in-memory form and the fixed 256-byte form of a menu file.
 * Encoding starts from a zeroed buffer, puts the record type in byte 0 and lets that type choose
 * what follows; decoding uses the same offsets, so the two switches must change together. Small
 * builders make records ready for encoding, and the reader slices a whole file and decodes the
 * slices in order. The group rule is a separate check that neither direction calls.
 */
#include "menus/menu_file.h"

#include <algorithm>

#include "foundation/module_names.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// Byte 1 holds the length of a short string, its characters follow.
constexpr size_t kShortStringCapacity = kMenuRecordSize - 2;
constexpr size_t kVariant = 1;  // the variant part starts at byte 1

// Writes the lowest byte first through an unsigned copy, so negative values shift predictably and
// the host's byte order plays no part: 0x11000 becomes 00 10 01 00.
void PutInt32(TMenuRecordBytes& bytes, size_t at, int32_t value) {
  const auto u = static_cast<uint32_t>(value);
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(u >> (8 * i));
}

int32_t GetInt32(const TMenuRecordBytes& bytes, size_t at) {
  uint32_t u = 0;
  for (size_t i = 0; i < 4; ++i) u |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
  return static_cast<int32_t>(u);
}

// Text beyond capacity is cut silently. The length has to fit one byte, which holds because the
// callers pass 254 or 40.
void PutShortString(TMenuRecordBytes& bytes, const AnsiStr& text, size_t capacity) {
  const size_t length = std::min(text.size(), capacity);
  bytes[kVariant] = static_cast<uint8_t>(length);
  std::copy_n(text.begin(), length, bytes.begin() + kVariant + 1);
}

AnsiStr GetShortString(const TMenuRecordBytes& bytes, size_t capacity) {
  // The length byte comes from the file and can be as high as 255, so it is capped to keep the
  // read inside the record: 200 in a name record yields 40 characters.
  const size_t length = std::min<size_t>(bytes[kVariant], capacity);
  const auto* first = reinterpret_cast<const char*>(bytes.data()) + kVariant + 1;
  return AnsiStr(first, length);
}

// TvqNodeDataRec offsets, relative to byte 1.
constexpr size_t kNodeType = kVariant + 0;
constexpr size_t kNodeLevel = kVariant + 1;
// The node is packed without padding: the id fills bytes 3 to 6 and the action type sits at byte
// 7. Copying the struct as a whole would not match this layout.
constexpr size_t kActionId = kVariant + 2;
constexpr size_t kActionType = kVariant + 6;
constexpr size_t kMiscInt = kVariant + 7;
constexpr size_t kSubMiscInt = kVariant + 11;

}  // namespace

TMenuRecordBytes EncodeMenuRecord(const TvqMenuPropertyFileRec& record) {
  TMenuRecordBytes bytes{};
  bytes[0] = static_cast<uint8_t>(record.RecordType);
  switch (record.RecordType) {
    case TvqMenuRecordType::_tyMenuVersion:
      PutShortString(bytes, record.Version, kShortStringCapacity);
      break;
    case TvqMenuRecordType::_tyMenuName:
      PutShortString(bytes, record.MenuName, kMenuNameLength);
      break;
    case TvqMenuRecordType::_tyMenuFolderNameId:
      PutInt32(bytes, kVariant, record.MenuFolderNameId);
      break;
    case TvqMenuRecordType::_tyMenuFolderItemNameId:
      PutInt32(bytes, kVariant, record.MenuFolderItemNameId);
      break;
    case TvqMenuRecordType::_tyMenuFolderItemTree: {
      const TvqNodeDataRec& node = record.NodeData;
      bytes[kNodeType] = static_cast<uint8_t>(node.NodeType);
      bytes[kNodeLevel] = static_cast<uint8_t>(node.NodeLevel);
      PutInt32(bytes, kActionId, node.ActionId);
      // For other node types the byte stays 0, which decodes as Group: a MenuGroup node with
      // ActionType Report comes back as Group. MiscInt and SubMiscInt are left at 0 too.
      if (node.NodeType == TvqNodeType::MenuAction) {
        bytes[kActionType] = static_cast<uint8_t>(node.ActionType);
      }
      break;
    }
    case TvqMenuRecordType::_tyMenuFiller:
      break;
  }
  return bytes;
}

TvqMenuPropertyFileRec DecodeMenuRecord(const TMenuRecordBytes& bytes) {
  TvqMenuPropertyFileRec record;
  record.RecordType = static_cast<TvqMenuRecordType>(bytes[0]);
  switch (record.RecordType) {
    case TvqMenuRecordType::_tyMenuVersion:
      record.Version = GetShortString(bytes, kShortStringCapacity);
      break;
    case TvqMenuRecordType::_tyMenuName:
      record.MenuName = GetShortString(bytes, kMenuNameLength);
      break;
    case TvqMenuRecordType::_tyMenuFolderNameId:
      record.MenuFolderNameId = GetInt32(bytes, kVariant);
      break;
    case TvqMenuRecordType::_tyMenuFolderItemNameId:
      record.MenuFolderItemNameId = GetInt32(bytes, kVariant);
      break;
    case TvqMenuRecordType::_tyMenuFolderItemTree: {
      TvqNodeDataRec& node = record.NodeData;
      node.NodeType = static_cast<TvqNodeType>(bytes[kNodeType]);
      node.NodeLevel = static_cast<TvqNodeLevel>(bytes[kNodeLevel]);
      node.ActionId = GetInt32(bytes, kActionId);
      node.ActionType = static_cast<TvqActionType>(bytes[kActionType]);
      node.MiscInt = GetInt32(bytes, kMiscInt);
      node.SubMiscInt = GetInt32(bytes, kSubMiscInt);
      break;
    }
    // Filler records and type bytes above 5 end here. The record keeps the type as read and
    // default fields, so a caller can meet a value outside the enumeration.
    default:
      break;
  }
  return record;
}

TvqMenuPropertyFileRec MenuVersionRecord() {
  TvqMenuPropertyFileRec record;
  record.RecordType = TvqMenuRecordType::_tyMenuVersion;
  record.Version = "1.00";
  return record;
}

TvqMenuPropertyFileRec MenuNameRecord(const String& name) {
  TvqMenuPropertyFileRec record;
  record.RecordType = TvqMenuRecordType::_tyMenuName;
  // Cutting after the conversion makes the limit count stored bytes, as the encoder does.
  record.MenuName = ToAnsi(name).substr(0, kMenuNameLength);
  return record;
}

TvqMenuPropertyFileRec MenuFolderRecord(int32_t folderNumber) {
  TvqMenuPropertyFileRec record;
  record.RecordType = TvqMenuRecordType::_tyMenuFolderNameId;
  record.MenuFolderNameId = folderNumber;
  return record;
}

TvqMenuPropertyFileRec MenuModuleRecord(int32_t moduleId) {
  TvqMenuPropertyFileRec record;
  record.RecordType = TvqMenuRecordType::_tyMenuFolderItemNameId;
  record.MenuFolderItemNameId = moduleId;
  return record;
}

TvqMenuPropertyFileRec MenuNodeRecord(const TvqNodeDataRec& node) {
  TvqMenuPropertyFileRec record;
  record.RecordType = TvqMenuRecordType::_tyMenuFolderItemTree;
  record.NodeData = node;
  return record;
}

// The system's reading loop stopped while a whole record was still left, so every imported file
// lost its last node; every whole record is read here.
std::vector<TvqMenuPropertyFileRec> ReadMenuRecords(std::string_view fileContent) {
  std::vector<TvqMenuPropertyFileRec> records;
  records.reserve(fileContent.size() / kMenuRecordSize);
  // With 600 bytes the records start at 0 and 256, and the last 88 bytes are left; empty content
  // gives an empty vector.
  for (size_t at = 0; at + kMenuRecordSize <= fileContent.size(); at += kMenuRecordSize) {
    TMenuRecordBytes bytes;
    std::copy_n(reinterpret_cast<const uint8_t*>(fileContent.data()) + at, kMenuRecordSize,
                bytes.begin());
    records.push_back(DecodeMenuRecord(bytes));
  }
  return records;
}

void CheckMenuNodeGroupRule(const TvqNodeDataRec& node) {
  const bool group = node.NodeType == TvqNodeType::MenuGroup;
  // Both conditions must hold or both fail. A default node, MenuAction with ActionType Group,
  // therefore raises, and so does a MenuGroup with ActionType Run.
  if (group == (node.ActionType == TvqActionType::Group)) return;
  throw Exception(Format(
      u"Forritari, þú ert að gera vitleysu. ActionId %s - \"%s\", er skilgreint með NodeType = %s "
      u"en ActionType = %s%sEf það á að vera Folder í valmyndinni, þá þarf action að vera "
      u"skilgreint með NodeType = _MenuGroup (%s) OG ActionType = _Group (%s)",
      {IntToStr(node.ActionId), MenuCaptionById(node.ActionId),
       IntToStr(static_cast<int32_t>(node.NodeType)),
       IntToStr(static_cast<int32_t>(node.ActionType)), u"\n", u"1",
       u"0"}));
}

}  // namespace brennic
