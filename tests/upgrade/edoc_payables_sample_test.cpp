// Payables heads written from received e-documents in the old company, then the upgrade: step 436
// gives each head the ledger document's embedded file and web address after the ledger link the
// insert copied, and leaves the heads, lines and breakdown rows as the insert wrote them.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "companydb/attachments/file_link_helper.h"
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/field/text_justify.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/ubl_reader.h"
#include "documents/ubl_payables_documents.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "support/sample/table_file_reader.h"
#include "tools/sample/sample_ubl.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"
#include "upgrade/sample_values.h"
#include "upgrade/upgraded_sample.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic::test {
namespace {

// Puts two e-documents into FORN's ledger tables, turns them into payables heads through the data
// service, upgrades the company and compares the rows before and after. Plan supplies the raw
// ledger rows, and InsertDocuments works on the installation before its upgrade; both take their
// text from DocumentText, so ledger and payables hold the same documents. PayablesRun does this
// once and keeps the result for the checks. The ledger ids tie the rows together: they return as
// OriginRecordId on the payables heads, which is how HeadOf finds them.
constexpr int32_t kInvoiceLedgerRow = 17411;
constexpr int32_t kCreditNoteLedgerRow = 17412;

// An embedded PDF and a web address, as a sender attaches them.
String Attachments(const String& id) {
  // The id names the embedded file, so R-17411 is expected back as the link R-17411.pdf. The web
  // address has no file name, and its link is expected under the document type, Vefskjal.
  return u"<cac:AdditionalDocumentReference><cbc:ID>" + id +
         u"</cbc:ID><cac:Attachment><cbc:EmbeddedDocumentBinaryObject "
         u"mimeCode=\"application/pdf\" filename=\"" +
         id +
         u".pdf\">JVBERi0xLjQK</cbc:EmbeddedDocumentBinaryObject></cac:Attachment>"
         u"</cac:AdditionalDocumentReference><cac:AdditionalDocumentReference>"
         u"<cbc:DocumentType>Vefskjal</cbc:DocumentType><cac:Attachment><cac:ExternalReference>"
         u"<cbc:URI>https://skjol.example/rafraen/" +
         id +
         u"</cbc:URI></cac:ExternalReference></cac:Attachment>"
         u"</cac:AdditionalDocumentReference>";
}

// The invoice R-17411 or the credit note K-17412 of the sample's e-document vendor.
String DocumentText(bool invoice) {
  UblDocumentPlan plan;
  plan.id = invoice ? u"R-17411" : u"K-17412";
  plan.extra = Attachments(plan.id);
  // Relies on a new UblDocumentPlan already holding at least one line.
  plan.lines[0].percent = u"24";
  return UblDocumentText(plan, invoice);
}

sample::RecordImages LedgerHeads() {
  sample::RecordImages rows;
  for (const int32_t id : {kInvoiceLedgerRow, kCreditNoteLedgerRow}) {
    // The same id goes into HeadId of the GEUBLLN rows and into the insert calls, so the three
    // must change together.
    rows.push_back(sample::StampedRow(u"GEUBLHE", kReceived, u"Dora", id)
                       .Text(u"MessageId", u"UBL-" + IntToStr(id))
                       .Bytes());
  }
  return rows;
}

// Each document over lines of its head, as the old releases kept them.
sample::RecordImages LedgerLines() {
  sample::RecordImages rows;
  for (const auto& [id, text] : {std::pair{kInvoiceLedgerRow, DocumentText(true)},
                                 std::pair{kCreditNoteLedgerRow, DocumentText(false)}}) {
    // Restarts for each document and is raised before use, so the pieces of each head count from
    // 1.
    int32_t sequence = 0;
    for (const std::string& part : sample::UblLinePieces(ToUtf8(text))) {
      std::vector<uint8_t> row = sample::StampedRow(u"GEUBLLN", kReceived, u"Dora", 0)
                                     .Integer(u"HeadId", id)
                                     .Integer(u"SequenceNumber", ++sequence)
                                     .Bytes();
      // The piece follows the fixed part of the record as raw UTF-8 bytes, which makes the row
      // longer by exactly the length of its text.
      row.insert(row.end(), part.begin(), part.end());
      rows.push_back(row);
    }
  }
  return rows;
}

sample::InstallationPlan Plan() {
  sample::InstallationPlan plan = SampleOfCompanies({u"FORN"});
  // Index 0 is FORN, the one company asked for above.
  plan.companies[0].rows.push_back({u"GEUBLHE", LedgerHeads()});
  plan.companies[0].rows.push_back({u"GEUBLLN", LedgerLines()});
  return plan;
}

// The vendor's approvers sign in as ANNA and BJORN, whose group the approval notice reaches.
void LinkApproversToUsers(TvqDefaultDatabase& database) {
  TvqTable& users = tables::UsersTable(database);
  TvqField& employee = *users.vqFieldByName(u"Employee");
  for (users.First(); !users.Eof(); users.Next()) {
    const String user = Trim(users.vqFieldByName(u"UserId")->GetAsString());
    const String number = user == u"ANNA" ? u"EMP1" : user == u"BJORN" ? u"EMP2" : u"";
    if (number.empty()) continue;
    users.Edit();
    // A right-justified field gets the number padded to its width, the form in which such a field
    // keeps its text; the checks trim what they read for the same reason.
    employee.SetAsString(employee.StringRJust ? RightJustified(number, RightJustWidth(employee))
                                              : number);
    users.Post();
  }
}

void InsertDocuments(const TestInstallation& installation) {
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, installation, u"FORN");
  RegisterThreadDatabase(&forn);
  // Comes before the inserts, as the notices checked at the end are expected under the user names
  // ANNA and BJORN, not the employee numbers.
  LinkApproversToUsers(forn);
  TFileLinkHelper links(&forn);
  // Must be in place before the invoice is inserted, because the insert copies the links it finds
  // on the ledger row. The credit note's ledger row gets none, which gives the test a head without
  // a copied link.
  links.SaveFileLinkAttachment("%PDF-1.4 fylgiskjal\n", u"fylgiskjal.pdf", u"", IDTABLEGEUBLHEAD,
                               kInvoiceLedgerRow, 0, 0,
                               TComboBox_GeFileLinkType::_cbFlDataInDatabase, u"", u"", u"",
                               TComboBox_GeFileLinkDestinationType::_cbFldNotDefined,
                               TComboBox_GeFileLinkStatus::_cbGeFsNone,
                               TComboBox_GeFileLinkOrigin::_cbFOManual, false, false);
  TBDOCvqDataService service(forn);
  // Throws instead of using a gtest assertion, which would only return from this function and let
  // the caller carry on without the head.
  if (!service.InsertBDocAPInvoice(ReadUblInvoice(DocumentText(true)), kInvoiceLedgerRow)) {
    throw std::runtime_error("the invoice was not inserted");
  }
  if (!service.InsertBDocAPCreditNote(ReadUblCreditNote(DocumentText(false)),
                                      kCreditNoteLedgerRow)) {
    throw std::runtime_error("the credit note was not inserted");
  }
}

