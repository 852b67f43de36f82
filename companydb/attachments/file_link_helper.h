// The one writer of file links: a link row naming the owning record and the file kept on disk
// (a folder row and a name), as zipped content in the database, as a bare folder or as a web
// address; their updates, moves, copies and deletes, their lists, content reads and the work
// folders they are written to for opening. A stored name from data is only ever joined to a
// folder as one plain name (JoinPlainName).
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "companydb/attachments/file_link_list.h"
#include "platform/datetime.h"
#include "platform/text.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class TvqDefaultDatabase;
class TvqTable;
class TvqZipMaster;

class TFileLinkHelper {
 public:
  // A null database means the calling thread's company database.
  explicit TFileLinkHelper(TvqDefaultDatabase* aDatabase);
  // The work folder is kept.
  ~TFileLinkHelper();
  TFileLinkHelper(const TFileLinkHelper&) = delete;
  TFileLinkHelper& operator=(const TFileLinkHelper&) = delete;

  TvqDefaultDatabase* Database() const { return fDatabase; }
  void SetDatabase(TvqDefaultDatabase* aDatabase);

  // --- saving (file_link_helper.cpp, file_link_disk.cpp) ---
  // A new link of the owner (TableID, TableRecordID, MiscId), numbered after the owner's last;
  // its RecordId. Content in the database takes fileData, a web link takes url, a file on disk
  // or a folder the folder part of fileName (the table's attachment folder when it has none or
  // GE-COPY-ATTACHMENTS is set, where the file is then written under a free name). The owner and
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

  // --- updates, moves and deletes (file_link_updates.cpp) ---
  // "Finn ekki skrá með auðkennið %s" for a missing link. Given texts replace the description
  // (and a web link's title); changed texts replace the memos; the content is rewritten unless
  // the link is a file on disk. FileSize stays when nothing is written.
  void UpdateFileLinkAttachment(int32_t fileLinkId, const AnsiStr& fileData, const String& fileName,
                                const String& description, const String& url,
                                const String& fileCustomTextData, const String& fileRawTextData);
  // Nothing for a missing link.
  void UpdateFileLinkStatus(int32_t fileLinkId, TComboBox_GeFileLinkStatus fileStatus);
  void UpdateFileLinkDestinationType(int32_t fileLinkId,
                                     TComboBox_GeFileLinkDestinationType fileDestinationType);
  // The owner's last link gets the new content (a file on disk: rewritten in the table's
  // attachment folder); an owner without links gets a new one.
  int32_t RefreshFileLinkAttachment(const AnsiStr& fileData, const String& fileName,
                                    const String& description, int32_t tableID,
                                    int32_t tableRecordID, int32_t miscId,
                                    TDateTime tableRecordCreated,
                                    TComboBox_GeFileLinkType fileLinkType, const String& url,
                                    const String& fileCustomTextData);
  // The imported vendor-invoice documents of the owner go back to the pool (8711, 0, 300), one
  // transaction; how many moved.
  int32_t MoveFileLinksToOrigin(int32_t currentTableID, int32_t currentTableRecordID,
                                int32_t currentTableSequenceNumber);
  // The owner record is checked first (its RecordCreated against linkedRecordCreated, also 0).
  // removeFromDisk also removes the stored content or the file on disk, unless another link
  // still uses them. "Finn ekki skráartenginu með auðkennið %s" for a missing link.
  bool DeleteFileLinkAttachment(int32_t fileLinkId, TDateTime linkedRecordCreated,
                                bool removeFromDisk);

  // --- lists and content (file_link_lists.cpp) ---
  // fileList emptied and given one item per link of the owner (of the table alone when
  // tableRecordId is -1) in index order; loadFileData adds stored content (still zipped).
  void LoadFileLink(int32_t tableId, int32_t tableRecordId, int32_t miscId,
                    TGeFileLinkList& fileList, bool loadFileData);
  // Every item without a FileLinkId saved as a new link, reading its file (a folder is not
  // read), in one transaction; the items get their ids. On failure nothing is stored and the
  // items are as they were.
  void SaveFileLink(TGeFileLinkList& fileList);
  // Through the company database, by the item's owner and FileId.
  void DeleteFileLink(const TGeFileLinkItem& fileLinkItem);
  // The item's content, unzipped for stored content, through at most 6 further FileDataLink
  // steps; empty for a missing link. Read errors raise "Ekki tókst að lesa skrá.".
  String GetFileLinkData(const TGeFileLinkItem& fileLinkItem);

  // --- vendor-invoice import (documents/import/file_link_import.cpp, in the documents library:
  // callers link it) ---
  // Makes the unposted payables invoice the import document of a vendor-invoice link describes
  // and records the outcome in the link's status. A text that is not an import document raises,
  // with nothing written; a failure to store the invoice is logged and the link keeps its
  // status.
  void ProcessFileLinkCustomTextData(int32_t fileLinkId, const String& fileCustomTextData);

