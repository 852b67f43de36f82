// Attachment memos that become file links: the sales documents' memos (a backslash or a colon
// ends the folder) and the AP invoices' memos (only a backslash), and the attachments of the UBL
// document an AP invoice came from.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/zip_master.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "support/raised_message.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"
#include "tables/ge/ubl_message_tables.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/sample_ubl.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/real_company_fixture.h"
#include "upgrade/documents_left_unread.h"
#include "upgrade/run_notices.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

using ::testing::HasSubstr;

// (owner table, owner record, folder, name)
using Link = std::tuple<int32_t, int32_t, String, String>;

std::vector<Link> Links(TvqDefaultDatabase& database) {
  TvqTable& links = tables::GeFileLinkTable(database);
  TvqTable& folders = tables::GeFilePathTable(database);
  links.SetIndexNumber(1);
  links.CancelRange();  // the database's own table keeps the range of its last use
  folders.SetIndexNumber(0);
  std::vector<Link> rows;
  for (links.First(); !links.Eof(); links.Next()) {
    const int32_t folderId = links.vqFieldByName(u"PathIndex")->GetAsInteger();
    const String folder = folders.Findkey({Variant::Integer(folderId)})
                              ? folders.vqFieldByName(u"Path")->GetAsString()
                              : String();
    rows.emplace_back(links.vqFieldByName(u"TableId")->GetAsInteger(),
                      links.vqFieldByName(u"TableRecordId")->GetAsInteger(), folder,
                      links.vqFieldByName(u"Filename")->GetAsString());
  }
  return rows;
}

const std::vector<String> kLinkTables = {u"GEMEMO", u"GEFILELI", u"GEFILEPA", u"GEFILEDA"};

std::vector<String> With(std::vector<String> tables) {
  tables.insert(tables.end(), kLinkTables.begin(), kLinkTables.end());
  return tables;
}

// Memo pages are stored as the old releases wrote them, with a closing line end.
void AddMemo(StepInstallation& alfa, int32_t tableId, int32_t recordId, int32_t miscId,
             const String& text) {
  alfa.database.InsertUpdateGeMemo(tableId, recordId, miscId, 0, text, 0, nullptr);
}

TEST(SalesAttachmentStep, MemoTextsBecomeLinksWhereTheyNameAFile) {
  StepInstallation alfa(AlfaAt(433), With({}));
  constexpr int32_t kSalesMemo = 401;
  const struct {
    int32_t tableId, recordId, miscId;
    const char16_t* text;
  } memos[] = {
      {IDTABLESOHEAD, 1, kSalesMemo, u"C:\\Skjol\\tilbod.pdf"},
      {IDTABLESOPOSTEDHEAD, 2, kSalesMemo, u"D:reikningur.pdf"},
      {IDTABLESOPOSTEDHEADBQ, 3, kSalesMemo, u"\\\\thjonn\\sameign\\a:b.pdf"},
      {IDTABLESOHEADDB, 4, kSalesMemo, u"C:\\Skjol\\dreifing.doc"},
      // Without a folder, or without a name: no link.
      {IDTABLESOHEAD, 5, kSalesMemo, u"bara_nafn.pdf"},
      {IDTABLESOHEAD, 6, kSalesMemo, u"C:\\Skjol\\"},
      // Another kind of memo, and a table that is not a sales document.
      {IDTABLESOHEAD, 7, 400, u"C:\\Skjol\\annad.pdf"},
      {IDTABLEAPINVOICEHEAD, 8, kSalesMemo, u"C:\\Skjol\\lanardr.pdf"},
  };
  for (const auto& memo : memos) AddMemo(alfa, memo.tableId, memo.recordId, memo.miscId, memo.text);

  alfa.Run(434);

  EXPECT_EQ(Links(alfa.database),
            (std::vector<Link>{
                {IDTABLESOHEAD, 1, u"C:\\Skjol\\", u"tilbod.pdf"},
                {IDTABLESOPOSTEDHEAD, 2, u"D:", u"reikningur.pdf"},
                {IDTABLESOPOSTEDHEADBQ, 3, u"\\\\thjonn\\sameign\\a:", u"b.pdf"},
                {IDTABLESOHEADDB, 4, u"C:\\Skjol\\", u"dreifing.doc"},
            }));
  EXPECT_TRUE(alfa.database.HasGeMemo(IDTABLESOHEAD, 1, kSalesMemo, 0));
}

