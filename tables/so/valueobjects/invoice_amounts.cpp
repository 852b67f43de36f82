// The invoice's sums: the head's totals from the lines, the match tests and the common taxes.
#include <cmath>

#include "foundation/amounts.h"
#include "platform/numbers.h"
#include "tables/so/valueobjects/invoice.h"

namespace brennic {

namespace {

// GetFirstNotePayment accepts payments of these two types and passes over the rest.
constexpr int32_t kClaimNotePayment = 8;
constexpr int32_t kGiftNotePayment = 9;

// The tax round-off folded into the tax when totals carry no decimals, or the total rounded and
// its difference kept as the round-off.
void RoundTotal(bool totalsWithDecimals, int decimals, double net, double& tax, double& roundOff,
                double& total) {
  // Both helpers take the number of places as int16_t. Power10(-places) is one unit of the last
  // kept place, for example 0.01 for two places and 1 for none.
  const auto places = static_cast<int16_t>(decimals);
  if (!totalsWithDecimals) {
    // Only a round-off that reaches a whole unit after rounding goes into the tax. With 0
    // decimals, 0.6 rounds to 1 and raises the tax by 1, while 0.3 rounds to 0 and is left out.
    // The round-off field keeps its summed value either way.
    const double rounded = RoundToDecimals(places, roundOff);
    if (std::fabs(rounded) >= Power10(static_cast<int16_t>(-places))) tax += rounded;
  }
  total = net + tax;
  if (totalsWithDecimals) {
    // The round-off summed from the lines is replaced here by the difference of this rounding.
    // With 0 decimals, a net of 100.4 and a tax of 24.3 give 124.7, so the total becomes 125 and
    // the round-off 0.3.
    total = RoundToDecimals(places, net + tax);
    roundOff = total - (net + tax);
  }
}

// PayerPercentAmount is an amount when PayerShareAmountUsed is set and is then returned with its
// own sign. Otherwise it is a percentage whose sign is dropped, so the share follows the sign of
// the line's net: 40 on a net of -2500 gives -1000.
double PayerShareOf(const TvqInvoiceLine& line) {
  if (!IsNonZeroAmount(line.PayerPercentAmount)) return 0;
  if (line.PayerShareAmountUsed) return line.PayerPercentAmount;
  return std::fabs(line.PayerPercentAmount) / 100 * line.NetAmountWithTax;
}

}  // namespace

void TvqInvoice::RecalculateHeadAmounts() {
  // The sums are cleared first because the loop only adds to them; without this a second call
  // would count each line twice.
  NetAmount = TotalDiscount = TotalAmount = TotalTax = TaxRoundOff = 0;
  TotalCurDiscount = CurTaxRoundOff = NetCurAmount = TotalCurTaxAmount = TotalCurAmount = 0;
  TotalSelfShare = TotalPayerShare = 0;
  for (int i = 0; i < LineCount(); ++i) {
    const TvqInvoiceLine& line = fInvoiceLines->Items(i);
    NetAmount += line.NetAmount;
    TotalDiscount += line.Discount;
    TotalTax += line.Tax;
    TaxRoundOff += line.TaxRoundOff;
    TotalCurDiscount += line.CurDiscount;
    CurTaxRoundOff += line.CurTaxRoundOff;
    NetCurAmount += line.NetCurAmount;
    TotalCurTaxAmount += line.CurTaxAmount;
    TotalSelfShare += line.SelfAmountShare;
    TotalPayerShare += PayerShareOf(line);
  }
  // The summed TaxRoundOff is not part of the total at this point; only the overload with decimals
  // may fold it in.
  TotalAmount = NetAmount + TotalTax;
  TotalCurAmount = NetCurAmount + TotalCurTaxAmount;
  // Exactly one half: a negative share (fraction -0.5) is left alone.
  if (TotalPayerShare - std::trunc(TotalPayerShare) == 0.5) TotalPayerShare += 0.01;
  // A self share that is only a rounding remnant goes to the payer.
  if (!IsZeroWithin(0, TotalSelfShare - TotalAmount) && IsNonZeroAmount(TotalSelfShare) &&
      IsZeroWithin(0, TotalSelfShare + TaxRoundOff)) {
    // For example, with a total of 1000, a self share of 0.4 and a summed round-off of -0.4, the
    // two cancel out, so the self share becomes 0 and the payer carries the full 1000.
    TotalSelfShare = 0;
    TotalPayerShare = TotalAmount;
  }
}

void TvqInvoice::RecalculateHeadAmounts(bool totalsWithDecimals, int decimals, int curDecimals) {
  // The sums must be rebuilt before each rounding: RoundTotal may add the round-off to the tax,
  // and doing so on a head already rounded would add it again.
  RecalculateHeadAmounts();
  RoundTotal(totalsWithDecimals, decimals, NetAmount, TotalTax, TaxRoundOff, TotalAmount);
  RoundTotal(totalsWithDecimals, curDecimals, NetCurAmount, TotalCurTaxAmount, CurTaxRoundOff,
             TotalCurAmount);
}

bool TvqInvoice::DoLinesMatch(double& difference) const {
  double sum = 0;
  for (int i = 0; i < LineCount(); ++i) sum += fInvoiceLines->Items(i).NetAmountWithTax;
  // The difference is positive when the head is larger than its lines. Without lines it is the
  // head's whole total.
  difference = GetTotalAmountWithTax() - sum;
  return IsZeroWithin(0, difference);
}

bool TvqInvoice::DoPaymentMatch(double& difference) const {
  double sum = 0;
  for (int i = 0; i < PaymentCount(); ++i) {
    const TvqInvoicePayment& payment = fInvoicePayments->Items(i);
    // Deleted payments stay in the collection but do not count towards the sum.
    if (!payment.Deleted()) sum += payment.Amount;
  }
  // A credit's payments are entered as positive amounts.
  if (TypeOfSalesOrder != 0 && IsBelowZero(GetTotalAmountWithTax()) && sum > 0) sum = -sum;
  // For a credit of -500 paid with an entered 500, the sum is by now -500 and the difference 0.
  difference = GetTotalAmountWithTax() - sum;
  return IsZeroWithin(0, difference);
}

// Groups the lines by tax code, with entries in the order in which the codes first appear. The
// caller owns the result, which is a snapshot: later changes to the lines do not reach it.
std::unique_ptr<TInvoiceCommonTaxCollection> TvqInvoice::CommonTaxes() const {
  auto taxes = std::make_unique<TInvoiceCommonTaxCollection>();
  for (int i = 0; i < LineCount(); ++i) {
    const TvqInvoiceLine& line = fInvoiceLines->Items(i);
    bool matched = false;
    for (int t = 0; t < taxes->Count(); ++t) {
      TvqInvoiceTax& entry = taxes->Items(t);
      if (entry.TaxCode != line.TaxCode) continue;  // the code's case counts here
      entry.Discount += line.Discount;
      entry.DiscountWithTax += line.DiscountWithTax;
      entry.Amount += line.NetAmount;
      entry.AmountWithTax += line.NetAmountWithTax;
      entry.Tax += line.Tax;
      // No early exit is needed, since an entry is added only for a code not yet present and so at
      // most one can match.
      matched = true;
    }
    if (matched) continue;
    TvqInvoiceTax& entry = taxes->Add();
    entry.TaxCode = line.TaxCode;
    // The percentage comes from the first line with the code; later lines add to the sums but
    // leave it as it is.
    entry.TaxPercent = line.TaxPercent;
    entry.Discount = line.Discount;
    entry.DiscountWithTax = line.DiscountWithTax;
    entry.Amount = line.NetAmount;
    entry.AmountWithTax = line.NetAmountWithTax;
    entry.Tax = line.Tax;
  }
  return taxes;
}

// The payment returned still belongs to the invoice's collection, so the pointer is good only
// while the payment stays there. Zero and negative amounts are passed over, and null means that
// none fits.
TvqInvoicePayment* TvqInvoice::GetFirstNotePayment() const {
  for (int i = 0; i < PaymentCount(); ++i) {
    TvqInvoicePayment& payment = fInvoicePayments->Items(i);
    const bool note =
        payment.PaymentType == kClaimNotePayment || payment.PaymentType == kGiftNotePayment;
    if (note && payment.Amount > 0) return &payment;
  }
  return nullptr;
}

int32_t TvqInvoice::PrescriptionLinesCount() const {
  if (!IsPrescriptionInvoice()) return 0;
  int32_t count = 0;
  for (int i = 0; i < LineCount(); ++i) {
    // This counts by IsPrescription, not by the line's separate IsPrescriptionLine.
    if (fInvoiceLines->Items(i).IsPrescription) ++count;
  }
  return count;
}

int32_t TvqInvoice::GetRURegisterId() const {
  int32_t value = 0;
  // The id is kept as text, so 0 stands both for a stored zero and for text that is not a number.
  return TryStrToInt(RURegisterId, value) ? value : 0;
}

void TvqInvoice::SetRURegisterId(int32_t value) { RURegisterId = IntToStr(value); }

}  // namespace brennic
