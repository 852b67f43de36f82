// The goods-receipt line's field-change rules: what entering a value fills in after it. Values a
// rule sets do not start the rules again, so each rule calls its follow-up steps itself.
#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/product_codes.h"
#include "platform/numbers.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/barcode_tables.h"
#include "tables/in/items_table.h"
#include "tables/po/journal_head_table.h"
#include "tables/po/journal_line_tables.h"
#include "tables/po/purchasing_keys.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// Rounds to the decimals of the field passed in, so the precision follows the field and not the
// amount.
double Round(TvqField* field, double value) { return RoundToDecimals(field->Decimals, value); }
void Put(TvqField* field, double value) { field->SetAsFloat(value); }
double Get(TvqField* field) { return field->GetAsFloat(); }

}  // namespace

// The base class handles the change first. The rules are then skipped without a company, during
// booking, and for a posted line while NoCalc is set, so that stored amounts are not worked out
// again.
void TTablePOrderJournalLine::DoFieldChange(TvqField& field) {
  BaseLineTable::DoFieldChange(field);
  if (CompanyOrNull() == nullptr || InBookingProcess || (IsPostedLine() && NoCalc)) return;
  // Of the lookup fields only the markup and margin percentages of the three price levels, such as
  // Price2MarkupPct, go on to the rules.
  if (field.IsLookup) {
    bool markupOrMargin = false;
    for (int level = 1; level <= 3; ++level) {
      const String n = IntToStr(level);
      markupOrMargin = markupOrMargin || field.FieldName() == u"Price" + n + u"MarkupPct" ||
                       field.FieldName() == u"Price" + n + u"MarginPct";
    }
    if (!markupOrMargin) return;
  }
  // One rule sets many fields, so the controls stay disabled until it is done. Each disabling
  // needs its own enabling, which is why the catch block enables them before passing the error on.
  DisableControls();
  try {
    RunFieldRule(field);
  } catch (...) {
    EnableControls();
    throw;
  }
  EnableControls();
}

void TTablePOrderJournalLine::RunFieldRule(TvqField& field) {
  POrderJournalLineObject& line = *fObj;
  if (&field == line.LineInputType()) {
    // This has to come before ClearLine, which would otherwise wipe the values of a booked line.
    // The new type is already in the field by then, and ClearLine reads it to choose the
    // warehouse.
    RefuseChangeOfBookedLine();
    ClearLine();
    FollowInputCodeView();
    return;
  }
  if (&field == line.CountedQuantity()) {
    line.HasBeenCounted()->SetAsBoolean(IsZeroAmount(Get(line.CountedQuantity()) - Get(line.Quantity())));
  }
  const int32_t kind = line.LineInputType()->GetAsInteger();
  // Cost and account lines react only to their code and their amount. An entered amount also runs
  // the code's rule first, because AmountEntered multiplies by the quantity and uses the tax
  // percent which that rule sets.
  if (kind == po::kCostLine || kind == po::kAccountLine) {
    if (&field != line.InputCode() && &field != line.AmountInput()) return;
    RecalcPriceNeeded = true;
    if (kind == po::kCostLine) {
      CostTypeChosen();
    } else {
      AccountChosen();
    }
    if (&field == line.AmountInput()) AmountEntered(true, true);
    return;
  }
  // Any type other than cost, account or item raises an error, so the rules from here on can count
  // on an item line.
  if (kind != po::kItemLine) {
    RaiseDatabaseError(u"Invalid value \"%s\" for field \"%s\"",
                       {IntToStr(kind), line.LineInputType()->FieldName()}, kErrFieldValueInvalid);
  }
  // A change in one of these fields marks the prices for recalculation. The flag is raised before
  // the rule runs and is not lowered here.
  for (TvqField* f : {line.Quantity(), line.PUnitQuantity(), line.InputCode(), line.VendorItemCode(),
                      line.AmountInput(), line.VendorPriceInput(), line.VendorDiscount(), line.Customs(),
                      line.InvoiceDate()}) {
    if (&field == f) RecalcPriceNeeded = true;
  }
  RunItemLineRule(field);
}

