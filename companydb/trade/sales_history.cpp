// What one item has sold over the 36 months up to a date: from the posted sales lines, read by
// invoice date, or from the monthly sales totals.
#include <initializer_list>

#include "companydb/default_database.h"
#include "companydb/generated/so_tables.h"
#include "companydb/trade/sale_info.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_lookup_manager.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"
#include "tables/so/so_totals_table.h"

namespace brennic {
namespace {

constexpr int32_t kPostedLinesByItemDateIndex = 4;  // ItemCode, InvoiceDate
constexpr int32_t kTotalsByItemPeriodIndex = 4;     // ItemCode, Period
constexpr int32_t kPostedLinesPerRead = 50;
constexpr int32_t kMonthsBack = 36;

// Only the named fields are read, in blocks of blockSize records (0: the default); every field,
// the default block and no range come back on every way out.
class FewFieldsInRange {
 public:
  FewFieldsInRange(TvqTable& table, std::initializer_list<const char16_t*> names,
                   int32_t blockSize)
      : fTable(table) {
    fTable.SetAllFields(false);
    for (const char16_t* name : names) fTable.vqFieldByName(name)->SetActive(true);
    fTable.MaxReadRecordCount = blockSize;
  }
  ~FewFieldsInRange() {
    fTable.MaxReadRecordCount = 0;
    try {
      fTable.SetAllFields(true);
    } catch (...) {
      // The walk's own error, if any, is the one to report.
    }
    try {
      fTable.CancelRange();
    } catch (...) {
      // As above.
    }
  }
  FewFieldsInRange(const FewFieldsInRange&) = delete;
  FewFieldsInRange& operator=(const FewFieldsInRange&) = delete;

