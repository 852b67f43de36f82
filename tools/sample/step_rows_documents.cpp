// The step rows of the attachment, e-document, time-stamp and EDI-code steps.
//
// Rows that other rows point at carry record ids of their own (7001 and up for the owners, 501
// and up for the file folders, 601 and up for the file links), so that they keep them whatever
// the other groups write into the same tables before them.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "db/table_ids.h"
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/sample_ubl.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

using Row = std::vector<uint8_t>;

constexpr int32_t kSalesAttachmentMemo = 401;
constexpr int32_t kApInvoiceAttachmentMemo = 400;
constexpr int32_t kExistingFolder = 501;  // C:\Gogn\ .

// A time after the last release that wrote the old forms, on every row the stamp step is to
// leave alone; a creation time on the rows that have only that.
const TDateTime kDocumentStamped = EncodeDate(2024, 1, 10) + 0.5;
const TDateTime kCreatedOnly = EncodeDate(2010, 5, 4) + 0.5;

SampleRecord& DocumentStamped(SampleRecord& record) {
  return record.TimeStamp(u"RecordCreated", kDocumentStamped)
      .Text(u"RecordCreator", u"Sigga")
      .TimeStamp(u"RecordModified", kDocumentStamped)
      .Text(u"RecordModifier", u"Sigga");
}

// The three kinds of row the stamp step meets: none of the two stamps, a creation stamp only,
// and a modified stamp (it stops there).
enum class Stamps { kNone, kCreatedOnly, kBoth };

SampleRecord& WithStamps(SampleRecord& record, Stamps stamps) {
  switch (stamps) {
    case Stamps::kNone:
      return record;
    case Stamps::kCreatedOnly:
      return record.TimeStamp(u"RecordCreated", kCreatedOnly).Text(u"RecordCreator", u"Gudrun");
    case Stamps::kBoth:
      return DocumentStamped(record);
  }
  return record;
}

// A memo page as the old releases kept it: the text (8-bit) after the fixed part of the record,
// its length and place in BlobSize and BlobOffset.
Row MemoRow(int32_t tableId, int32_t recordId, int32_t miscId, const std::string& text,
            int32_t pageId = 0) {
  const SampleTableDef& table = SampleTable(u"GEMEMO");
  SampleRecord record(table);
  DocumentStamped(record)
      .Integer(u"TableId", tableId)
      .Integer(u"TableRecordId", recordId)
      .Integer(u"MiscId", miscId)
      .Integer(u"PageId", pageId)
      .Integer(u"BlobSize", static_cast<int32_t>(text.size()))
      .Integer(u"BlobOffset", table.RecordLength());
  Row row = record.Bytes();
  row.insert(row.end(), text.begin(), text.end());
  return row;
}

// Step 434: memos of kind 401 on the four sales head tables name a file; a backslash or a
// colon ends the folder. Memo pages end in a line end, as the old releases wrote them.
void SalesAttachmentMemos(RecordImages& rows) {
  const struct {
    int32_t tableId, recordId, miscId;
    const char* text;
  } memos[] = {
      {IDTABLESOHEAD, 7001, kSalesAttachmentMemo, "C:\\Skjol\\tilbod 7001.pdf\r\n"},
      {IDTABLESOPOSTEDHEAD, 7002, kSalesAttachmentMemo, "D:reikningur.pdf\r\n"},
      {IDTABLESOPOSTEDHEADBQ, 7003, kSalesAttachmentMemo, "C:\\Skjol\\leidr.pdf"},
      {IDTABLESOHEADDB, 7004, kSalesAttachmentMemo, "\\\\thjonn\\gogn\\dreifing.doc\r\n"},
      // Already linked: the same name in the same folder adds nothing.
      {IDTABLESOHEAD, 7005, kSalesAttachmentMemo, "C:\\Gogn\\samningur.pdf\r\n"},
      // A name is matched in its letter case: another link.
      {IDTABLESOHEADDB, 7011, kSalesAttachmentMemo, "C:\\Gogn\\dreifing.doc\r\n"},
      // The record's links go on from the highest file id of its kind.
      {IDTABLESOPOSTEDHEAD, 7006, kSalesAttachmentMemo, "C:\\Gogn\\nyr.pdf\r\n"},
      // No folder, no name, another kind of memo, a table that is no sales head: no link.
      {IDTABLESOHEAD, 7007, kSalesAttachmentMemo, "bara_nafn.pdf\r\n"},
      {IDTABLESOHEAD, 7008, kSalesAttachmentMemo, "C:\\Skjol\\\r\n"},
      {IDTABLESOHEAD, 7009, kApInvoiceAttachmentMemo, "C:\\Skjol\\annad.pdf\r\n"},
      {IDTABLESOLINE, 7010, kSalesAttachmentMemo, "C:\\Skjol\\lina.pdf\r\n"},
  };
  for (const auto& memo : memos) {
    rows.push_back(MemoRow(memo.tableId, memo.recordId, memo.miscId, memo.text));
  }
}

