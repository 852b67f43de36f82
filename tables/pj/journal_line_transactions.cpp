// A journal line turned into the record of a new project transaction: one per transaction type
// of the line, and the tools-fee transaction with its fee item. Only the record is filled; the
// posting that numbers and saves the transactions is the caller's.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/pj_records.h"
#include "tables/in/items_table.h"
#include "tables/pj/journal_line_checks.h"
#include "tables/pj/journal_line_tables.h"
#include "tables/pj/pj_codes.h"
#include "tables/pj/pj_helpers.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

// The value list whose text for the line's DriveUnit becomes the unit code of a drive transaction.
constexpr int32_t kDriveUnitList = 62;
// Longest unit code taken from that list text, in characters; the rest is cut off.
constexpr size_t kUnitCodeSize = 6;
// PERSISTENT: control numbers of the project journals.
constexpr int32_t kSaleQuantityApart = 76;
// At 1 a time line's own item goes before the rate item, see TransactionItem.
constexpr int32_t kLineItemForTime = 54;
// At 1 the unit amount of a cost transaction is net of the line's discount percent.
constexpr int32_t kDiscountInCost = 125;

// Goes through a variant, so one helper serves text, number, date and flag fields alike.
void Copy(TvqField* to, const TvqField* from) { to->SetAsVariant(from->GetAsVariant()); }

// Total cost, margin and margin percent of a transaction with its cost price set.
void SetCostAndMargin(PJTransObject& pjt) {
  // Reads TotalAmount, UnitCost and Quantity, so it has to run after all three are final. The cost
  // uses Quantity even where the total came from the sale quantity. With total 1000, unit cost 300
  // and quantity 2, the cost is 600, the margin 400 and the percent 40.
  const double total = pj::Float(pjt.TotalAmount());
  const double totalCost =
      RoundToDecimals(2, pj::Float(pjt.UnitCost()) * pj::Float(pjt.Quantity()));
  pjt.TotalCost()->SetAsFloat(totalCost);
  const double margin = total - totalCost;
  pjt.MarginRatio()->SetAsFloat(margin);
  // A zero total has no percent: the division is skipped and MarginRatioPercent keeps what it
  // held. Dividing by the absolute total keeps the sign of the margin, so total -1000 with cost
  // -600 gives margin -400 and -40 percent, not +40.
  if (IsNonZeroAmount(total)) {
    pjt.MarginRatioPercent()->SetAsFloat(RoundToDecimals(2, margin * 100 / std::abs(total)));
  }
}

}  // namespace

// The part shared by both AssignTo overloads. It comes first because the later steps read what it
// sets: AssignUnitPrice needs the customer number and journal date, and the returned terms feed
// AssignCurrency and AssignUnitPrice.
TTablePjJournalLine::CustomerTerms TTablePjJournalLine::AssignCommon(PJTransObject& pjt, int32_t jobType,
                                          int32_t journalCode) {
  const PjJournalLineObject& line = *fObj;
  TvqDefaultDatabase& company = Company();
  // Each pair is the target field of the transaction, then its source on the line.
  for (auto [to, from] : {std::pair{pjt.RecordCreator(), line.RecordCreator()},
                          {pjt.RecordCreated(), line.RecordCreated()},
                          {pjt.RecordModifier(), line.RecordModifier()},
                          {pjt.RecordModified(), line.RecordModified()},
                          {pjt.HeadId(), line.HeadId()},
                          {pjt.SequenceNumber(), line.SequenceNumber()},
                          {pjt.EmployeeNumber(), line.EmployeeNumber()},
                          {pjt.JobNumber(), line.JobNumber()},
                          {pjt.Dim1(), line.Dim1()},
                          {pjt.Dim2(), line.Dim2()},
                          {pjt.Dim3(), line.Dim3()}}) {
    Copy(to, from);
  }
  pjt.Origin()->SetAsInteger(pj::kOriginJobJournal);
  pjt.JournalDate()->SetAsVariant(Variant::UInt32(line.JournalDate()->GetAsDate()));
  // The customer comes from the job, not from the line. A line without a job row gives an empty
  // job record here, and so an empty customer number.
  pjt.CustomerNumber()->SetAsString(pj::Text(PjJobobj()->CustomerToBill()));
  CustomerTerms terms;
  // The customer table is read right after this check, for the row it found. When the customer
  // does not exist the terms stay at group 0 and an empty currency, which later means UnitPrice1
  // and, unless the record already holds a currency code, the local currency.
  if (company.CustomerExists(pj::Text(pjt.CustomerNumber()), false)) {
    TvqTable& customers = tables::ARCustomerTable(company);
    terms.priceGroup = customers.vqFieldByName(u"PriceGroup")->GetAsInteger();
    terms.currency = customers.vqFieldByName(u"CurrencyCode")->GetAsString();
  }
  pjt.JobType()->SetAsInteger(jobType);
  pjt.JobCode()->SetAsInteger(journalCode);
  const String warehouse = pj::Text(line.Warehouse());
  pjt.Warehouse()->SetAsString(warehouse.empty() ? company.GetDefaultWareHouse() : warehouse);
  return terms;
}

