// The sales line's VAT, gross amounts, discounts and the amounts step.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/trade/sales_line_calculation.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/amounts.h"
#include "foundation/business_rules.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"

namespace brennic {
namespace {

// A value within 10^(-d-2) of a half unit of its d-th decimal, moved by 10^(-d-3) so that the
// later rounding goes one way on every platform.
bool NearHalfUnit(double x, int16_t decimals) {
  // With 2 decimals, 2.345 scales to 234.5 and is near a half unit, while 2.34 scales to 234 and
  // is not. The absolute value makes negative amounts test alike.
  const double scaled = std::fabs(x) * std::pow(10.0, decimals);
  return std::fabs(scaled - std::floor(scaled) - 0.5) < 0.01;
}
double RaisedFromHalfUnit(double x, int16_t decimals) {
  // The shift is upward for either sign: with 2 decimals 2.345 becomes 2.34501 and -2.345 becomes
  // -2.34499.
  return NearHalfUnit(x, decimals) ? x + std::pow(10.0, -decimals - 3) : x;
}

}  // namespace

void TSalesLineCalculation::TaxRefresh(bool copyCode) {
  const auto date = static_cast<uint32_t>(fLine.InvoiceDate()->GetAsInteger());
  if (PurchaseSide()) {
    if (copyCode) fLine.TaxCode()->SetAsString(fItem.PurchaseTaxCode()->GetAsString());
    // On the purchase side the percent is looked up again only after a change of code or date;
    // otherwise the line keeps the percent it has. The sales side looks it up on every call.
    if (DiffersFromOldValue(fLine.TaxCode()) || DiffersFromOldValue(fLine.InvoiceDate())) {
      Set(fLine.TaxPercent(), fDatabase.GetPurchaseVatPercent(fLine.TaxCode()->GetAsString(), date));
    }
  } else {
    if (copyCode) fLine.TaxCode()->SetAsString(fItem.SalesTaxCode()->GetAsString());
    const String code = fLine.TaxCode()->GetAsString();
    const bool recurring = fHead.SalesType()->GetAsInteger() == kRecurringOrder;
    Set(fLine.TaxPercent(), fDatabase.GetVatPercent(code, recurring ? 0 : date));
  }
  const String lineDim1 = fLine.Dim1()->GetAsString();
  // The line's own Dim1 goes before the head's. This test comes last so that its zero overrides
  // the percent either side has just set.
  const String dim1 = lineDim1.empty() ? fHead.Dim1()->GetAsString() : lineDim1;
  if (!fHead.TaxEnabled()->GetAsBoolean() || (!dim1.empty() && fDatabase.SkipTaxInDim(dim1))) {
    Set(fLine.TaxPercent(), 0);
  }
}

void TSalesLineCalculation::TaxRefreshWithChangeDetection() {
  if (ZeroField(fLine.Exchange())) Set(fLine.Exchange(), 1);
  const bool taxEnabled = fHead.TaxEnabled()->GetAsBoolean();
  const bool zeroPercent = ZeroField(fLine.TaxPercent());
  // Judged before TaxRefresh overwrites the percent: a line counts as changed when its percent
  // contradicts the head's switch, such as tax enabled with a percent of 0.
  fChanged = (!taxEnabled && !zeroPercent) || (taxEnabled && zeroPercent);
  TaxRefresh(false);
  // The old percent is compared only when the first test found nothing and a line table is being
  // edited.
  if (fOldvalueCheck && !fChanged && EditingLineTable() != nullptr) {
    fChanged = IsNonZeroAmount(Get(fLine.TaxPercent()) - OldFloat(fLine.TaxPercent()));
  }
}

double TSalesLineCalculation::GrossAmount(bool withTax) {
  const double quantity = Get(fLine.Quantity());
  if (withTax) return Get(fLine.UnitPriceWithTax()) * quantity;
  const double gross = Get(fLine.UnitPrice()) * quantity;
  // Only the amount without tax is ever rounded here; callers round the amount with tax themselves
  // where they need it.
  return fW && !fOrigin9 ? RoundToDecimals(fDecimals, gross) : gross;
}

double TSalesLineCalculation::ForeignGrossAmount(bool withTax) {
  const double quantity = Get(fLine.Quantity());
  // A line with a zero percent takes its price from UnitPriceForeignWithTax even when the caller
  // asks for the amount without tax.
  const bool priceWithTax = withTax || ZeroField(fLine.TaxPercent());
  const double gross =
      Get(priceWithTax ? fLine.UnitPriceForeignWithTax() : fLine.UnitPriceForeign()) * quantity;
  if (!fW || fOrigin9) return gross;
  return RoundToDecimals(
      static_cast<int16_t>(fDatabase.CurrencyDecimals(fLine.CurrencyCode()->GetAsString())), gross);
}

// With fromAmounts the discounts are what is left between gross and net; without it they are
// worked out from DiscountPercent. The field that is fSender is not recalculated from the others,
// though the rounding and the 0 and 100 percent cases below can still overwrite it.
void TSalesLineCalculation::DiscountStep(bool fromAmounts) {
  fLine.DiscountAmountEntered()->SetAsBoolean(fDatabase.GetGeCtrlNumber(kEnterDiscountAmount) != 0);
  if (fromAmounts) {
    if (fSender != fLine.Discount()) {
      Set(fLine.Discount(), GrossAmount(false) - Get(fLine.NetAmount()));
    }
    if (fSender != fLine.DiscountWithTax()) {
      Set(fLine.DiscountWithTax(), GrossAmount(true) - Get(fLine.NetAmountWithTax()));
    }
  } else {
    if (fSender != fLine.DiscountWithTax()) {
      const double gross = GrossAmount(!ZeroField(fLine.TaxPercent()));
      Set(fLine.DiscountWithTax(),
          RoundToDecimals(fDecimals, Get(fLine.DiscountPercent()) / 100 * gross));
    }
    // The discount without tax is derived from the one with tax: 10 percent of 1240 is 124, and a
    // TaxFactor of 1.24 makes it 100.
    if (fSender != fLine.Discount()) Set(fLine.Discount(), Get(fLine.DiscountWithTax()) / TaxFactor());
    if (fW && !fOrigin9) Set(fLine.Discount(), RoundToDecimals(fDecimals, Get(fLine.Discount())));
  }
  if (ZeroField(fLine.DiscountPercent())) {
    for (TvqField* field : {fLine.DiscountPercent(), fLine.Discount(), fLine.DiscountWithTax(),
                            fLine.CurDiscount()}) {
      Set(field, 0);
    }
  } else if (IsZeroAmount(Get(fLine.DiscountPercent()) - 100)) {
    // At 100 percent the gross amounts themselves are copied, so no rounding remainder is left
    // outside the discount.
    Set(fLine.Discount(), GrossAmount(false));
    Set(fLine.DiscountWithTax(), GrossAmount(true));
    Set(fLine.CurDiscount(), Get(fLine.BruttoCurAmount()));
  }
}

// The steps of the amounts that a second currency repeats with its own decimals.
class TSalesLineAmounts {
 public:
  explicit TSalesLineAmounts(TSalesLineCalculation& calc) : c(calc), l(calc.fLine) {}