const UpgradedSample& PayablesRun() {
  // A function-local static: the first call builds and upgrades the installation, and later calls
  // return the same result.
  static const UpgradedSample run(Plan(), InsertDocuments);
  return run;
}

String HeadOf(int32_t ledgerRow) {
  const std::vector<Record> heads =
      RowsWhere(PayablesRun().before, u"APIHEAD", u"OriginRecordId", IntToStr(ledgerRow));
  // Anything but one head gives a text such as "heads: 2", which matches no record id, so the
  // comparison that uses it fails instead of reading some other head's rows.
  return heads.size() == 1 ? FieldText(sample::SampleTable(u"APIHEAD"), heads[0], u"RecordId")
                           : u"heads: " + IntToStr(static_cast<int32_t>(heads.size()));
}

// The links of an AP invoice head after the upgrade, "FileId|type|name" in file-id order.
std::vector<String> LinksOf(const String& headId) {
  // Opens a copy, so that reading through the table classes leaves the result shared by the other
  // checks untouched.
  const TestInstallation copy = TestInstallation::CopyOf(PayablesRun().after);
  TvqDefaultDatabase after;
  ConnectToCompany(after, copy, u"FORN");
  TvqTable& links = tables::GeFileLinkTable(after);
  links.SetIndexNumber(0);
  std::vector<std::pair<int32_t, String>> found;
  for (links.First(); !links.Eof(); links.Next()) {
    // Both values must match: a record id is unique only within its table, and the ledger row's
    // own link lies in this table too.
    if (links.vqFieldByName(u"TableId")->GetAsInteger() != IDTABLEAPINVOICEHEAD ||
        IntToStr(links.vqFieldByName(u"TableRecordId")->GetAsInteger()) != headId) {
      continue;
    }
    const int32_t fileId = links.vqFieldByName(u"FileId")->GetAsInteger();
    // The number goes first in the pair so that the sort is numeric; as text, file id 10 would
    // come before 2.
    found.emplace_back(fileId, IntToStr(fileId) + u"|" +
                                   IntToStr(links.vqFieldByName(u"FileLinkType")->GetAsInteger()) +
                                   u"|" + links.vqFieldByName(u"Filename")->GetAsString());
  }
  std::sort(found.begin(), found.end());
  std::vector<String> texts;
  for (const auto& [fileId, text] : found) texts.push_back(text);
  return texts;
}