// Settles CurrencyCode and Exchange together. Must run before AssignUnitPrice and AssignAmounts,
// which read both. Where currencies are not visible, the customer's currency is ignored and the
// code already in the record decides.
void TTablePjJournalLine::AssignCurrency(PJTransObject& pjt, const String& customerCurrency) {
  TvqDefaultDatabase& company = Company();
  if (company.CurrencyVisible()) pjt.CurrencyCode()->SetAsString(customerCurrency);
  const String currency = pj::Text(pjt.CurrencyCode());
  if (!BlankText(currency)) {
    // The rate is that of the journal date. A zero rate is replaced by 1, so that amounts
    // multiplied by it do not vanish and divisions by it stay defined.
    const double rate = company.CurrencyRateBuy(currency, fObj->JournalDate()->GetAsDate());
    pjt.Exchange()->SetAsFloat(IsNonZeroAmount(rate) ? rate : 1);
  } else {
    pjt.CurrencyCode()->SetAsString(company.LocalCurrency());
    pjt.Exchange()->SetAsFloat(1);
  }
}

// Moves the line table's private item table, and the returned reference is that table's current
// record. AssignUnitPrice and AssignAmounts read prices and cost from the same record, so the
// right item must be positioned before them and no other in between.
InItemObject& TTablePjJournalLine::PositionItem(const String& code) {
  fItems->SetIndexNumber(pj::kItemsByNumber);
  // An unknown code leaves an emptied record, so no price or cost is taken from an item positioned
  // earlier.
  if (!fItems->Findkey({Variant::Str(code)})) fItems->ClearRecordBuffer();
  return *fItems->Obj();
}

// The unit price of a time or tools-fee transaction: a currency price of the item when the
// customer's currency is foreign, else the item's price of the price group, then the sales price
// resolution. CurAmount is left holding the currency unit price (or 0).
void TTablePjJournalLine::AssignUnitPrice(PJTransObject& pjt, int32_t priceGroup) {
  TvqDefaultDatabase& company = Company();
  const InItemObject& item = *fItems->Obj();
  const String currency = pj::Text(pjt.CurrencyCode());
  const double exchange = pj::Float(pjt.Exchange());
  // A value left in the record must not pass for a currency price.
  pjt.CurAmount()->SetAsFloat(0);
  // The price group counts from 0 on the customer but is passed here plus one: group 0 asks for
  // price 1.
  if (company.CurrencyVisible() && company.IsForeignCurrency(currency)) {
    pjt.CurAmount()->SetAsFloat(
        company.InCurrencyUnitPrice(pj::Text(pjt.ItemNumber()), currency, priceGroup + 1));
  }
  const double currencyPrice = pj::Float(pjt.CurAmount());
  double price = 0;
  if (!IsNonZeroAmount(currencyPrice)) {
    const TvqField* byGroup[] = {item.UnitPrice1(), item.UnitPrice2(), item.UnitPrice3()};
    // Groups 1 and 2 read UnitPrice2 and UnitPrice3; any other value, 0 or 5 for example, falls
    // back to UnitPrice1, which also keeps the index inside the array.
    price = pj::Float(priceGroup == 1 || priceGroup == 2 ? byGroup[priceGroup] : byGroup[0]);
  } else {
    // A currency price is turned into local currency: 12.50 at exchange 140 gives 1750.
    price = RoundToDecimals(2, currencyPrice * exchange);
  }
  double withTax = 0, discount = 0, payerShare = 0;
  bool usePayerShare = false;
  // Starts from the price found above, and what price holds afterwards becomes the unit amount.
  // Quantity, item, customer and date are read from the record, so they must be set before. The
  // tax, discount and payer share results are not used.
  company.SOGetPricesOrDiscount(pj::Text(pjt.CustomerNumber()), pj::Text(pjt.ItemNumber()),
                                exchange, 0, static_cast<int32_t>(pjt.JournalDate()->GetAsDate()),
                                pj::Float(pjt.Quantity()), price, withTax, discount, payerShare,
                                usePayerShare, static_cast<TComboBox_PriceGroup>(priceGroup));
  pjt.UnitAmount()->SetAsFloat(price);
}

