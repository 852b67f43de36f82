// Rows that show their party through the CRM person object after the upgrade: a communication
// row of the customer with an EAN. No step converts them.
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr int32_t kCustomerLink = 1;  // link type of a customer

// The log keeps its party's number right-justified in the member field's 40 characters.
String RightJustified(const String& number) { return String(40 - number.size(), u' ') + number; }

}  // namespace

void AppendCrmPersonStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"GECOMMUN") {
    rows.push_back(SampleRecord(SampleTable(u"GECOMMUN"))
                       .Integer(u"RecordId", 1)
                       .Integer(u"MemberType", kCustomerLink)
                       .Text(u"Member", RightJustified(kSampleEanCustomer))
                       .Text(u"RecordCreator", u"Sigga")
                       .TimeStamp(u"RecordCreated", EncodeDate(2023, 5, 2) + 0.5)
                       .Bytes());
  }
}

}  // namespace brennic::sample
