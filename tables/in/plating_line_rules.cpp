// The field rules and checks of an open plating journal line. w(item) is the item's net weight
// per base unit; results are not rounded beyond the fields' decimals.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/date_texts.h"
#include "foundation/number_texts.h"
#include "platform/variant.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/plating_journal_tables.h"
#include "tables/validation_messages.h"

namespace brennic {

// Applies one field change to the whole line. Handle picks the branch for the changed field and
// then recalculates the values that depend on both sides. All writes go through assignments
// without change events, so a rule never sets off another one; whatever must follow from a change
// has to be called here. The struct holds references and is built anew for each change.
struct PlatingLineRules {
  TTableInPlatingJournalLine& line;
  INPlatingLineObject& row;
  TvqDefaultDatabase& company;

  double F(TvqField* field) const { return field->GetAsFloat(); }
  void Set(TvqField* field, double value) const { line.AssignValueNoChangeEvent(field, Variant::Double(value)); }
  double Weight(TvqField* item) const { return company.GetNetWeightPerBaseUnit(item->GetAsString()); }
  // Turns a quantity in the given unit into base units: 3 boxes of 12 give 36.
  double BaseOf(TvqField* item, TvqField* unit, double quantity) const {
    return quantity * company.GetInItemUnitCodeQuantity(item->GetAsString(), unit->GetAsString(), 1);
  }

  // Fetches the cost price of the out item for the current warehouse and base quantity. An unknown
  // item leaves the old cost price.
  void CostOut() {
    const String item = row.ItemCodeOut()->GetAsString();
    if (!company.ItemCodeExists(item, false)) return;
    // Reads the row that the existence check above found, so the check has to come first.
    TvqTable& items = tables::InItemsTable(company);
    const double current = items.vqFieldByName(u"CostPrice")->GetAsFloat();
    const bool noWeight = IsZeroAmount(items.vqFieldByName(u"NetWeight")->GetAsFloat());
    Set(row.CostPriceOut(), company.CostPriceByMethod(item, row.WarehouseOut()->GetAsString(), 0,
                                                      F(row.BaseQuantityOut()), current, false, 0, nullptr));
    // An item without weight cannot carry a cost per weight unit, so the line is switched to a
    // cost given as an amount.
    if (noWeight) Set(row.CostBaseType(), 1);
  }
  void BaseOut() {
    Set(row.BaseQuantityOut(), BaseOf(row.ItemCodeOut(), row.UnitCodeOut(), F(row.QuantityOut())));
    // The cost price may depend on the quantity, so it is fetched after the base quantity is set.
    CostOut();
  }
  void BaseIn() { Set(row.BaseQuantityIn(), BaseOf(row.ItemCodeIn(), row.UnitCodeIn(), F(row.QuantityIn()))); }

  // Spreads the entered cost over the three WOP costs. With CostBaseType 0, a value of 2, a weight
  // of 0.5 per unit and 10 base units give a unit cost of 1 and an amount of 10. With type 1, an
  // amount of 10 over 10 units weighing 5 in all gives a unit cost of 1 and a cost per weight of
  // 2.
  void CostEntered(double value) {
    // Cleared first so that a division skipped below for a zero quantity or weight leaves 0 and
    // not the cost from an earlier entry.
    Set(row.WOPCost(), 0);
    Set(row.WOPCostWeight(), 0);
    const double baseOut = F(row.BaseQuantityOut());
    if (F(row.CostBaseType()) == 0) {
      Set(row.WOPCostWeight(), value);
      Set(row.WOPCost(), value * Weight(row.ItemCodeOut()));
      Set(row.WOPCostAmount(), baseOut * F(row.WOPCost()));
    } else if (F(row.CostBaseType()) == 1) {
      Set(row.WOPCostAmount(), value);
      if (!IsZeroAmount(baseOut)) Set(row.WOPCost(), value / baseOut);
      if (!IsZeroAmount(F(row.WeightOut()))) Set(row.WOPCostWeight(), value / F(row.WeightOut()));
    }
    Set(row.TotalCostOut(), baseOut * F(row.CostPriceOut()));
  }

