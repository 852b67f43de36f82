// The head's counters and totals moved by one stored or deleted line: the head never sums its
// lines, each line adds itself (and takes its old figures off when edited).
#include <cmath>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "records/base/base_raw_line_table.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic {
namespace {

// Moves a sales head's totals by the figures of a single line, in the company's currency and in
// the head's. An update first takes the rounded tax round-off out of the tax, then removes the
// line's old figures if the line is being edited, then adds the current figures, with sign -1 for
// a delete, and puts the new rounded round-off back. Line figures are read by field name through
// one reader that gives either the old or the current values. The head's own fields are the
// running state between the steps, so the order of the steps matters.
constexpr int32_t kCurrencyTotalsLeftAlone = 9;  // the line's FixedFieldsFromHeadChange

// Differences below 0.0001 count as zero, so the residue of adding and subtracting doubles is not
// taken for a share.
bool NonZero(double x) { return std::fabs(x) >= 0.0001; }

void Add(TvqField* field, double delta) { field->SetAsFloat(field->GetAsFloat() + delta); }

// The line's figures, now or before its current edit.
class LineFigures {
 public:
  LineFigures(BaseRawLineTable& line, bool old) : fLine(line), fOld(old) {}
  double operator()(const char16_t* name) const {
    TvqField& field = *fLine.vqFieldByName(name);
    return fOld ? fLine.OldValueFloat(field) : field.GetAsFloat();
  }
  bool Flag(const char16_t* name) const {
    TvqField& field = *fLine.vqFieldByName(name);
    if (!fOld) return field.GetAsBoolean();
    const Variant before = fLine.OldValue(field);
    // A field that had no value before the edit counts as false.
    return !before.IsEmptyOrNull() && before.AsBoolean();
  }
  // The payer's base: the amount with tax less the insurer's part, while that field is shown.
  double PayerBase() const {
    double base = (*this)(u"NetAmountWithTax");
    // A line table without this field gives null here, and the base is then the full amount with
    // tax.
    TvqField* insured = fLine.vqFindField(u"SIAmount");
    if (insured != nullptr && insured->Active()) base -= insured->GetAsFloat();
    return base;
  }
  // PayerPercentAmount has two meanings: with PayerShareAmountUsed set it is the amount itself,
  // otherwise a percentage of the base. With 80 percent, an amount with tax of 1240 and an
  // insurer's part of 240, the share is 80 * 1000 / 100 = 800. The percentage's sign is dropped,
  // so the share takes its sign from the base.
  double PayerShare() const {
    const double percentAmount = (*this)(u"PayerPercentAmount");
    if (!NonZero(percentAmount)) return 0;
    if (Flag(u"PayerShareAmountUsed")) return percentAmount;
    return std::fabs(percentAmount) * PayerBase() / 100;
  }

 private:
  BaseRawLineTable& fLine;
  bool fOld;
};

// Net plus tax; without decimals the total is rounded and the difference kept as the round-off.
void SetTotal(TvqField& total, TvqField& roundOff, double sum, int32_t decimals,
              bool withoutDecimals) {
  if (!withoutDecimals) {
    total.SetAsFloat(sum);
    return;
  }
  // With no decimals a sum of 1234.4 gives a total of 1234 and a round-off of -0.4, so sum plus
  // round-off is the total again. The round-off is overwritten here, not added to.
  total.SetAsFloat(RoundToDecimals(decimals, sum));
  roundOff.SetAsFloat(total.GetAsFloat() - sum);
}

// A line table of another type answers 0, so its currency totals are moved like those of an
// ordinary line.
int32_t FixedFieldsFromHeadChangeOf(BaseRawLineTable& line) {
  auto* salesLine = dynamic_cast<TTableSoLine*>(&line);
  return salesLine != nullptr ? salesLine->FixedFieldsFromHeadChange() : 0;
}

}  // namespace

void TTableSoHead::UpdateLineCounters(BaseRawLineTable& line, bool deleting) {
  BaseHeadTable::UpdateLineCounters(line, deleting);
  const bool inserting = line.State() == dsInsert;
  // This runs before the NoCalc exit, so line identifiers advance even while totals are not
  // calculated. A delete does not lower the counter.
  if ((!deleting && inserting) || LookAtAllLinesAsInInsertMode) {
    fObj->LineIdentifier()->SetAsInteger(fObj->LineIdentifier()->GetAsInteger() + 1);
  }
  if (NoCalc || NoSICalc) return;
  LineCounterAmounts amounts;
  amounts.sign = deleting ? -1 : 1;
  amounts.decimals = Company().CompanyDecimals();
  amounts.currencyDecimals = Company().CurrencyDecimals(fObj->CurrencyCode()->GetAsString());
  amounts.withoutDecimals = Company().SoCalcAmountWithoutDecimals();
  amounts.currencyTotals = FixedFieldsFromHeadChangeOf(line) != kCurrencyTotalsLeftAlone;
  // AddLine puts the whole rounded round-off on the tax again, so the part applied earlier must
  // come off first or it would be counted twice.
  TakeAppliedTaxRoundOffOff(amounts, deleting);
  // An inserted line has no earlier figures in the totals, and LookAtAllLinesAsInInsertMode treats
  // an edited line the same way.
  if (line.State() == dsEdit && !LookAtAllLinesAsInInsertMode) TakeOldLineOff(line, amounts);
  AddLine(line, amounts);
  FoldSelfShareRoundOff();
}

