// The file-link calls that the attachment helper answers (loading and saving link lists, stored
// content through shared links, attachments read from disk, link copies), and the lists built
// on its loads.
#include "companydb/attachments/file_link_helper.h"
#include "companydb/default_database.h"
#include "foundation/file_helpers.h"
#include "foundation/locale_manager.h"
#include "foundation/path_parts.h"
#include "foundation/text_helpers.h"

namespace brennic {

// Here and in the calls below, the helper is a temporary that lives for one call, so no state
// passes from one load to the next. A null list is accepted and nothing is loaded.
void TvqDefaultDatabase::LoadFileLink(int32_t tableId, int32_t tableRecordId, int32_t miscId,
                                      TGeFileLinkList* fileList, bool loadFileData) {
  if (fileList == nullptr) return;
  TFileLinkHelper(this).LoadFileLink(tableId, tableRecordId, miscId, *fileList, loadFileData);
}

void TvqDefaultDatabase::LoadFileLink(int32_t tableId, int32_t tableRecordId, int32_t miscId,
                                      TGeFileLinkList* fileList) {
  // Loads the list without asking for the file contents, which is enough for callers that need
  // names only.
  LoadFileLink(tableId, tableRecordId, miscId, fileList, false);
}

void TvqDefaultDatabase::SaveFileLink(TGeFileLinkList* fileList) {
  if (fileList == nullptr) return;
  TFileLinkHelper(this).SaveFileLink(*fileList);
}

String TvqDefaultDatabase::GetFileLinkData(const TGeFileLinkItem& fileLinkItem) {
  return TFileLinkHelper(this).GetFileLinkData(fileLinkItem);
}

// Reads the whole file into memory before the helper is made, then hands the bytes over one to one
// as an AnsiStr, without any text conversion. The link type passed is the one for data in the
// database, and only the last part of the path is given as its name.
void TvqDefaultDatabase::SaveFileFromDiskToDB(const String& fileNameAndPath, int32_t tableId,
                                              int32_t tableRecordId, int32_t miscId) {
  const TBytes bytes = LoadFileBytes(fileNameAndPath);
  TFileLinkHelper helper(this);
  helper.SaveFileLinkAttachment(AnsiStr(bytes.begin(), bytes.end()),
                                ExtractLastPathPart(fileNameAndPath.substr(0, kShortStringMax)),
                                String(), tableId, tableRecordId, miscId, 0,
                                TComboBox_GeFileLinkType::_cbFlDataInDatabase, String(), String(),
                                String(), TComboBox_GeFileLinkDestinationType::_cbFldNotDefined,
                                TComboBox_GeFileLinkStatus::_cbGeFsNone,
                                TComboBox_GeFileLinkOrigin::_cbFOManual, false, false);
}

// Loads the whole list of the owner and takes its front, so "first" means first in the order the
// helper loads. An owner without links gives an empty text.
String TvqDefaultDatabase::FirstFileLink(int32_t tableId, int32_t tableRecordId, int32_t miscId) {
  TGeFileLinkList list;
  LoadFileLink(tableId, tableRecordId, miscId, &list);
  return list.empty() ? String() : list.front()->FileName;
}

// The caller owns the returned list, which is empty but never null when there are no links. A name
// of blanks only is left out, while the blanks inside or around other names are kept: " a.pdf"
// stays " a.pdf".
std::unique_ptr<StringList> TvqDefaultDatabase::FileLinks(int32_t tableId, int32_t tableRecordId,
                                                          int32_t miscId) {
  TGeFileLinkList list;
  LoadFileLink(tableId, tableRecordId, miscId, &list);
  auto names = std::make_unique<StringList>();
  for (const auto& item : list) {
    if (!RemoveChar(item->FileName, u' ').empty()) names->Add(item->FileName);
  }
  return names;
}

// Puts the locale's list separator between names, none before the first or after the last: with
// ";" the names a.pdf and b.pdf give "a.pdf;b.pdf". Names are not quoted here, unlike in
// GetAllAttachmentNames.
String TvqDefaultDatabase::FileLinksAsString(int32_t tableId, int32_t tableRecordId,
                                             int32_t miscId) {
  const std::unique_ptr<StringList> names = FileLinks(tableId, tableRecordId, miscId);
  String text;
  for (int i = 0; i < names->Count(); ++i) {
    if (i > 0) text += TheLocaleManager.vqListSeparator();
    text += (*names)[i];
  }
  return text;
}

void TvqDefaultDatabase::CopyAllFileLinkAttachmentsFromRecordToRecord(int32_t tableIdFrom,
                                                                      int32_t tableRecordIdFrom,
                                                                      int32_t miscIdFrom,
                                                                      int32_t tableIdTo,
                                                                      int32_t tableRecordIdTo,
                                                                      int32_t miscIdTo) {
  // The ids are collected before the first copy is made, so links added by the loop are not copied
  // again, even when source and target are the same owner.
  const std::vector<int32_t> ids =
      GetAllAttachmentFileLinkIDS(tableIdFrom, tableRecordIdFrom, miscIdFrom);
  if (ids.empty()) return;
  TFileLinkHelper helper(this);
  for (const int32_t id : ids) helper.CreateFileLinkCopy(id, tableIdTo, tableRecordIdTo, miscIdTo);
}

}  // namespace brennic
