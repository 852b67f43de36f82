// Steps 434 and 436: attachments that older releases kept as a memo holding a full file name
// become file links of their record. Step 436 also takes the attachments out of the UBL
// document an AP invoice came from. The memo rows are left where they are.
#include <memory>

#include "companydb/attachments/file_link_helper.h"
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "documents/edoc/bdocs_service.h"
#include "documents/edoc/safe_xml.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"
#include "tables/ge/ge_memo_table.h"
#include "tables/ge/ubl_message_tables.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/documents_left_unread.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_fields.h"
#include "upgrade/steps/step_progress.h"

namespace brennic {
namespace {

// PERSISTENT: the kinds of memo rows that name an attachment.
constexpr int32_t kApInvoiceAttachmentMemo = 400;
constexpr int32_t kSalesAttachmentMemo = 401;
constexpr int32_t kMemoKeyIndex = 1;     // (TableId, TableRecordId, MiscId, PageId)
constexpr int32_t kFromUblDocument = 1;  // InvoiceOrigin

constexpr size_t kPhaseText = 0;
constexpr size_t kOpenHeadsText = 1;
constexpr size_t kPostedHeadsText = 2;

Variant Int(int32_t value) { return Variant::Integer(value); }
struct TAttachmentName {
  String Folder;  // with its closing separator
  String FileName;
};

// Sales memos name "<folder>\<name>" or "<drive>:<name>". Memo pages end in a line end, which
// is no part of the name.
TAttachmentName SplitSalesAttachmentName(const String& memoText) {
  const String text = Trim(memoText);
  const size_t cut = text.find_last_of(u"\\:");
  if (cut == String::npos) return {String(), text};
  return {text.substr(0, cut + 1), text.substr(cut + 1)};
}

// AP invoice memos name "<folder>\<name>"; only a backslash separates.
TAttachmentName SplitApAttachmentName(const String& memoText) {
  const size_t cut = memoText.find_last_of(u'\\');
  if (cut == String::npos) return {String(), Trim(memoText)};
  return {Trim(memoText.substr(0, cut + 1)), Trim(memoText.substr(cut + 1))};
}

// A link also where the folder is gone: the attachment stays findable by its name.
void LinkAttachment(TvqDefaultDatabase& database, const TAttachmentName& name, int32_t tableId,
                    int32_t recordId) {
  if (name.FileName.empty()) return;
  database.CreateGeFileLink(name.FileName, name.Folder, tableId, recordId, 0, true);
}

void LinkSalesAttachments(TvqDefaultDatabase& database, TvqTable& memos, int32_t tableId) {
  memos.SetRange({Int(tableId)});
  for (memos.First(); !memos.Eof(); memos.Next()) {
    if (FieldOf(memos, u"MiscId").GetAsInteger() != kSalesAttachmentMemo) continue;
    LinkAttachment(database, SplitSalesAttachmentName(memos.MemoField()->GetAsString()), tableId,
                   FieldOf(memos, u"TableRecordId").GetAsInteger());
  }
}

// The UBL document, joined from its lines in order; false when its head is not there.
bool LoadUblDocument(TvqTable& ublHeads, TvqTable& ublLines, int32_t ublHeadId, String& text) {
  if (!ublHeads.Findkey({Int(ublHeadId)})) return false;
  ublLines.SetRange({Int(ublHeadId)});
  for (ublLines.First(); !ublLines.Eof(); ublLines.Next()) {
    text += ublLines.MemoField()->GetAsString();
  }
  return true;
}

// Web references become web links and embedded files stored content, both on the head.
void LinkUblAttachments(TBDocsService& documents, TFileLinkHelper& fileLinks,
                        const String& document, int32_t ublHeadId, int32_t tableId,
                        int32_t recordId) {
  const TBDOCAttachInfoList attachments = documents.GetAttachmentsFromBDOC(document, ublHeadId);
  for (const auto& attachment : attachments) {
    TComboBox_GeFileLinkType type;
    AnsiStr bytes;
    String url;
    if (attachment->AttachmentType == TBDocAttachmentType::attExternalRef &&
        !attachment->AbsoluteFilePath.empty()) {
      type = TComboBox_GeFileLinkType::_cbFlDataOnWeb;
      url = attachment->AbsoluteFilePath;
    } else if (attachment->AttachmentType == TBDocAttachmentType::attEmbedded &&
               !attachment->FileDataBase64.empty()) {
      type = TComboBox_GeFileLinkType::_cbFlDataInDatabase;
      bytes = attachment->GetFileDataBytes();
    } else {
      continue;
    }
    fileLinks.SaveFileLinkAttachment(bytes, attachment->FileTitle, String(), tableId, recordId, 0,
                                     0, type, url, String(), String(),
                                     TComboBox_GeFileLinkDestinationType::_cbFldNotDefined,
                                     TComboBox_GeFileLinkStatus::_cbGeFsNone,
                                     TComboBox_GeFileLinkOrigin::_cbFOManual, false, false);
  }
}

struct TApHeadTables {
  TvqTable& Memos;
  TvqTable& UblHeads;
  TvqTable& UblLines;
  TBDocsService& Documents;
  TFileLinkHelper& FileLinks;
};

void LinkApInvoiceAttachments(TvqDefaultDatabase& database, const TStepContext& context,
                              TvqTable& heads, const TApHeadTables& tables, size_t text) {
  TvqField& recordId = FieldOf(heads, u"RecordId");
  TvqField& origin = FieldOf(heads, u"InvoiceOrigin");
  TvqField& originRecordId = FieldOf(heads, u"OriginRecordId");
  const String advanceText = StepText(context, text);
  heads.SetIndexNumber(0);
  for (heads.First(); !heads.Eof(); heads.Next()) {
    AdvanceStep(context, advanceText);
    const int32_t headId = recordId.GetAsInteger();
    if (tables.Memos.Findkey(
            {Int(heads.TableID()), Int(headId), Int(kApInvoiceAttachmentMemo), Int(0)})) {
      LinkAttachment(database, SplitApAttachmentName(tables.Memos.MemoField()->GetAsString()),
                     heads.TableID(), headId);
    }
    if (origin.GetAsInteger() != kFromUblDocument) continue;
    const int32_t ublHeadId = originRecordId.GetAsInteger();
    String document;
    if (!LoadUblDocument(tables.UblHeads, tables.UblLines, ublHeadId, document)) continue;
    try {
      LinkUblAttachments(tables.Documents, tables.FileLinks, document, ublHeadId, heads.TableID(),
                         headId);
    } catch (const EXmlDocumentError& error) {
      // The reader refuses more than it did when the suite stored the document, and no one can
      // mend XML held in memo lines: the document stays as stored, its attachments unlinked, and
      // the other heads still get theirs. The reader reads the whole text before any link is
      // saved, so nothing of this document was written.
      NoteDocumentLeftUnread(Format(
          u"The UBL document %d of AP invoice head %d (%s) was left as it is stored, its "
          u"attachments not linked: %s",
          {ublHeadId, headId, ExtractFileName(heads.FileName()), error.Message()}));
    } catch (Exception& error) {
      // Which document of which head: the step stops at the first it cannot take in.
      error.SetMessage(error.Message() + u" (UBL document " + IntToStr(ublHeadId) +
                       u", AP invoice head " + IntToStr(headId) + u")");
      throw;
    }
  }
}

// Only the fields the step reads are read.
void KeepHeadFields(TvqTable& heads) {
  for (int i = 0; i < heads.vqFieldCount(); ++i) heads.vqFields(i)->SetActive(false);
  for (const char16_t* name : {u"RecordId", u"OriginRecordId", u"InvoiceOrigin"}) {
    FieldOf(heads, name).SetActive(true);
  }
}

}  // namespace

void Step434SalesAttachments(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  const std::unique_ptr<TTableGEMemo> memos = database.Factory<TTableGEMemo>();
  memos->SetIndexNumber(kMemoKeyIndex);
  constexpr int32_t kSalesTables[] = {IDTABLESOHEAD, IDTABLESOPOSTEDHEAD, IDTABLESOPOSTEDHEADBQ,
                                      IDTABLESOHEADDB};
  StartStepPhase(context, kPhaseText, static_cast<int32_t>(std::size(kSalesTables)));
  for (size_t i = 0; i < std::size(kSalesTables); ++i) {
    AdvanceStep(context, StepText(context, kPhaseText + 1 + i));
    LinkSalesAttachments(database, *memos, kSalesTables[i]);
  }
}

void Step436ApInvoiceAttachments(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  const std::unique_ptr<TTableAPInvoiceHead> openHeads = database.Factory<TTableAPInvoiceHead>();
  const std::unique_ptr<TTableAPInvoicePostedHead> postedHeads =
      database.Factory<TTableAPInvoicePostedHead>();
  const std::unique_ptr<TTableGEMemo> memos = database.Factory<TTableGEMemo>();
  const std::unique_ptr<TTableGeUBLHead> ublHeads = database.Factory<TTableGeUBLHead>();
  const std::unique_ptr<TTableGeUBLLines> ublLines = database.Factory<TTableGeUBLLines>();
  KeepHeadFields(*openHeads);
  KeepHeadFields(*postedHeads);
  memos->SetIndexNumber(kMemoKeyIndex);
  ublHeads->SetIndexNumber(0);
  ublLines->SetIndexNumber(0);
  StartStepPhase(context, kPhaseText, openHeads->GetRecordCount() + postedHeads->GetRecordCount());
  TBDocsService documents;
  TFileLinkHelper fileLinks(&database);
  const TApHeadTables tables{*memos, *ublHeads, *ublLines, documents, fileLinks};
  LinkApInvoiceAttachments(database, context, *openHeads, tables, kOpenHeadsText);
  LinkApInvoiceAttachments(database, context, *postedHeads, tables, kPostedHeadsText);
}

}  // namespace brennic