// TaxRoundOff holds the exact running sum, while TotalTax holds only its rounded value. With no
// decimals, a round-off of 0.7 has put 1 on the tax, and that 1 is taken off here. If the line
// then adds 0.6, the sum is 1.3 and AddLine applies 1 again. Without decimals in the company
// setting nothing was applied this way, so there is nothing to undo.
void TTableSoHead::TakeAppliedTaxRoundOffOff(const LineCounterAmounts& amounts, bool deleting) {
  if (amounts.withoutDecimals) return;
  const SOHeadObject& head = *fObj;
  const double unit = std::pow(10.0, -amounts.decimals);
  const double applied =
      RoundToDecimals(amounts.decimals, deleting ? head.TaxRoundOff()->GetAsFloat()
                                                 : OldHeadFloat(*head.TaxRoundOff()));
  if (std::fabs(applied) >= unit) Add(head.TotalTax(), -applied);
  if (!deleting && !amounts.currencyTotals) return;
  const double currencyUnit = std::pow(10.0, -amounts.currencyDecimals);
  const double appliedCurrency =
      RoundToDecimals(amounts.currencyDecimals, deleting ? head.CurTaxRoundOff()->GetAsFloat()
                                                         : OldHeadFloat(*head.CurTaxRoundOff()));
  if (std::fabs(appliedCurrency) >= currencyUnit) Add(head.TotalCurTaxAmount(), -appliedCurrency);
}

void TTableSoHead::TakeOldLineOff(BaseRawLineTable& line, const LineCounterAmounts& amounts) {
  const SOHeadObject& head = *fObj;
  const LineFigures old(line, true);
  Add(head.NetAmount(), -old(u"NetAmount"));
  Add(head.TotalDiscount(), -old(u"Discount"));
  Add(head.TaxRoundOff(), -old(u"TaxRoundOff"));
  Add(head.TotalTax(), -old(u"Tax"));
  if (amounts.currencyTotals) {
    Add(head.CurTaxRoundOff(), -old(u"CurTaxRoundOff"));
    Add(head.TotalCurDiscount(), -old(u"CurDiscount"));
    Add(head.NetCurAmount(), -old(u"NetCurAmount"));
    Add(head.TotalCurTaxAmount(), -old(u"CurTaxAmount"));
    if (NonZero(old(u"SelfAmountShare"))) Add(head.TotalSelfShare(), -old(u"SelfAmountShare"));
  }
  // The old share is worked out again from the old percentage, flag and amount, since the line's
  // share is not read from a field of its own.
  Add(head.TotalPayerShare(), -old.PayerShare());
}

void TTableSoHead::AddLine(BaseRawLineTable& line, const LineCounterAmounts& amounts) {
  const SOHeadObject& head = *fObj;
  const LineFigures now(line, false);
  const double s = amounts.sign;
  const int32_t cd = amounts.decimals;
  Add(head.NetAmount(), s * now(u"NetAmount"));
  Add(head.TotalDiscount(), s * now(u"Discount"));
  Add(head.TaxRoundOff(), s * now(u"TaxRoundOff"));
  Add(head.TotalTax(), s * now(u"Tax"));
  const double unit = std::pow(10.0, -cd);
  const double taxRoundOff = RoundToDecimals(cd, head.TaxRoundOff()->GetAsFloat());
  // This must follow the addition of the line's own round-off and precede SetTotal, which reads
  // the finished tax.
  if (!amounts.withoutDecimals && std::fabs(taxRoundOff) >= unit) Add(head.TotalTax(), taxRoundOff);
  SetTotal(*head.TotalAmount(), *head.TaxRoundOff(),
           head.NetAmount()->GetAsFloat() + head.TotalTax()->GetAsFloat(), cd,
           amounts.withoutDecimals);
  if (amounts.currencyTotals) AddLineInCurrency(line, amounts);
  Add(head.TotalSelfShare(), s * now(u"SelfAmountShare"));
  Add(head.TotalPayerShare(), s * now.PayerShare());
  // A binary double rarely holds the half exactly: "exactly half a unit" is within 1e-9.
  const double payerShare = head.TotalPayerShare()->GetAsFloat();
  const double scaled = std::fabs(payerShare) * std::pow(10.0, cd);
  // An exact half is pushed up by a hundredth of a unit so that later rounding does not depend on
  // how the half is held: with no decimals 100.5 becomes 100.51, and -100.5 becomes -100.49.
  if (std::fabs(scaled - std::floor(scaled) - 0.5) < 1e-9) Add(head.TotalPayerShare(), 0.01 * unit);
}

