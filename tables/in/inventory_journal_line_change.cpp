// The field-change rules of the inventory journal lines. A value a rule sets does not start the
// rules again: each rule calls its follow-up rules itself. K is the head's kind.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/inventory_journal_head.h"
#include "tables/in/inventory_journal_line.h"

namespace brennic {
namespace {

// PERSISTENT: the control numbers of the rules.
constexpr int32_t kVendorInfoInJournal = 55;
// At 1, R8 returns before touching cost or total cost, so a change of purchase price or rate no
// longer reaches either.
constexpr int32_t kDepreciateReturnedItems = 24626;

}  // namespace

// Lives for one field change: HandleFieldChange builds it with the head kind of that moment, and
// nothing is remembered for the next change. Within a rule the order counts, because later steps
// read back from the row what earlier ones wrote.
struct InJournalLineRules {
  TTableInJournalLine& line;
  InJournalLineObject& row;
  TvqDefaultDatabase& company;
  int32_t kind;

  // Pass the field that receives the value: its own Decimals decide the rounding, so one product
  // can keep different digits in two fields.
  double Round(TvqField* target, double value) const {
    return RoundToDecimals(static_cast<int16_t>(target->Decimals), value);
  }
  void Set(TvqField* field, double value) const { line.AssignValueNoChangeEvent(field, Variant::Double(value)); }
  void SetText(TvqField* field, const String& value) const {
    line.AssignValueNoChangeEvent(field, Variant::Str(value));
  }
  double Float(TvqField* field) const { return field->GetAsFloat(); }
  String Text(TvqField* field) const { return field->GetAsString(); }
  String Item() const { return Text(row.ItemCode()); }
  // Gate of R5 to R8: for other kinds the vendor terms and the purchase price never drive the
  // cost.
  bool PurchaseKind() const { return kind == injkMovement || kind == injkBillOfMaterial; }

  // R1: the item's defaults.
  void ItemDefaults() {
    // Must come first: a typed bar code or alias is replaced by the real item code here, and
    // Item() below reads that code.
    InItemObject& item = line.Initemsobj();
    const String headWarehouse = line.GetJournalHead()->Obj()->Warehouse()->GetAsString();
    SetText(row.Warehouse(), !headWarehouse.empty() ? headWarehouse : company.ItemExistsInOneWarehouse(Item()));
    if (kind == injkMovement) {
      Set(row.PurchasePrice(), Float(item.PurchasePrice()));
      SetText(row.CurrencyCode(), Text(item.CurrencyCode()));
      Set(row.Exchange(), Float(item.Exchange()));
      Set(row.Price1(), Float(item.UnitPrice1()));
      Set(row.Price2(), Float(item.UnitPrice2()));
      Set(row.Price3(), Float(item.UnitPrice3()));
      Set(row.ProfitRatio1(), Float(item.ProfitRatio1()));
      Set(row.ProfitRatio2(), Float(item.ProfitRatio2()));
      Set(row.ProfitRatio3(), Float(item.ProfitRatio3()));
      Set(row.CostPrice(), Float(item.CostPrice()));
      // Second write of the price: vendor terms take precedence over the item's own price, which
      // remains the last fallback.
      Set(row.PurchasePrice(), PurchasePriceCandidate(item));
      SetText(row.CurrencyCode(), Text(item.CurrencyCode()));
      // Replaces the item's exchange with the rate of the journal date and then runs R8, so price
      // and currency have to be in place before it.
      CurrencyRate();
    } else if (kind == injkTransfer || kind == injkCount) {
      CostByMethod();
      SetText(row.CurrencyCode(), company.LocalCurrency());
      Set(row.Exchange(), 1);
    }
    SetText(row.UnitCode(), Text(item.UnitCode()));
    SetText(row.Dim1(), Text(item.Dim1()));
    SetText(row.BarCode(), company.NewestBarcode(Item()));
    if (kind != injkCount) line.ClearVariation();
  }