class ApInvoiceAttachments : public ::testing::Test {
 protected:
  ApInvoiceAttachments()
      : alfa(AlfaAt(435), With({u"APIHEAD", u"APPIHEAD", u"GEUBLHE", u"GEUBLLN", u"CURHEADS",
                                u"APVEND", u"GELINKS", u"GENUMBER", u"USERCOMP", u"GEPERIOD"})),
        openHeads(alfa.database.Factory<TTableAPInvoiceHead>()),
        postedHeads(alfa.database.Factory<TTableAPInvoicePostedHead>()) {}

  int32_t AddHead(TvqTable& heads, const String& memo, int32_t origin = 0, int32_t ublHead = 0) {
    alfa.AddRow(heads,
                {{u"InvoiceOrigin", IntToStr(origin)}, {u"OriginRecordId", IntToStr(ublHead)}});
    const int32_t id = heads.RecordId()->GetAsInteger();
    if (!memo.empty()) AddMemo(alfa, heads.TableID(), id, 400, memo);
    return id;
  }

  StepInstallation alfa;
  std::unique_ptr<TTableAPInvoiceHead> openHeads;
  std::unique_ptr<TTableAPInvoicePostedHead> postedHeads;
};

TEST_F(ApInvoiceAttachments, OnlyABackslashEndsTheFolderAndBothPartsAreTrimmed) {
  const int32_t a = AddHead(*openHeads, u"C:\\Reikningar\\a:b.pdf");
  const int32_t b = AddHead(*openHeads, u"D:c.pdf");  // no backslash: no folder, no link
  const int32_t c = AddHead(*postedHeads, u"  C:\\Reikningar\\ \t d.pdf  ");
  // From a UBL document that is no longer stored: only the memo counts.
  const int32_t d = AddHead(*postedHeads, u"C:\\Reikningar\\e.pdf", 1, 999);
  AddHead(*postedHeads, String());
  ASSERT_NE(a, b);

  alfa.Run(436);

  EXPECT_EQ(Links(alfa.database),
            (std::vector<Link>{
                {IDTABLEAPINVOICEHEAD, a, u"C:\\Reikningar\\", u"a:b.pdf"},
                {IDTABLEAPPOSTEDINVOICEHEAD, c, u"C:\\Reikningar\\", u"d.pdf"},
                {IDTABLEAPPOSTEDINVOICEHEAD, d, u"C:\\Reikningar\\", u"e.pdf"},
            }));
}

// A UBL document kept in two lines, the way the ledger splits long texts.
int32_t AddUblDocument(StepInstallation& alfa, const String& references) {
  const auto ublHeads = alfa.database.Factory<TTableGeUBLHead>();
  alfa.AddRow(*ublHeads, {{u"MessageId", u"M1"}});
  const int32_t ublHead = ublHeads->RecordId()->GetAsInteger();
  const String xml =
      u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + FromUtf8(sample::UblInvoiceStartTag()) +
      u"<cbc:ID>R-1</cbc:ID>" + references + u"</Invoice>";
  const auto ublLines = alfa.database.Factory<TTableGeUBLLines>();
  const size_t half = xml.size() / 2;
  int32_t sequence = 0;
  for (const String& part : {xml.substr(0, half), xml.substr(half)}) {
    ublLines->Append();
    ublLines->vqFieldByName(u"HeadId")->SetAsInteger(ublHead);
    ublLines->vqFieldByName(u"SequenceNumber")->SetAsInteger(++sequence);
    ublLines->MemoField()->SetAsString(part);
    ublLines->Post();
  }
  return ublHead;
}

// (file link type, content as stored: the address, or the unzipped bytes)
std::vector<std::pair<int32_t, AnsiStr>> Contents(TvqDefaultDatabase& database) {
  TvqTable& links = tables::GeFileLinkTable(database);
  links.SetIndexNumber(1);
  links.CancelRange();
  std::vector<std::pair<int32_t, int32_t>> rows;
  for (links.First(); !links.Eof(); links.Next()) {
    rows.emplace_back(links.vqFieldByName(u"FileLinkType")->GetAsInteger(),
                      links.vqFieldByName(u"RecordId")->GetAsInteger());
  }
  std::vector<std::pair<int32_t, AnsiStr>> contents;
  for (const auto& [type, id] : rows) {
    const AnsiStr stored = ToAnsi(database.LoadFileLinkData(id));
    contents.emplace_back(type, type == 1 ? TvqZipMaster().UnzipString(stored) : stored);
  }
  return contents;
}

