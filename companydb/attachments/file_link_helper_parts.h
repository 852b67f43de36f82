// What the file-link helper's files share: the link kinds, the raising of catalogue messages,
// range and owner-table handling.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "companydb/attachments/file_link_helper.h"
#include "platform/datetime.h"
#include "platform/format.h"
#include "platform/text.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class TvqDefaultDatabase;
class TvqTable;
struct TableClassInfo;

// Where a file on disk or a folder of a new link is kept: the folder text for its row, the
// stored name, the size of the file found there, and whether the file is copied there.
struct TFileLinkHelper::DiskPlace {
  String folder;
  String name;
  int32_t fileSize = 0;
  bool copy = false;
};

namespace file_link_parts {

constexpr auto kOnDisk = TComboBox_GeFileLinkType::_cbFlDataOnDisk;
constexpr auto kInDatabase = TComboBox_GeFileLinkType::_cbFlDataInDatabase;
constexpr auto kDirectory = TComboBox_GeFileLinkType::_cbFlDirectory;
constexpr auto kOnWeb = TComboBox_GeFileLinkType::_cbFlDataOnWeb;
// PERSISTENT: the vendor-invoice pool (table id 8711, misc id 300).
constexpr int32_t kPoolMiscId = 300;
// PERSISTENT: the longest content piece the helper writes, in characters.
constexpr size_t kHelperPieceSize = 64512;

[[noreturn]] void Raise(const String& text, std::initializer_list<FormatArg> args,
                        int32_t messageId);
TComboBox_GeFileLinkType LinkTypeOf(TvqTable& links);
// The record's table on the database, open on key 0.
std::unique_ptr<TvqTable> OpenOwnerTable(const TableClassInfo& info, TvqDefaultDatabase& db);
// "Færsla með auðkennið %s í töflu %s hefur tímastimpilinn %s. ..." unless the owner's
// RecordCreated is within 0.0001 day of created.
void RaiseUnlessSameStamp(TvqTable& owner, int32_t tableRecordID, int32_t tableID,
                          TDateTime created, int32_t messageId);

// Cancels the table's range on every way out.
class RangeCancelled {
 public:
  explicit RangeCancelled(TvqTable& table) : fTable(table) {}
  ~RangeCancelled();
  RangeCancelled(const RangeCancelled&) = delete;
  RangeCancelled& operator=(const RangeCancelled&) = delete;

 private:
  TvqTable& fTable;
};

}  // namespace file_link_parts
}  // namespace brennic
