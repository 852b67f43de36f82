// The file-link list of the attachment helper: one item per link of a record, with its folder
// and name, its ids, kind and state, and (when loaded) its content and texts. The list owns its
// items.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/text.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

struct TGeFileLinkItem {
  int32_t FileLinkId = 0;
  int32_t TableId = 0;
  int32_t TableRecordId = 0;
  int32_t MiscId = 0;
  String FileName;       // folder and name
  String FileNameShort;  // the name alone
  int32_t FileId = 0;
  int32_t PathIndex = 0;
  TComboBox_GeFileLinkType FileLinkType = TComboBox_GeFileLinkType::_cbFlDataOnDisk;
  TComboBox_GeFileLinkOrigin Origin = TComboBox_GeFileLinkOrigin::_cbFOManual;
  String FileData;
  String FilePath;
  String MD5Hash;
  String FileCustomTextData;
  String FileCustomRawData;
  int32_t FileDataLink = 0;
  TComboBox_GeFileLinkStatus FileStatus = TComboBox_GeFileLinkStatus::_cbGeFsNone;
  TComboBox_GeFileLinkDestinationType FileDestinationType =
      TComboBox_GeFileLinkDestinationType::_cbFldNotDefined;
};

class TGeFileLinkList : public std::vector<std::unique_ptr<TGeFileLinkItem>> {
 public:
  // The items' FileName in list order, separated by the locale's list separator.
  String FileLinksAsString() const;
  // The first item whose FileNameShort is name, letter case ignored; -1 when none.
  int HasFileName(const String& name) const;
  // That item taken out of the list and handed over; null when there is none.
  std::unique_ptr<TGeFileLinkItem> RemoveFileName(const String& name);
};

}  // namespace brennic