void TTablePOrderJournalLine::RunItemLineRule(TvqField& field) {
  POrderJournalLineObject& line = *fObj;
  TvqDefaultDatabase& company = Company();
  // The guard runs ahead of the rule, so a refused change has not yet spread to other fields.
  for (TvqField* guarded : {line.InputCode(), line.UnitCode(), line.Quantity(), line.PUnitQuantity(),
                            line.Warehouse(), line.VendorItemCode()}) {
    if (&field == guarded) RefuseChangeOfBookedLine();
  }
  if (&field == line.InvoiceDate()) {
    VatFromItem();
  } else if (&field == line.TaxPercent()) {
    // While an existing row is edited, the amounts are worked out again only if the percent really
    // differs from the old one. In any other state they always are.
    if (State() != dsEdit || !IsZeroAmount(OldValueFloat(field) - Get(&field))) AmountEntered(true, true);
  } else if (&field == line.InputCode()) {
    ItemChosen();
  } else if (&field == line.BarCode()) {
    // A bar code that does not belong to the line's item is emptied without a message.
    if (!company.BarCodeExists(line.InputCode()->GetAsString(), line.BarCode()->GetAsString(), false)) {
      line.BarCode()->SetAsString(String());
    }
  } else if (&field == line.UnitCode()) {
    UnitEntered();
  } else if (&field == line.Quantity()) {
    QuantityEntered(true);
  } else if (&field == line.PUnitQuantity()) {
    LineQuantityEntered();
  } else if (&field == line.Warehouse()) {
    WarehouseEntered();
  } else if (&field == line.VendorItemCode()) {
    VendorItemCodeEntered();
  } else if (&field == line.VendorPriceInput()) {
    VendorPriceEntered(true);
  } else if (&field == line.PUnitQPriceInput()) {
    QuantityAmountEntered(true);
  } else if (&field == line.AmountInput()) {
    AmountEntered(true, true);
  } else if (&field == line.VendorDiscount()) {
    DiscountEntered();
  } else if (&field == line.BatchExpiryDate()) {
    BatchExpiryEntered();
  } else if (&field == line.Customs() || &field == line.WOPCost()) {
    CalcCostPrice();
  } else if (&field == line.CostPrice()) {
    CalcCostTotals();
  } else if (&field == line.JobRequestId()) {
    // The request decides all three values, and whatever stood in them is overwritten. Setting the
    // request here does not validate it; ValidateJob does that.
    const String request = line.JobRequestId()->GetAsString();
    line.Jobnumber()->SetAsString(company.PjJobNumberOfJobRequest(request));
    line.JobPhaseId()->SetAsString(company.PjPhaseIdOfJobRequest(request));
    line.JobTaskId()->SetAsString(company.PjTaskIdOfJobRequest(request));
  } else {
    // The fields of the three price levels are found by name. With level 2 the names are
    // SelectedPrice2Input, Price2MarkupPct and Price2MarginPct, and a field matching none of them
    // has no rule.
    for (int level = 1; level <= 3; ++level) {
      const String n = IntToStr(level);
      if (field.FieldName() == u"SelectedPrice" + n + u"Input") SelectedPriceRule(level);
      if (field.FieldName() == u"Price" + n + u"MarkupPct") EnterMarkup(level, Get(&field));
      if (field.FieldName() == u"Price" + n + u"MarginPct") EnterMargin(level, Get(&field));
    }
  }
}

// --- helpers ---

bool TTablePOrderJournalLine::HeadWithTax() {
  // InputWithTax tells whether typed amounts include tax. It is not the head's WithTax, which
  // decides whether a line gets a tax percent at all. Without a head, amounts count as entered
  // without tax.
  POrderJournalHeadObject* head = HeadObj();
  return head != nullptr && head->InputWithTax()->GetAsBoolean();
}

// Uses the percent now on the line, so TaxPercent must be set before any amount is converted.
double TTablePOrderJournalLine::WithTax(double amount) {
  return Company().AmountWithTax(amount, Get(fObj->TaxPercent()));
}

double TTablePOrderJournalLine::WithoutTax(double amount) {
  return Company().AmountWithoutTax(amount, Get(fObj->TaxPercent()));
}