// TotalAmount from the unit price and quantity, CurAmount from the currency unit price when
// there is one, else from the amount.
void TTablePjJournalLine::AssignAmounts(PJTransObject& pjt, double quantity) {
  const int16_t decimals =
      static_cast<int16_t>(Company().CurrencyDecimals(pj::Text(pjt.CurrencyCode())));
  // The total is always rounded to 2 decimals, while CurAmount below follows the decimals of its
  // currency.
  const double total = RoundToDecimals(2, pj::Float(pjt.UnitAmount()) * quantity);
  pjt.TotalAmount()->SetAsFloat(total);
  const double currencyPrice = pj::Float(pjt.CurAmount());
  const double exchange = pj::Float(pjt.Exchange());
  // CurAmount changes meaning here, from a unit price to the amount of the whole transaction, so
  // this may run only once after AssignUnitPrice. With unit amount 1400, exchange 140 and quantity
  // 3 the total is 4200; a currency price of 10 gives 10 * 3 = 30, and without one 4200 / 140
  // gives 30 too.
  pjt.CurAmount()->SetAsFloat(RoundToDecimals(
      decimals, IsNonZeroAmount(currencyPrice) ? currencyPrice * quantity
                                               : total / (IsNonZeroAmount(exchange) ? exchange : 1)));
  pjt.PjOrgUnitPrice()->SetAsFloat(pj::Float(pjt.UnitAmount()));
  // The item's cost is the starting value; AssignTo can replace it with the employee's own before
  // the margin is worked out.
  pjt.UnitCost()->SetAsFloat(pj::Float(fItems->Obj()->CostPrice()));
}

void TTablePjJournalLine::AssignQuantities(PJTransObject& pjt, int32_t jobType) {
  const PjJournalLineObject& line = *fObj;
  const bool saleApart = Company().GetGeCtrlNumber(kSaleQuantityApart) == 1;
  // Where control number 76 is not 1, an empty sale quantity means the worked hours. For 8 hours
  // worked and sale quantity 0 this gives 8, but 0 when the control is 1; a sale quantity of 6
  // gives 6 in both cases.
  auto lineSale = [&](const TvqField* worked) {
    const double sale = pj::Float(line.SaleQuantity());
    return !saleApart && !IsNonZeroAmount(sale) ? pj::Float(worked) : sale;
  };
  const TvqField* both = nullptr;
  switch (jobType) {
    case pjtDayTime:
      pjt.Quantity()->SetAsFloat(pj::Float(line.QuantityDayTime()));
      pjt.SaleQuantity()->SetAsFloat(lineSale(line.QuantityDayTime()));
      return;
    case pjtOverTime:
      pjt.Quantity()->SetAsFloat(pj::Float(line.QuantityOverTime()));
      // With day time on the line its sale quantity belongs to the day-time transaction.
      pjt.SaleQuantity()->SetAsFloat(IsNonZeroAmount(pj::Float(line.QuantityDayTime()))
                                         ? pj::Float(line.QuantityOverTime())
                                         : lineSale(line.QuantityOverTime()));
      return;
    case pjtDrive: both = line.QuantityDriveTime(); break;
    case pjtDayPay: both = line.QuantityDayPayUnits(); break;
    case pjtCost: both = line.QuantityItem(); break;
    // Other types, pjtPaidCost among them, leave both quantities as the record holds them.
    default: return;
  }
  pjt.Quantity()->SetAsFloat(pj::Float(both));
  pjt.SaleQuantity()->SetAsFloat(pj::Float(both));
}