// Step 436: the memo of kind 400 page 0 on an AP invoice head names a file; only a backslash
// ends the folder, and both parts are trimmed.
void ApInvoiceAttachmentMemos(RecordImages& rows) {
  rows.push_back(MemoRow(IDTABLEAPINVOICEHEAD, 7201, kApInvoiceAttachmentMemo,
                         "C:\\Reikningar\\ innkaup 1.pdf \r\n"));
  rows.push_back(
      MemoRow(IDTABLEAPINVOICEHEAD, 7202, kApInvoiceAttachmentMemo, "D:kvittun.pdf\r\n"));
  rows.push_back(MemoRow(IDTABLEAPINVOICEHEAD, 7204, kSalesAttachmentMemo,
                         "C:\\Reikningar\\rangur_flokkur.pdf\r\n"));
  // Nothing but blanks after the folder: no name once trimmed.
  rows.push_back(
      MemoRow(IDTABLEAPINVOICEHEAD, 7205, kApInvoiceAttachmentMemo, "C:\\Reikningar\\   \r\n"));
  rows.push_back(MemoRow(IDTABLEAPPOSTEDINVOICEHEAD, 7301, kApInvoiceAttachmentMemo,
                         "C:\\Reikningar\\bokad.pdf\r\n"));
}

// Step 480 (which does not run as the driver calls it): line memos kept under the line
// identifier of a project journal line, and one under no line of its head.
void ProjectLineMemos(RecordImages& rows) {
  rows.push_back(MemoRow(IDTABLEPJJOURNALLINE, 7501, 11, "Lina 11\r\n"));
  rows.push_back(MemoRow(IDTABLEPJJOURNALLINE, 7501, 12, "Lina 12\r\n"));
  rows.push_back(MemoRow(IDTABLEPJJOURNALLINE, 7501, 99, "Stok minnispunktur\r\n"));
  rows.push_back(MemoRow(IDTABLEPJPOSTEDJOURNALLINE, 7601, 21, "Bokud lina 21\r\n"));
}

// Step 476 leaves the reason code of the typed groups (record 7701, step_rows_settings.cpp) and
// its memo, page 100 and misc id 100, as they were.
void GroupMemos(RecordImages& rows) {
  rows.push_back(MemoRow(IDTABLEGEGROUPS, 7701, 100, "Skyring astaedu\r\n", 100));
}

void FilePaths(RecordImages& rows) {
  SampleRecord folder(SampleTable(u"GEFILEPA"));
  rows.push_back(DocumentStamped(folder)
                     .Integer(u"RecordId", kExistingFolder)
                     .Text(u"Path", u"C:\\Gogn\\")
                     .Bytes());
}