// --- the rules ---

void TTablePOrderJournalLine::ClearLine() {
  POrderJournalLineObject& line = *fObj;
  // The line type is left alone, since its change is what brings the clearing about. Everything is
  // set directly, so no rule runs on the half-cleared line.
  for (TvqField* f : {line.InputCode(), line.VendorItemCode(), line.BarCode(), line.Text(), line.BatchNumber(),
                      line.UnitCode()}) {
    f->SetAsString(String());
  }
  for (TvqField* f : {line.BatchExpiryDate(), line.CustomPPCode(), line.CustomPLCode()}) f->SetAsInteger(0);
  line.BOMLine()->SetAsBoolean(false);
  POrderJournalHeadObject* head = HeadObj();
  const bool itemLine = line.LineInputType()->GetAsInteger() == po::kItemLine;
  // Only an item line takes the head's warehouse; the other types, and a line without a head, get
  // none.
  line.Warehouse()->SetAsString(itemLine && head != nullptr ? head->Warehouse()->GetAsString() : String());
  for (TvqField* f : {line.Quantity(), line.NetWeight(), line.NumberOfPackages(), line.TaxPercent(),
                      line.PUnitQuantity(), line.PUnitQPriceInput(), line.PUnitQPrice(), line.PUnitQPriceWithTax(),
                      line.VendorPriceInput(), line.VendorPrice(), line.VendorPriceWithTax(), line.VendorDiscount(),
                      line.AmountInput(), line.PurchasePrice(), line.PurchasePriceWithTax(), line.CostPrice(),
                      line.TotalAmountInput(), line.TotalPurchasePrice(), line.TotalPurchasePriceWithTax(),
                      line.TotalCostAmount(), line.SelectedPrice1Input(), line.SelectedPrice2Input(),
                      line.SelectedPrice3Input(), line.SelectedPrice1(), line.SelectedPrice2(), line.SelectedPrice3(),
                      line.SelectedPrice1WithTax(), line.SelectedPrice2WithTax(), line.SelectedPrice3WithTax(),
                      line.CustomPPWeight(), line.CustomPLWeight(), line.TotalAmountInCost(), line.Customs(),
                      line.WOPCost()}) {
    Put(f, 0);
  }
}

void TTablePOrderJournalLine::CostTypeChosen() {
  POrderJournalLineObject& line = *fObj;
  POjTypeObject& type = *POjTypeObj();
  // An empty type code means no cost type was found, and the line then keeps its values.
  if (type.POType()->GetAsString().empty()) return;
  // The code is taken from the type's own row, and it must be in place before the tax lookup below
  // reads it back.
  line.InputCode()->SetAsString(type.POType()->GetAsString());
  line.Text()->SetAsString(type.GLText()->GetAsString());
  POrderJournalHeadObject* head = HeadObj();
  const bool withTax = head != nullptr && head->WithTax()->GetAsBoolean();
  Put(line.TaxPercent(),
      withTax ? Company().PojTypesTaxPercent(line.InputCode()->GetAsString(), line.InvoiceDate()->GetAsInteger()) : 0);
  // One unit makes the line total equal the entered amount: 1 * 500 gives 500.
  for (TvqField* f : {line.Quantity(), line.PUnitQuantity()}) Put(f, 1);
  for (TvqField* f : {line.CostPrice(), line.Customs(), line.WOPCost()}) Put(f, 0);
  CalcCostTotals();
}

void TTablePOrderJournalLine::AccountChosen() {
  POrderJournalLineObject& line = *fObj;
  TvqDefaultDatabase& company = Company();
  const String account = line.InputCode()->GetAsString();
  // Unlike CostTypeChosen, this does not stop for an unknown account; name and tax percent are set
  // from whatever the lookups return.
  line.Text()->SetAsString(company.AccountName(account));
  POrderJournalHeadObject* head = HeadObj();
  const bool withTax = head != nullptr && head->WithTax()->GetAsBoolean();
  Put(line.TaxPercent(), withTax ? company.GetTaxPercent(account, line.InvoiceDate()->GetAsInteger(), String()) : 0);
  for (TvqField* f : {line.Quantity(), line.PUnitQuantity()}) Put(f, 1);
  for (TvqField* f : {line.CostPrice(), line.Customs(), line.WOPCost()}) Put(f, 0);
  CalcCostTotals();
}