// Picks the item that the transaction is priced by. A cost journal uses the line's item as it is,
// even when empty; a journal code that is neither time nor cost gives no item.
String TTablePjJournalLine::TransactionItem(int32_t jobType, int32_t journalCode) {
  const PjJournalLineObject& line = *fObj;
  if (journalCode == pj::kCostJournal) return pj::Text(line.ItemNumber());
  if (journalCode != pj::kTimeJournal) return String();
  String item;
  if (Company().GetGeCtrlNumber(kLineItemForTime) == 1) {
    if (!BlankText(pj::Text(line.ItemNumber()))) item = pj::Text(line.ItemNumber());
    const bool hasHours = IsNonZeroAmount(pj::Float(line.QuantityDayTime())) ||
                          IsNonZeroAmount(pj::Float(line.QuantityOverTime()));
    // With hours on the line its item belongs to those hours, and the other types go back to their
    // rate item. A line with item A, 8 hours and a drive quantity gives A for the day time and the
    // drive rate item for the driving; without hours the driving gets A.
    if (jobType > pjtOverTime && hasHours) item.clear();
  }
  // Reached both when control number 54 is off and when the line has no usable item.
  if (BlankText(item)) item = RateItemCode(jobType);
  return item;
}

// The order of steps matters: customer terms, currency, item, quantities, then prices and margin,
// each reading what the ones before it wrote. A cost journal takes its amounts from the line, a
// time journal works them out from the item; with any other code the amounts are not touched.
void TTablePjJournalLine::AssignTo(PJTransObject& pjt, int32_t jobType, int32_t journalCode) {
  const PjJournalLineObject& line = *fObj;
  TvqDefaultDatabase& company = Company();
  const CustomerTerms terms = AssignCommon(pjt, jobType, journalCode);
  pjt.BilledStatusDate()->SetAsVariant(Variant::UInt32(line.JournalDate()->GetAsDate()));
  AssignCurrency(pjt, terms.currency);
  pjt.ItemNumber()->SetAsString(TransactionItem(jobType, journalCode));
  PositionItem(pj::Text(pjt.ItemNumber()));
  AssignQuantities(pjt, jobType);
  // Driving is measured in the line's drive unit, so its code comes from the value list and not
  // from the line's UnitCode.
  pjt.UnitCode()->SetAsString(
      jobType == pjtDrive ? ValueListText(kDriveUnitList, line.DriveUnit()->GetAsInteger(), false)
                                .substr(0, kUnitCodeSize)
                          : pj::Text(line.UnitCode()));
  Copy(pjt.ShouldBeBilled(), line.ShouldBeBilled());
  pjt.Text()->SetAsString(pj::Text(line.Text()));
  pjt.HasMemoNotes()->SetAsBoolean(false);
  if (journalCode == pj::kCostJournal) {
    const double price = pj::Float(line.Price());
    // With price 200, discount 10 percent and control number 125 at 1, the unit amount is 180
    // while PjOrgUnitPrice stays 200. The total is the line's own Amount in either case.
    pjt.UnitAmount()->SetAsFloat(company.GetGeCtrlNumber(kDiscountInCost) == 1
                                     ? price * (1 - pj::Float(line.DiscountPercent()) / 100)
                                     : price);
    pjt.PjOrgUnitPrice()->SetAsFloat(price);
    pjt.TotalAmount()->SetAsFloat(pj::Float(line.Amount()));
    const double exchange = pj::Float(pjt.Exchange());
    pjt.CurAmount()->SetAsFloat(RoundToDecimals(
        static_cast<int16_t>(company.CurrencyDecimals(pj::Text(pjt.CurrencyCode()))),
        pj::Float(line.Amount()) / (IsNonZeroAmount(exchange) ? exchange : 1)));
    pjt.UnitCost()->SetAsFloat(pj::Float(line.CostPrice()));
    pjt.TotalCost()->SetAsFloat(pj::Float(line.CostAmount()));
    // The margin is copied and not worked out again, so it agrees with the line's cost and amount.
    Copy(pjt.MarginRatio(), line.MarginRatio());
    Copy(pjt.MarginRatioPercent(), line.MarginRatioPercent());
    Copy(pjt.ItemSalesPerson(), line.ItemSalesPerson());
  } else if (journalCode == pj::kTimeJournal) {
    AssignUnitPrice(pjt, terms.priceGroup);
    // Decides what the customer is charged for. With 8 hours worked, 6 for sale and a unit amount
    // of 100, the total is 600 when the control is 1 and 800 otherwise, even though SaleQuantity
    // is 6.
    AssignAmounts(pjt, company.GetGeCtrlNumber(kSaleQuantityApart) == 1
                           ? pj::Float(pjt.SaleQuantity())
                           : pj::Float(pjt.Quantity()));
    if ((jobType == pjtDayTime || jobType == pjtOverTime) &&
        company.GeEmployeeExists(pj::Text(pjt.EmployeeNumber()), false)) {
      const double own = tables::GeEmployeeTable(company)
                             .vqFieldByName(jobType == pjtDayTime ? u"CostForDayTime"
                                                                  : u"CostForOverTime")
                             ->GetAsFloat();
      // An employee without a cost of their own keeps the item's cost price set in AssignAmounts.
      // This must come before SetCostAndMargin, which reads UnitCost.
      if (IsNonZeroAmount(own)) pjt.UnitCost()->SetAsFloat(own);
    }
    SetCostAndMargin(pjt);
  }
  pjt.DiscountPercent()->SetAsFloat(0);
  pjt.HasBeenBilled()->SetAsBoolean(false);
  for (auto [to, from] : {std::pair{pjt.NoReCalcAllowed(), line.NoReCalcAllowed()},
                          {pjt.DriveUnit(), line.DriveUnit()},
                          {pjt.PhaseId(), line.PhaseId()},
                          {pjt.TaskId(), line.TaskId()},
                          {pjt.FromTime(), line.FromTime()},
                          {pjt.ToTime(), line.ToTime()},
                          {pjt.SubtractTime(), line.SubtractTime()},
                          {pjt.Reference(), line.Reference()},
                          {pjt.JobRequestId(), line.JobRequestId()}}) {
    Copy(to, from);
  }
}