Row FileLinkRow(int32_t recordId, int32_t tableId, int32_t tableRecordId, int32_t miscId,
                int32_t fileId, const String& name, Stamps stamps) {
  SampleRecord link(SampleTable(u"GEFILELI"));
  return WithStamps(link, stamps)
      .Integer(u"RecordId", recordId)
      .Integer(u"TableId", tableId)
      .Integer(u"TableRecordId", tableRecordId)
      .Integer(u"MiscId", miscId)
      .Integer(u"FileId", fileId)
      .Integer(u"PathIndex", kExistingFolder)
      .Text(u"Filename", name)
      .Bytes();
}

// The links steps 434 meets, and the links without stamps for step 437.
void FileLinks(RecordImages& rows) {
  rows.push_back(FileLinkRow(601, IDTABLESOHEAD, 7005, 0, 1, u"samningur.pdf", Stamps::kBoth));
  rows.push_back(FileLinkRow(600, IDTABLESOHEADDB, 7011, 0, 1, u"Dreifing.doc", Stamps::kBoth));
  rows.push_back(FileLinkRow(602, IDTABLESOPOSTEDHEAD, 7006, 0, 3, u"gamall.pdf", Stamps::kBoth));
  // Another kind of link of the record: not counted for the numbers of kind 0.
  rows.push_back(FileLinkRow(603, IDTABLESOPOSTEDHEADBQ, 7003, 5, 9, u"annar.pdf", Stamps::kBoth));
  rows.push_back(FileLinkRow(604, IDTABLEINITEMS, 7701, 0, 1, u"mynd1.jpg", Stamps::kNone));
  rows.push_back(FileLinkRow(605, IDTABLEINITEMS, 7701, 0, 2, u"mynd2.jpg", Stamps::kCreatedOnly));
  rows.push_back(FileLinkRow(606, IDTABLEINITEMS, 7701, 0, 3, u"mynd3.jpg", Stamps::kNone));
  rows.push_back(FileLinkRow(607, IDTABLEINITEMS, 7701, 0, 4, u"mynd4.jpg", Stamps::kBoth));
}

// Step 436: heads with and without an attachment memo, from a stored UBL document, from one no
// longer stored, from one without lines, and not from one (InvoiceOrigin 0) though it names one;
// an open and a posted head from the same UBL 2.1 invoice.
void ApInvoiceHeads(const String& tableName, RecordImages& rows) {
  const struct {
    const char16_t* table;
    int32_t recordId, origin, originRecordId;
  } heads[] = {
      {u"APIHEAD", 7201, 0, 0},     {u"APIHEAD", 7202, 0, 0},     {u"APIHEAD", 7203, 1, 7401},
      {u"APIHEAD", 7204, 0, 0},     {u"APIHEAD", 7205, 0, 7401},  {u"APPIHEAD", 7301, 1, 7402},
      {u"APPIHEAD", 7302, 1, 7499}, {u"APPIHEAD", 7303, 1, 7403}, {u"APIHEAD", 7206, 1, 7404},
      {u"APPIHEAD", 7304, 1, 7404}, {u"APPIHEAD", 7305, 1, 7405}, {u"APPIHEAD", 7306, 1, 7406},
  };
  for (const auto& head : heads) {
    if (tableName != head.table) continue;
    SampleRecord record(SampleTable(tableName));
    rows.push_back(DocumentStamped(record)
                       .Integer(u"RecordId", head.recordId)
                       .Text(u"Vendor", Justified(u"V1"))
                       .Text(u"InvoiceNumber", u"R" + FromUtf8(std::to_string(head.recordId)))
                       .Date(u"InvoiceDate", 2024, 1, 10)
                       .Integer(u"InvoiceOrigin", head.origin)
                       .Integer(u"OriginRecordId", head.originRecordId)
                       .Bytes());
  }
}

void UblDocumentHeads(RecordImages& rows) {
  for (int32_t id : {7401, 7402, 7403, 7404, 7405, 7406}) {
    SampleRecord head(SampleTable(u"GEUBLHE"));
    rows.push_back(DocumentStamped(head)
                       .Integer(u"RecordId", id)
                       .Text(u"MessageId", u"UBL-" + FromUtf8(std::to_string(id)))
                       .Bytes());
  }
}