  // --- copies (file_link_helper.cpp) ---
  // A new link row sharing the content of the source (its FileDataLink: the link holding the
  // rows) under the source's owner or the new one, numbered by GetNextAvailableFileId; a web
  // link's address is copied. 0 when there is no source.
  int32_t CreateFileLinkCopy(int32_t fileLinkID);
  int32_t CreateFileLinkCopy(int32_t fileLinkID, int32_t newTableID, int32_t newTableRecordId,
                             int32_t newMiscId);
  // The source's own content rows appended to the target's; no transaction of its own.
  void CreateFileLinkWebUrlCopy(int32_t fileLinkFromID, int32_t fileLinkToID);

  // --- work folders (file_link_work_folders.cpp) ---
  // The bytes of the owner's last link and its RecordModified; 0 and no bytes without one.
  TDateTime LoadFileLinkAttachment(int32_t tableID, int32_t tableRecordID, int32_t miscId,
                                   AnsiStr& fileData);
  // Writes the link's file into the work folder (folderName when given, else one made under the
  // work path) and answers its path; empty for a folder or web link. A stored content file never
  // replaces one there: it gets "-001" and so on.
  String SaveFileLinkDataToTempFolder(int32_t fileLinkId, const String& folderName);
  // Every stored-content item is written to the work folder; its FileName becomes that path.
  void SaveDatabaseFileLinksToWorkFolder(TGeFileLinkList& fileList, const String& folderName);
  // Hands the link's document to the document opener: a stored file written to the work folder
  // (true), a file on disk ("Finn ekki skrána %s" when gone), an http or https address.
  bool OpenFileLinkAttachment(int32_t fileLinkId);
  // Removes the work folder when this helper made it; a given folder is only forgotten.
  void CleanWorkFolder();
  // RecordModified of the content row the content table stands on; 0 when none.
  TDateTime LastRecordModified();
  const String& WorkFolderName() const { return fWorkFolderName; }
  // A folder of the caller's: never removed by this helper.
  void SetWorkFolderName(const String& folder);

 private:
  struct CopyOwner {
    int32_t tableId, tableRecordId, miscId;
  };
  struct DiskPlace;
  int32_t CopyLink(int32_t fileLinkID, const CopyOwner* newOwner);
  TvqDefaultDatabase& UsedDatabase() const;
  // A cursor of its own, so that a walk of the shared link table keeps its place.
  TvqTable& LookupLinks();
  // The link holding the content of the link whose FileDataLink is firstDataLink.
  int32_t ContentHolder(int32_t fileLinkId, int32_t firstDataLink);
  // The open table of the class with that table id, kept for the helper's later checks (a run of
  // saves, as an upgrade step makes, checks one owner table each time); nullptr for an id of no
  // class.
  TvqTable* OwnerTable(int32_t tableID) const;
  void CheckOwnerRecord(int32_t tableID, int32_t tableRecordID, int32_t miscId,
                        TDateTime tableRecordCreated) const;
  void CheckLinkedRecord(int32_t tableID, int32_t tableRecordID,
                         TDateTime linkedRecordCreated) const;
  // Replaces the content of the link by the zipped bytes or the address, and sets its FileSize
  // to what was written; nothing written leaves stored rows and FileSize as they are.
  void WriteContent(int32_t fileLinkId, TComboBox_GeFileLinkType fileLinkType,
                    const AnsiStr& fileData, const String& url);
  String ZipContent(const AnsiStr& fileData);
  AnsiStr UnzipContent(const String& content);
  void TouchCustomer(int32_t tableRecordID) const;
  // Where a table's attachments are copied, made when missing, with a closing delimiter.
  String AttachmentFolder(int32_t tableID) const;
  DiskPlace PlaceOnDisk(const String& fileName, const String& name, int32_t tableID);
  // True when another link than fileLinkId still names the file or reaches the content.
  bool FileNamedByAnotherLink(int32_t fileLinkId, const String& path);
  bool ContentReachedByAnotherLink(int32_t fileLinkId);
  const String& UseWorkFolder(const String& folderName);

  TvqDefaultDatabase* fDatabase;
  std::unique_ptr<TvqTable> fTableGeFileLinkLookup;
  mutable std::map<int32_t, std::unique_ptr<TvqTable>> fOwnerTables;
  std::unique_ptr<TvqZipMaster> fZipMaster;
  String fZipErrorMessage;
  String fWorkFolderName;
  bool fWorkFolderMade = false;  // made here under the work path, so removable here
};

}  // namespace brennic
