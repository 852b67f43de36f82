#include "tools/sample/deposit_rows.h"

#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"

namespace brennic::sample {
namespace {

// The heads are the first rows of their files: record id 1.
constexpr int32_t kHeadId = 1;
constexpr const char16_t* kCan = u"5690527000018";
constexpr const char16_t* kBottle = u"5690527000025";
constexpr const char16_t* kPeriod = u"2024-01";
constexpr const char16_t* kCustomer = u"100";

void Reception(const String& name, RecordImages& rows) {
  const SampleTableDef& t = SampleTable(name);
  if (name == u"GEREHEAD") {
    rows.push_back(SampleRecord(t)
                       .Integer(u"LineCounter", 2)
                       .Text(u"ReceiveNumber", u"1001")
                       .Text(u"Number", Justified(kCustomer))
                       .Text(u"Name", u"Skilastöð")
                       .Date(u"ReceiveDate", 2024, 1, 15)
                       .Float(u"TotalQuantity", 30)
                       .Float(u"TotalAmount", 540)
                       .Bytes());
  } else if (name == u"GERELINE") {
    const struct {
      const char16_t* item;
      double quantity;
    } lines[] = {{u"DOS", 20}, {u"FLASKA", 10}};
    int32_t sequence = 0;
    for (const auto& line : lines) {
      rows.push_back(SampleRecord(t)
                         .Integer(u"HeadId", kHeadId)
                         .Integer(u"SequenceNumber", ++sequence)
                         .Text(u"ItemCode", line.item)
                         .Float(u"Quantity", line.quantity)
                         .Float(u"ReturnUnitPrice", 18)
                         .Float(u"ReturnAmount", 18 * line.quantity)
                         .Bytes());
    }
  }
}

void Barcodes(const String& name, RecordImages& rows) {
  const SampleTableDef& t = SampleTable(name);
  if (name == u"REBARCOD") {
    const struct {
      const char16_t* barcode;
      const char16_t* description;
      const char16_t* material;
      const char16_t* station;
    } codes[] = {{kCan, u"Dós 33cl", u"AL", u"S3"}, {kBottle, u"Flaska 50cl", u"PL", u"S1"}};
    for (const auto& code : codes) {
      rows.push_back(SampleRecord(t)
                         .Text(u"Barcode", code.barcode)
                         .Text(u"Description", code.description)
                         .Text(u"Owner", kCustomer)
                         .Text(u"TypeOfMaterial", code.material)
                         .Text(u"DepositPriceId", u"D1")
                         .Text(u"ManagementFeeId", u"M1")
                         .Text(u"HLZSortingStationId", code.station)
                         .Bytes());
    }
  } else if (name == u"REBCMAT") {
    for (const char16_t* material : {u"AL", u"PL"}) {
      rows.push_back(SampleRecord(t).Text(u"MaterialId", material).Bytes());
    }
  } else if (name == u"REBCHLZ") {
    rows.push_back(
        SampleRecord(t).Text(u"HLZMaterialId", u"S1").Text(u"MaterialId", u"PL").Bytes());
    rows.push_back(
        SampleRecord(t).Text(u"HLZMaterialId", u"S3").Text(u"MaterialId", u"AL").Bytes());
  } else if (name == u"REBCDEPO") {
    rows.push_back(
        SampleRecord(t).Text(u"DepositFeeId", u"D1").Text(u"Description", u"Skilagjald").Bytes());
  } else if (name == u"REBCMGM") {
    rows.push_back(SampleRecord(t).Text(u"ManagementFeeId", u"M1").Bytes());
  } else if (name == u"REBCLNKA") {
    for (const char16_t* material : {u"AL", u"PL"}) {
      rows.push_back(
          SampleRecord(t).Text(u"DepositId", u"D1").Text(u"MaterialId", material).Bytes());
    }
  }
}

void Report(const String& name, RecordImages& rows) {
  const SampleTableDef& t = SampleTable(name);
  if (name == u"REDMHEAD") {
    rows.push_back(SampleRecord(t)
                       .Integer(u"LineCounter", 1)
                       .Text(u"ReportNo", u"1")
                       .Text(u"CustomerNumber", kCustomer)
                       .Text(u"Period", kPeriod)
                       .Text(u"GuidValue", u"6F9619FF-8B86-D011-B42D-00C04FC964FF")
                       .Bytes());
  } else if (name == u"REDMLINE") {
    rows.push_back(SampleRecord(t)
                       .Integer(u"HeadId", kHeadId)
                       .Integer(u"SequenceNumber", 1)
                       .Text(u"Barcode", kCan)
                       .Float(u"Quantity", 120)
                       .Bytes());
  } else if (name == u"REDMSUM") {
    rows.push_back(SampleRecord(t)
                       .Text(u"Barcode", kCan)
                       .Text(u"Period", kPeriod)
                       .Integer(u"TotalType", 2)
                       .Float(u"Quantity", 120)
                       .Bytes());
  }
}

}  // namespace

void AppendDepositRows(const String& tableName, RecordImages& rows) {
  Reception(tableName, rows);
  Barcodes(tableName, rows);
  Report(tableName, rows);
}

}  // namespace brennic::sample