  void Run() {
    // For _cltvqPosDiscountFix the gross, net and discount already on the line are the starting
    // point. For other kinds the discount must be worked out first, because the net is gross less
    // discount.
    if (c.fKind != TCalcLineType::_cltvqPosDiscountFix) {
      c.DiscountFromPercent();
      c.Set(l.BruttoAmount(), c.GrossAmount(false));
      c.Set(l.NetAmount(), c.Get(l.BruttoAmount()) - c.Get(l.Discount()));
    }
    const double percent = c.Get(l.TaxPercent());
    const double f = c.TaxFactor();
    double t = c.Get(l.NetAmount()) * percent / 100;
    // Keeps the tax of the net before any rounding; TaxRoundOff is measured against it further
    // down.
    const double t0 = t;
    if (c.fW || c.fDoNotRound) {
      c.Set(l.NetAmountWithTax(), c.Get(l.NetAmount()) + t);
      c.Set(l.BruttoAmountWithTax(), c.GrossAmount(true));
      // The rounded value goes only into TaxRoundOff, since Tax is later taken as the difference
      // between the two net amounts.
      if (!c.fOrigin9) t = RoundToDecimals(c.fDecimals, t);
    } else {
      const double net = c.Get(l.NetAmount());
      c.Set(l.NetAmountWithTax(), RoundToDecimals(c.fDecimals, net + t));
      // The amount with tax is rounded first and the net is fitted to it. With 0 decimals, 24
      // percent and a TaxFactor of 1.24, a net of 100.40 gives 124.496, rounded to 124; the
      // residue 0.496 / 1.24 = 0.4 brings the net to 100 and the tax to 24.
      const double residue = (net + t - c.Get(l.NetAmountWithTax())) / f;
      c.Set(l.NetAmount(), RaisedFromHalfUnit(net - residue, c.fDecimals));
      c.Set(l.BruttoAmountWithTax(), RoundToDecimals(c.fDecimals, c.GrossAmount(true)));
      t = c.Get(l.NetAmount()) * percent / 100;
    }
    // The net may just have moved, so the discounts are taken again from gross less net.
    c.DiscountFromAmounts();
    c.Set(l.Tax(), c.Get(l.NetAmountWithTax()) - c.Get(l.NetAmount()));
    c.Set(l.TaxRoundOff(), t0 - t);
    // This is the discount with tax less the discount without it: 1240 - 1116 - 100 = 24.
    c.Set(l.TaxOnDiscount(),
          c.Get(l.BruttoAmountWithTax()) - c.Get(l.NetAmountWithTax()) - c.Get(l.Discount()));
    // A zero quantity keeps the plain unit price, which avoids dividing by zero.
    c.Set(l.UnitPriceWithDiscount(), c.ZeroField(l.Quantity())
                                         ? c.Get(l.UnitPrice())
                                         : c.Get(l.NetAmount()) / c.Get(l.Quantity()));
    c.Set(l.DiscountRoundOff(),
          c.Get(l.Discount()) - c.Get(l.BruttoAmount()) * c.Get(l.DiscountPercent()) / 100);
    CurrencyAmounts();
    // Must run before SplitExempt, which reads the amount it sets.
    ExemptAmount();
    if (c.ZeroField(l.TaxPercent())) {
      WithoutTax();
    } else {
      SplitExempt();
    }
    if (!c.ZeroField(c.fItem.UnitVolume()) && c.fSender != l.UnitVolume()) {
      c.Set(l.UnitVolume(), c.Get(l.Quantity()) * c.Get(c.fItem.UnitVolume()));
    }
    c.Margin();
  }