  // Tries the vendor's price, then the last purchase price, then the item's price, moving on while
  // the result is zero. With the vendor setting at 1, a price of 200 and a discount of 10 give
  // 180, and both vendor fields are filled as a side effect; otherwise the candidate is 200 and
  // they stay as they were.
  double PurchasePriceCandidate(InItemObject& item) {
    double candidate = 0;
    if (company.VendorItemCodeExistsEx(Trim(Text(row.Vendor())), Item(), String(), false)) {
      // Reads the row the lookup above found, so no other vendor lookup may come between them.
      TvqTable& vendorItems = tables::InItemVendorTable(company);
      const double price = vendorItems.vqFieldByName(u"VendorItemPrice")->GetAsFloat();
      const double discount = vendorItems.vqFieldByName(u"VendorItemDiscount")->GetAsFloat();
      if (company.GetGeCtrlNumber(kVendorInfoInJournal) == 1) {
        Set(row.VendorPrice(), price);
        Set(row.VendorDiscount(), discount);
        candidate = Round(row.PurchasePrice(), (1 - discount / 100) * price);
      } else {
        candidate = price;
      }
      if (IsZeroAmount(candidate)) candidate = vendorItems.vqFieldByName(u"LastPurchasePrice")->GetAsFloat();
    }
    if (IsZeroAmount(candidate)) candidate = Float(item.PurchasePrice());
    return candidate;
  }

  // R2: the stock on hand of a count line.
  void StockOnHand() {
    // Cleared before the checks, so that a line lacking item, date or warehouse shows 0 and not
    // the stock of its former values.
    Set(row.InventOnHand(), 0);
    const uint32_t date = row.JournalDate()->GetAsDate();
    const String warehouse = Text(row.Warehouse());
    if (kind != injkCount || Item().empty() || date == 0 || warehouse.empty()) return;
    InItemObject& item = line.Initemsobj();
    const String batch = Text(row.BatchNumber());
    const int32_t toDate = static_cast<int32_t>(date);
    // Any one of these conditions makes the batch irrelevant, and the whole stock of the item in
    // the warehouse counts.
    if (!item.UseBatchStock()->GetAsBoolean() || !company.InUseBatch() || line.fBatchOnlyInPurchase) {
      Set(row.InventOnHand(), company.InVentOnHandForItem(Item(), toDate, warehouse));
    } else if (line.fBatchInputType != 0) {
      if (!batch.empty()) Set(row.InventOnHand(), company.InVentOnHandInBatch(Item(), batch, toDate, warehouse));
    } else {
      // An empty batch number counts the stock of no batch.
      Set(row.InventOnHand(), company.InVentOnHandInBatch(Item(), batch.empty() ? String(u"_EMPTYBATCH_") : batch,
                                                         toDate, warehouse));
    }
    PackagesOnHand();
  }

  // R2b
  void PackagesOnHand() {
    if (kind == injkCostAdjustment) return;
    // q is the base quantity of one package: 48 on hand with q = 12 gives 4 packages. A zero q
    // gives 0 instead of a division by zero.
    const double q = company.GetInItemUnitCodeQuantity(Item(), Text(row.UnitCode()), 1);
    Set(row.InventOnHandPackages(), IsZeroAmount(q) ? 0 : Round(row.InventOnHandPackages(), Float(row.InventOnHand()) / q));
  }

  // R3
  void CurrencyRate() {
    if (Text(row.CurrencyCode()).empty()) SetText(row.CurrencyCode(), company.LocalCurrency());
    // The rate depends on the date, so a new journal date runs this rule too and replaces a rate
    // typed by hand.
    Set(row.Exchange(), company.CurrencyRateBuy(Text(row.CurrencyCode()), row.JournalDate()->GetAsDate()));
    CostFromPurchasePrice();
  }

  // R4
  void CostByMethod() {
    // The total of a cost adjustment is not quantity times cost; AssignTo passes it on as it
    // stands, so it must survive here.
    if (kind == injkCostAdjustment) return;
    InItemObject& item = line.Initemsobj();
    const double quantity = Float(row.Qantity());
    const auto method = [&](bool fromInventory) {
      return company.CostPriceByMethod(Item(), Text(row.Warehouse()), line.OldValueFloat(*row.Qantity()),
                                       quantity, Float(item.CostPrice()), fromInventory,
                                       static_cast<int32_t>(row.JournalDate()->GetAsDate()),
                                       &line.SerialNumbers());
    };
    // A movement keeps its entered cost when cost changes are enabled. A count with no difference
    // takes the item's cost, as there is no quantity to value. Kinds not named keep their cost,
    // and only the total follows.
    if (kind == injkMovement) {
      if (!company.CostPriceChangeIsEnabled()) Set(row.CostPrice(), method(true));
    } else if (kind == injkTransfer) {
      Set(row.CostPrice(), method(false));
    } else if (kind == injkCount) {
      Set(row.CostPrice(), IsZeroAmount(quantity) ? Float(item.CostPrice()) : method(true));
    }
    Set(row.TotalCostPrice(), Round(row.TotalCostPrice(), quantity * Float(row.CostPrice())));
    CostFromPurchasePrice();
  }

