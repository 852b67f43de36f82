/*
 * Translates between table ids and file names, and finds, reads and stamps the owner text in raw
 * control-strings records. OwnerKey gives the key to search by, IsOwnerRecord recognises the
 * record in a buffer, OwnerFromBuffer reads its text and FlaggTableOwner clears or marks it. The
 * methods share no state, only the fixed byte offsets below, so a buffer must hold a whole record
 * of that layout.
 */
#include "companydb/tvqdb_database_helper.h"

#include <algorithm>
#include <cstring>

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "foundation/icelandic_collation.h"
#include "records/keys/control_keys.h"

namespace brennic {
namespace {

// PERSISTENT: the control-strings record layout the owner-control record is read with.
constexpr size_t kKeyOffset = 102, kKeyLength = 41;
// The fields adjoin: 102 + 41 = 143, 143 + 256 = 399, and the comment ends at 500. A changed
// length would shift every offset after it.
constexpr size_t kTextOffset = 143, kTextLength = 256;
constexpr size_t kCommentOffset = 399, kCommentLength = 101;
constexpr int32_t kOwnerKeySetting = 26356;  // "LASTUSEDGUIDINSALE"
// Also serves as the mark by which FlaggTableOwner knows a record it has already stamped.
constexpr const char* kOwnerComment = "GUID for last sale";

// The zero-terminated 8-bit text of at most length bytes at buffer.
AnsiStr TextAt(const uint8_t* buffer, size_t length) {
  const auto* text = reinterpret_cast<const char*>(buffer);
  return AnsiStr(text, strnlen(text, length));
}

// Clears the whole field first, so no remains of a longer earlier text stay behind the new one. At
// most length - 1 bytes are copied, which keeps the closing zero: a 300-byte text in the 256-byte
// field is cut to 255.
void PutText(uint8_t* buffer, size_t length, const AnsiStr& text) {
  std::memset(buffer, 0, length);
  std::memcpy(buffer, text.data(), std::min(text.size(), length - 1));
}

}  // namespace

std::unique_ptr<TDatabaseHelperClass> TvqdbDatabaseHelperClass::NewOfSameClass() const {
  return std::make_unique<TvqdbDatabaseHelperClass>();
}

bool TvqdbDatabaseHelperClass::SkipTranslate(int32_t tableId) const {
  return tableId == IDTABLEGECONTROLSTRINGS;
}

String TvqdbDatabaseHelperClass::TableIdToFilename(int32_t tableId) const {
  return IdTableConsToFileName(tableId, u".DAT");
}

int32_t TvqdbDatabaseHelperClass::FileNameToTableId(const String& fileName) const {
  return brennic::FileNameToTableId(fileName);
}

String TvqdbDatabaseHelperClass::OwnerControlFileName() const {
  return IdTableConsToFileName(IDTABLEGECONTROLSTRINGS, u".DAT");
}

KeyBufferType TvqdbDatabaseHelperClass::OwnerKey() const {
  KeyBufferType key;
  const AnsiStr name = ToAnsi(GetGeCtrlStringKey(kOwnerKeySetting));
  // The name is cut if needed so that it never fills the last byte of the key buffer.
  std::memcpy(key.bytes, name.data(), std::min(name.size(), sizeof key.bytes - 1));
  return key;
}

// Compares by the Icelandic collation and not byte by byte, after turning the 8-bit key into a
// String.
bool TvqdbDatabaseHelperClass::IsOwnerRecord(const uint8_t* buffer) const {
  return CompareTextIcelandic(FromAnsi(TextAt(buffer + kKeyOffset, kKeyLength)),
                              GetGeCtrlStringKey(kOwnerKeySetting)) == 0;
}

String TvqdbDatabaseHelperClass::OwnerFromBuffer(const uint8_t* buffer) const {
  return FromAnsi(TextAt(buffer + kTextOffset, kTextLength));
}

bool TvqdbDatabaseHelperClass::UseTableOwner(int32_t tableId) const {
  return IsOwnedTable(tableId);
}

// Switching off empties both text and comment. Switching on keeps the owner text and writes the
// comment beside it, and a record that already carries the comment is left as it is.
void TvqdbDatabaseHelperClass::FlaggTableOwner(bool setOn, uint8_t* buffer) const {
  if (!setOn) {
    PutText(buffer + kTextOffset, kTextLength, AnsiStr());
    PutText(buffer + kCommentOffset, kCommentLength, AnsiStr());
    return;
  }
  if (TextAt(buffer + kCommentOffset, kCommentLength) == kOwnerComment) return;
  // Writing the text back over itself keeps its value but zeroes whatever bytes lay after its end.
  PutText(buffer + kTextOffset, kTextLength, TextAt(buffer + kTextOffset, kTextLength));
  PutText(buffer + kCommentOffset, kCommentLength, kOwnerComment);
}

bool TvqdbDatabaseHelperClass::LogTableChanges(int32_t tableId) const {
  return IsChangeLogTable(tableId);
}

}  // namespace brennic
