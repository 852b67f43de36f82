// The e-document profile ids that customers have announced, in two companies with e-invoice
// sending on: in the old company a customer with a Peppol and a BII 05 id for invoices, in
// another a Danish customer (its country code in lower case) with an OIOUBL id. Step 315 posts
// the old company's customers through the customer table, whose calculated fields read them.
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr int32_t kFirstProfileRow = 14101;
const TDateTime kAnnounced = EncodeDate(2024, 5, 6) + 0.25;

SampleRecord ProfileStamped(const char16_t* table) {
  SampleRecord record(SampleTable(table));
  record.TimeStamp(u"RecordCreated", kAnnounced)
      .Text(u"RecordCreator", u"Vefþjónusta")
      .TimeStamp(u"RecordModified", kAnnounced)
      .Text(u"RecordModifier", u"Vefþjónusta");
  return record;
}

std::vector<uint8_t> Profile(int32_t recordId, const String& customer, const String& identifier,
                             const String& group) {
  return ProfileStamped(u"GEPROFID")
      .Integer(u"RecordId", recordId)
      .Text(u"CustomerNumber", Justified(customer))
      .Text(u"TransactionIdentifier", identifier)
      .Text(u"TransactionIdentifier2", group)
      .Bytes();
}

}  // namespace

void AppendEDocProfileStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"GEPROFID") {
    rows.push_back(
        Profile(kFirstProfileRow, kSampleEanCustomer, kSampleBii05Profile, u"SubmitInvoice"));
    rows.push_back(
        Profile(kFirstProfileRow + 1, kSampleEanCustomer, kSamplePeppolProfile, u"SubmitInvoice"));
  } else if (tableName == u"GECTRLN") {
    rows.push_back(ControlNumberRow(u"USEUBLTRANSFER", 1));
  }
}

void AddDanishProfileCustomer(CompanyPlan& company) {
  company.controlNumbers.push_back({.key = u"USEUBLTRANSFER", .number = 1});
  company.rows.push_back({u"ARCUST",
                          {ProfileStamped(u"ARCUST")
                               .Text(u"Number", Justified(kSampleDanishCustomer))
                               .Text(u"Name", u"Dansk kunde")
                               .Text(u"CountryCode", u"dk")
                               .Bytes()}});
  company.rows.push_back({u"GEPROFID",
                          {Profile(kFirstProfileRow + 2, kSampleDanishCustomer,
                                   kSampleOioublProfile, u"SubmitInvoice")}});
}

}  // namespace brennic::sample