void TTablePOrderJournalLine::VatFromItem() {
  POrderJournalLineObject& line = *fObj;
  POrderJournalHeadObject* head = HeadObj();
  const double old = Get(line.TaxPercent());
  const bool withTax = head != nullptr && head->WithTax()->GetAsBoolean();
  Put(line.TaxPercent(), withTax ? Company().GetPurchaseVatPercent(Initemsobj()->PurchaseTaxCode()->GetAsString(),
                                                                  line.InvoiceDate()->GetAsInteger())
                                 : 0);
  // An unchanged percent leaves the amounts alone. ItemChosen relies on the percent being set here
  // and builds the new amounts itself afterwards.
  if (!IsZeroAmount(old - Get(line.TaxPercent()))) AmountEntered(true, true);
}

// All price rules meet here: AmountInput is the base, and purchase prices, totals, vendor price
// and quantity amount are derived from it. The two flags say which of the follow-up steps may run.
// A rule that started from the vendor price or the quantity amount passes false for its own step.
void TTablePOrderJournalLine::AmountEntered(bool vendorPrices, bool quantityAmounts) {
  POrderJournalLineObject& line = *fObj;
  TvqDefaultDatabase& company = Company();
  POrderJournalHeadObject* head = HeadObj();
  const int16_t c = static_cast<int16_t>(company.CurrencyDecimals(head != nullptr ? head->CurrencyCode()->GetAsString()
                                                                                : String()));
  const double amount = Get(line.AmountInput());
  const double units = Get(line.PUnitQuantity());
  if (HeadWithTax()) {
    // The entered amount is the price with tax, and the one without is derived from it.
    // PurchasePrice must be stored first, because its total is units times the rounded price read
    // back from the field. With 3 units and an amount of 100, TotalAmountInput becomes 300.
    Put(line.PurchasePrice(), Round(line.PurchasePrice(), WithoutTax(amount)));
    Put(line.PurchasePriceWithTax(), amount);
    Put(line.TotalAmountInput(), RoundToDecimals(c, units * amount));
    Put(line.TotalPurchasePrice(), RoundToDecimals(c, units * Get(line.PurchasePrice())));
  } else {
    Put(line.PurchasePrice(), amount);
    Put(line.PurchasePriceWithTax(), WithTax(amount));
    Put(line.TotalAmountInput(), Round(line.TotalAmountInput(), units * amount));
    Put(line.TotalPurchasePrice(), Round(line.TotalPurchasePrice(), units * Get(line.PurchasePrice())));
  }
  Put(line.TotalPurchasePriceWithTax(), RoundToDecimals(c, units * Get(line.PurchasePriceWithTax())));
  Put(line.VendorPriceInput(),
      Round(line.VendorPriceInput(), company.AmountWithOutDiscount(amount, Get(line.VendorDiscount()))));
  Put(line.PUnitQPriceInput(), Round(line.PUnitQPriceInput(), Get(line.Quantity()) * amount));
  // Both follow-ups get false, so they only split their amount into with and without tax. With
  // true they would call AmountEntered again.
  if (vendorPrices) VendorPriceEntered(false);
  if (quantityAmounts) QuantityAmountEntered(false);
  CalcCostPrice();
}

void TTablePOrderJournalLine::VendorPriceEntered(bool entered) {
  POrderJournalLineObject& line = *fObj;
  const double input = Get(line.VendorPriceInput());
  if (HeadWithTax()) {
    Put(line.VendorPrice(), Round(line.VendorPrice(), WithoutTax(input)));
    Put(line.VendorPriceWithTax(), input);
  } else {
    Put(line.VendorPrice(), input);
    Put(line.VendorPriceWithTax(), Round(line.VendorPriceWithTax(), WithTax(input)));
  }
  // A zero vendor price leaves AmountInput as it is, so a missing price does not wipe an amount
  // found elsewhere. Otherwise the discounted price becomes the new amount and the rest is worked
  // out from it.
  if (!entered || IsZeroAmount(input)) return;
  Put(line.AmountInput(),
      Round(line.AmountInput(), Company().AmountWithDiscount(input, Get(line.VendorDiscount()))));
  AmountEntered(false, true);
}