 private:
  TvqTable& fTable;
};

Variant Date(uint32_t date) { return Variant::Integer(static_cast<int32_t>(date)); }

// The month, 3-, 12- and 36-month sums of one quantity: inMonth, in3 and in12 say which of the
// windows ending at the asked month the sale falls in.
void AddToWindows(double quantity, bool inMonth, bool in3, bool in12, double& month,
                  double& month3, double& month12, double& month36) {
  if (inMonth) month += quantity;
  if (in3) month3 += quantity;
  if (in12) month12 += quantity;
  month36 += quantity;
}

void ClearQuantities(TvqSaleInfo& value) {
  value.vCustLastDate = 0;
  value.vCustLast = 0;
  value.vCustMonth = value.vCust3Month = value.vCust12Month = value.vCust36Month = 0;
  value.vItemLastDate = 0;
  value.vItemLast = 0;
  value.vItemMonth = value.vItem3Month = value.vItem12Month = value.vItem36Month = 0;
}

// The latest sale of a totals row, when it is later than the one kept: its quantity (the row's
// Quantity when it kept none) and its price (NetAmount / Quantity when it kept none).
void TakeLastSale(int32_t rowLastDate, double lastQuantity, double lastPrice, double quantity,
                  double netAmount, int32_t& keptDate, double& keptQuantity, double& keptPrice) {
  if (rowLastDate <= keptDate) return;
  keptDate = rowLastDate;
  keptQuantity = lastQuantity != 0 ? lastQuantity : quantity;
  if (lastPrice != 0) {
    keptPrice = lastPrice;
  } else if (quantity != 0) {
    keptPrice = netAmount / quantity;
  }
}

}  // namespace

void TvqDefaultDatabase::SaleInfo(TvqSaleInfo& value) {
  ClearQuantities(value);
  const uint32_t date = static_cast<uint32_t>(value.iDate);
  const uint32_t monthStart = FirstDayOfMonthRec(date);
  const uint32_t from3 = DateRecSubMonths(monthStart, 2);
  const uint32_t from12 = DateRecSubMonths(monthStart, 11);
  TvqTable& lines = tables::SoLinePostedTable(*this);
  lines.SetIndexNumber(kPostedLinesByItemDateIndex);
  const FewFieldsInRange reads(lines, {u"Customer", u"InvoiceDate", u"Quantity"},
                               kPostedLinesPerRead);
  const Variant item = Variant::Str(value.iItemCode);
  lines.SetRange({item, Date(DateRecSubMonths(monthStart, kMonthsBack - 1))},
                 {item, Date(LastDayOfMonthRec(date))});
  const TvqField* customer = lines.vqFieldByName(u"Customer");
  const TvqField* invoiceDate = lines.vqFieldByName(u"InvoiceDate");
  const TvqField* quantity = lines.vqFieldByName(u"Quantity");
  for (lines.First(); !lines.Eof(); lines.Next()) {
    const double q = quantity->GetAsFloat();
    const uint32_t day = invoiceDate->GetAsDate();
    const bool own = CompareTextIcelandic(customer->GetAsString(), value.iCustomer) == 0;
    const bool inMonth = (day >> 8) == (monthStart >> 8);
    const bool in3 = day >= from3, in12 = day >= from12;
    AddToWindows(q, inMonth, in3, in12, value.vItemMonth, value.vItem3Month, value.vItem12Month,
                 value.vItem36Month);
    if (own) {
      AddToWindows(q, inMonth, in3, in12, value.vCustMonth, value.vCust3Month,
                   value.vCust12Month, value.vCust36Month);
      if (static_cast<int32_t>(day) > value.vCustLastDate) {
        value.vCustLastDate = static_cast<int32_t>(day);
        value.vCustLast = q;
      }
    }
    value.vItemLastDate = static_cast<int32_t>(day);
    value.vItemLast = q;
  }
}

void TvqDefaultDatabase::SaleInfoNew(TvqSaleInfo& value) {
  ClearQuantities(value);
  value.vCustLastPrice = 0;
  value.vItemLastPrice = 0;
  const uint32_t date = static_cast<uint32_t>(value.iDate);
  const int32_t period = TTableSOTotals::AJustPeriod(date, 0);
  const int32_t period3 = TTableSOTotals::DecPeriod(period, 2);
  const int32_t period12 = TTableSOTotals::DecPeriod(period, 11);
  auto& totals = ReturnTable<TTableSOTotals>();
  totals.SetIndexNumber(kTotalsByItemPeriodIndex);
  const Variant item = Variant::Str(value.iItemCode);
  const FewFieldsInRange reads(totals,
                               {u"Period", u"Customer", u"LastDate", u"Quantity", u"NetAmount",
                                u"LastQuantity", u"LastPrice"},
                               0);
  totals.SetRange(
      {item, Variant::Integer(
                 TTableSOTotals::AJustPeriod(DateRecSubMonths(date, kMonthsBack), 0))},
      {item, Variant::Integer(period)});
  for (totals.First(); !totals.Eof(); totals.Next()) {
    const int32_t rowPeriod = totals.vqFieldByName(u"Period")->GetAsInteger();
    const double q = totals.vqFieldByName(u"Quantity")->GetAsFloat();
    const double net = totals.vqFieldByName(u"NetAmount")->GetAsFloat();
    const double lastQuantity = totals.vqFieldByName(u"LastQuantity")->GetAsFloat();
    const double lastPrice = totals.vqFieldByName(u"LastPrice")->GetAsFloat();
    const int32_t lastDate = static_cast<int32_t>(totals.vqFieldByName(u"LastDate")->GetAsDate());
    const bool inMonth = rowPeriod == period;
    const bool in3 = rowPeriod >= period3, in12 = rowPeriod >= period12;
    AddToWindows(q, inMonth, in3, in12, value.vItemMonth, value.vItem3Month, value.vItem12Month,
                 value.vItem36Month);
    if (CompareTextIcelandic(totals.vqFieldByName(u"Customer")->GetAsString(),
                             value.iCustomer) == 0) {
      AddToWindows(q, inMonth, in3, in12, value.vCustMonth, value.vCust3Month,
                   value.vCust12Month, value.vCust36Month);
      TakeLastSale(lastDate, lastQuantity, lastPrice, q, net, value.vCustLastDate,
                   value.vCustLast, value.vCustLastPrice);
    }
    TakeLastSale(lastDate, lastQuantity, lastPrice, q, net, value.vItemLastDate, value.vItemLast,
                 value.vItemLastPrice);
  }
}

}  // namespace brennic
