// The price calculation of an item: after one of its price fields changed, the cost, purchase
// factor, prices with and without VAT, margins and ratios of its three price levels are brought in
// line, each level's prices rounded by its rounding rule.
#include <array>
#include <cmath>
#include <string_view>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {
namespace {

constexpr int32_t kFixedProfitRatio = 24784;  // IN-FIXEDPROFITRATIOONCHANGEITEM
constexpr int32_t kUseRoundingRule23 = 24852;  // USEROUNDINGRULE23

// The item's own fields that start a recalculation (upper case).
constexpr std::array<std::u16string_view, 24> kPriceFieldNames = {
    u"SALESTAXCODE",      u"COSTPRICE",          u"UNITPRICE1",         u"UNITPRICE2",
    u"UNITPRICE3",        u"MARGINRATIO1",       u"MARGIN1",            u"PROFITRATIO1",
    u"UNITPRICE1WITHTAX", u"MARGINRATIO2",       u"MARGIN2",            u"PROFITRATIO2",
    u"UNITPRICE2WITHTAX", u"MARGINRATIO3",       u"MARGIN3",            u"PROFITRATIO3",
    u"UNITPRICE3WITHTAX", u"PURCHASEPRICE",      u"CURRENCYCODE",       u"EXCHANGE",
    u"PURCHASEFACTOR",    u"PRICEROUNDINGRULE1", u"PRICEROUNDINGRULE2", u"PRICEROUNDINGRULE3",
};

// The comparison is exact, so the caller has to pass the name in upper case.
bool IsPriceField(const String& upperName) {
  for (std::u16string_view name : kPriceFieldNames) {
    if (upperName == name) return true;
  }
  return false;
}

bool IsZero(double x) { return std::fabs(x) <= 1e-12; }
// The tolerance is smaller than the gap between neighbouring doubles from 0.5 upward, so for
// values of that size this amounts to exact equality.
bool Equals(double a, double b) {
  return std::fabs(static_cast<long double>(a) - static_cast<long double>(b)) <= 1e-16L;
}

// Clears the re-entry flag on every way out.
class PriceChangeScope {
 public:
  // Only binds the flag. CalculateItemPrices raises it itself, just before Run.
  explicit PriceChangeScope(bool& flag) : fFlag(flag) {}
  ~PriceChangeScope() { fFlag = false; }
  PriceChangeScope(const PriceChangeScope&) = delete;
  PriceChangeScope& operator=(const PriceChangeScope&) = delete;

 private:
  bool& fFlag;
};

// One calculation for one item and one changed field. SetFixedProfit and SetRules have to come
// before Run, which works directly on the item's fields: a value written by one step is the input
// of the next, so the order of the steps matters.
class ItemPriceCalculation {
 public:
  ItemPriceCalculation(TvqDefaultDatabase& database, InItemObject& obj, TvqField& sender)
      : fDb(database), fObj(obj), fSender(sender), fSenderName(UpperCase(sender.FieldName())) {}

  void SetFixedProfit(bool value) { fFixedProfit = value; }
  void SetRules(const String& rule1, const String& rule2, const String& rule3) {
    fRules = {rule1, rule2, rule3};
  }
  void Run();

 private:
  // Asks the field list to raise on an unknown name, so the dereference does not meet a null
  // pointer.
  TvqField& Field(const String& name) const { return *fObj.FieldByName(name, true); }
  TvqField& LevelField(const char16_t* stem, int32_t level) const {
    return Field(stem + IntToStr(level));
  }
  bool SenderIs(const char16_t* upperName) const { return fSenderName == upperName; }
  double Cost() const { return fObj.CostPrice()->GetAsFloat(); }
  void RefreshRate();
  bool CostFromPurchasePrice();
  void PriceFromSender(int32_t level, const String& stem);
  void ZeroMarginsOfAllLevels(bool alsoProfit);
  void RecalculateLevel(int32_t level, bool fromPrice);
  void MarginsAfterRounding(int32_t level, bool fromPrice);