void TTablePOrderJournalLine::QuantityAmountEntered(bool entered) {
  POrderJournalLineObject& line = *fObj;
  const double input = Get(line.PUnitQPriceInput());
  if (HeadWithTax()) {
    Put(line.PUnitQPrice(), Round(line.VendorPrice(), WithoutTax(input)));
    Put(line.PUnitQPriceWithTax(), input);
  } else {
    Put(line.PUnitQPrice(), input);
    Put(line.PUnitQPriceWithTax(), WithTax(input));
  }
  if (!entered) return;
  const double quantity = Get(line.Quantity());
  // The inverse of the step in AmountEntered: 1200 for a quantity of 12 gives 100. With a zero
  // quantity the input itself is taken, which avoids dividing by zero.
  Put(line.AmountInput(), Round(line.AmountInput(), IsZeroAmount(quantity) ? input : input / quantity));
  AmountEntered(true, false);
}

void TTablePOrderJournalLine::DiscountEntered() {
  POrderJournalLineObject& line = *fObj;
  // A negative discount is raised to zero before it is used, so it can never increase the price.
  if (Get(line.VendorDiscount()) < 0) Put(line.VendorDiscount(), 0);
  Put(line.AmountInput(), Round(line.AmountInput(), Company().AmountWithDiscount(Get(line.VendorPriceInput()),
                                                                                Get(line.VendorDiscount()))));
  AmountEntered(false, true);
}

void TTablePOrderJournalLine::QuantityEntered(bool recomputeLineUnits) {
  POrderJournalLineObject& line = *fObj;
  InItemObject& item = *Initemsobj();
  const double quantity = Get(line.Quantity());
  Put(line.NetWeight(), Get(item.NetWeight()) * quantity);
  if (line.CustomPPCode()->GetAsInteger() == 1) Put(line.CustomPPWeight(), Get(item.CustomPPWeight()) * quantity);
  if (line.CustomPLCode()->GetAsInteger() == 1) Put(line.CustomPLWeight(), Get(item.CustomPLWeight()) * quantity);
  if (recomputeLineUnits) {
    // The factor is the quantity in one line unit. With a factor of 12, a quantity of 36 gives 3
    // line units; a factor of zero leaves the two equal. LineQuantityEntered passes false because
    // its line units are the ones entered.
    const double factor = DefaultUnitMap(1);
    Put(line.PUnitQuantity(), IsZeroAmount(factor) ? quantity : quantity / factor);
  }
  AmountEntered(true, true);
}

void TTablePOrderJournalLine::LineQuantityEntered() {
  // The line units lead here: 3 units with a factor of 12 give a quantity of 36. Setting Quantity
  // starts no rule, hence the call that follows.
  Put(fObj->Quantity(), DefaultUnitMap(1) * Get(fObj->PUnitQuantity()));
  QuantityEntered(false);
}

// The agreed vendor price goes before the last purchase price, and each has its own unit
// conversion. If both are zero, VendorPriceInput keeps its value.
void TTablePOrderJournalLine::TakeVendorPrice(InItemVendorObject& link, bool headWithTax) {
  POrderJournalLineObject& line = *fObj;
  double price = 0;
  if (!link.VendorItemPrice()->IsZero()) {
    price = FromPurchaseUnit(Get(link.VendorItemPrice()));
  } else if (!link.LastPurchasePrice()->IsZero()) {
    price = DefaultUnitMap(Get(link.LastPurchasePrice()));
  } else {
    return;
  }
  // The stored prices are treated as being without tax, so tax is added when the head takes
  // amounts with tax.
  if (headWithTax) price = Round(line.AmountInput(), WithTax(price));
  Put(line.VendorPriceInput(), price);
}