// 7401: a web reference, then an embedded file that takes the reference id carried over from
// the first reference; 7402: a web reference, then an embedded file whose name has a folder;
// 7404: the sample's UBL 2.1 invoice in the ledger's lines, read by an open and a posted head;
// 7405: an embedded file whose name has a folder written with "/"; 7406: a reference to a
// "file:" address. Each document is kept over lines of its head.
void UblDocumentLines(RecordImages& rows) {
  const std::string kOpen = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + UblInvoiceStartTag();
  const struct {
    int32_t headId;
    std::vector<std::string> parts;
  } documents[] = {
      {7401,
       {kOpen + "<cbc:ID>R-7401</cbc:ID><cac:AdditionalDocumentReference><cbc:ID>FYLGISKJAL",
        "</cbc:ID><cbc:DocumentType>Vinnuskyrsla</cbc:DocumentType><cac:Attachment>"
        "<cac:ExternalReference><cbc:URI>https://skjol.example/vinna/7401</cbc:URI>"
        "</cac:ExternalReference></cac:Attachment></cac:AdditionalDocumentReference>",
        "<cac:AdditionalDocumentReference><cac:Attachment><cbc:EmbeddedDocumentBinaryObject "
        "mimeCode=\"application/pdf\">JVBERi0xLjQK</cbc:EmbeddedDocumentBinaryObject>"
        "</cac:Attachment></cac:AdditionalDocumentReference></Invoice>"}},
      {7402,
       {kOpen + "<cac:AdditionalDocumentReference><cbc:DocumentType>Afrit</cbc:DocumentType>"
                "<cac:Attachment><cac:ExternalReference>",
        "<cbc:URI>https://skjol.example/bokad/7402</cbc:URI></cac:ExternalReference>"
        "</cac:Attachment></cac:AdditionalDocumentReference>"
        "<cac:AdditionalDocumentReference><cac:Attachment><cbc:EmbeddedDocumentBinaryObject "
        "filename=\"skjol\\kvittun.pdf\">JVBERi0xLjQK</cbc:EmbeddedDocumentBinaryObject>"
        "</cac:Attachment></cac:AdditionalDocumentReference></Invoice>"}},
      {7404, UblLinePieces(SampleUblInvoice())},
      {7405,
       {kOpen + "<cac:AdditionalDocumentReference><cac:Attachment>"
                "<cbc:EmbeddedDocumentBinaryObject mimeCode=\"application/pdf\" "
                "filename=\"scans/INV-7.pdf\">JVBERi0xLjcgSU5WLTcK"
                "</cbc:EmbeddedDocumentBinaryObject></cac:Attachment>"
                "</cac:AdditionalDocumentReference></Invoice>"}},
      {7406,
       {kOpen + "<cac:AdditionalDocumentReference><cbc:DocumentType>Skjal</cbc:DocumentType>"
                "<cac:Attachment><cac:ExternalReference>"
                "<cbc:URI>file:///C:/Reikningar/INV-80.pdf</cbc:URI></cac:ExternalReference>"
                "</cac:Attachment></cac:AdditionalDocumentReference></Invoice>"}},
  };
  const SampleTableDef& table = SampleTable(u"GEUBLLN");
  for (const auto& document : documents) {
    int32_t sequence = 0;
    for (const std::string& part : document.parts) {
      SampleRecord line(table);
      Row row = DocumentStamped(line)
                    .Integer(u"HeadId", document.headId)
                    .Integer(u"SequenceNumber", ++sequence)
                    .Bytes();
      row.insert(row.end(), part.begin(), part.end());
      rows.push_back(row);
    }
  }
}

// A job and one scheduled job request under it (9:00 to 10:00 on 10 January 2024), read back
// through the request class after the upgrade.
void ProjectJobs(RecordImages& rows) {
  SampleRecord job(SampleTable(u"PJJOB"));
  rows.push_back(DocumentStamped(job).Text(u"Number", u"V100").Text(u"Name", u"Synisverk").Bytes());
}