 private:
  void CurrencyAmounts() {
    if (!c.IsForeign()) {
      // In the home currency BruttoCurAmount takes the amount after discount, tax included, not
      // BruttoAmount.
      c.Set(l.BruttoCurAmount(), c.Get(l.NetAmountWithTax()));
      c.Set(l.CurDiscount(), c.Get(l.Discount()));
      c.Set(l.NetCurAmount(), c.Get(l.NetAmount()));
      c.Set(l.CurTaxAmount(), c.Get(l.Tax()));
      c.Set(l.CurTaxRoundOff(), c.Get(l.TaxRoundOff()));
      return;
    }
    // A foreign line of this kind keeps the currency amounts it already has.
    if (c.fKind == TCalcLineType::_cltFixLocalAmounts) return;
    const auto decimals = static_cast<int16_t>(
        c.fDatabase.CurrencyDecimals(l.CurrencyCode()->GetAsString()));
    const double unit = std::pow(10.0, -decimals);
    const double f = c.TaxFactor();
    // Holds price times quantity only while the discount is worked out; the net plus tax replaces
    // it at the end.
    c.Set(l.BruttoCurAmount(), c.ForeignGrossAmount(false));
    c.Set(l.CurDiscount(), c.Get(l.BruttoCurAmount()) * c.Get(l.DiscountPercent()) / 100);
    double net = c.Get(l.BruttoCurAmount()) - c.Get(l.CurDiscount());
    double tc = net * c.Get(l.TaxPercent()) / 100;
    double gross = 0;
    if (c.fW) {
      gross = net + tc;
      if (!c.fOrigin9) tc = RoundToDecimals(decimals, tc);
    } else {
      gross = RoundToDecimals(decimals, net + tc);
      double residue = (net + tc - gross) / f;
      // Lifts the gross one unit when the residue is almost half a unit or more. With 0 decimals
      // and a TaxFactor of 1.01, a sum of 100.498 rounds to 100; the residue 0.493 plus 0.01
      // rounds to 1, so the gross becomes 101 and the residue about -0.497.
      if (RoundToDecimals(decimals, residue + unit / 100) >= unit) {
        gross += unit;
        residue = (net + tc - gross) / f;
      }
      net = RaisedFromHalfUnit(net - residue, decimals);
      tc = net * c.Get(l.TaxPercent()) / 100;
    }
    c.Set(l.BruttoCurAmount(), gross);
    c.Set(l.NetCurAmount(), net);
    // Taken as a difference so that net and tax add up to the gross exactly; what this departs
    // from the calculated tax goes to CurTaxRoundOff.
    c.Set(l.CurTaxAmount(), gross - net);
    c.Set(l.CurTaxRoundOff(), tc - c.Get(l.CurTaxAmount()));
  }

