// The old company's connection row for the outside warehouse system, switched off: no step
// converts it, the upgrade keeps its bytes, and the link does nothing over it.
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr int32_t kWarehouseLinkRow = 12501;  // RecordId of the connection row
const TDateTime kWarehouseLinkStamped = EncodeDate(2023, 11, 14) + 0.5;

}  // namespace

void AppendWarehouseLinkStepRows(const String& tableName, RecordImages& rows) {
  if (tableName != u"GEDBCONN") return;
  SampleRecord record(SampleTable(u"GEDBCONN"));
  record.Integer(u"RecordId", kWarehouseLinkRow)
      .TimeStamp(u"RecordCreated", kWarehouseLinkStamped)
      .Text(u"RecordCreator", u"Gunna")
      .TimeStamp(u"RecordModified", kWarehouseLinkStamped)
      .Text(u"RecordModifier", u"Gunna")
      .Text(u"KeyId", u"EVATICDB")
      .Text(u"Description", u"Vöruhúsakerfi")
      .Text(u"Connection", u"evatic-sql\tEVATIC\tSQL Server, Windows authentication")
      .Flag(u"Disabled", true);
  rows.push_back(record.Bytes());
}

}  // namespace brennic::sample