void JobRequests(RecordImages& rows) {
  SampleRecord request(SampleTable(u"GEREQUES"));
  const TDateTime start = EncodeDate(2024, 1, 10) + EncodeTime(9, 0, 0, 0);
  rows.push_back(DocumentStamped(request)
                     .Integer(u"RecordId", 7601)
                     .Integer(u"RequestType", 1)
                     .Text(u"RequestId", u"VB0001")
                     .Text(u"Description", u"Yfirfara lagnir")
                     .Integer(u"Status", 1)
                     .Text(u"JobNumber", u"V100")
                     .Float(u"DateTimeFrom", start)
                     .Float(u"DateTimeTo", start + EncodeTime(1, 0, 0, 0))
                     .Integer(u"NumberOfWorkers", 1)
                     .Flag(u"Scheduled", true)
                     .Bytes());
}

// Steps 480 and 437 on project journal lines (a table with a key on RecordModified already).
void ProjectJournalLines(const String& tableName, RecordImages& rows) {
  const struct {
    const char16_t* table;
    int32_t headId, sequence, lineIdentifier;
    Stamps stamps;
    uint32_t fixedNumber;  // 0: none written
  } lines[] = {
      // Step 480's: lines changed after 1.2.2022 whose memos it would key afresh, each with a
      // fixed number of its own that is not its identifier.
      {u"PJJLINE", 7501, 1, 11, Stamps::kBoth, 1},
      {u"PJJLINE", 7501, 2, 12, Stamps::kBoth, 2},
      {u"PJPJLINE", 7601, 1, 21, Stamps::kBoth, 4},
      // Step 437's.
      {u"PJJLINE", 7502, 1, 0, Stamps::kNone, 0},
      {u"PJJLINE", 7502, 2, 0, Stamps::kCreatedOnly, 0},
  };
  for (const auto& line : lines) {
    if (tableName != line.table) continue;
    SampleRecord record(SampleTable(tableName));
    std::vector<uint8_t> row = WithStamps(record, line.stamps)
                                   .Integer(u"HeadId", line.headId)
                                   .Integer(u"SequenceNumber", line.sequence)
                                   .Integer(u"LineIdentifier", line.lineIdentifier)
                                   .Text(u"JobNumber", u"VERK1")
                                   .Bytes();
    if (line.fixedNumber != 0) PutLineFixedNumber(line.table, row, line.fixedNumber);
    rows.push_back(std::move(row));
  }
}

// Step 437 stamps through plain tables: rows of classes whose posting rules would change other
// fields (items, customers, customer transactions, sales lines) must come out with only their
// two stamp fields set. The sales line names head 1, which step 410 keeps, and is no confirmed
// order's, which step 353 counts.
void PostRuleStampRows(const String& tableName, RecordImages& rows) {
  SampleRecord record(SampleTable(tableName));
  if (tableName == u"INITEMS") {
    record.Text(u"ItemCode", u"STIMPILL").Text(u"Description", u"Vara an stimpils");
  } else if (tableName == u"ARCUST") {
    record.Text(u"Number", u"      STIMPL").Text(u"Name", u"Vidskiptavinur an stimpils");
  } else if (tableName == u"ARTRANS") {
    record.Text(u"Customer", u"      STIMPL").Text(u"InvoiceNumber", u"S-1").Float(u"Amount", 100);
  } else if (tableName == u"SOLINE") {
    record.Integer(u"HeadId", 1)
        .Integer(u"SequenceNumber", 90)
        .Text(u"ItemCode", u"STIMPILL")
        .Text(u"Warehouse", u"ZZ")
        .Float(u"Quantity", 2);
  } else {
    return;
  }
  rows.push_back(record.Bytes());
}

