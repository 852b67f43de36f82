// Landed cost of a goods-receipt line and the sales prices it proposes for its item.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "platform/numbers.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/item_reference_tables.h"
#include "tables/in/items_table.h"
#include "tables/po/journal_head_table.h"
#include "tables/po/journal_line_tables.h"
#include "tables/po/purchasing_keys.h"

namespace brennic {
namespace {

// PERSISTENT: the company settings of the price calculation and the keys the look-ups search.
constexpr int32_t kCtrlSelection[3] = {17158, 17160, 17162};  // "CUSTOMREPORT-PRICECALCPRICEnSELECT"
constexpr int32_t kCtrlTolerance[3] = {17159, 17161, 17163};  // "CUSTOMREPORT-PRICECALCPRICEnDIFFR"
// Non-zero makes ShownVatFactor take the purchase VAT out of a price before its markup and margin
// are shown.
constexpr int32_t kCtrlShowWithoutVat = 17164;  // "CUSTOMREPORT-PRICECALCSHOWWITHVAT"
constexpr int32_t kCtrlPriceDecimals = 17165;   // "CUSTOMREPORT-PRICECALCNUMBEROFDECIMALS"
// 1 starts from the vendor's price plus markup and may keep the item's price, 2 takes the vendor's
// price times the rate with no markup, and other values start from the line's cost price.
constexpr int32_t kCtrlPriceBasis = 17990;      // "POJ-CALCPRICEFROMVENDORPRICE"
constexpr int32_t kCtrlSpreadByWeight = 18007;  // "POJ-CALCCOSTFROMWEIGHTORAMOUNT"
constexpr int32_t kCtrlPurchaseFactor = 17992;  // "POJ-USEPURCHASEFACTORFORCOSTPRICE"
// Read at each calculation in CalcSalesPrice, not kept with the settings that ReadPriceSettings
// loads.
constexpr int32_t kCtrlGroupProfit = 17437;     // "PO-USEPROFITPERCENTFROMITEMGROUP"
constexpr int32_t kCtrlOwnRoundingRules = 24852;  // "USEROUNDINGRULE23"
constexpr int32_t kPostedLinesByItem = 2;
constexpr int32_t kPriceChangesByLevel = 3;  // PriceType, ItemCode, DateChanged
// Times are counted in days, so 15 seconds is 15/86400. The search for a posted price change
// starts this much before the line's creation time.
constexpr double kFifteenSeconds = 15.0 / 86400;
constexpr const char16_t* kCostPriceValue = u"COSTPRICE";
constexpr const char16_t* kPriceValue = u"PRICE";

// The level's fields of a line and of an item (level 1..3).
TvqField* SelectedInput(POrderJournalLineObject& l, int n) {
  return n == 1 ? l.SelectedPrice1Input() : n == 2 ? l.SelectedPrice2Input() : l.SelectedPrice3Input();
}
TvqField* Selected(POrderJournalLineObject& l, int n) {
  return n == 1 ? l.SelectedPrice1() : n == 2 ? l.SelectedPrice2() : l.SelectedPrice3();
}
TvqField* SelectedWithTax(POrderJournalLineObject& l, int n) {
  return n == 1 ? l.SelectedPrice1WithTax() : n == 2 ? l.SelectedPrice2WithTax() : l.SelectedPrice3WithTax();
}
TvqField* ItemPrice(InItemObject& i, int n) {
  return n == 1 ? i.UnitPrice1() : n == 2 ? i.UnitPrice2() : i.UnitPrice3();
}
TvqField* ItemPriceWithTax(InItemObject& i, int n) {
  return n == 1 ? i.UnitPrice1WithTax() : n == 2 ? i.UnitPrice2WithTax() : i.UnitPrice3WithTax();
}
TvqField* ItemProfitRatio(InItemObject& i, int n) {
  return n == 1 ? i.ProfitRatio1() : n == 2 ? i.ProfitRatio2() : i.ProfitRatio3();
}
TvqField* ItemRoundingRule(InItemObject& i, int n) {
  return n == 1 ? i.PriceRoundingRule1() : n == 2 ? i.PriceRoundingRule2() : i.PriceRoundingRule3();
}
// Builds the names under which DoCreateCalcFields added the fields: Price, 2 and MarkupPct give
// Price2MarkupPct.
String LevelName(const char16_t* prefix, int n, const char16_t* suffix) {
  return String(prefix) + IntToStr(n) + suffix;
}

// A change in percent against a reference, 100 when there is none and the value is not zero.
double ChangePercent(double value, double reference, int32_t decimals) {
  if (IsZeroAmount(reference)) return IsZeroWithin(-decimals, value) ? 0 : 100;
  // Both sides are rounded first, so that a difference too small to be shown does not appear as a
  // change. 110 against 100 gives 10.
  return (RoundToDecimals(decimals, value) / RoundToDecimals(decimals, reference) - 1) * 100;
}

}  // namespace

// Without a company the settings keep the values they had.
void TTablePOrderJournalLine::ReadPriceSettings() {
  TvqDefaultDatabase* company = CompanyOrNull();
  if (company == nullptr) return;
  for (int i = 0; i < 3; ++i) {
    fPrices.selection[i] = company->GetGeCtrlNumber(kCtrlSelection[i]);
    // The setting is stored in hundredths of a percent: 250 means 2.5 percent and becomes the
    // fraction 0.025, which DoPriceCalc multiplies by the item's price.
    fPrices.tolerance[i] = company->GetGeCtrlNumber(kCtrlTolerance[i]) / 100.0 / 100.0;
  }
  fPrices.showWithoutVat = company->GetGeCtrlNumber(kCtrlShowWithoutVat) != 0;
  fPrices.decimals = company->GetGeCtrlNumber(kCtrlPriceDecimals);
  fPrices.basis = company->GetGeCtrlNumber(kCtrlPriceBasis);
  fPrices.spreadByWeight = company->GetGeCtrlNumber(kCtrlSpreadByWeight) == 1;
  fPrices.usePurchaseFactor = company->GetGeCtrlNumber(kCtrlPurchaseFactor) == 1;
}

// Level 1 is visible even without a company. Level 3 needs level 2 to be visible as well, so
// hiding level 2 hides both.
bool TTablePOrderJournalLine::LevelVisible(int level) {
  TvqDefaultDatabase* company = CompanyOrNull();
  if (level == 1) return true;
  if (company == nullptr || !company->GetPriceVisible(2)) return false;
  return level == 2 || company->GetPriceVisible(3);
}

// 0 means that no calculation by the head is running, or that there is no head table.
// MarkupOfLevel and CalcSalesPrice use this to tell a single line being worked on from a run over
// the receipt.
int32_t TTablePOrderJournalLine::HeadPhase() {
  TTablePOrderJournalHead* head = GetHeadTable();
  return head != nullptr ? head->CalcPhase() : 0;
}

// --- cost ---

void TTablePOrderJournalLine::CalcCostTotals() {
  POrderJournalLineObject& line = *fObj;
  const int32_t kind = line.LineInputType()->GetAsInteger();
  // A cost line is spread over the items only if its type is marked for the price calculation.
  const bool costInPrice = kind == po::kCostLine &&
                           DefaultDatabase(*this).PojTypesInPriceCalc(line.InputCode()->GetAsString());
  // Both totals are written for every kind of line, with 0 where they do not apply, so a line
  // whose kind was changed does not keep an amount of its former kind.
  line.TotalAmountInCost()->SetAsFloat(costInPrice ? line.TotalAmountInput()->GetAsFloat() : 0);
  line.TotalCostAmount()->SetAsFloat(
      kind == po::kItemLine ? line.CostPrice()->GetAsFloat() * line.PUnitQuantity()->GetAsFloat()
                            : 0);
}

namespace {

// Customs and further cost per line unit, and the line's share of the receipt's costs by weight.
struct CostParts {
  double extra = 0, share = 0;
};

// Used both to build the cost price and to take it apart again, so CalcCostPrice and
// ReversedCostPrice agree on what is added to the purchase price.
CostParts PartsOf(POrderJournalLineObject& line, TTablePOrderJournalHead& headTable, bool byWeight) {
  POrderJournalHeadObject& head = *headTable.Obj();
  CostParts parts;
  const double units = line.PUnitQuantity()->GetAsFloat();
  // With no units there is nothing to divide by, and both parts stay 0.
  if (line.PUnitQuantity()->IsZero()) return parts;
  // Customs and WOPCost are sums for the whole line: 600 and 200 on 10 units add 80 to each unit.
  parts.extra = (line.Customs()->GetAsFloat() + line.WOPCost()->GetAsFloat()) / units;
  const double weight = head.TotalWeight()->GetAsFloat();
  // The share stays 0 when costs are not spread by weight or the receipt has no weight to divide
  // by.
  if (byWeight && !IsZeroAmount(weight)) {
    const double receiptCost = headTable.TotalCost() != nullptr ? headTable.TotalCost()->GetAsFloat() : 0;
    // Example: a line of 20 in a receipt weighing 100, an amount of 10 at a rate of 150, and 500
    // of receipt cost. The cost to spread is 2000, the line bears 400 of it, and with 10 units the
    // share is 40 each.
    parts.share = line.NetWeight()->GetAsFloat() *
                  (head.Exchange()->GetAsFloat() * head.LineAmountInCost()->GetAsFloat() + receiptCost) /
                  weight / units;
  }
  return parts;
}

}  // namespace

void TTablePOrderJournalLine::CalcCostPrice() {
  POrderJournalLineObject& line = *fObj;
  POrderJournalHeadObject* head = HeadObj();
  const int32_t kind = line.LineInputType()->GetAsInteger();
  // These lines carry no customs or share; their cost is the purchase price at the head's exchange
  // rate.
  if (head != nullptr && (kind == po::kCostLine || kind == po::kAccountLine)) {
    line.CostPrice()->SetAsFloat(line.PurchasePrice()->GetAsFloat() * head->Exchange()->GetAsFloat());
  } else if (head != nullptr && kind == po::kItemLine) {
    const double exchange = head->Exchange()->GetAsFloat();
    const double price = line.PurchasePrice()->GetAsFloat();
    const CostParts parts = PartsOf(line, *GetHeadTable(), fPrices.spreadByWeight);
    // Spread by weight, a price of 10 at rate 150 with 80 extra and a share of 40 costs 1620.
    // Otherwise the head's cost price rate already holds the spread: at 160 the same line costs 80
    // + 1600 = 1680.
    double cost = fPrices.spreadByWeight ? parts.extra + exchange * price + parts.share
                                         : parts.extra + price * head->CostPriceRate()->GetAsFloat();
    // This replaces the cost worked out above instead of adding to it, so customs and share drop
    // out. A factor of 1.2 gives 1.2 * 150 * 10 = 1800; an item without a factor costs 1500.
    if (fPrices.usePurchaseFactor) {
      const double factor = Initemsobj()->Purchasefactor()->GetAsFloat();
      cost = IsZeroAmount(factor) ? exchange * price : factor * exchange * price;
    }
    line.CostPrice()->SetAsFloat(cost);
  }
  // Must come last, since the total for an item line is taken from the cost price just written. It
  // also runs without a head, on the cost price the line already has.
  CalcCostTotals();
}

// The way back from a cost price to the purchase price. Without a head there is no rate, and
// nothing is changed, the totals included.
void TTablePOrderJournalLine::ReversedCostPrice(double newCostPrice) {
  POrderJournalLineObject& line = *fObj;
  POrderJournalHeadObject* head = HeadObj();
  const int32_t kind = line.LineInputType()->GetAsInteger();
  if (head == nullptr) return;
  const double exchange = head->Exchange()->GetAsFloat();
  // For these kinds the cost is read from the line itself; the argument is used for item lines.
  if (kind == po::kCostLine || kind == po::kAccountLine) {
    const double cost = line.CostPrice()->GetAsFloat();
    // A zero rate would divide by zero, so the cost is then taken over unchanged as the purchase
    // price.
    line.PurchasePrice()->SetAsFloat(head->Exchange()->IsZero() ? cost : cost / exchange);
  } else if (kind == po::kItemLine) {
    line.CostPrice()->SetAsFloat(newCostPrice);
    const CostParts parts = PartsOf(line, *GetHeadTable(), fPrices.spreadByWeight);
    const double rate = head->CostPriceRate()->GetAsFloat();
    if (fPrices.spreadByWeight && !IsZeroAmount(exchange)) {
      // Undoes the sum in CalcCostPrice: (1620 - (40 + 80)) / 150 gives 10 again. If the divisor
      // of the chosen method is zero, neither branch runs and the purchase price is kept.
      line.PurchasePrice()->SetAsFloat((newCostPrice - (parts.share + parts.extra)) / exchange);
    } else if (!fPrices.spreadByWeight && !IsZeroAmount(rate)) {
      line.PurchasePrice()->SetAsFloat((newCostPrice - parts.extra) / rate);
    }
    if (fPrices.usePurchaseFactor) {
      const bool noFactor = IsZeroAmount(Initemsobj()->Purchasefactor()->GetAsFloat());
      // With a factor but no rate there is no purchase price to derive: it stays.
      if (noFactor && IsZeroAmount(exchange)) {
        line.PurchasePrice()->SetAsFloat(newCostPrice);
      } else if (!IsZeroAmount(exchange)) {
        line.PurchasePrice()->SetAsFloat(newCostPrice / exchange);
      }
    }
  }
  CalcCostTotals();
}

// --- proposed sales prices ---

double TTablePOrderJournalLine::UnitCost() { return MapToUnitCode(fObj->CostPrice()->GetAsFloat()); }

// True means that CalcSalesPrice proposes the price the item already has. That holds for an item
// with a medicine number that is not marked as a retail drug, and with basis 1 for an item whose
// vendor price equals that of the posted line found.
bool TTablePOrderJournalLine::KeepsItemPrice(InItemObject& item) {
  if (!item.MedicineNameNumber()->GetAsString().empty() && !item.RetailDrug()->GetAsBoolean()) return true;
  if (fPrices.basis != 1 || fPostedLines == nullptr) return false;
  const String code = fObj->InputCode()->GetAsString();
  fPostedLines->SetIndexNumber(kPostedLinesByItem);
  // A nearest search can stop on another item's line, so the code is compared again before the
  // vendor price is.
  if (!fPostedLines->FindNearest({Variant::Str(code)}, false)) return false;
  POrderJournalLineObject& posted = *fPostedLines->Obj();
  return posted.InputCode()->GetAsString() == code &&
         IsZeroAmount(posted.VendorPrice()->GetAsFloat() - fObj->VendorPrice()->GetAsFloat());
}

double TTablePOrderJournalLine::CalcSalesPrice(int level, double markup, InItemObject& item,
                                               POrderJournalHeadObject& head) {
  POrderJournalLineObject& line = *fObj;
  TvqDefaultDatabase& company = Company();
  const bool withTax = head.PriceCalcInputWithTax()->GetAsBoolean();
  const int32_t d = fPrices.decimals;
  // A kept price is returned as it stands: no markup, limits, tax or rounding is applied to it.
  if (KeepsItemPrice(item)) {
    return (withTax ? ItemPriceWithTax(item, level) : ItemPrice(item, level))->GetAsFloat();
  }
  const double rate = head.CostPriceRate()->GetAsFloat();
  // The vendor's price at the cost price rate is the whole result here, with no markup and no
  // group limits: 10 at a rate of 160 gives 1600.
  if (fPrices.basis == 2) {
    return RoundToDecimals(d, rate * (withTax ? line.VendorPriceWithTax() : line.VendorPrice())->GetAsFloat());
  }
  const String group = item.Group()->GetAsString();
  // The existence check is also what puts the group table on the item's group. The group's values
  // are therefore read only after it has succeeded.
  const bool groupExists = !group.empty() && company.ItemGroupExists(group, false);
  TvqTable& groups = tables::InGroupTable(company);
  const auto groupValue = [&](const char16_t* name) { return groups.vqFieldByName(name)->GetAsFloat(); };
  // Becomes true as soon as one of the four limits is set; a group without limits skips the whole
  // block below.
  bool limits = false;
  if (groupExists) {
    for (const char16_t* name : {u"MaxProfit", u"MinProfit", u"MaxProfitRatio", u"MinProfitRatio"}) {
      limits = limits || !groups.vqFieldByName(name)->IsZero();
    }
  }
  double ratio = markup;
  double c = 0;
  if (fPrices.basis == 1) {
    const double quantity = line.Quantity()->GetAsFloat();
    // Here the extra cost is divided by the stock quantity, not by the line units as in PartsOf,
    // because the price wanted is per stock unit.
    const double extra = IsZeroAmount(quantity) ? 0
                         : (line.Customs()->GetAsFloat() + line.WOPCost()->GetAsFloat()) / quantity;
    double vendorCost = line.VendorPrice()->GetAsFloat() * rate;
    // The vendor's price is per line unit: a line of several stock units per line unit shares
    // it over the stock units its line units hold.
    if (!IsZeroAmount(quantity) && !IsZeroAmount(line.PUnitQuantity()->GetAsFloat() - quantity)) {
      // Example: 1600 per line unit, 2 line units holding 24 stock units, gives 1600 * 2 / 24 =
      // 133.33 per stock unit.
      vendorCost = vendorCost * line.PUnitQuantity()->GetAsFloat() / quantity;
    }
    c = RoundToDecimals(line.CostPrice()->Decimals, vendorCost + extra);
  } else {
    c = UnitCost();
  }
  // The group's ratio takes the place of the markup passed in when the level has a selection, the
  // setting is 1 and the ratio is not zero. The test for the group stands before the read, which
  // would otherwise use whatever row the table is on.
  if (fPrices.selection[level - 1] != 0 && company.GetGeCtrlNumber(kCtrlGroupProfit) == 1 && groupExists &&
      !IsZeroAmount(groupValue(u"EDIDefaultProfitRatio"))) {
    ratio = groupValue(u"EDIDefaultProfitRatio");
  }
  // The ratio is a markup on cost: 50 on a cost of 1000 gives 1500.
  double price = (ratio / 100 + 1) * c;
  // The limits apply while the head's calculation runs. With a single line being edited, the price
  // may lie outside them.
  if (limits && HeadPhase() != 0) {
    const double maxRatio = groupValue(u"MaxProfitRatio"), minRatio = groupValue(u"MinProfitRatio");
    if (!IsZeroAmount(price)) {
      const double margin = (price - c) / price * 100;
      if (!IsZeroAmount(margin)) {
        // The maximum is a margin on the price, not a markup on cost. A price of 1500 on a cost of
        // 1000 has a margin of 33.3; with a maximum of 25 it becomes 1000 / 0.75 = 1333.33. A
        // limit of 100 is passed over because it would divide by zero.
        if (!IsZeroAmount(maxRatio) && !IsZeroAmount(maxRatio - 100) && margin > maxRatio) {
          price = c / (1 - maxRatio / 100);
        } else if (minRatio > ratio && !IsZeroAmount(minRatio - 100)) {
          price = c / (1 - minRatio / 100);
        }
      }
    }
    // Measured again after the ratio limits, so the limits in money have the last word. With a
    // cost of 1000 and a maximum profit of 200, 1333.33 comes down to 1200.
    const double profit = price - c;
    const double maxProfit = groupValue(u"MaxProfit"), minProfit = groupValue(u"MinProfit");
    if (!IsZeroAmount(maxProfit) && profit > maxProfit) {
      price = c + maxProfit;
    } else if (profit < minProfit) {
      price = c + minProfit;
    }
  }
  // Tax is added after the limits, which therefore compare prices and cost without tax. Rounding
  // follows, so the result has the set number of decimals with or without tax.
  if (withTax) price = company.AmountWithTax(price, line.TaxPercent()->GetAsFloat());
  return RoundToDecimals(d, price);
}

double TTablePOrderJournalLine::MarkupOfLevel(int level, InItemObject& item) {
  // The markup shown on the line counts only for a level with selection 1 outside the head's
  // calculation; otherwise the item's own ratio is used.
  if (HeadPhase() != 0 || fPrices.selection[level - 1] != 1) {
    return ItemProfitRatio(item, level)->GetAsFloat();
  }
  return Calc(LevelName(u"Price", level, u"MarkupPct").c_str())->GetAsFloat();
}

// Fills the input price of each visible level of an item line; a line of another kind, or one
// without a head, is left alone.
void TTablePOrderJournalLine::DoPriceCalc(bool forceAssignment) {
  POrderJournalLineObject& line = *fObj;
  POrderJournalHeadObject* head = HeadObj();
  if (head == nullptr || line.LineInputType()->GetAsInteger() != po::kItemLine) return;
  InItemObject& item = *Initemsobj();
  const bool withTax = head->PriceCalcInputWithTax()->GetAsBoolean();
  for (int level = 1; level <= 3; ++level) {
    if (!LevelVisible(level)) continue;
    TvqField* input = SelectedInput(line, level);
    // A price already on the line stays unless the caller forces a new one.
    if (!forceAssignment && !input->IsZero()) continue;
    const double itemPrice = (withTax ? ItemPriceWithTax(item, level) : ItemPrice(item, level))->GetAsFloat();
    const int32_t selection = fPrices.selection[level - 1];
    double value;
    if (selection == 0) {
      value = itemPrice;
    } else if (selection == 1 || selection == 2) {
      const double calculated = CalcSalesPrice(level, MarkupOfLevel(level, item), item, *head);
      // The tolerance is a share of the item's price. At 1000 and 0.025, a calculated 1020 is
      // within 25 and selection 2 keeps 1000, while 1030 replaces it. Selection 1 takes the
      // calculated price in either case.
      const bool differs = std::fabs(calculated - itemPrice) > itemPrice * fPrices.tolerance[level - 1];
      value = selection == 1 || differs ? calculated : itemPrice;
    } else {
      // Another selection number leaves the level's input as it is and skips the rounding too.
      continue;
    }
    // Written without the change event, so the follow-up work is called directly:
    // SelectedPriceRule derives the prices with and without tax from this input.
    AssignValueNoChangeEvent(input, Variant::Double(value));
    SelectedPriceRule(level);
  }
  if (forceAssignment) CalcCostPrice();
}

// Expects the input price to be set. From it come the two stored prices, rounded by the item's
// rule, and then the input itself is brought in line with the result.
void TTablePOrderJournalLine::SelectedPriceRule(int level) {
  POrderJournalLineObject& line = *fObj;
  POrderJournalHeadObject* head = HeadObj();
  if (head == nullptr) return;
  TvqDefaultDatabase& company = Company();
  InItemObject& item = *Initemsobj();
  const double t = company.GetVatPercent(item.SalesTaxCode()->GetAsString(), 0);
  const bool withTax = head->PriceCalcInputWithTax()->GetAsBoolean();
  TvqField* input = SelectedInput(line, level);
  TvqField* plain = Selected(line, level);
  TvqField* taxed = SelectedWithTax(line, level);
  const double value = input->GetAsFloat();
  // The head decides which side was entered. With 24 percent tax, an input of 1240 with tax gives
  // 1000 without; an input of 1000 without tax gives 1240 with.
  if (withTax) {
    taxed->SetAsFloat(value);
    plain->SetAsFloat(company.AmountWithoutTax(value, t));
  } else {
    plain->SetAsFloat(value);
    taxed->SetAsFloat(company.AmountWithTax(value, t));
  }
  // Levels 2 and 3 follow the rounding rule of level 1 unless the company has turned on rules of
  // their own.
  const int ruleLevel = level == 1 || company.GetGeCtrlNumber(kCtrlOwnRoundingRules) == 0 ? 1 : level;
  company.ApplyRoundingRule(ItemRoundingRule(item, ruleLevel)->GetAsString(), *taxed, *plain, t);
  // The rounding works on the two stored prices, so the input is read back from the one on its
  // side. Without this it would still show the unrounded entry.
  AssignValueNoChangeEvent(input, (withTax ? taxed : plain)->GetAsVariant());
  const double rounded = input->GetAsFloat();
  const double cost = UnitCost();
  // A cost that is zero at the decimals of the cost price counts as no cost, which keeps the
  // percentages below from dividing by next to nothing.
  const bool noCost = IsZeroWithin(-line.CostPrice()->Decimals, cost);
  TvqField* markup = Calc(LevelName(u"Price", level, u"MarkupPct").c_str());
  TvqField* margin = Calc(LevelName(u"Price", level, u"MarginPct").c_str());
  // A markup of zero is left at zero; one that is set is worked out again from the rounded price,
  // as 1500 on a cost of 1000 gives 50.
  if (!markup->IsZero()) {
    AssignValueNoChangeEvent(markup, Variant::Double(noCost ? 0 : rounded * 100 / cost - 100));
  }
  if (noCost) {
    AssignValueNoChangeEvent(margin, Variant::Double(0));
  } else if (!IsZeroAmount(rounded)) {
    AssignValueNoChangeEvent(margin, Variant::Double((rounded - cost) / rounded * 100));
  }
}

// The factor by which a price is multiplied before it is compared with the cost: 1 normally, and 1
// / 1.24 = 0.806 when VAT of 24 percent is to be left out.
double TTablePOrderJournalLine::ShownVatFactor(InItemObject& item) {
  if (!fPrices.showWithoutVat) return 1;
  const double v = Company().GetPurchaseVatPercent(item.PurchaseTaxCode()->GetAsString(),
                                                   fObj->InvoiceDate()->GetAsInteger());
  return 1 / (1 + v / 100);
}

void TTablePOrderJournalLine::EnterMarkup(int level, double markup) {
  if (!IsZeroAmount(markup)) {
    // The inverse of the factor that ShowMarkupsAndMargins applies, so the markup entered comes
    // back on display. A markup of 50 on a cost of 1000 with 24 percent VAT left out sets 1860,
    // which is shown as 1500 against 1000. A markup of zero does not touch the price.
    const double a = 1 / ShownVatFactor(*Initemsobj());
    AssignValueNoChangeEvent(SelectedInput(*fObj, level), Variant::Double((markup / 100 + 1) * UnitCost() * a));
  }
  // The order matters: the rule rounds the price first, and the percentages are then shown for the
  // rounded price, so they may differ slightly from what was entered.
  SelectedPriceRule(level);
  ShowMarkupsAndMargins(*Initemsobj());
}

void TTablePOrderJournalLine::EnterMargin(int level, double margin) {
  const double q = fObj->PUnitQuantity()->GetAsFloat();
  // The quantity cancels out, and the price is cost / (1 - margin / 100): for a margin of 25, a
  // cost of 1000 and 2 units, -200000 / -150 = 1333.33. A margin of 100 or a quantity of 0 makes
  // the divisor zero, and the price is then kept.
  const double divisor = margin * q - 100 * q;
  if (!IsZeroAmount(divisor)) {
    AssignValueNoChangeEvent(SelectedInput(*fObj, level), Variant::Double(-(UnitCost() * q * 100) / divisor));
  }
  SelectedPriceRule(level);
  ShowMarkupsAndMargins(*Initemsobj());
}

void TTablePOrderJournalLine::ShowMarkupsAndMargins(InItemObject& item) {
  // The VAT percent is read from the company, so nothing is shown without one.
  if (CompanyOrNull() == nullptr) return;
  const double f = ShownVatFactor(item);
  const double cost = UnitCost();
  const bool noCost = IsZeroWithin(-fObj->CostPrice()->Decimals, cost);
  for (int level = 1; level <= 3; ++level) {
    if (!LevelVisible(level)) continue;
    const double x = SelectedInput(*fObj, level)->GetAsFloat() * f;
    TvqField* markup = Calc(LevelName(u"Price", level, u"MarkupPct").c_str());
    TvqField* margin = Calc(LevelName(u"Price", level, u"MarginPct").c_str());
    if (markup->Active()) AssignValueNoChangeEvent(markup, Variant::Double(noCost ? 0 : (x - cost) / cost * 100));
    // With a cost but no price the margin has no divisor and keeps what it shows; with no cost
    // both percentages become 0.
    if (margin->Active() && (noCost || !IsZeroAmount(x))) {
      AssignValueNoChangeEvent(margin, Variant::Double(noCost ? 0 : (x - cost) / x * 100));
    }
  }
}

// --- shown comparisons ---

double TTablePOrderJournalLine::PostedPriceChange(int levelIndex, const String& fieldName) {
  // 0 tells CalcPriceFields that no posted change is known, and it falls back on the item's own
  // prices. An open line gives this answer without a search.
  if (!IsPostedLine() || fPriceChanges == nullptr) return 0;
  POrderJournalLineObject& line = *fObj;
  const String code = line.InputCode()->GetAsString();
  const String stamp = FloatToStr(line.RecordCreated()->GetAsFloat()) + code;
  // The key holds the level, the field wanted, the line's creation time and the item, so cost and
  // price of one change are kept apart.
  const String key = IntToStr(levelIndex) + fieldName + u"\u00ff" + stamp;
  auto cached = fPriceChangeValues.find(key);
  if (cached != fPriceChangeValues.end()) return cached->second;
  fPriceChanges->SetIndexNumber(kPriceChangesByLevel);
  // The first row at or after the time counts by its level and item, not by an exact time. The
  // time goes as a date: a number on a time-stamp key is first read as a stamp's own 8 bytes, and
  // a date-time in the first 54 seconds of any 45 minutes passes for one far in the future.
  fPriceChanges->FindNearest({Variant::Integer(levelIndex), Variant::Str(code),
                              Variant::Date(line.RecordCreated()->GetAsFloat() - kFifteenSeconds)},
                             true);
  InPriceTranObject& row = *fPriceChanges->Obj();
  // The search can run past the end or stop on another level or item; such a row says nothing
  // about this line. The 0 returned is not remembered, so the next call searches again.
  if (fPriceChanges->Eof() || row.PriceType()->GetAsInteger() != levelIndex ||
      row.ItemCode()->GetAsString() != code) {
    return 0;
  }
  // The row of level index 0 is asked for twice, for the cost price and for the price of level 1.
  // Both are stored at the first request, which saves the second search.
  if (levelIndex == 0) {
    fPriceChangeValues[IntToStr(0) + kCostPriceValue + u"\u00ff" + stamp] = row.CostPrice()->GetAsFloat();
    fPriceChangeValues[IntToStr(0) + kPriceValue + u"\u00ff" + stamp] = row.Price()->GetAsFloat();
    return fPriceChangeValues[key];
  }
  const double value = (fieldName == kCostPriceValue ? row.CostPrice() : row.Price())->GetAsFloat();
  fPriceChangeValues[key] = value;
  return value;
}

// Depends on DoOnCalcFields having set the two prices per stock unit first. A missing head or
// company is allowed and ends the work after the purchase and cost percentages.
void TTablePOrderJournalLine::CalcPriceFields(InItemObject& item, POrderJournalHeadObject* head) {
  POrderJournalLineObject& line = *fObj;
  TvqDefaultDatabase* company = CompanyOrNull();
  // The flag ends up true when the prices of all visible levels are zero; a hidden level has no
  // say.
  bool zero = item.UnitPrice1()->IsZero();
  for (int level = 2; level <= 3; ++level) {
    if (LevelVisible(level)) zero = zero && ItemPrice(item, level)->IsZero();
  }
  Calc(u"InItemsPriceZero")->SetAsBoolean(zero);
  double reference = 0;
  if (company != nullptr && head != nullptr) {
    const String currency = head->CurrencyCode()->GetAsString();
    // The price depends on item, vendor, currency and invoice date, so all four are in the key.
    // Leaving one out would show another line's price. The cache spares a price look-up at each
    // recalculation.
    const String key = line.InputCode()->GetAsString() + u"\u00ff" + line.Vendor()->GetAsString() + u"\u00ff" +
                       currency + u"\u00ff" + IntToStr(line.InvoiceDate()->GetAsInteger());
    auto cached = fPurchasePrices.find(key);
    if (cached == fPurchasePrices.end()) {
      cached = fPurchasePrices
                   .emplace(key, company->GetPurchasePrice(line.InputCode()->GetAsString(),
                                                           line.Vendor()->GetAsString(), currency,
                                                           line.InvoiceDate()->GetAsInteger()))
                   .first;
    }
    reference = cached->second;
  }
  const double amountPerStockUnit = Calc(u"UnitCodeAmountPrice")->GetAsFloat();
  // 110 per stock unit against a reference of 100 shows 10. With no reference the result is 100,
  // or 0 if the line has no purchase price either.
  Calc(u"PurchasePriceDiff")->SetAsFloat(!IsZeroAmount(reference) ? (amountPerStockUnit / reference - 1) * 100
                                         : line.PurchasePrice()->IsZero() ? 0 : 100);
  const double costPerStockUnit = Calc(u"InputUnitCodeCostPrice")->GetAsFloat();
  const double postedCost = PostedPriceChange(0, kCostPriceValue);
  const double itemCost = item.CostPrice()->GetAsFloat();
  // The cost is compared with the posted price change if there is one, then with the item's cost
  // price. With neither it shows 100, or 0 for a line without cost.
  Calc(u"CostPriceDiff")->SetAsFloat(!IsZeroAmount(postedCost) ? (costPerStockUnit / postedCost - 1) * 100
                                     : !IsZeroAmount(itemCost) ? (costPerStockUnit / itemCost - 1) * 100
                                     : line.CostPrice()->IsZero() ? 0 : 100);
  if (company == nullptr || head == nullptr) return;
  const bool withTax = head->PriceCalcInputWithTax()->GetAsBoolean();
  for (int level = 1; level <= 3; ++level) {
    if (!LevelVisible(level)) continue;
    const int32_t s = fPrices.selection[level - 1];
    // Goes through the same calculation as DoPriceCalc, so the price shown for comparison follows
    // the same settings, markup and limits.
    const double calculated = CalcSalesPrice(level, MarkupOfLevel(level, item), item, *head);
    Calc(LevelName(u"CalcPrice", level, u"").c_str())->SetAsFloat(calculated);
    const double itemPrice = (withTax ? ItemPriceWithTax(item, level) : ItemPrice(item, level))->GetAsFloat();
    // Shows the price to weigh the proposal against: the item's price where the level has a
    // selection, and the calculated one where selection 0 proposes the item's price itself.
    Calc(LevelName(u"DiffPrice", level, u"").c_str())->SetAsFloat(s != 0 ? itemPrice : calculated);
    // Price changes count levels from 0, so level 1 is looked up as 0.
    const double posted = PostedPriceChange(level - 1, kPriceValue);
    TvqField* selected = Selected(line, level);
    // Selected holds the price without tax, so the fallback is the item's price without tax,
    // whatever side the head enters prices on.
    Calc(LevelName(u"Price", level, u"ProsDiff").c_str())
        ->SetAsFloat(ChangePercent(selected->GetAsFloat(),
                                   !IsZeroAmount(posted) ? posted : ItemPrice(item, level)->GetAsFloat(),
                                   selected->Decimals));
  }
}

}  // namespace brennic