  TvqDefaultDatabase& fDb;
  InItemObject& fObj;
  TvqField& fSender;
  String fSenderName;
  bool fFixedProfit = false;
  std::array<String, 3> fRules;
  double fVat = 0;
};

void ItemPriceCalculation::Run() {
  // The rate comes first because the cost is computed from it, and the cost comes before the
  // levels because their margins are measured against it.
  RefreshRate();
  const bool costChanged = CostFromPurchasePrice();
  fVat = fDb.GetVatPercent(fObj.SalesTaxCode()->GetAsString(), 0);
  // These changes concern the whole item, so more than one level is recalculated: level 1 in any
  // case, levels 2 and 3 only when they are visible.
  if (costChanged || SenderIs(u"SALESTAXCODE") || SenderIs(u"COSTPRICE") ||
      fSenderName.starts_with(u"PRICEROUNDINGRULE")) {
    const double purchasePrice = fObj.PurchasePrice()->GetAsFloat();
    if (!IsZero(purchasePrice)) {
      // Solves cost = purchase price * exchange * factor for the factor: a cost of 1500, a
      // purchase price of 10 and a rate of 100 give 1.5. RefreshRate has already replaced a zero
      // rate, so the divisor is not 0.
      fObj.Purchasefactor()->SetAsFloat(Cost() /
                                        (purchasePrice * fObj.Exchange()->GetAsFloat()));
    }
    RecalculateLevel(1, false);
    if (fDb.GetPriceVisible(2)) RecalculateLevel(2, false);
    if (fDb.GetPriceVisible(3)) RecalculateLevel(3, false);
    return;
  }
  // Looks for the level and kind of field the sender is. A sender without a level, such as
  // PURCHASEPRICE when the cost did not move, matches nothing and the levels stay as they are.
  for (int32_t level = 1; level <= 3; ++level) {
    for (const char16_t* stem :
         {u"MARGINRATIO", u"MARGIN", u"PROFITRATIO", u"UNITPRICE", u"UNITPRICEWITHTAX"}) {
      String name = stem;
      // Here the level number stands inside the name, as in UNITPRICE2WITHTAX, and not at its end.
      if (name == u"UNITPRICEWITHTAX") {
        name = u"UNITPRICE" + IntToStr(level) + u"WITHTAX";
      } else {
        name += IntToStr(level);
      }
      if (fSenderName == name) return PriceFromSender(level, stem);
    }
  }
}

void ItemPriceCalculation::RefreshRate() {
  TvqField& exchange = *fObj.Exchange();
  // A rate of 0 or 1 counts as not set and is looked up for today, even when EXCHANGE itself is
  // the sender. If the lookup gives 0 the rate becomes 1, so the later division and multiplication
  // have a usable value.
  if (SenderIs(u"CURRENCYCODE") || Equals(exchange.GetAsFloat(), 1) ||
      IsZero(exchange.GetAsFloat())) {
    exchange.SetAsFloat(fDb.CurrencyRateSell(fObj.CurrencyCode()->GetAsString(), UtcTodayRec()));
  }
  if (IsZero(exchange.GetAsFloat())) exchange.SetAsFloat(1);
}

// Returns true only when the cost really moved, which is what makes Run recalculate the levels. A
// zero purchase price or factor leaves the existing cost alone instead of wiping it out.
bool ItemPriceCalculation::CostFromPurchasePrice() {
  if (!fDb.CostPriceChangeIsEnabled()) return false;
  if (!SenderIs(u"CURRENCYCODE") && !SenderIs(u"PURCHASEPRICE") && !SenderIs(u"EXCHANGE") &&
      !SenderIs(u"PURCHASEFACTOR")) {
    return false;
  }
  const double purchasePrice = fObj.PurchasePrice()->GetAsFloat();
  const double factor = fObj.Purchasefactor()->GetAsFloat();
  if (IsZero(purchasePrice) || IsZero(factor)) return false;
  const double cost = purchasePrice * fObj.Exchange()->GetAsFloat() * factor;
  const bool changed = !Equals(cost, Cost());
  fObj.CostPrice()->SetAsFloat(cost);
  return changed;
}

// Turns the changed field into a unit price and lets RecalculateLevel derive the rest. With a cost
// of 80, a margin ratio of 20 gives 80 / 0.8, a margin of 20 gives 80 + 20 and a profit ratio of
// 25 gives 80 * 1.25, each of them 100.
void ItemPriceCalculation::PriceFromSender(int32_t level, const String& stem) {
  TvqField& price = LevelField(u"UnitPrice", level);
  const double cost = Cost();
  if (stem == u"MARGINRATIO") {
    const double ratio = fSender.GetAsFloat();
    // No positive price has a margin ratio of 100 or more over a positive cost, and without a cost
    // there is nothing to measure against. The sender is set to 0 and the level is not
    // recalculated.
    if (ratio >= 100 || IsZero(cost)) return fSender.SetAsFloat(0);
    price.SetAsFloat(Equals(ratio, 100) ? 0 : cost / (1 - ratio / 100));
    RecalculateLevel(level, true);
  } else if (stem == u"MARGIN") {
    if (IsZero(cost)) return fSender.SetAsFloat(0);
    price.SetAsFloat(cost + fSender.GetAsFloat());
    RecalculateLevel(level, true);
  } else if (stem == u"PROFITRATIO") {
    if (IsZero(cost)) return fSender.SetAsFloat(0);
    price.SetAsFloat(cost * (1 + fSender.GetAsFloat() / 100));
    // Passes false because the ratio, not the price, is the input: under fixed profit the price is
    // then computed from the ratio again.
    RecalculateLevel(level, false);
  } else if (stem == u"UNITPRICE") {
    RecalculateLevel(level, true);
  } else {
    const double withTax = fSender.GetAsFloat();
    price.SetAsFloat(fVat == 0 ? withTax : withTax / (1 + fVat / 100));
    RecalculateLevel(level, true);
  }
}

// Clears three levels although it is called for one, since the levels share a single cost.
void ItemPriceCalculation::ZeroMarginsOfAllLevels(bool alsoProfit) {
  for (int32_t level = 1; level <= 3; ++level) {
    LevelField(u"MarginRatio", level).SetAsFloat(0);
    LevelField(u"Margin", level).SetAsFloat(0);
    if (alsoProfit) LevelField(u"ProfitRatio", level).SetAsFloat(0);
  }
}

// Works in a fixed order: margins from the price, the price from a fixed profit ratio, the price
// with VAT, rounding, and then the margins once more because rounding may have moved the price.
// fromPrice tells that the unit price is the input, so fixed profit must not overwrite it.
void ItemPriceCalculation::RecalculateLevel(int32_t level, bool fromPrice) {
  TvqField& price = LevelField(u"UnitPrice", level);
  TvqField& withTax = Field(u"UnitPrice" + IntToStr(level) + u"WithTax");
  TvqField& profitRatio = LevelField(u"ProfitRatio", level);
  const double cost = Cost();
  if (IsZero(cost)) {
    // Under fixed profit the ratio is an input that has to survive, so it is not cleared with the
    // margins.
    ZeroMarginsOfAllLevels(!fFixedProfit);
    if (!IsZero(fObj.PurchasePrice()->GetAsFloat())) fObj.Purchasefactor()->SetAsFloat(0);
  } else {
    const double margin = price.GetAsFloat() - cost;
    LevelField(u"Margin", level).SetAsFloat(margin);
    // A margin ratio divides by the price, so a zero price gets -100 instead of a division by 0.
    if (IsZero(price.GetAsFloat())) {
      LevelField(u"MarginRatio", level).SetAsFloat(-100);
      if (!fFixedProfit) profitRatio.SetAsFloat(-100);
    } else {
      const double ratio = margin / price.GetAsFloat() * 100;
      LevelField(u"MarginRatio", level).SetAsFloat(ratio);
      // Rebuilds the price from the ratio and arrives at the same amount apart from floating-point
      // error: cost 80 and price 100 give a ratio of 20, and 80 / 0.8 is 100.
      price.SetAsFloat(Equals(ratio, 100) ? cost : cost / (1 - ratio / 100));
    }
  }
  // Replaces the price, so the margins written above no longer fit until MarginsAfterRounding
  // writes them anew. With a zero cost the price becomes 0 here.
  if (fFixedProfit && !fromPrice) {
    price.SetAsFloat(cost * (1 + profitRatio.GetAsFloat() / 100));
  }
  if (fVat == 0) {
    withTax.SetAsFloat(price.GetAsFloat());
  } else {
    withTax.SetAsFloat(price.GetAsFloat() * (1 + fVat / 100));
    price.SetAsFloat(withTax.GetAsFloat() / (1 + fVat / 100));
  }
  // Rules are stored from 0 and levels count from 1. The rule gets both prices, so either may
  // differ afterwards.
  fDb.ApplyRoundingRule(fRules[static_cast<size_t>(level - 1)], withTax, price, fVat);
  MarginsAfterRounding(level, fromPrice);
}

void ItemPriceCalculation::MarginsAfterRounding(int32_t level, bool fromPrice) {
  const double cost = Cost();
  // Under fixed profit the ratio is rewritten only when the price was the input; otherwise it is
  // what the price was made from.
  const bool setsProfit = fromPrice || !fFixedProfit;
  if (IsZero(cost)) return ZeroMarginsOfAllLevels(fromPrice && !fFixedProfit);
  TvqField& price = LevelField(u"UnitPrice", level);
  TvqField& profitRatio = LevelField(u"ProfitRatio", level);
  const double margin = price.GetAsFloat() - cost;
  LevelField(u"Margin", level).SetAsFloat(margin);
  if (IsZero(price.GetAsFloat())) {
    LevelField(u"MarginRatio", level).SetAsFloat(-100);
    if (setsProfit) profitRatio.SetAsFloat(-100);
    return;
  }
  LevelField(u"MarginRatio", level).SetAsFloat(margin / price.GetAsFloat() * 100);
  // Leaves the ratio alone when it is the changed field, so the entered number is not replaced by
  // one from the rounded price. With cost 80, an entered 25 gives 100; rounded to 101 it would
  // otherwise turn into 26.25.
  if (setsProfit && &fSender != &profitRatio) profitRatio.SetAsFloat(margin / cost * 100);
}

}  // namespace