void TTableSoHead::AddLineInCurrency(BaseRawLineTable& line, const LineCounterAmounts& amounts) {
  const SOHeadObject& head = *fObj;
  // In local currency the currency fields are copied from the company's totals instead of being
  // added to, so AddLine must have finished those totals before it calls this.
  if (Company().IsLocalCurrency(head.CurrencyCode()->GetAsString())) {
    head.TotalCurDiscount()->SetAsFloat(head.TotalDiscount()->GetAsFloat());
    head.CurTaxRoundOff()->SetAsFloat(head.TaxRoundOff()->GetAsFloat());
    head.NetCurAmount()->SetAsFloat(head.NetAmount()->GetAsFloat());
    head.TotalCurTaxAmount()->SetAsFloat(head.TotalTax()->GetAsFloat());
    head.TotalCurAmount()->SetAsFloat(head.NetCurAmount()->GetAsFloat() +
                                      head.TotalCurTaxAmount()->GetAsFloat());
    return;
  }
  const LineFigures now(line, false);
  const double s = amounts.sign;
  const int32_t curd = amounts.currencyDecimals;
  Add(head.TotalCurDiscount(), s * now(u"CurDiscount"));
  Add(head.CurTaxRoundOff(), s * now(u"CurTaxRoundOff"));
  Add(head.NetCurAmount(), s * now(u"NetCurAmount"));
  Add(head.TotalCurTaxAmount(), s * now(u"CurTaxAmount"));
  const double roundOff = RoundToDecimals(curd, head.CurTaxRoundOff()->GetAsFloat());
  // With two decimals a round-off of 0.013 rounds to 0.01 and goes on the tax, while 0.004 rounds
  // to 0 and waits in CurTaxRoundOff for later lines.
  if (!amounts.withoutDecimals && std::fabs(roundOff) >= std::pow(10.0, -curd)) {
    Add(head.TotalCurTaxAmount(), roundOff);
  }
  SetTotal(*head.TotalCurAmount(), *head.CurTaxRoundOff(),
           head.NetCurAmount()->GetAsFloat() + head.TotalCurTaxAmount()->GetAsFloat(), curd,
           amounts.withoutDecimals);
}

// A self share that is only the tax round-off is no self share: the payer pays it all.
void TTableSoHead::FoldSelfShareRoundOff() {
  const SOHeadObject& head = *fObj;
  TvqField& selfShare = *head.TotalSelfShare();
  const int32_t decimals = selfShare.Decimals;
  const double unit = std::pow(10.0, -decimals);
  const double self = selfShare.GetAsFloat(), total = head.TotalAmount()->GetAsFloat();
  // When the self share is the whole total, the customer pays everything and nothing may be moved
  // to a payer.
  if (std::fabs(self - total) < unit || !NonZero(self)) return;
  // With no decimals, a self share of 0.4 and a round-off of -0.4 add up to 0, so the share is
  // cleared and the payer gets the whole total. A self share of 2000 stays as it is.
  if (std::fabs(RoundToDecimals(decimals, self + head.TaxRoundOff()->GetAsFloat())) >= unit) return;
  selfShare.SetAsFloat(0);
  head.TotalPayerShare()->SetAsFloat(total);
}

// The return type is deduced, so this definition has to stand before the functions that call it.
template <typename Read>
auto TTableSoHead::ReadOldHeadValue(Read read) {
  if (State() != dsEdit) return read();
  const TDataSetState saved = SetTempState(dsOldValue);
  try {
    // The value is taken into a local before the state goes back, because afterwards the same
    // field would give its current value. Both ways out restore the state, or later reads would go
    // on seeing old values.
    auto before = read();
    RestoreState(saved);
    return before;
  } catch (...) {
    RestoreState(saved);
    throw;
  }
}

Variant TTableSoHead::OldHeadValue(TvqField& field) {
  return ReadOldHeadValue([&field] { return field.GetAsVariant(); });
}

double TTableSoHead::OldHeadFloat(TvqField& field) {
  return ReadOldHeadValue([&field] { return field.GetAsFloat(); });
}

}  // namespace brennic