// The journal code is only stored here and selects no branch: the fee is always priced from its
// item. BilledStatusDate, DriveUnit and the from, to and subtract times are not written, so they
// keep what the record held.
void TTablePjJournalLine::AssignTo(PJTransObject& pjt, int32_t jobType, int32_t journalCode,
                                   const String& itemCode) {
  const PjJournalLineObject& line = *fObj;
  const CustomerTerms terms = AssignCommon(pjt, jobType, journalCode);
  for (auto [to, from] : {std::pair{pjt.PhaseId(), line.PhaseId()},
                          {pjt.TaskId(), line.TaskId()},
                          {pjt.Reference(), line.Reference()},
                          {pjt.JobRequestId(), line.JobRequestId()}}) {
    Copy(to, from);
  }
  AssignCurrency(pjt, terms.currency);
  pjt.ItemNumber()->SetAsString(itemCode);
  const InItemObject& item = PositionItem(itemCode);
  const double quantity = pj::Float(line.ToolsFeeQuantity());
  // Both quantities get the fee quantity, so control number 76 makes no difference to a tools fee.
  pjt.Quantity()->SetAsFloat(quantity);
  pjt.SaleQuantity()->SetAsFloat(quantity);
  pjt.UnitCode()->SetAsString(pj::Text(item.UnitCode()));
  Copy(pjt.ShouldBeBilled(), line.ShouldBeBilled());
  pjt.Text()->SetAsString(pj::Text(line.Text()));
  pjt.HasMemoNotes()->SetAsBoolean(false);
  // Needs the positioned fee item and the quantity from above, and must come before AssignAmounts,
  // which picks up the currency unit price it leaves in CurAmount.
  AssignUnitPrice(pjt, terms.priceGroup);
  AssignAmounts(pjt, quantity);
  SetCostAndMargin(pjt);
  Copy(pjt.ItemSalesPerson(), line.ItemSalesPerson());
  pjt.DiscountPercent()->SetAsFloat(0);
  Copy(pjt.NoReCalcAllowed(), line.NoReCalcAllowed());
  pjt.HasBeenBilled()->SetAsBoolean(false);
}

}  // namespace brennic
