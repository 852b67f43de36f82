// TvqdbDatabaseHelperClass: this program's answers to the database layer's per-application
// questions. The owner-control record is the control-strings row "LASTUSEDGUIDINSALE"; its
// layout (key at 102, text at 143, comment at 399) is that of the control-strings record.
#pragma once

#include "db/database_helper.h"

namespace brennic {

class TvqdbDatabaseHelperClass : public TDatabaseHelperClass {
 public:
  std::unique_ptr<TDatabaseHelperClass> NewOfSameClass() const override;
  // True only for the control-strings table, whose display texts stand as defined.
  bool SkipTranslate(int32_t tableId) const override;
  String TableIdToFilename(int32_t tableId) const override;
  int32_t FileNameToTableId(const String& fileName) const override;
  String OwnerControlFileName() const override;
  KeyBufferType OwnerKey() const override;
  int8_t OwnerKeyNumber() const override { return 1; }
  bool IsOwnerRecord(const uint8_t* buffer) const override;
  String OwnerFromBuffer(const uint8_t* buffer) const override;
  bool UseTableOwner(int32_t tableId) const override;
  void FlaggTableOwner(bool setOn, uint8_t* buffer) const override;
  bool LogTableChanges(int32_t tableId) const override;
};

}  // namespace brennic
