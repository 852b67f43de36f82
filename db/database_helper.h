// The application's answers to what the kernel cannot know itself: table ids and file names, the
// owner-control record, which tables are owner-protected or change-logged. A database owns one
// instance of a concrete subclass; the methods use no instance data.
#pragma once

#include <cstdint>
#include <memory>

#include "db/record_manager_calls.h"
#include "platform/text.h"

namespace brennic {

class TDatabaseHelperClass {
 public:
  virtual ~TDatabaseHelperClass() = default;

  // A new helper of the same class, for a copy of the database.
  virtual std::unique_ptr<TDatabaseHelperClass> NewOfSameClass() const = 0;
  // True when the table's labels and display name are used untranslated.
  virtual bool SkipTranslate(int32_t tableId) const = 0;
  // The table's file name with ".DAT".
  virtual String TableIdToFilename(int32_t tableId) const = 0;
  virtual int32_t FileNameToTableId(const String& fileName) const = 0;
  // The file, key and key number that find the owner-control record.
  virtual String OwnerControlFileName() const = 0;
  virtual KeyBufferType OwnerKey() const = 0;
  virtual int8_t OwnerKeyNumber() const = 0;
  // Whether a record read by that search is the owner-control record, and its owner seed.
  virtual bool IsOwnerRecord(const uint8_t* buffer) const = 0;
  virtual String OwnerFromBuffer(const uint8_t* buffer) const = 0;
  virtual bool UseTableOwner(int32_t tableId) const = 0;
  // Marks (setOn) or unmarks the owner-control record in buffer as in use.
  virtual void FlaggTableOwner(bool setOn, uint8_t* buffer) const = 0;
  virtual bool LogTableChanges(int32_t tableId) const = 0;
};

}  // namespace brennic