// Rows of a table set by three of its text fields.
using Texts = std::array<const char16_t*, 3>;
void TextRows(const String& tableName, const Texts& fields, std::initializer_list<Texts> values,
              RecordImages& rows) {
  for (const Texts& value : values) {
    SampleRecord record(SampleTable(tableName));
    for (size_t i = 0; i < fields.size(); ++i) record.Text(fields[i], value[i]);
    rows.push_back(record.Bytes());
  }
}

// Step 294: the XML file name is cut after its last backslash; a slash is no separator.
void UblHeads(RecordImages& rows) {
  TextRows(u"UBLHEADS", {u"IdCode", u"Description", u"XMLFileName"},
           {{u"INV", u"Reikningar", u"C:\\UBL\\Sendir\\reikningur.xml"},
            {u"CRN", u"Kreditreikningar", u"\\\\thjonn\\ubl\\kredit.xml"},
            {u"SLS", u"Mappa eingongu", u"C:\\UBL\\"},
            {u"ORD", u"Pantanir", u"pantanir.xml"},
            {u"CAT", u"Vorulistar", u"C:/UBL/vorulisti.xml"},
            {u"EMP", u"Ekkert skjal", u""}},
           rows);
}

// Step 469: the retired code moves into Code, also where it repeats another row's code.
void EdiCodes(RecordImages& rows) {
  TextRows(u"EDIVILL", {u"NOT_USED_Code", u"Code", u"Description"},
           {{u"K20", u"", u"Tvitekinn kodi"},
            {u"", u"K20", u"Vantar reit"},
            {u"E30", u"K30", u"Rangt snid"}},
           rows);
}

// Step 437 in a common table: found after the company and system folders.
void CurrencyHeads(RecordImages& rows) {
  const struct {
    const char16_t* code;
    Stamps stamps;
  } heads[] = {{u"EUR", Stamps::kNone}, {u"USD", Stamps::kCreatedOnly}, {u"GBP", Stamps::kBoth}};
  for (const auto& head : heads) {
    SampleRecord record(SampleTable(u"CURHEADS"));
    rows.push_back(WithStamps(record, head.stamps)
                       .Text(u"CurrencyCode", head.code)
                       .Text(u"Description", head.code)
                       .Bytes());
  }
}

}  // namespace

void AppendDocumentStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"GEMEMO") {
    for (int i = 0; i < kCarLongTextCount; ++i) {
      rows.push_back(MemoRow(IDTABLEGECAROPENED, kCarOpenRequestId, kCarFirstLongTextMisc + i,
                             "Lysing " + std::to_string(i) + "\r\n"));
    }
    SalesAttachmentMemos(rows);
    ApInvoiceAttachmentMemos(rows);
    ProjectLineMemos(rows);
    GroupMemos(rows);
  } else if (tableName == u"GEFILEPA") {
    FilePaths(rows);
  } else if (tableName == u"GEFILELI") {
    FileLinks(rows);
  } else if (tableName == u"APIHEAD" || tableName == u"APPIHEAD") {
    ApInvoiceHeads(tableName, rows);
  } else if (tableName == u"GEUBLHE") {
    UblDocumentHeads(rows);
  } else if (tableName == u"GEUBLLN") {
    UblDocumentLines(rows);
  } else if (tableName == u"PJJOB") {
    ProjectJobs(rows);
  } else if (tableName == u"GEREQUES") {
    JobRequests(rows);
  } else if (tableName == u"PJJLINE" || tableName == u"PJPJLINE") {
    ProjectJournalLines(tableName, rows);
  }
  PostRuleStampRows(tableName, rows);
}

std::vector<uint8_t> OldMemoPage(int32_t tableId, int32_t recordId, int32_t miscId,
                                 const std::string& text, int32_t pageId) {
  return MemoRow(tableId, recordId, miscId, text, pageId);
}

void AppendDocumentInstallationRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"UBLHEADS") {
    UblHeads(rows);
  } else if (tableName == u"EDIVILL") {
    EdiCodes(rows);
  } else if (tableName == u"CURHEADS") {
    CurrencyHeads(rows);
  }
}

}  // namespace brennic::sample
