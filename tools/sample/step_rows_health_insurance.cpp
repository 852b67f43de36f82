// The health-insurance texts of the old company: its settings (memo 200 of its company row) and
// an invoice's information (memo 304 of open sales head 1). No step reads them; every step must
// carry them byte for byte.
#include <string>

#include "db/table_ids.h"
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// Keeps two fixed JSON texts and writes them as the memo rows of GEMEMO. Each text lives in a
// static string behind an accessor, so the code that writes a row and any other caller of the
// accessor see the same bytes. AppendHealthInsuranceStepRows pairs each text with the table,
// record and memo number it belongs to, builds the fixed part of the row and puts the text behind
// it. For other tables it adds nothing.
constexpr int32_t kCompanyRow = 1;  // the only row of GECOMP
constexpr int32_t kSettingsMemo = 200;
constexpr int32_t kOpenHead = 1;  // sales-order head 1 of the sales step rows
constexpr int32_t kInvoiceInformationMemo = 304;
// After the last release that wrote the old forms, so the stamp step leaves the rows alone.
const TDateTime kInsuranceStamped = EncodeDate(2024, 1, 10) + 0.5;

}  // namespace

const std::string& SampleHealthInsuranceSettings() {
  static const std::string text =
      "{\"useSIGTK\":true,\"useSISFRLDK\":false,\"useSILKS\":true,\"useSIHTM\":false,"
      "\"useSIMSH\":false,\"useSILKSTR\":false,\"sIWSURL\":\"https://si.example/ws\","
      "\"sIWSUsername\":\"syni\",\"sIWSPassword\":\"sample-si-pw\",\"sIWSSender\":\"S1\","
      "\"sIHuldURL\":\"\",\"sIHuldUsername\":\"\",\"sIHuldPassword\":\"\",\"sIHuldSender\":\"\","
      "\"sIRestURL\":\"\",\"sIRestUsername\":\"\",\"sIRestPassword\":\"\",\"sIRestSender\":\"\","
      "\"sIAllowInvoiceResending\":false,\"sIInvoiceSendingType\":0,\"sIServiceSendingType\":0,"
      "\"sISpecialistSendingOptions\":0,\"sIVinnustadurSSN\":\"0101302989\",\"sIEigandiSSN\":\"\","
      "\"sIUtgefandiSSN\":\"\",\"sIHTMSeljandiSSN\":\"\",\"sIHTMEigandiSSN\":\"\","
      "\"heilsugaesla\":true,\"audkenniHeilsugaeslu\":\"Heilsug\\u00e6sla\","
      "\"sIExtraChargeItem\":\"\",\"allowFinishSale\":false,\"doctorRequiredForEachLine\":false,"
      "\"invoiceAcceptanceType\":1,\"dimRequiredForEachLine\":false,"
      "\"requestAndDiagnosesRequired\":false,\"sIPaymentTypeSettings\":{\"payerNumber\":"
      "\"6503090220\",\"paymentTypeNumber\":4,\"sIDiscountAllowed\":false,\"sIDiscountItem\":\"\"},"
      "\"komurPaymentTypeSettings\":null,\"specialistPaymentTypeSettings\":null,"
      "\"researchPaymentTypeSettings\":null,\"hTMPaymentTypeSettings\":null,"
      "\"lKSPaymentTypeSettings\":null,\"sIMaxAmounts\":null,\"komuReikningarSendingOptions\":null,"
      "\"serfraediReikningarSendingOptions\":null,\"rannsoknarReikningarSendingOptions\":null,"
      "\"hTMReikningarSendingOptions\":null,\"lKSReikningarSendingOptions\":{\"sendingActive\":"
      "true,\"sendOnPosting\":true,\"documentEncodingType\":\"_cbSI_DocEncoding_ISO_8859_1\"},"
      "\"hTMCompanyISOInfo\":null,\"sIDiscountAllowed\":false,\"sIDiscountItem\":\"\"}";
  return text;
}

// The keys mix upper and lower first letters, and null, an empty list and an empty string all
// occur as values. These differences are part of the text, so running it through a JSON formatter
// would alter the sample.
const std::string& SampleInvoiceSIInformation() {
  static const std::string text =
      "{\"HTMGreidsluThatttaka\":null,\"LKSGreidsluThatttokuListi\":[],\"DocumentsSendingInfo\":"
      "{\"SIDocument\":{\"AudkenniVQ\":1,\"Dagsetning\":\"2024-01-10T12:00:00.000Z\","
      "\"SendingDocumentReply\":{\"skjalanumer_si\":77,\"villulisti\":[],\"radnumer_si\":5,"
      "\"dagsetningsott\":\"2024-01-10T12:00:01.250Z\",\"tokst\":1,\"code\":0,\"villulysing\":"
      "\"\"}},\"SISpecialistDocument\":null,\"SIRannsoknDocument\":null,\"HTMDocument\":null,"
      "\"LKSDocuments\":null},\"UserAcceptedInvoice\":true,\"InvoiceAcceptedBy\":\"Sigga\","
      "\"lKSParticipationList\":null,\"iCD10Diagnoses\":[{\"number\":\"J06\",\"description\":"
      "\"Kvef\"}],\"requestingInstitution\":\"\",\"SICustomerStatusInfo\":null,"
      "\"LKSCustomerStatus\":null,\"HTMHeimild\":null}";
  return text;
}

void AppendHealthInsuranceStepRows(const String& tableName, RecordImages& rows) {
  // The same rows vector may already hold rows of other steps, so this only ever appends and
  // leaves what is there.
  if (tableName != u"GEMEMO") return;
  const SampleTableDef& table = SampleTable(u"GEMEMO");
  // The text member is a reference, so the array copies neither string. That works because both
  // accessors return statics that outlive the array.
  const struct {
    int32_t tableId, recordId, miscId;
    const std::string& text;
  } memos[] = {
      {IDTABLEGECOMPANY, kCompanyRow, kSettingsMemo, SampleHealthInsuranceSettings()},
      {IDTABLESOHEAD, kOpenHead, kInvoiceInformationMemo, SampleInvoiceSIInformation()},
  };
  for (const auto& memo : memos) {
    // BlobOffset is the length of the fixed record, which is where the text starts once it is
    // appended below. With a record length of 200 and a text of 50 bytes, the row would be 250
    // bytes with the blob in bytes 200 to 249. BlobSize counts bytes, which equals the characters
    // here because both texts are plain ASCII.
    std::vector<uint8_t> row = SampleRecord(table)
                                   .TimeStamp(u"RecordCreated", kInsuranceStamped)
                                   .Text(u"RecordCreator", u"Sigga")
                                   .TimeStamp(u"RecordModified", kInsuranceStamped)
                                   .Text(u"RecordModifier", u"Sigga")
                                   .Integer(u"TableId", memo.tableId)
                                   .Integer(u"TableRecordId", memo.recordId)
                                   .Integer(u"MiscId", memo.miscId)
                                   .Integer(u"BlobSize", static_cast<int32_t>(memo.text.size()))
                                   .Integer(u"BlobOffset", table.RecordLength())
                                   .Bytes();
    // The text has to follow the finished fixed part directly: a byte between them would make
    // BlobOffset point to the wrong place.
    row.insert(row.end(), memo.text.begin(), memo.text.end());
    rows.push_back(std::move(row));
  }
}

}  // namespace brennic::sample