  // R5
  void PurchaseFromVendorPrice() {
    if (!PurchaseKind()) return;
    // A vendor price of 400 with a discount of 15 gives 340.
    Set(row.PurchasePrice(), Round(row.PurchasePrice(), (1 - Float(row.VendorDiscount()) / 100) * Float(row.VendorPrice())));
  }

  // R6
  void PurchaseFromDiscount() {
    if (!PurchaseKind()) return;
    // Without a discount the vendor price is taken over unrounded, unlike in R5.
    if (IsZeroAmount(Float(row.VendorDiscount()))) {
      Set(row.PurchasePrice(), Float(row.VendorPrice()));
    } else {
      PurchaseFromVendorPrice();
    }
  }

  // R7
  void DiscountFromPurchasePrice() {
    const double vendorPrice = Float(row.VendorPrice());
    if (!PurchaseKind() || IsZeroAmount(vendorPrice)) return;
    const double purchase = Float(row.PurchasePrice());
    // The reverse of R5: vendor price 200 and purchase price 150 give 25. A purchase price at or
    // above the vendor price gives 0, never a negative discount.
    Set(row.VendorDiscount(), vendorPrice - purchase > 0.0001 ? (1 - purchase / vendorPrice) * 100 : 0);
  }

  // R8
  void CostFromPurchasePrice() {
    if (!PurchaseKind()) return;
    const int32_t type = row.TypeOfInTransaction()->GetAsInteger();
    // These lines keep both the cost and the total they already have, for instance those
    // CostByMethod has just set.
    if (company.GetGeCtrlNumber(kDepreciateReturnedItems) == 1 || (type >= 1 && type <= 3)) return;
    // Price 10 at exchange 130 with factor 1.2 gives a cost of 1560; a zero factor counts as 1.
    // When cost changes are enabled the entered cost stays and only the total below is renewed.
    if (!company.CostPriceChangeIsEnabled()) {
      const double factor = Float(line.Initemsobj().Purchasefactor());
      const double base = Float(row.PurchasePrice()) * Float(row.Exchange());
      Set(row.CostPrice(), Round(row.CostPrice(), IsZeroAmount(factor) ? base : base * factor));
    }
    Set(row.TotalCostPrice(), Round(row.TotalCostPrice(), Float(row.Qantity()) * Float(row.CostPrice())));
  }

  // R9
  void NetWeight() {
    Set(row.NetWeight(), Round(row.NetWeight(), Float(row.Qantity()) * company.GetNetWeightPerBaseUnit(Item())));
  }

  // R10
  void CountedFromPackages() {
    const double packages = Float(row.CountedPackages());
    // With unit codes off a package is one base unit; with them on, 5 packages at ratio 12 count
    // as 60.
    if (!line.fUnitCodesOn) {
      Set(row.CountedQuantity(), packages);
    } else {
      Set(row.CountedQuantity(), Round(row.CountedQuantity(), packages * company.UnitCodeRatio(Item(), Text(row.UnitCode()))));
    }
  }

  // R11
  void ProfitRatios() {
    const double cost = Float(row.CostPrice());
    const struct {
      TvqField *price, *ratio;
      bool shown;
    } levels[] = {{row.Price1(), row.ProfitRatio1(), true},
                  {row.Price2(), row.ProfitRatio2(), line.fPrice2Visible},
                  {row.Price3(), row.ProfitRatio3(), line.fPrice3Visible}};
    for (const auto& level : levels) {
      // A hidden price level keeps its stored ratio.
      if (!level.shown) continue;
      // Markup on cost, not margin on price: price 150 over cost 120 gives 25. Zero cost gives 0,
      // avoiding the division.
      Set(level.ratio, IsZeroAmount(cost) ? 0 : RoundToDecimals(6, (Float(level.price) - cost) / cost * 100));
    }
  }

  // R12
  void Packages() {
    // Quantity 30 at ratio 12 gives 2.5 packages; a zero ratio makes packages equal to the
    // quantity.
    const double r = company.UnitCodeRatio(Item(), Text(row.UnitCode()));
    const double quantity = Float(row.Qantity());
    Set(row.NumberOfPackages(), IsZeroAmount(r) ? quantity : Round(row.NumberOfPackages(), quantity / r));
  }

  // A count line's quantity is the difference to book: 95 counted with 100 on hand gives -5. It is
  // set first because cost, weight and packages are all worked out from it. The Counted flag tells
  // a count of zero from a line not yet counted.
  void CountedQuantityEntered() {
    Set(row.Qantity(), Float(row.CountedQuantity()) - Float(row.InventOnHand()));
    line.AssignValueNoChangeEvent(row.Counted(), Variant::Boolean(true));
    CostByMethod();
    NetWeight();
    Packages();
  }