void TTablePOrderJournalLine::UnitEntered() {
  POrderJournalLineObject& line = *fObj;
  // On an existing row the amount is converted from the old unit to the new one, which keeps a
  // price entered by hand. On a new row the price is taken from the vendor link again.
  if (State() == dsEdit) {
    Put(line.AmountInput(), Company().MapItemUnitFromTo(line.InputCode()->GetAsString(),
                                                        OldValue(*line.UnitCode()).AsString(),
                                                        line.UnitCode()->GetAsString(), Get(line.AmountInput()),
                                                        u"UnitCode"));
  } else {
    TakeVendorPrice(*InItemVendorObj(), HeadWithTax());
    Put(line.AmountInput(), Round(line.AmountInput(), Company().AmountWithDiscount(Get(line.VendorPriceInput()),
                                                                                  Get(line.VendorDiscount()))));
  }
  // The number of line units stays, and Quantity and all amounts follow the new unit.
  LineQuantityEntered();
}

void TTablePOrderJournalLine::WarehouseEntered() {
  POrderJournalLineObject& line = *fObj;
  // Dimensions of the former warehouse are cleared first, so none remain if the line has no head
  // to take new ones from.
  for (TvqField* dim : {line.Dim1(), line.Dim2(), line.Dim3()}) dim->SetAsString(String());
  if (POrderJournalHeadObject* head = HeadObj()) DimensionsForItem(*head);
  if (fItemLocationCode != nullptr) {
    AssignValueNoChangeEvent(fItemLocationCode, Variant::Str(ItemLocation()));
    fItemLocationCode->SetModified(false);
  }
}

void TTablePOrderJournalLine::VendorItemCodeEntered() {
  POrderJournalLineObject& line = *fObj;
  const String code = line.VendorItemCode()->GetAsString();
  if (State() == dsEdit && CompareTextIcelandic(OldValue(*line.VendorItemCode()).AsString(), code) == 0) return;
  if (code.empty()) return;
  // The vendor's code names an item: the line takes that item.
  const String item = line.InputCode()->GetAsString();
  // The item code is emptied while the vendor link is looked up, so that the vendor's code and not
  // the present item decides the result. It is put back right after, without a change event both
  // times.
  AssignValueNoChangeEvent(line.InputCode(), Variant::Str(String()));
  const String linked = InItemVendorObj()->ItemCode()->GetAsString();
  AssignValueNoChangeEvent(line.InputCode(), Variant::Str(item));
  // A vendor code that leads nowhere, or to the item already on the line, changes nothing more.
  if (linked.empty() || CompareTextIcelandic(linked, item) == 0) return;
  line.InputCode()->SetAsString(linked);
  ItemChosen();
}

