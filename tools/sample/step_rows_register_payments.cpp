// The register's rows of the old company: the two system payment types of undefined cards and a
// card authorisation of open sales head 1 with its receipt as a memo page. No step converts
// them; the register services read them after the upgrade.
#include "db/table_ids.h"
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

const TDateTime kRegisterStamped = EncodeDate(2024, 3, 1) + 0.5;

SampleRecord RegisterStamped(const char16_t* table, int32_t recordId) {
  SampleRecord record(SampleTable(table));
  record.TimeStamp(u"RecordCreated", kRegisterStamped)
      .Text(u"RecordCreator", u"Kassi")
      .TimeStamp(u"RecordModified", kRegisterStamped)
      .Text(u"RecordModifier", u"Kassi")
      .Integer(u"RecordId", recordId);
  return record;
}

std::vector<uint8_t> SystemMode(int32_t recordId, int32_t id, int32_t type, const char16_t* text) {
  return RegisterStamped(u"SORUPM", recordId)
      .Integer(u"PaymentTypeId", id)
      .Integer(u"PaymentType", type)
      .Integer(u"CardIssuerType", 16)
      .Text(u"Description", text)
      .Flag(u"Active", true)
      .Flag(u"SystemPT", true)
      .Bytes();
}

}  // namespace

void AppendRegisterPaymentStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"SORUPM") {
    rows.push_back(SystemMode(kSampleCreditCardMode, 98, 2, u"Óskilgreind kredit kort"));
    rows.push_back(SystemMode(kSampleCreditCardMode + 1, 99, 3, u"Óskilgreind debet kort"));
  } else if (tableName == u"SOPAAUTH") {
    rows.push_back(RegisterStamped(u"SOPAAUTH", kSampleAuthorisation)
                       .Integer(u"AuthParentType", 0)
                       .Integer(u"ParentHeadID", 1)
                       .Integer(u"ParentRecID", 1)
                       .Integer(u"TransactionNumber", 4711)
                       .Text(u"AuthorisationNumber", u"A4711")
                       .Float(u"Amount", 2500)
                       .Integer(u"PaymentType", 2)
                       .Text(u"TransactionID", u"5b0e2f4a-6c1d-4e8f-9a37-0d2c8b1e6f50")
                       .Bytes());
  } else if (tableName == u"GEMEMO") {
    rows.push_back(OldMemoPage(IDTABLESOPAYMENTAUTHORISATIONS, kSampleAuthorisation, 100,
                               "<receipt>2500 kr.</receipt>\r\n"));
  }
}

}  // namespace brennic::sample