  void ExemptAmount() {
    const String group = c.fItem.Group()->GetAsString();
    double exempt = 0;
    if (c.fDatabase.ItemGroupExists(group, false)) {
      // Relies on ItemGroupExists having left the group table on the group's record. An unknown
      // group gives 0, which makes SplitExempt do nothing.
      exempt = tables::InGroupTable(c.fDatabase).vqFieldByName(u"ExemptTaxAmount")->GetAsFloat();
    }
    c.Set(l.ExemptTaxAmount(), exempt);
  }

  void WithoutTax() {
    for (TvqField* field :
         {l.Tax(), l.TaxOnDiscount(), l.TaxRoundOff(), l.CurTaxRoundOff(), l.CurTaxAmount()}) {
      c.Set(field, 0);
    }
    // Without tax the two net amounts must be equal. This branch keeps the net and copies it; the
    // other takes the amount with tax, which Run has already rounded.
    if (c.fW) {
      c.Set(l.NetAmountWithTax(), c.Get(l.NetAmount()));
      c.Set(l.BruttoAmountWithTax(), c.GrossAmount(false));
    } else {
      c.Set(l.NetAmount(), c.Get(l.NetAmountWithTax()));
      c.Set(l.BruttoAmountWithTax(), RoundToDecimals(c.fDecimals, c.GrossAmount(false)));
      c.Set(l.BruttoAmount(), c.Get(l.BruttoAmountWithTax()));
    }
    // Needed again because the net and gross amounts may have been replaced just above.
    c.DiscountFromAmounts();
    if (c.IsForeign()) {
      c.Set(l.NetCurAmount(), c.Get(l.BruttoCurAmount()));
    } else {
      c.Set(l.BruttoCurAmount(), c.Get(l.NetAmountWithTax()));
      c.Set(l.NetCurAmount(), c.Get(l.NetAmount()));
      c.Set(l.CurDiscount(), c.Get(l.Discount()));
    }
  }

  void SplitExempt() {
    if (c.ZeroField(l.ExemptTaxAmount())) return;
    double discount = c.Get(l.Discount());
    double curDiscount = c.Get(l.CurDiscount());
    TExemptTaxSplit split;
    // The discounts go in as local copies, so when the split returns false the line keeps all its
    // amounts.
    if (!SplitExemptTaxAmount(c.Get(l.ExemptTaxAmount()), c.Get(l.Quantity()),
                              c.Get(l.TaxPercent()), c.Get(l.NetAmountWithTax()),
                              c.Get(l.BruttoCurAmount()), discount, curDiscount, split)) {
      return;
    }
    c.Set(l.Tax(), split.tax);
    c.Set(l.NetAmount(), split.netAmount);
    c.Set(l.CurTaxAmount(), split.curTaxAmount);
    c.Set(l.NetCurAmount(), split.netCurAmount);
    // The total replaces the group's amount that went into the split, so ExemptAmount has to set
    // the field afresh on each run.
    c.Set(l.ExemptTaxAmount(), split.exemptTotal);
    c.Set(l.Discount(), discount);
    c.Set(l.CurDiscount(), curDiscount);
    c.Set(l.TaxRoundOff(), 0);
    c.Set(l.CurTaxRoundOff(), 0);
  }

  TSalesLineCalculation& c;
  SOLineObject& l;
};

// The helper lives for this one call; its results stay in the line's fields.
void TSalesLineCalculation::AmountsStep() { TSalesLineAmounts(*this).Run(); }

}  // namespace brennic
