// What a link carries besides its row: the content rows (a web address, or a file's content as
// text, in pieces of 2000 characters), the custom and raw texts kept as memos of the link, and
// the file name of a project invoice's attachment.
#include "companydb/default_database.h"
#include "companydb/file_link_rows.h"
#include "db/field/field.h"
#include "db/one_transaction.h"
#include "db/table/table.h"
#include "foundation/business_rules.h"
#include "foundation/folder_helpers.h"
#include "foundation/stored_paths.h"
#include "platform/datetime.h"

namespace brennic {

using namespace file_links;

namespace {

// PERSISTENT: control string "PJ-DEFAULTNESUBLATTACHMENTPATH".
constexpr int32_t kProjectAttachmentFolder = 95;

// Keeps the table's SameBufferCheckOnEditPost as it was on every path.
class SameBufferCheckKept {
 public:
  // Reads the flag at construction, so the guard has to stand before the first step that may
  // change it. It holds a reference, so the table has to outlive it.
  explicit SameBufferCheckKept(TvqTable& table)
      : fTable(table), fKept(table.SameBufferCheckOnEditPost) {}
  ~SameBufferCheckKept() { fTable.SameBufferCheckOnEditPost = fKept; }

 private:
  TvqTable& fTable;
  bool fKept;
};

}  // namespace

// Limits the content table to the rows whose HeadId is the link's id and joins their memos in
// SequenceNumber order, which restores the text AppendContent cut up. FileDataLink is not followed
// here: a link that reads another link's content gives an empty text unless it has rows of its
// own. The range stays set afterwards.
String TvqDefaultDatabase::LoadFileLinkData(int32_t fileLinkId) {
  TvqTable& content = FileLinkTables(*this, this).Content();
  if (content.IndexNumber() != kHeadIndex) content.SetIndexNumber(kHeadIndex);
  content.SetRange({Int(fileLinkId)});
  String data;
  for (content.First(); !content.Eof(); content.Next()) data += content.MemoField()->GetAsString();
  return data;
}

// Adds rows after those the link already has and removes none; an empty text adds no row.
void TvqDefaultDatabase::SaveFileLinkData(int32_t fileLinkId, const String& fileData) {
  AppendContent(FileLinkTables(*this, this).Content(), fileLinkId, fileData);
}

void TvqDefaultDatabase::SaveFileLinkCustomTextData(int32_t fileLinkId,
                                                    const String& fileCustomTextData) {
  TvqTable& links = FileLinkTables(*this, this).Links();
  // Without this check a memo could be stored under an id that has no link row.
  if (!FindById(links, fileLinkId)) return;
  SameBufferCheckKept kept(links);
  // The stamp on the link row, the removal of the old memo and the new memo belong together, so
  // they share one transaction. An empty text ends after the removal and leaves the link without a
  // custom text.
  InOneTransaction(*this, [&] {
    EditById(links, fileLinkId, [&] { links.RecordModified()->SetAsDateTime(Now()); });
    DeleteGeMemo(kFileLinkTableId, fileLinkId, this, kCustomTextMemo, -1);
    if (!fileCustomTextData.empty()) {
      SaveGeMemo(kFileLinkTableId, fileLinkId, kCustomTextMemo, fileCustomTextData, u"", 0);
    }
  });
}

void TvqDefaultDatabase::SaveFileLinkRawTextData(int32_t fileLinkId,
                                                 const String& fileCustomRawData) {
  TvqTable& links = FileLinkTables(*this, this).Links();
  if (!FindById(links, fileLinkId)) return;
  SameBufferCheckKept kept(links);
  EditById(links, fileLinkId, [&] { links.RecordModified()->SetAsDateTime(Now()); });
  if (fileCustomRawData.empty()) {
    DeleteGeMemo(kFileLinkTableId, fileLinkId, this, kRawTextMemo, -1);
  } else {
    SaveGeMemo(kFileLinkTableId, fileLinkId, kRawTextMemo, fileCustomRawData, u"", 0);
  }
}

String TvqDefaultDatabase::ProjectInvoiceAttachmentFileName(const String& projectNumber,
                                                            int32_t invoiceNumber) {
  // An empty control string switches to the folder CreateProcessWorkFolder returns, which is used
  // as it comes; only a configured folder goes through AddStoredFolderDelimiter before the PDF
  // name is put behind it.
  String folder = GetGeCtrlString(kProjectAttachmentFolder).substr(0, kShortStringMax);
  folder = folder.empty() ? CreateProcessWorkFolder(String())
                          : AddStoredFolderDelimiter(folder).substr(0, kShortStringMax);
  return folder + JobInvoicePdfName(projectNumber, invoiceNumber);
}

// Builds the path with the same method that names the attachment, so a change to the folder rule
// reaches both.
bool TvqDefaultDatabase::ProjectInvoiceAttachmentExists(const String& projectNumber,
                                                        int32_t invoiceNumber) {
  return StoredFileExists(ProjectInvoiceAttachmentFileName(projectNumber, invoiceNumber));
}

}  // namespace brennic