TEST_F(ApInvoiceAttachments, TheUblDocumentsReferencesBecomeAWebLinkAndStoredContent) {
  const int32_t ublHead = AddUblDocument(
      alfa,
      u"<cac:AdditionalDocumentReference><cbc:ID>R-1</cbc:ID>"
      u"<cbc:DocumentType>Reikningur</cbc:DocumentType><cac:Attachment>"
      u"<cac:ExternalReference><cbc:URI>https://skjol.is/R-1</cbc:URI></cac:ExternalReference>"
      u"</cac:Attachment></cac:AdditionalDocumentReference>"
      u"<cac:AdditionalDocumentReference><cac:Attachment>"
      u"<cbc:EmbeddedDocumentBinaryObject mimeCode=\"application/pdf\">JVBERi0xLjQK"
      u"</cbc:EmbeddedDocumentBinaryObject></cac:Attachment></cac:AdditionalDocumentReference>");
  const int32_t head = AddHead(*postedHeads, u"C:\\Reikningar\\minnisblad.pdf", 1, ublHead);

  alfa.Run(436);

  // The memo's disk link, then the web link named by the document type and the embedded file
  // named by the id carried over from the first reference.
  EXPECT_EQ(Links(alfa.database),
            (std::vector<Link>{
                {IDTABLEAPPOSTEDINVOICEHEAD, head, u"C:\\Reikningar\\", u"minnisblad.pdf"},
                {IDTABLEAPPOSTEDINVOICEHEAD, head, u"", u"Reikningur"},
                {IDTABLEAPPOSTEDINVOICEHEAD, head, u"", u"R-1.pdf"},
            }));
  EXPECT_EQ(Contents(alfa.database), (std::vector<std::pair<int32_t, AnsiStr>>{
                                         {0, ""}, {3, "https://skjol.is/R-1"}, {1, "%PDF-1.4\n"}}));
}

TEST_F(ApInvoiceAttachments, ADocumentWithoutReferencesAddsNothing) {
  const int32_t ublHead = AddUblDocument(alfa, u"<cac:AccountingSupplierParty/>");
  AddHead(*openHeads, String(), 1, ublHead);
  alfa.Run(436);
  EXPECT_EQ(Links(alfa.database), std::vector<Link>{});
}

// A stored document the reader refuses (not well-formed) stays as it is stored, named with its
// head and the reader's reason; every other link of the step is made, the memo link of that head
// too, and the next document still gives its attachments.
TEST_F(ApInvoiceAttachments, AStoredDocumentTheReaderRefusesIsLeftAsStoredAndNamed) {
  TakeDocumentsLeftUnread();
  TakeRunNotices();
  const int32_t unreadable = AddUblDocument(alfa, u"<cac:AdditionalDocumentReference>");
  const int32_t readable = AddUblDocument(
      alfa,
      u"<cac:AdditionalDocumentReference><cbc:DocumentType>Fylgiskjal</cbc:DocumentType>"
      u"<cac:Attachment><cac:ExternalReference><cbc:URI>https://skjol.is/R-2</cbc:URI>"
      u"</cac:ExternalReference></cac:Attachment></cac:AdditionalDocumentReference>");
  const int32_t first = AddHead(*openHeads, u"C:\\Reikningar\\fyrst.pdf");
  const int32_t refused = AddHead(*postedHeads, u"C:\\Reikningar\\ubl.pdf", 1, unreadable);
  const int32_t read = AddHead(*postedHeads, String(), 1, readable);

  alfa.Run(436);

  EXPECT_EQ(Links(alfa.database),
            (std::vector<Link>{
                {IDTABLEAPINVOICEHEAD, first, u"C:\\Reikningar\\", u"fyrst.pdf"},
                {IDTABLEAPPOSTEDINVOICEHEAD, refused, u"C:\\Reikningar\\", u"ubl.pdf"},
                {IDTABLEAPPOSTEDINVOICEHEAD, read, u"", u"Fylgiskjal"},
            }));
  EXPECT_EQ(TakeDocumentsLeftUnread(), 1);
  const std::vector<String> notes = TakeRunNotices();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].rfind(Format(u"The UBL document %d of AP invoice head %d (APPIHEAD.DAT) was "
                                  u"left as it is stored, its attachments not linked: XML parse "
                                  u"error",
                                  {unreadable, refused}),
                           0),
            0u)
      << ToUtf8(notes[0]);
}

