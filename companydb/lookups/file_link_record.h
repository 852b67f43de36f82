// The fields of one file-link row that moving its file into the database needs.
#pragma once

#include <cstdint>

#include "platform/text.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class TvqTable;

struct GeFileLinkRec {
  int32_t RecordId = 0;
  int32_t TableId = 0;
  int32_t TableRecordId = 0;
  int32_t MiscId = 0;
  int32_t FileId = 0;
  int32_t PathIndex = 0;
  String Filename;
  bool ShowOnWeb = false;
  TComboBox_GeFileLinkOrigin Origin = TComboBox_GeFileLinkOrigin::_cbFOManual;
};

// The record of the row the file-link table stands on.
GeFileLinkRec ReadGeFileLinkRec(const TvqTable& links);

}  // namespace brennic
