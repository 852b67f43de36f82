// The one writer of file links: a link row naming the owning record and the file kept as zipped
// content in the database or as a web address. Files on disk and bare folders are not built.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/datetime.h"
#include "platform/text.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class TvqDefaultDatabase;
class TvqZipMaster;

class TFileLinkHelper {
 public:
  // A null database means the calling thread's company database.
  explicit TFileLinkHelper(TvqDefaultDatabase* aDatabase);
  ~TFileLinkHelper();
  TFileLinkHelper(const TFileLinkHelper&) = delete;
  TFileLinkHelper& operator=(const TFileLinkHelper&) = delete;

  // A new link of the owner (TableID, TableRecordID, MiscId), numbered after the owner's last;
  // its RecordId. Content in the database takes fileData, a web link takes url. The owner and
  // the inputs are checked before anything is written; the writes are one transaction.
  // tableRecordCreated 0 skips the time-stamp check of the owner.
  int32_t SaveFileLinkAttachment(const AnsiStr& fileData, const String& fileName,
                                 const String& description, int32_t tableID, int32_t tableRecordID,
                                 int32_t miscId, TDateTime tableRecordCreated,
                                 TComboBox_GeFileLinkType fileLinkType, const String& url,
                                 const String& fileCustomTextData, const String& fileRawTextData,
                                 TComboBox_GeFileLinkDestinationType fileLinkDestinationType,
                                 TComboBox_GeFileLinkStatus fileStatus,
                                 TComboBox_GeFileLinkOrigin origin, bool noDuplicates,
                                 bool showOnWeb);

 private:
  TvqDefaultDatabase& Database() const;
  void CheckOwnerRecord(int32_t tableID, int32_t tableRecordID, int32_t miscId,
                        TDateTime tableRecordCreated) const;
  // Replaces the content of the current link row by the zipped bytes or the address, and sets
  // its FileSize to what was written.
  void WriteContent(int32_t fileLinkId, TComboBox_GeFileLinkType fileLinkType,
                    const AnsiStr& fileData, const String& url);
  String ZipContent(const AnsiStr& fileData);
  void TouchCustomer(int32_t tableRecordID) const;

  TvqDefaultDatabase* fDatabase;
  std::unique_ptr<TvqZipMaster> fZipMaster;
  String fZipErrorMessage;
};

}  // namespace brennic
