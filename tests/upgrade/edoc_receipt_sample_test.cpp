// A goods receipt written from a received invoice (origin 4) in the old company, then the
// upgrade: the receipt and its line stay as the import wrote them, with the ledger row's file.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "companydb/attachments/file_link_helper.h"
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/ubl_reader.h"
#include "documents/ubl_payables_documents.h"
#include "platform/numbers.h"
#include "support/row_insert.h"
#include "support/sample/table_file_reader.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_installation.h"
#include "tools/sample/stamped_rows.h"
#include "upgrade/upgraded_sample.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic::test {
namespace {

constexpr int32_t kReceiptLedgerRow = 17416;
constexpr char16_t kLineType[] = u"77";
const TDateTime kReceived = EncodeDate(2025, 6, 3) + 0.25;

// A bank transfer (payment means 42) of one line without VAT, its item mapped to a line type.
String InvoiceText() {
  UblDocumentPlan plan;
  plan.id = u"R-17416";
  plan.extra =
      u"<cac:PaymentMeans><cbc:PaymentMeansCode>42</cbc:PaymentMeansCode>"
      u"<cbc:PaymentID>778899</cbc:PaymentID><cac:PayeeFinancialAccount>"
      u"<cbc:ID>051526123456</cbc:ID></cac:PayeeFinancialAccount></cac:PaymentMeans>";
  plan.lines[0].item = u"EO-V1";
  plan.lines[0].category = u"Z";
  plan.lines[0].taxAmount = 0;
  plan.payable = 100;
  return UblDocumentText(plan, true);
}

sample::InstallationPlan Plan() {
  sample::InstallationPlan plan = sample::SamplePlan();
  for (sample::CompanyPlan& company : plan.companies) {
    if (company.id != u"FORN") continue;
    company.rows.push_back(
        {u"GEUBLHE", {sample::StampedRow(u"GEUBLHE", kReceived, u"Dora", kReceiptLedgerRow)
                          .Text(u"MessageId", u"UBL-" + IntToStr(kReceiptLedgerRow))
                          .Bytes()}});
  }
  return plan;
}

void InsertReceipt(const TestInstallation& installation) {
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, installation, u"FORN");
  RegisterThreadDatabase(&forn);
  TFileLinkHelper links(&forn);
  links.SaveFileLinkAttachment("%PDF-1.4 kvittun\n", u"kvittun.pdf", u"", IDTABLEGEUBLHEAD,
                               kReceiptLedgerRow, 0, 0,
                               TComboBox_GeFileLinkType::_cbFlDataInDatabase, u"", u"", u"",
                               TComboBox_GeFileLinkDestinationType::_cbFldNotDefined,
                               TComboBox_GeFileLinkStatus::_cbGeFsNone,
                               TComboBox_GeFileLinkOrigin::_cbFOManual, false, false);
  auto types = forn.Factory(IDTABLEPOJTYPES, u"COMPANY");
  InsertRowInto(*types, {{u"POType", Variant::Str(kLineType)},
                         {u"GLAccount", Variant::Str(u"4010")},
                         {u"GLText", Variant::Str(u"Vörur")}});
  TBDOCvqDataService service(forn);
  service.InsertInvoiceLineMapping(TComboBox_GeUBLDocumentDestination::_cbUBLDePOPurchaseOrders,
                                   kVendorId, u"EO-V1", u"Vara", u"", u"", u"", u"", u"", u"",
                                   u"", kLineType);
  if (!service.InsertBDocPOJInvoice(ReadUblInvoice(InvoiceText()), kReceiptLedgerRow)) {
    throw std::runtime_error("the receipt was not inserted");
  }
  RegisterThreadDatabase(nullptr);
}

const UpgradedSample& ReceiptRun() {
  static const UpgradedSample run(Plan(), InsertReceipt);
  return run;
}

TEST(EDocReceiptSample, TheReceiptComesThroughTheUpgradeWithTheLedgersFile) {
  ASSERT_EQ(ReceiptRun().exitCode, 0) << ReceiptRun().output;
  const std::vector<Record> heads =
      RowsWhere(ReceiptRun().before, u"POJHEAD", u"OriginRecordId", IntToStr(kReceiptLedgerRow));
  ASSERT_EQ(heads.size(), 1u);
  const sample::SampleTableDef& table = sample::SampleTable(u"POJHEAD");
  EXPECT_EQ(FieldText(table, heads[0], u"POJournalOrigin"), u"4");
  const String head = FieldText(table, heads[0], u"RecordId");
  ExpectRowsKept(u"POJHEAD", u"OriginRecordId", IntToStr(kReceiptLedgerRow), 1, ReceiptRun());
  ExpectRowsKept(u"POJLINE", u"HeadId", head, 1, ReceiptRun());
  std::vector<String> files;
  for (const Record& link :
       RowsWhere(ReceiptRun().after, u"GEFILELI", u"TableRecordId", head)) {
    const sample::SampleTableDef& links = sample::SampleTable(u"GEFILELI");
    if (FieldText(links, link, u"TableId") != IntToStr(IDTABLEPOJHEAD)) continue;
    files.push_back(FieldText(links, link, u"Filename"));
  }
  EXPECT_EQ(files, (std::vector<String>{u"kvittun.pdf"}));
}

}  // namespace
}  // namespace brennic::test
