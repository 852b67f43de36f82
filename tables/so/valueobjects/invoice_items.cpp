/*
 * Manages a line's extension, works out its discounted amount, and finds or overwrites common tax
 * entries. The extension is made on demand, so asking for it also turns HasInvoiceLineExtension
 * true.
 */
#include "foundation/icelandic_collation.h"
#include "tables/so/valueobjects/invoice_line.h"
#include "tables/so/valueobjects/invoice_payment_tax.h"

namespace brennic {

SOExtendedLineValueObject& TvqInvoiceLine::InvoiceLineExtension() {
  if (fInvoiceLineExtension == nullptr) {
    fInvoiceLineExtension = std::make_unique<SOExtendedLineValueObject>();
  }
  return *fInvoiceLineExtension;
}

void TvqInvoiceLine::SetInvoiceLineExtension(
    std::unique_ptr<SOExtendedLineValueObject> extension) {
  if (extension != nullptr && extension.get() == fInvoiceLineExtension.get()) {
    // Without the release, the parameter would free the object that the line still holds.
    extension.release();  // held already: the line stays its one owner
    return;
  }
  // Null drops the extension held; the next InvoiceLineExtension call then makes an empty one.
  fInvoiceLineExtension = std::move(extension);
}

double TvqInvoiceLine::CalcNetAmountWithTax() const {
  // A price of 1000, quantity 3 and discount of 10 give 0.9 * 3000 = 2700. NetAmountWithTax is not
  // updated.
  const double gross = UnitPriceWithTax * Quantity;
  return (1 - DiscountPercent / 100) * gross;
}

bool TvqInvoiceLine::GetAnyPrintBOM() const {
  return PrintBOM1 || PrintBOM2 || PrintBOM3 || PrintBOM4 || PrintBOM5 || PrintBOM6;
}

TvqInvoiceTax* TInvoiceCommonTaxCollection::GetInvoiceTax(const String& taxCode) const {
  for (int i = 0; i < Count(); ++i) {
    if (CompareTextIcelandic(Items(i).TaxCode, taxCode) == 0) return &Items(i);
  }
  return nullptr;
}

void TInvoiceCommonTaxCollection::SetInvoiceTax(int index, const TvqInvoiceTax& entry) {
  // Values are copied into the existing entry, so pointers to it stay good and its owner is
  // unchanged.
  TvqInvoiceTax& target = Items(index);
  target.TaxCode = entry.TaxCode;
  target.TaxPercent = entry.TaxPercent;
  target.Amount = entry.Amount;
  target.AmountWithTax = entry.AmountWithTax;
  target.Discount = entry.Discount;
  target.DiscountWithTax = entry.DiscountWithTax;
  target.Tax = entry.Tax;
  target.TaxRoundOff = entry.TaxRoundOff;
}

}  // namespace brennic
