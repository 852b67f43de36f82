// A delivered backorder of the old company with its two lines, kept apart from the posted heads.
// No step converts them; the document services read and mark them after the upgrade.
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

const TDateTime kStamped = EncodeDate(2024, 5, 2) + 0.25;

SampleRecord Stamped(const char16_t* table) {
  SampleRecord record(SampleTable(table));
  record.TimeStamp(u"RecordCreated", kStamped)
      .Text(u"RecordCreator", u"Lager")
      .TimeStamp(u"RecordModified", kStamped)
      .Text(u"RecordModifier", u"Lager");
  return record;
}

std::vector<uint8_t> DeliveredLine(int32_t sequence, const char16_t* item, double quantity) {
  return Stamped(u"SOPLBQ")
      .Integer(u"HeadId", kSampleDeliveredBackorder)
      .Integer(u"SequenceNumber", sequence)
      .Integer(u"SalesType", 1)
      .Integer(u"InvoiceNumber", kSampleDeliveredBackorderNumber)
      .Text(u"ItemCode", item)
      .Text(u"Warehouse", u"AP")
      .Float(u"Quantity", quantity)
      .Bytes();
}

}  // namespace

void AppendBackorderStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"SOPHBQ") {
    rows.push_back(Stamped(u"SOPHBQ")
                       .Integer(u"RecordId", kSampleDeliveredBackorder)
                       .Integer(u"SalesType", 1)
                       .Integer(u"InvoiceNumber", kSampleDeliveredBackorderNumber)
                       // A customer of the company, as its file keeps the number: storing the
                       // head refuses an unknown one.
                       .Text(u"Customer", u"           4")
                       .Integer(u"HStatus", 2)
                       .Bytes());
  } else if (tableName == u"SOPLBQ") {
    rows.push_back(DeliveredLine(1, u"A1", 4));
    rows.push_back(DeliveredLine(2, u"B2", 1.5));
  }
}

}  // namespace brennic::sample
