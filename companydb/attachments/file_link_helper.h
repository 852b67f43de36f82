// The one writer of file links: a link row naming the owning record and the file kept as zipped
// content in the database or as a web address, their lists, content reads and copies. Saving a
// file on disk or a bare folder is not built.
#pragma once

#include <cstdint>
#include <memory>

#include "companydb/attachments/file_link_list.h"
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

  // fileList emptied and given one item per link of the owner (of the table alone when
  // tableRecordId is -1) in index order; loadFileData adds stored content (still zipped).
  void LoadFileLink(int32_t tableId, int32_t tableRecordId, int32_t miscId,
                    TGeFileLinkList& fileList, bool loadFileData);
  // Every item without a FileLinkId saved as a new link, reading its file, in one transaction;
  // the items get their ids. On failure nothing is stored and the items are as they were.
  void SaveFileLink(TGeFileLinkList& fileList);
  // The item's content, unzipped for stored content, through at most 6 further FileDataLink
  // steps; empty for a missing link. Read errors raise "Ekki tókst að lesa skrá.".
  String GetFileLinkData(const TGeFileLinkItem& fileLinkItem);
  // A new link row sharing the source's content (FileDataLink) under the source's owner or the
  // new one, numbered by GetNextAvailableFileId; a web link's address is copied. 0 when there is
  // no source.
  int32_t CreateFileLinkCopy(int32_t fileLinkID);
  int32_t CreateFileLinkCopy(int32_t fileLinkID, int32_t newTableID, int32_t newTableRecordId,
                             int32_t newMiscId);
  // The source's own content rows appended to the target's; no transaction of its own.
  void CreateFileLinkWebUrlCopy(int32_t fileLinkFromID, int32_t fileLinkToID);

 private:
  struct CopyOwner {
    int32_t tableId, tableRecordId, miscId;
  };
  int32_t CopyLink(int32_t fileLinkID, const CopyOwner* newOwner);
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