bool TvqDefaultDatabase::CalculateItemPrices(InItemObject& obj, TvqField* sender,
                                             bool inPrTrItemForm) {
  if (sender == nullptr || fInPriceChangeField) return false;
  if (!IsPriceField(UpperCase(sender->FieldName()))) return false;
  const PriceChangeScope scope(fInPriceChangeField);
  ItemPriceCalculation calculation(*this, obj, *sender);
  // Fixed profit needs both the calling form and the control number; for other callers the control
  // number is not even read.
  calculation.SetFixedProfit(inPrTrItemForm && GetGeCtrlNumber(kFixedProfitRatio) == 1);
  const String rule1 = obj.PriceRoundingRule1()->GetAsString();
  if (GetGeCtrlNumber(kUseRoundingRule23) == 1) {
    const String rule2 = obj.PriceRoundingRule2()->GetAsString();
    const String rule3 = obj.PriceRoundingRule3()->GetAsString();
    // An empty rule for level 2 or 3 falls back to the rule of level 1, the same rule that all
    // levels get when the control number is off.
    calculation.SetRules(rule1, rule2.empty() ? rule1 : rule2, rule3.empty() ? rule1 : rule3);
  } else {
    calculation.SetRules(rule1, rule1, rule1);
  }
  // From here until scope ends, a call that comes back in through a field write returns false at
  // the top and does not start a second calculation.
  fInPriceChangeField = true;
  calculation.Run();
  return true;
}

}  // namespace brennic
