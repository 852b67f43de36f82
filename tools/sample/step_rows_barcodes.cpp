// Bar codes of the old sample company that no release stamped as modified: an EAN-13 code, an
// internal code the bar-code rules refuse, and a code of a customer's warehouse location head.
// Step 437 stamps them through a plain table, so none of the bar-code rules runs there.
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

const TDateTime kBarcodesCreated = EncodeDate(2012, 9, 14) + 0.4375;  // 10:30

SampleRecord UnstampedBarcode(int32_t recordId, const String& code) {
  SampleRecord record(SampleTable(u"INBARCOD"));
  record.Integer(u"RecordId", recordId)
      .TimeStamp(u"RecordCreated", kBarcodesCreated)
      .Text(u"RecordCreator", u"Sigrun")
      .Text(u"ItemCode", kSampleStockedItem)
      .Text(u"BarCode", code)
      .Float(u"ItemsPerUOM", 1)
      .Text(u"UnitCode", u"STK");
  return record;
}

}  // namespace

void AppendBarcodeStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"INBARCOD") {
    rows.push_back(UnstampedBarcode(kSampleEanBarcodeId, kSampleEanBarcode).Bytes());
    rows.push_back(UnstampedBarcode(kSampleInternalBarcodeId, kSampleInternalBarcode)
                       .Flag(u"IsExtraBarcode", true)
                       .Text(u"Comment", u"Innra númer")
                       .Bytes());
    rows.push_back(UnstampedBarcode(kSampleLocationBarcodeId, kSampleLocationBarcode)
                       .Integer(u"INWhLocationRecId", kSampleBarcodeLocationHead)
                       .Bytes());
  } else if (tableName == u"LOHEADS") {
    rows.push_back(SampleRecord(SampleTable(tableName))
                       .Integer(u"RecordId", kSampleBarcodeLocationHead)
                       .TimeStamp(u"RecordCreated", kBarcodesCreated)
                       .TimeStamp(u"RecordModified", kBarcodesCreated)
                       .Text(u"Code", u"HILLA-1")
                       .Text(u"Customer", u"         500")
                       .Text(u"Barcode", kSampleLocationBarcode)
                       .Text(u"Text", u"Hilla 1 hjá viðskiptavini")
                       .Bytes());
  }
}

}  // namespace brennic::sample