  // At most one branch runs per change. A field without a branch still gets the common steps that
  // HandleFieldChange adds afterwards.
  void Handle(TvqField& field) {
    if (&field == row.ItemCode()) {
      ItemDefaults();
      StockOnHand();
    } else if (&field == row.JournalDate()) {
      CurrencyRate();
      StockOnHand();
      CostByMethod();
    } else if (&field == row.Warehouse()) {
      StockOnHand();
      CostByMethod();
    } else if (&field == row.UnitCode()) {
      PackagesOnHand();
    } else if (&field == row.NumberOfPackages()) {
      const double packages = Float(row.NumberOfPackages());
      // Packages() is left out of this branch: dividing back and rounding could alter the number
      // just typed.
      Set(row.Qantity(), line.fUnitCodesOn ? company.GetInItemUnitCodeQuantity(Item(), Text(row.UnitCode()), packages)
                                           : packages);
      CostByMethod();
      NetWeight();
    } else if (&field == row.CountedPackages()) {
      // The counted quantity must be derived first, since the next call subtracts the stock from
      // it.
      CountedFromPackages();
      CountedQuantityEntered();
    } else if (&field == row.CountedQuantity()) {
      CountedQuantityEntered();
    } else if (&field == row.Qantity()) {
      CostByMethod();
      NetWeight();
      Packages();
    } else if (&field == row.VendorPrice()) {
      PurchaseFromVendorPrice();
      CostFromPurchasePrice();
    } else if (&field == row.VendorDiscount()) {
      PurchaseFromDiscount();
      CostFromPurchasePrice();
    } else if (&field == row.CurrencyCode()) {
      CurrencyRate();
    } else if (&field == row.Exchange()) {
      // A zero rate would turn the cost into zero, so it is read as 1.
      if (IsZeroAmount(Float(row.Exchange()))) Set(row.Exchange(), 1);
      CostFromPurchasePrice();
    } else if (&field == row.PurchasePrice()) {
      DiscountFromPurchasePrice();
      if (IsZeroAmount(Float(row.Exchange()))) CurrencyRate();
      CostFromPurchasePrice();
    } else if (&field == row.CostPrice()) {
      CostFromPurchasePrice();
    }
  }
};

// InputQuantity has no rules of its own: its value goes to the linked field, whose rules then run
// as if it had been typed there.
void TTableInJournalLine::DoFieldChange(TvqField& field) {
  // A calculated field tells its changes also under the lock: the value written here is no entry.
  if (&field == fInputQuantity && DataChangeLocked()) return;
  BaseLineTable::DoFieldChange(field);
  if (Database() == nullptr) return;
  if (&field == fInputQuantity) {
    if (fInputLinked == nullptr) return;
    // The linked field's handler must not copy back the value being written.
    AssignValueNoChangeEvent(fInputLinked, Variant::Double(field.GetAsFloat()));
    // The write above raised no event, so the linked field's rules are started by hand.
    HandleFieldChange(*fInputLinked);
    return;
  }
  HandleFieldChange(field);
}

void TTableInJournalLine::HandleFieldChange(TvqField& field) {
  InJournalLineObject& row = *fObj;
  InJournalLineRules rules{*this, row, Company(), HeadKind()};
  rules.Handle(field);
  // A line counted as zero sets each variation to zero as well, so that the variations do not
  // contradict the line.
  if (&field == row.CountedPackages() || &field == row.CountedQuantity() || &field == row.Counted()) {
    if (VariationsActive() && ItemUsesVariations() && row.Counted()->GetAsBoolean() &&
        IsZeroAmount(row.CountedQuantity()->GetAsFloat())) {
      for (int i = 0; i < Variations().Count(); ++i) Variations().GetVariationItems(i).Quantity = 0;
    }
  } else if (&field == row.TypeOfInTransaction()) {
    // The type decides whether R8 may derive the cost, so a new type needs the cost worked out
    // again.
    rules.CostByMethod();
  }
  // Runs after every change, because the rules above may have moved the cost or a price without an
  // event.
  rules.ProfitRatios();
  // Comes last, so that InputQuantity shows what the rules left in the linked field; writing
  // without an event keeps the two from triggering each other.
  if (&field == fInputLinked && fInputQuantity != nullptr) {
    AssignValueNoChangeEvent(fInputQuantity, Variant::Double(fInputLinked->GetAsFloat()));
  }
}

}  // namespace brennic
