// The purchasing code tables of the old company: a cost type in the price calculation and one
// left out of it, a tariff code mapped to a foreign number, the company's own tariff code
// and an item-shortage warning under its head. No step converts them.
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// RecordIds of the rows, apart from every other group's.
constexpr int32_t kFirstRow = 15001;
constexpr int32_t kShortageHead = 15011;
const TDateTime kPurchasingCodeStamped = EncodeDate(2024, 3, 4) + 0.5;

SampleRecord PurchasingCodeStamped(const char16_t* table, int32_t recordId) {
  SampleRecord record(SampleTable(table));
  record.Integer(u"RecordId", recordId)
      .TimeStamp(u"RecordCreated", kPurchasingCodeStamped)
      .Text(u"RecordCreator", u"Gunna")
      .TimeStamp(u"RecordModified", kPurchasingCodeStamped)
      .Text(u"RecordModifier", u"Gunna");
  return record;
}

std::vector<uint8_t> CostType(int32_t recordId, const char16_t* type, bool inPriceCalc,
                              const char16_t* account) {
  return PurchasingCodeStamped(u"POJTYPES", recordId)
      .Text(u"POType", type)
      .Flag(u"IncludeInPriceCalc", inPriceCalc)
      .Text(u"GLAccount", account)
      .Text(u"GLText", type)
      .Text(u"TaxCode", u"S24")
      .Bytes();
}

}  // namespace

void AppendPurchasingCodeStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"POJTYPES") {
    rows.push_back(CostType(kFirstRow, kSampleFreightCostType, true, u"4310"));
    rows.push_back(CostType(kFirstRow + 1, kSampleUnpricedCostType, false, u"7110"));
  } else if (tableName == u"POCCOMAP") {
    rows.push_back(PurchasingCodeStamped(u"POCCOMAP", kFirstRow)
                       .Text(u"CustCode", u"87032110")
                       .Text(u"ForeignCustCodeNumber", u"8703211000")
                       .Bytes());
  } else if (tableName == u"POCUSTC") {
    rows.push_back(PurchasingCodeStamped(u"POCUSTC", kFirstRow)
                       .Text(u"CustNumber", u"48025600")
                       .Text(u"Description", u"Ljósritunarpappír")
                       .Text(u"MiscInfoText", u"A4 í örkum")
                       .Bytes());
  } else if (tableName == u"POITMSHO") {
    rows.push_back(PurchasingCodeStamped(u"POITMSHO", kFirstRow)
                       .Integer(u"HeadId", kShortageHead)
                       .Text(u"ItemCode", u"V100")
                       .Text(u"Warehouse", u"AÐAL")
                       .Date(u"JournalDate", 2024, 3, 4)
                       .Flag(u"ProposeOrder", true)
                       .Float(u"ProjectedShortage", 12.5)
                       .Float(u"InventOnHand", 3)
                       .Integer(u"CountOfNotifications", 2)
                       .Bytes());
  }
}

}  // namespace brennic::sample