void TTablePOrderJournalLine::ItemChosen() {
  POrderJournalLineObject& line = *fObj;
  TvqDefaultDatabase& company = Company();
  const String typed = line.InputCode()->GetAsString();  // the accessor puts a scanned item's code
  InItemObject& item = *Initemsobj();
  // Entering the same item again on an existing row only fills in an empty text, so prices and
  // quantities already entered survive.
  if (State() == dsEdit && CompareTextIcelandic(OldValue(*line.InputCode()).AsString(),
                                                line.InputCode()->GetAsString()) == 0) {
    if (line.Text()->GetAsString().empty()) line.Text()->SetAsString(item.Description()->GetAsString());
    return;
  }
  if (item.ItemCode()->GetAsString().empty()) return;
  const String code = item.ItemCode()->GetAsString();
  const String entered = line.InputCode()->GetAsString();
  line.BarCode()->SetAsString(String());
  // A scanned bar code of this item is kept on the line. Otherwise the newest one is used, and of
  // a price bar code only the item part, without the price.
  if (IsValidBarcode(entered) && company.BarCodeExists(code, entered, false)) {
    line.BarCode()->SetAsString(entered);
  } else {
    const String newest = company.NewestBarcode(code);
    line.BarCode()->SetAsString(IsPriceBarcode(newest) ? BarcodeItemPart(newest) : newest);
  }
  line.InputCode()->SetAsString(code);
  line.UnitCode()->SetAsString(item.PurchaseUnitCode()->GetAsString());
  line.Text()->SetAsString(item.Description()->GetAsString());
  // Must precede the prices below, because WithTax reads the percent this sets.
  VatFromItem();
  if (!company.InWarehouseVisible()) line.Warehouse()->SetAsString(company.GetDefaultWareHouse());
  // Only the line units are preset here, with 1 if the item has no default. Quantity follows from
  // them in LineQuantityEntered near the end.
  if (line.Quantity()->IsZero()) {
    const double preset = Get(item.DefaultPurchaseQuantity());
    Put(line.PUnitQuantity(), IsZeroAmount(preset) ? 1 : preset);
  }
  const bool headWithTax = HeadWithTax();
  Put(line.CostPrice(), DefaultUnitMap(Get(item.CostPrice())));
  double amount = DefaultUnitMap(Get(item.PurchasePrice()));
  if (headWithTax) amount = Round(line.AmountInput(), WithTax(amount));
  POrderJournalHeadObject* head = HeadObj();
  const double headRate = head != nullptr ? Get(head->Exchange()) : 0;
  // An item without a stored rate counts as one in its own currency.
  const double itemRate = IsZeroAmount(Get(item.Exchange())) ? 1 : Get(item.Exchange());
  // Converts the item's price to the head's currency. A price of 10 with item rate 140 and head
  // rate 70 becomes 10 * 140 / 70 = 20; without a head rate the price is not converted.
  Put(line.AmountInput(), amount * (IsZeroAmount(headRate) ? 1 : itemRate / headRate));
  InItemVendorObject& link = *InItemVendorObj();
  line.VendorItemCode()->SetAsString(link.VendorItemCode()->GetAsString());
  if (!link.VendorItemDescription()->GetAsString().empty()) {
    line.Text()->SetAsString(link.VendorItemDescription()->GetAsString());
  }
  TakeVendorPrice(link, headWithTax);
  const double discount = link.VendorItemDiscount()->IsZero() ? Get(link.LastPurchaseDiscount())
                                                              : Get(link.VendorItemDiscount());
  // The discount must be on the line before VendorPriceEntered, which uses it to turn the vendor
  // price into the amount.
  Put(line.VendorDiscount(), discount < 0 ? 0 : discount);
  VendorPriceEntered(true);
  WarehouseEntered();
  if (!item.MainPackaging()->GetAsString().empty()) {
    line.MainPackaging()->SetAsString(item.MainPackaging()->GetAsString());
    line.CustomPPCode()->SetAsInteger(item.CustomPPCode()->GetAsInteger());
  }
  // Comes after the packaging and price steps, because QuantityEntered reads CustomPPCode and
  // works out the totals from the final amount.
  LineQuantityEntered();
  // The text as typed is handed over because InputCode and BarCode may both have been replaced by
  // now.
  VariationFromBarcode(code, typed);
}

// A scanned bar code of one variation of the item brings that variation, with the line's quantity.
// The shared bar-code table keeps standing on the last bar code searched, so only the one just
// typed counts: the item's own code typed after a scan brings nothing.
void TTablePOrderJournalLine::VariationFromBarcode(const String& itemCode, const String& typed) {
  if (fObj->BarCode()->GetAsString().empty()) return;
  TTableInBarCodeLookup* barCodes = fItems->InBarCodeTable();
  // Tag 1: the last bar code the items table searched led to an item.
  if (barCodes == nullptr || barCodes->Obj() == nullptr || barCodes->Tag != 1) return;
  const InBarCodeObject& row = *barCodes->Obj();
  if (row.BarCode()->GetAsString() != typed) return;
  // The row may belong to another item, and one without a first subgroup names no variation;
  // neither adds anything.
  if (CompareTextIcelandic(row.ItemCode()->GetAsString(), itemCode) != 0) return;
  if (row.SubGroup1()->GetAsString().empty()) return;
  AddVariation(row.SubGroup1()->GetAsString(), row.SubGroup2()->GetAsString(),
               Get(fObj->Quantity()), 0);
  SetFocusControlField(fObj->PUnitQuantity());
}

}  // namespace brennic
