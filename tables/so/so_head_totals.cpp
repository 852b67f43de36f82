// The head totals of a sales head, kept from its lines.
#include <array>
#include <vector>

#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "platform/variant.h"
#include "records/base/head_line_fillers.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_sales_types.h"

namespace brennic {
namespace {

// ZeroTotals and ChangeSign both walk this list, so a total left out of it would be neither
// cleared nor reversed with the rest.
std::array<TvqField*, 13> Totals(const SOHeadObject& head) {
  return {head.NetAmount(),        head.TotalDiscount(),    head.TaxRoundOff(),
          head.CurTaxRoundOff(),   head.TotalTax(),         head.TotalAmount(),
          head.TotalCurDiscount(), head.NetCurAmount(),     head.TotalCurTaxAmount(),
          head.TotalCurAmount(),   head.DiscountRoundOff(), head.TotalSelfShare(),
          head.TotalPayerShare()};
}

}  // namespace

void TTableSoHead::ZeroTotals() {
  // ClearHeadForInsertLines zeroes through here too, so with NoSICalc set the head keeps its
  // totals even when that caller asks for zeroes.
  if (NoSICalc) return;
  for (TvqField* total : Totals(*fObj)) total->SetAsFloat(0);
}

void TTableSoHead::ClearHeadForInsertLines(bool zeroTotals) {
  ClearFixedFieldsBeforeInsert(false, false);
  fObj->LineIdentifier()->SetAsInteger(0);
  fObj->LineCounter()->SetAsInteger(0);
  // The next line sequence number is stored inside FixedFiller and restarts at 1, while the two
  // counters above restart at 0.
  SetHeadLineNextSeqNumber(*fObj->FixedFiller(), 1);
  if (zeroTotals) ZeroTotals();
}

// NoSICalc does not hold this back. A credit invoice of -500 becomes a debit invoice of 500. Two
// calls restore the totals but not always the kind: returned goods become a debit invoice, then a
// credit invoice. Kinds outside the switch keep their kind and still have their totals negated.
void TTableSoHead::ChangeSign() {
  for (TvqField* total : Totals(*fObj)) total->SetAsFloat(-total->GetAsFloat());
  TvqField& type = *fObj->TypeOfSalesOrder();
  switch (type.GetAsInteger()) {
    case kDebitInvoice:
      type.SetAsInteger(kCreditInvoice);
      break;
    case kCreditInvoice:
    case kReturnedGoods:
      type.SetAsInteger(kDebitInvoice);
      break;
    case kSettlement:
      type.SetAsInteger(kReversedSettlement);
      break;
    case kReversedSettlement:
      type.SetAsInteger(kSettlement);
      break;
    default:
      break;
  }
}

bool TTableSoHead::CanDeleteDetailLines() {
  if (LookAtAllLinesAsInInsertMode) return false;
  const SOHeadObject& head = *fObj;
  std::vector<TvqField*> fields = {
      head.Customer(),        head.InvoiceNumber(), head.RefCreditInvoiceNumber(),
      head.ItemReceiver(),    head.SalesPerson(),   head.TaxEnabled(),
      head.InvoiceDate(),     head.Exchange(),      head.CurrencyCode(),
      head.TypeOfSalesOrder()};
  if (WorkingSalesType() == 1) fields.push_back(head.RecurringOrderGroup());
  for (TvqField* field : fields) {
    const Variant now = field->GetAsVariant();
    // Outside edit state OldHeadValue gives the current value, so nothing differs and the answer
    // is false.
    const Variant before = OldHeadValue(*field);
    const bool changed = field->DataType() == ftString
                             ? CompareTextIcelandic(now.AsString(), before.AsString()) != 0
                             : !(now == before);
    if (changed) return true;
  }
  return false;
}

}  // namespace brennic
