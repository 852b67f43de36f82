/*
 * Keeps running monthly sales totals, adding or taking back one sales line at a time.
 * UpdateBalance turns the line's date into a period, finds the row by its five-part key or appends
 * one, adds the amounts and posts. Invoice counts go two ways: additions consult a set of heads
 * this object has already counted, removals look at the posted lines of the head through a shared
 * lookup table. The period helpers are plain arithmetic on year × 100 + month and touch no table.
 */
#include "tables/so/so_totals_table.h"

#include <cstdlib>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/table_registry.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_line_tables.h"

namespace brennic {
namespace {

constexpr int32_t kTotalsKeyIndex = 1;  // Period, ItemCode, Customer, SalesPerson, Warehouse
constexpr int32_t kPeriodTypeOffset = 10000000;

}  // namespace

TTableSOTotals::TTableSOTotals() {
  SetTableName(IdTableConsToFileName(IDTABLESOTOTALS, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLESOTOTALS);
}

// The inherited call makes the fields that the record object is bound to, and fObj is null until
// the binding, so the three steps keep this order.
void TTableSOTotals::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Customer()->StringRJust = true;
}

// The date holds the year above bit 16 and the month in bits 8 to 15; the low byte is dropped.
// March 2024 gives 202403, or 10202403 with type 1.
int32_t TTableSOTotals::AJustPeriod(uint32_t date, int32_t type) {
  const int32_t year = static_cast<int32_t>(date >> 16);
  const int32_t month = static_cast<int32_t>((date >> 8) & 0xFF);
  return year * 100 + month + (type == 1 ? kPeriodTypeOffset : 0);
}

// Steps month by month so that January rolls back to December of the year before: 202401 less 2
// goes to 202312 and then 202311. The sign of count is ignored, so -2 gives the same.
int32_t TTableSOTotals::DecPeriod(int32_t period, int32_t count) {
  int32_t year = period / 100;
  int32_t month = period % 100;
  for (int32_t step = std::abs(count); step > 0; --step) {
    if (month == 1) {
      month = 12;
      --year;
    } else {
      --month;
    }
  }
  return year * 100 + month;
}

// The roll is from December to January: 202411 plus 3 passes 202412 and 202501 and ends at 202502.
int32_t TTableSOTotals::IncPeriod(int32_t period, int32_t count) {
  int32_t year = period / 100;
  int32_t month = period % 100;
  for (int32_t step = count; step > 0; --step) {
    if (month == 12) {
      month = 1;
      ++year;
    } else {
      ++month;
    }
  }
  return year * 100 + month;
}

// An invoice is taken off when exactly one line is left, which presumes that the line being
// removed is still in the file. With lines A, A and B both results are 0; with A and B, removing A
// gives 0 for the invoice and -1 for the item.
void TTableSOTotals::RemovedInvoiceCounts(int32_t headId, const String& itemCode,
                                          int32_t& invoice, int32_t& itemInvoice) {
  TTableSoPostedLineLookup& lines = Database()->RegisterLookupTable<TTableSoPostedLineLookup>();
  lines.SetIndexNumber(0);
  lines.SetRange(Variant::Integer(headId));
  int32_t lineCount = 0;
  int32_t itemLines = 0;
  TvqField& lineItem = *lines.vqFieldByName(u"ItemCode");
  for (lines.First(); !lines.Eof(); lines.Next()) {
    ++lineCount;
    if (lineItem.GetAsString() == itemCode) ++itemLines;
  }
  // The lookup is shared: the next user sets its own range.
  lines.CancelRange();
  invoice = lineCount == 1 ? -1 : 0;
  itemInvoice = itemLines == 1 ? -1 : 0;
}

void TTableSOTotals::UpdateBalance(uint32_t date, const String& itemCode, const String& warehouse,
                                   const String& customer, const String& salesPerson,
                                   double netAmount, double netAmountWithTax, double discount,
                                   double quantity, double costPrice, double unitPrice,
                                   double discountPercent, int32_t headId, bool deleting) {
  const int32_t period = AJustPeriod(date, 0);
  if (IndexNumber() != kTotalsKeyIndex) SetIndexNumber(kTotalsKeyIndex);
  // The key order differs from the parameter order: the warehouse comes last here. The four texts
  // have the same type, so a swap would compile and find the wrong row.
  if (Findkey({Variant::Integer(period), Variant::Str(itemCode), Variant::Str(customer),
               Variant::Str(salesPerson), Variant::Str(warehouse)})) {
    Edit();
  } else if (deleting) {
    return;
  } else {
    Append();
    fObj->Period()->SetAsInteger(period);
    fObj->ItemCode()->SetAsString(itemCode);
    fObj->Warehouse()->SetAsString(warehouse);
    fObj->Customer()->SetAsString(customer);
    fObj->SalesPerson()->SetAsString(salesPerson);
  }
  // Strictly earlier, so a second line of the same date leaves the stored price, discount and
  // quantity as they are. The packed form compares in calendar order.
  if (fObj->LastDate()->GetAsDate() < date) {
    fObj->LastDate()->SetAsDate(date);
    fObj->LastPrice()->SetAsFloat(unitPrice);
    fObj->LastDiscount()->SetAsFloat(discountPercent);
    fObj->LastQuantity()->SetAsFloat(quantity);
  }
  const auto add = [](TvqField* field, double value) {
    field->SetAsFloat(field->GetAsFloat() + value);
  };
  add(fObj->NetAmount(), netAmount);
  add(fObj->NetAmountWithTax(), netAmountWithTax);
  add(fObj->Discount(), discount);
  add(fObj->Quantity(), quantity);
  add(fObj->CostAmount(), quantity * costPrice);
  int32_t invoice = 0;
  int32_t itemInvoice = 0;
  if (headId != 0 && deleting) {
    RemovedInvoiceCounts(headId, itemCode, invoice, itemInvoice);
  } else if (headId != 0) {
    const String head = IntToStr(headId);
    // insert reports true only for a text not seen before. For head 77 with lines A, B, A the
    // invoice adds 1, 0, 0 and the item 1, 1, 0; the comma keeps the two kinds of text apart.
    invoice = fCountedInvoices.insert(head).second ? 1 : 0;
    itemInvoice = fCountedInvoices.insert(head + u", " + itemCode).second ? 1 : 0;
  }
  fObj->CustSalespeInvoiceCount()->SetAsInteger(fObj->CustSalespeInvoiceCount()->GetAsInteger() +
                                                invoice);
  fObj->ItemCodeInvoiceCount()->SetAsInteger(fObj->ItemCodeInvoiceCount()->GetAsInteger() +
                                             itemInvoice);
  Post();
}

}  // namespace brennic