constexpr int32_t kDoctypeUblHead = 7404;
constexpr int32_t kDoctypeApHead = 7206;

// ALFA at 435 with the sample's UBL 2.1 invoice with a DOCTYPE, kept in the ledger's lines and
// read by an open head.
sample::CompanyPlan AlfaWithADoctypeInvoice() {
  sample::CompanyPlan plan = AlfaAt(435);
  sample::RecordImages lines;
  int32_t sequence = 0;
  for (const std::string& piece : sample::UblLinePieces(sample::SampleUblInvoice(true))) {
    std::vector<uint8_t> row = sample::SampleRecord(sample::SampleTable(u"GEUBLLN"))
                                   .Integer(u"HeadId", kDoctypeUblHead)
                                   .Integer(u"SequenceNumber", ++sequence)
                                   .Bytes();
    row.insert(row.end(), piece.begin(), piece.end());
    lines.push_back(std::move(row));
  }
  EXPECT_GT(lines.size(), 2u);
  plan.rows = {
      {u"GEUBLHE",
       {sample::SampleRecord(sample::SampleTable(u"GEUBLHE"))
            .Integer(u"RecordId", kDoctypeUblHead)
            .Bytes()}},
      {u"GEUBLLN", lines},
      {u"APIHEAD",
       {sample::SampleRecord(sample::SampleTable(u"APIHEAD"))
            .Integer(u"RecordId", kDoctypeApHead)
            .Integer(u"InvoiceOrigin", 1)
            .Integer(u"OriginRecordId", kDoctypeUblHead)
            .Bytes()}},
  };
  return plan;
}

// The reader refuses that invoice: the step leaves it as stored and names it with the reason.
TEST(ApInvoiceAttachmentStep, AUblDocumentWithADoctypeIsLeftAsStored) {
  TakeDocumentsLeftUnread();
  // A notice is given once a run: an earlier test of this process may have given this one.
  StartRunNotices();
  const sample::CompanyPlan plan = AlfaWithADoctypeInvoice();
  StepInstallation alfa(plan, With({u"APIHEAD", u"APPIHEAD", u"GEUBLHE", u"GEUBLLN", u"CURHEADS",
                                    u"APVEND", u"GELINKS"}));

  alfa.Run(436);
  EXPECT_EQ(Links(alfa.database), std::vector<Link>{});
  EXPECT_EQ(TakeDocumentsLeftUnread(), 1);
  const std::vector<String> notes = TakeRunNotices();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_TRUE(notes[0].starts_with(u"The UBL document 7404 of AP invoice head 7206 (APIHEAD.DAT) "
                                   u"was left as it is stored, its attachments not linked: XML "
                                   u"refused: a DOCTYPE at offset "))
      << ToUtf8(notes[0]);
}

// Through the program: the company is not stranded at 435, its result line says how many
// documents were left, and the note names the one.
class ApInvoiceAttachmentRun : public RealCompanies {};

TEST_F(ApInvoiceAttachmentRun, TheCompanyReachesTheLastVersionAndItsLineCountsTheDocumentsLeft) {
  Install(FullPlan({AlfaWithADoctypeInvoice()}));
  const int32_t code = Run({});
  const std::string out = ToUtf8(console.out);
  EXPECT_EQ(code, 0) << out;
  EXPECT_THAT(out, HasSubstr(" Update:ALFA OK. "));
  EXPECT_THAT(out, HasSubstr(" 1 stored e-documents the reader refuses were left as they are (see "
                             "the notes below)."));
  EXPECT_THAT(out, HasSubstr(" Note:The UBL document 7404 of AP invoice head 7206 (APIHEAD.DAT) "
                             "was left as it is stored, its attachments not linked: XML refused: "
                             "a DOCTYPE at offset "));
  EXPECT_EQ(ControlNumbers(*installation, u"ALFA").at(u"GE-DATAVERSIONCONTROL"), 505);
}

}  // namespace
}  // namespace brennic::test