  void Handle(TvqField& field, TvqField* costInput) {
    if (&field == row.ItemCodeOut() || &field == row.WarehouseOut()) {
      CostOut();
    } else if (&field == row.WeightOut()) {
      const double w = Weight(row.ItemCodeOut());
      // Weight and quantity set each other, depending on which one was entered. Without an item
      // weight no quantity can be worked out, and it becomes 0.
      Set(row.QuantityOut(), IsZeroAmount(w) ? 0 : F(row.WeightOut()) / w);
      BaseOut();
    } else if (&field == row.QuantityOut()) {
      BaseOut();
      Set(row.WeightOut(), F(row.BaseQuantityOut()) * Weight(row.ItemCodeOut()));
    } else if (&field == row.UnitCodeOut()) {
      line.AssignValueNoChangeEvent(row.UnitCodeIn(), Variant::Str(row.UnitCodeOut()->GetAsString()));
    } else if (&field == row.WeightIn()) {
      double w = Weight(row.ItemCodeIn());
      // An in item without a weight of its own borrows the out item's, so that an entered weight
      // can still give a quantity.
      if (IsZeroAmount(w)) w = Weight(row.ItemCodeOut());
      Set(row.QuantityIn(), IsZeroAmount(w) ? 0 : F(row.WeightIn()) / w);
      BaseIn();
    } else if (&field == row.QuantityIn()) {
      BaseIn();
      Set(row.WeightIn(), F(row.BaseQuantityIn()) * Weight(row.ItemCodeIn()));
    } else if (&field == row.CostBaseType() && costInput != nullptr) {
      // Changing the basis only changes which stored cost is shown; the costs themselves stay
      // until a new one is entered.
      Set(costInput, F(row.CostBaseType()) == 0 ? F(row.WOPCostWeight()) : F(row.WOPCostAmount()));
    } else if (&field == costInput) {
      CostEntered(F(costInput));
    }
    // Runs after every branch, and in this order, since the total needs the new cost price. A cost
    // price out of 5 and a WOP cost of 1 give 6 in, and 10 base units in then total 60.
    Set(row.CostPriceIn(), F(row.CostPriceOut()) + F(row.WOPCost()));
    Set(row.TotalCostIn(), F(row.BaseQuantityIn()) * F(row.CostPriceIn()));
    // What is still out after this entry: 100 out, 60 already in and 30 on this line leave 10.
    // Validate refuses a negative quantity difference.
    Set(row.WeightDiff(), F(row.WeightOut()) - (F(row.TotalWeightIn()) + F(row.WeightIn())));
    Set(row.QuantityDiff(), F(row.BaseQuantityOut()) - (F(row.TotalBaseQuantityIn()) + F(row.BaseQuantityIn())));
  }
};

void TTableInPlatingJournalLine::DoFieldChange(TvqField& field) {
  // While data changes are locked, a change of the cost input is not a user's entry, and even the
  // base class is not told of it.
  if (&field == fCostBaseTypeInput && DataChangeLocked()) return;
  BaseLineTable::DoFieldChange(field);
  if (IsPosted() || Database() == nullptr) return;
  PlatingLineRules{*this, *fObj, DefaultDatabase(*this)}.Handle(field, fCostBaseTypeInput);
}

void TTableInPlatingJournalLine::Validate(StringList* warningMessage) {
  BaseLineTable::Validate(warningMessage);
  TTableInPlatingJournalHead* head = Head();
  // While the head rewrites its own lines the checks are skipped, as they are for posted lines.
  if (IsPosted() || (head != nullptr && head->UpdatingDetail())) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  INPlatingLineObject& row = *fObj;
  // Failures are gathered and raised together at the end, so a failed check does not keep the
  // later ones from running.
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  const auto period = [&](TvqField* dateField) {
    const uint32_t date = dateField->GetAsDate();
    if (company.AccountPeriodIdForDate(date) == 0) {
      messages.Fail(u"Bókhaldtímabil fyrir uppgefna dagsetningu %s er ekki.", {FromAnsi(DateRecToStr(date))}, 3022711,
                    dateField);
    }
  };
  if (row.DateOut()->GetAsDate() == 0) {
    messages.Fail(u"Gefa þarf upp bókunardagsetningu.", 3022708, row.DateOut());
  } else {
    period(row.DateOut());
  }
  // The in date may be left empty; it is checked against the accounting periods only once it is
  // given.
  if (row.DateIn()->GetAsDate() != 0) period(row.DateIn());
  for (TvqField* item : {row.ItemCodeOut(), row.ItemCodeIn()}) {
    if (item->GetAsString().empty()) {
      messages.Fail(u"Vörunúmer má ekki vanta", 3000830, item);
    } else if (!company.ItemCodeExists(item->GetAsString(), false)) {
      messages.Fail(u"Vörunúmer er ekki til", 3000831, item);
    }
  }
  for (auto [item, warehouse] : {std::pair{row.ItemCodeOut(), row.WarehouseOut()}, {row.ItemCodeIn(), row.WarehouseIn()}}) {
    if (!company.WarehouseExists(warehouse->GetAsString(), false)) {
      // An empty or unknown warehouse gets this message alone; whether the item is kept there is
      // asked only for a warehouse that exists.
      messages.Fail(u"Birgðageymslu má ekki vanta", 3031153, warehouse);
    } else if (!company.ItemExistsInWarehouse(item->GetAsString(), warehouse->GetAsString())) {
      messages.Fail(u"Vörunúmer %s finnst ekki í birgðageymslu %s", {item->GetAsString(), warehouse->GetAsString()},
                    3031154, item);
    }
  }
  if (row.QuantityDiff()->GetAsFloat() < 0) {
    messages.Fail(u"Mismunur á magni %s má ekki vera minni en núll.",
                  {FromAnsi(FormatFloatText(row.BaseQuantityOut()->Decimals, true, true, row.BaseQuantityOut()->GetAsFloat()))},
                  3031155, row.BaseQuantityIn());
  }
  const uint32_t in = row.DateIn()->GetAsDate(), out = row.DateOut()->GetAsDate();
  // The same day is allowed. An in date of 0 means not given and is passed over.
  if (in != 0 && in < out) {
    messages.Fail(u"Date in %s can not be less than date out %s.",
                  {FromAnsi(DateRecToStr(in)), FromAnsi(DateRecToStr(out))}, 3033336, row.DateIn());
  }
  messages.RaiseIfAnyOnLastField();
}

}  // namespace brennic
