// Rows for the price rules and offers of the item tables: a price discount with a coupon code
// and a special price of the priced customer for the second priced item, each with two quantity
// breaks and a memo each, a mix-and-match offer of both priced items, a purchase ledger code, a
// sales ledger code per warehouse, a job-accounting ledger code, a payer share and a
// prescription usage text. No step converts these tables.
#include <string>
#include <string_view>

#include "db/table_ids.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr const char16_t* kOfferItem = u"VERD2";
constexpr int32_t kCouponDiscount = 9141;
constexpr int32_t kSpecialPrice = 9142;
constexpr int32_t kFirstBreak = 9151;
constexpr int32_t kOffer = 9161;
constexpr int32_t kPayerShare = 9171;
constexpr int32_t kRuleMemo = 100;  // PERSISTENT: the misc id of a price rule's memo

void QuantityBreaks(RecordImages& rows) {
  const struct {
    int32_t type, rule;
    double quantity, discount;
  } breaks[] = {{0, kCouponDiscount, 5, 2}, {0, kCouponDiscount, 10, 4},
                {1, kSpecialPrice, 5, 1}, {1, kSpecialPrice, 20, 3}};
  int32_t id = kFirstBreak;
  for (const auto& b : breaks) {
    SampleRecord record(SampleTable(u"INQUDISC"));
    rows.push_back(record.Integer(u"RecordId", id++)
                       .Integer(u"TypeOfQuantityDiscount", b.type)
                       .Integer(u"DiscountSpecialPriceId", b.rule)
                       .Float(u"Quantity", b.quantity)
                       .Float(u"Discount", b.discount)
                       .Bytes());
  }
}

void OfferLines(RecordImages& rows) {
  int32_t line = 1;
  for (const char16_t* item : {u"VERD1", kOfferItem}) {
    SampleRecord record(SampleTable(u"INMMLINE"));
    rows.push_back(record.Integer(u"HeadId", kOffer)
                       .Integer(u"RecId", line++)
                       .Text(u"ItemCode", item)
                       .Integer(u"ItemPriceType", 0)
                       .Float(u"Quantity", 1)
                       .Bytes());
  }
}

// A memo of one line as the old releases stored it, ended by its line break. Built by append:
// GCC 12 at -O2 takes the moved temporary of `std::string(text) + "\r\n"` for a copy past its
// bounds (-Warray-bounds).
std::string MemoLine(std::string_view text) {
  std::string line;
  line.reserve(text.size() + 2);
  line.append(text).append("\r\n");
  return line;
}

void RuleMemos(RecordImages& rows) {
  rows.push_back(OldMemoPage(IDTABLEINPRICEDISCOUNT, kCouponDiscount, kRuleMemo,
                             MemoLine(kSampleDiscountMemo)));
  rows.push_back(OldMemoPage(IDTABLEINSPECIALPRICE, kSpecialPrice, kRuleMemo,
                             MemoLine(kSampleSpecialPriceMemo)));
}

}  // namespace

void AppendPriceOfferStepRows(const String& tableName, RecordImages& rows) {
  SampleRecord record(SampleTable(tableName));
  if (tableName == u"INPRDISC") {
    record.Integer(u"RecordId", kCouponDiscount)
        .Integer(u"CustomerPriceType", 2)
        .Text(u"CouponCode", u"VOR24")
        .Text(u"Item", kOfferItem)
        .Date(u"ToDate", 2030, 12, 31)
        .Float(u"DiscountPercent", 20);
  } else if (tableName == u"INSPECPR") {
    record.Integer(u"RecordId", kSpecialPrice)
        .Text(u"Customer", kPriceCustomer)
        .Text(u"Item", kOfferItem)
        .Date(u"ToDate", 2030, 12, 31)
        .Float(u"Price", 700)
        .Flag(u"AllowDiscount", true);
  } else if (tableName == u"INQUDISC") {
    QuantityBreaks(rows);
    return;
  } else if (tableName == u"INMMHEAD") {
    record.Integer(u"RecordId", kOffer)
        .Text(u"Code", u"TVENNA")
        .Text(u"Description", u"Tvaer saman")
        .Date(u"DateFrom", 2024, 1, 1)
        .Date(u"DateTo", 2030, 12, 31)
        .Integer(u"MixDiscountType", 1)
        .Float(u"Discount", 15);
  } else if (tableName == u"INMMLINE") {
    OfferLines(rows);
    return;
  } else if (tableName == u"GEMEMO") {
    RuleMemos(rows);
    return;
  } else if (tableName == u"INPLCODE") {
    record.Text(u"PurchaseLedgerCode", kSamplePurchaseLedgerCode)
        .Text(u"Description", u"Innkaup verdvara")
        .Text(u"PurchaseAccountVSK", u"2100")
        .Text(u"PurchaseAccountNoVSK", u"2110")
        .Text(u"InventoryAccount", u"1500");
  } else if (tableName == u"INSLCOWH") {
    record.Text(u"SalesLedgerCode", u"VERDSALA")
        .Text(u"Description", u"Sala i lager 2")
        .Text(u"Warehouse", u"2")
        .Text(u"SalesAccountVSK", u"3100");
  } else if (tableName == u"INJLCODE") {
    record.Text(u"JobAccountingLedgerCode", u"VERK1")
        .Text(u"Description", u"Verkbokhald")
        .Text(u"ExpectedSalesAccount", u"3900")
        .Text(u"WorkInProgressAccount", u"1900");
  } else if (tableName == u"INPAYERS") {
    record.Integer(u"RecordId", kPayerShare)
        .Text(u"Customer", kPriceCustomer)
        .Text(u"Item", kOfferItem)
        .Date(u"ToDate", 2030, 12, 31)
        .Float(u"PayerSharePercent", 30);
  } else if (tableName == u"INPREUSE") {
    record.Text(u"Code", u"A1")
        .Text(u"Form", u"TAB")
        .Text(u"Line1", u"1 tafla a dag")
        .Text(u"Line2", u"med mat");
  } else {
    return;
  }
  rows.push_back(record.Bytes());
}

}  // namespace brennic::sample
