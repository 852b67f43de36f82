// Rows for the sales-price services: a customer in a customer group, an item with a group and a
// discount group, two special prices of the pair ending on the 10th and the 20th of March 2024, a
// price discount of 10 percent with a quantity tier of 5 from 10 units, and a payer share of the
// pair. No step converts the rule tables; the stamp step stamps the customer and the item.
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr int32_t kSpecialPrice10th = 9101;
constexpr int32_t kSpecialPrice20th = 9102;
constexpr int32_t kPriceDiscount = 9111;
constexpr int32_t kPriceDiscountTier = 9121;
constexpr int32_t kPricePayerShare = 9131;

void SpecialPrice(int32_t recordId, int day, double price, RecordImages& rows) {
  SampleRecord record(SampleTable(u"INSPECPR"));
  rows.push_back(record.Integer(u"RecordId", recordId)
                     .Text(u"Customer", kPriceCustomer)
                     .Text(u"Item", u"VERD3")
                     .Date(u"ToDate", 2024, 3, day)
                     .Float(u"Price", price)
                     .Flag(u"AllowDiscount", true)
                     .Flag(u"AllowPriceChange", true)
                     .Bytes());
}

}  // namespace

void AppendSalesPriceStepRows(const String& tableName, RecordImages& rows) {
  SampleRecord record(SampleTable(tableName));
  if (tableName == u"ARCUST") {
    // The sample types the customer's discount as text; the resolution reads it as a number.
    record.Text(u"Number", kPriceCustomer)
        .Text(u"Name", u"Verdkaupi")
        .Text(u"Group", u"VERDHOP")
        .Text(u"Discount", u"0");
  } else if (tableName == u"INITEMS") {
    record.Text(u"ItemCode", u"VERD3")
        .Text(u"Description", u"Verdvara med afslaetti")
        .Text(u"Group", u"VERDFL")
        .Text(u"DiscountGroupId", u"AFSL1")
        .Flag(u"AllowDiscount", true);
  } else if (tableName == u"INSPECPR") {
    SpecialPrice(kSpecialPrice10th, 10, 800, rows);
    SpecialPrice(kSpecialPrice20th, 20, 900, rows);
    return;
  } else if (tableName == u"INPRDISC") {
    record.Integer(u"RecordId", kPriceDiscount)
        .Text(u"Customer", kPriceCustomer)
        .Text(u"Item", u"VERD3")
        .Date(u"ToDate", 2024, 12, 31)
        .Float(u"DiscountPercent", 10)
        .Flag(u"AllowDiscount", true)
        .Flag(u"AllowPriceChange", true);
  } else if (tableName == u"INQUDISC") {
    record.Integer(u"RecordId", kPriceDiscountTier)
        .Integer(u"TypeOfQuantityDiscount", 0)
        .Integer(u"DiscountSpecialPriceId", kPriceDiscount)
        .Float(u"Quantity", 10)
        .Float(u"Discount", 5);
  } else if (tableName == u"INPAYERS") {
    record.Integer(u"RecordId", kPricePayerShare)
        .Text(u"Customer", kPriceCustomer)
        .Text(u"Item", u"VERD3")
        .Date(u"ToDate", 2024, 12, 31)
        .Float(u"PayerSharePercent", 40);
  } else {
    return;
  }
  rows.push_back(record.Bytes());
}

}  // namespace brennic::sample
