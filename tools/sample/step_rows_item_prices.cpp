// Rows for the item price, unit-code and fee services: two items with three price levels (one
// of them with a box of 12, an excise fee item and a customs code), a rounding rule, and the
// customs code's excise rate row with its fee code. Step 437 stamps the items through a plain
// table, so their prices stay as stored.
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// Appends the byte images of sample records to the caller's list, chosen by table name; a name
// that matches no branch adds nothing. The two Append functions answer for different tables, and
// PricedItem builds the fully priced item rows for the first of them. The rows refer to each other
// only through repeated literals, so VERD1, VGJALD, KR10, 39230001 and VG must each change in
// every row that holds them.
void PricedItem(const String& code, const String& feeItem, int32_t itemClass, double cost,
                RecordImages& rows) {
  SampleRecord record(SampleTable(u"INITEMS"));
  record.TimeStamp(u"RecordCreated", kItemCreated)
      .Text(u"RecordCreator", u"Gudrun")
      .Text(u"ItemCode", code)
      .Text(u"Description", u"Verdvara " + code)
      .Integer(u"ItemClass", itemClass)
      .Text(u"UnitCode", u"STK")
      .Float(u"NetWeight", 2.5)
      .Text(u"ImportCode", feeItem.empty() ? String() : String(u"39230001"))
      .Text(u"ExtraFeeItemCode", feeItem)
      .Text(u"PriceRoundingRule1", u"KR10")
      .Float(u"CostPrice", cost);
  const double prices[] = {cost * 1.5, cost * 1.4, cost * 1.3};
  for (int level = 1; level <= 3; ++level) {
    // The level becomes the digit in the field names, which works for one digit only; the price
    // array counts from 0, hence level - 1 below.
    const String n = String(1, static_cast<char16_t>(u'0' + level));
    const double price = prices[level - 1];
    // Cost 400 at level 1 gives price 600, 744 with tax, margin 200, margin ratio 33.3 (of the
    // price) and profit ratio 50 (of the cost). The cost must not be 0, as both ratios divide by
    // it or a multiple of it.
    record.Float(u"UnitPrice" + n, price)
        .Float(u"UnitPrice" + n + u"WithTax", price * 1.24)
        .Float(u"Margin" + n, price - cost)
        .Float(u"MarginRatio" + n, (price - cost) / price * 100)
        .Float(u"ProfitRatio" + n, (price - cost) / cost * 100);
  }
  rows.push_back(record.Bytes());
}

}  // namespace

void AppendItemPriceStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"INITEMS") {
    PricedItem(u"VERD1", u"VGJALD", 0, 400, rows);
    PricedItem(u"VERD2", u"", 0, 1000, rows);
    // Built without PricedItem, so the fee item gets no unit code, cost or price levels.
    SampleRecord fee(SampleTable(tableName));
    rows.push_back(fee.TimeStamp(u"RecordCreated", kItemCreated)
                       .Text(u"RecordCreator", u"Gudrun")
                       .Text(u"ItemCode", u"VGJALD")
                       .Text(u"Description", u"Vorugjald")
                       .Integer(u"ItemClass", 5)
                       .Bytes());
  } else if (tableName == u"GEROUND") {
    SampleRecord record(SampleTable(tableName));
    rows.push_back(
        record.Text(u"Code", u"KR10").Text(u"Description", u"Tugir").Integer(u"Rule", 6).Bytes());
  } else if (tableName == u"INUCLINK") {
    SampleRecord record(SampleTable(tableName));
    // The box weighs 30 because it holds 12 pieces at the 2.5 that PricedItem stores.
    rows.push_back(record.Text(u"ItemCode", u"VERD1")
                       .Text(u"UnitCode", u"KASSI")
                       .Float(u"UnitQuantity", 12)
                       .Float(u"NetWeight", 30)
                       .Bytes());
  }
}

void AppendItemPriceInstallationRows(const String& tableName, RecordImages& rows) {
  // Made before the name is tested, so SampleTable runs for every name passed in; the early return
  // below drops the unused record.
  SampleRecord record(SampleTable(tableName));
  if (tableName == u"CUSTCODE") {
    record.Text(u"CustNumber", u"39230001").Text(u"Description", u"Plastumbudir");
  } else if (tableName == u"CUSTMISC") {
    record.Integer(u"MiscType", 2)
        .Text(u"CustNumber", u"39230001")
        .Text(u"CustCode", u"VG")
        .Float(u"RateAmount", 40);
  } else if (tableName == u"ADFLNGJ") {
    record.Text(u"Code", u"VG")
        .Text(u"Description", u"Vorugjald")
        .Text(u"Gjaldstofn", u"3")
        .Integer(u"PaymentType", 1);
  } else {
    return;
  }
  rows.push_back(record.Bytes());
}

}  // namespace brennic::sample