void ExpectTheDepartmentsApproverAndOneUnreadNoticePerApprover() {
  const std::vector<Record> heads =
      RowsWhere(PayablesRun().after, u"APIHEAD", u"OriginRecordId", IntToStr(kInvoiceLedgerRow));
  // Leaves only this helper when it fails, which also keeps heads[0] from being read on an empty
  // list.
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_EQ(Trim(FieldText(sample::SampleTable(u"APIHEAD"), heads[0], u"ApprovedBy")), u"EMP1");
  const sample::SampleTableDef& statuses = sample::SampleTable(u"GEUSRSTA");
  std::vector<String> notices;
  for (const Record& row :
       RowsWhere(PayablesRun().after, u"GEUSRSTA", u"LinkId", HeadOf(kInvoiceLedgerRow))) {
    notices.push_back(Trim(FieldText(statuses, row, u"UserId")) + u"|" +
                      FieldText(statuses, row, u"UserHasRead"));
  }
  // The order in which the notices were written is not part of the check, so they are sorted
  // before the comparison.
  std::sort(notices.begin(), notices.end());
  EXPECT_EQ(notices, (std::vector<String>{u"ANNA|false", u"BJORN|false"}));
}

// One upgrade run for every check: it takes minutes. The copied ledger link is the head's first
// and takes file id 0 (GetNextAvailableFileId of a head without links); step 436 numbers after it.
TEST(EDocPayablesSample, TheInsertsHeadsComeThroughTheUpgradeWithTheDocumentsFiles) {
  // The first call to PayablesRun, so the whole run happens here; the checks below make sense only
  // if the upgrade ended with 0.
  ASSERT_EQ(PayablesRun().exitCode, 0) << PayablesRun().output;
  EXPECT_EQ(LinksOf(HeadOf(kInvoiceLedgerRow)),
            (std::vector<String>{u"0|1|fylgiskjal.pdf", u"1|1|R-17411.pdf", u"2|3|Vefskjal"}));
  // No file id 0 here, as nothing was copied from the ledger, yet the links the step adds still
  // begin at 1.
  EXPECT_EQ(LinksOf(HeadOf(kCreditNoteLedgerRow)),
            (std::vector<String>{u"1|1|K-17412.pdf", u"2|3|Vefskjal"}));
  const struct {
    const char16_t* table;
    const char16_t* field;
    String value;
  } kept[] = {
      {u"APIHEAD", u"OriginRecordId", IntToStr(kInvoiceLedgerRow)},
      {u"APIHEAD", u"OriginRecordId", IntToStr(kCreditNoteLedgerRow)},
      {u"APILINE", u"HeadId", HeadOf(kInvoiceLedgerRow)},
      {u"APILINE", u"HeadId", HeadOf(kCreditNoteLedgerRow)},
      {u"APILBR", u"InvoiceNumber", u"R-17411"},
      {u"APILBR", u"InvoiceNumber", u"K-17412"},
  };
  // Lines are looked up by the head's record id and breakdown rows by invoice number; each of the
  // six look-ups expects one row.
  for (const auto& k : kept) ExpectRowsKept(k.table, k.field, k.value, 1, PayablesRun());
  ExpectTheDepartmentsApproverAndOneUnreadNoticePerApprover();
}

}  // namespace
}  // namespace brennic::test
