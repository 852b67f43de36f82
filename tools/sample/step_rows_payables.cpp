// The old company's e-invoice line mappings: one of its ledger vendor with no destination chosen
// yet, one of a vendor deleted since with the payables destination already; the mapping step
// gives both the payables destination.
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr int32_t kMappingId = 11201;
const TDateTime kStamped = EncodeDate(2023, 11, 7) + 0.5;

String Justified(const String& number) { return String(12 - number.size(), u' ') + number; }

}  // namespace

void AppendPayablesStepRows(const String& tableName, RecordImages& rows) {
  if (tableName != u"APILMAP") return;
  struct Mapping {
    String vendor;
    int32_t destination;
  };
  const Mapping mappings[] = {{Justified(kSampleLedgerVendor), 0}, {Justified(u"GONE"), 1}};
  int32_t recordId = kMappingId;
  for (const Mapping& m : mappings) {
    rows.push_back(SampleRecord(SampleTable(u"APILMAP"))
                       .Integer(u"RecordId", recordId++)
                       .TimeStamp(u"RecordCreated", kStamped)
                       .Text(u"RecordCreator", u"Dóra")
                       .TimeStamp(u"RecordModified", kStamped)
                       .Text(u"RecordModifier", u"Dóra")
                       .Text(u"VendorNumber", m.vendor)
                       .Text(u"VendorItemCode", u"PAPPIR-A4")
                       .Text(u"MapToDescription", u"Skrifstofuvörur")
                       .Integer(u"DestinationType", m.destination)
                       .Bytes());
  }
}

}  // namespace brennic::sample
