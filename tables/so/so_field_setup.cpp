/*
 * Gives the fields of a sales head and a sales line their views, labels, decimals, sum kinds,
 * links and visibility. Each of the two set-up functions reads the company's settings, builds a
 * table of SetupRow from small functions that return an action on a field, and hands the table to
 * ApplyRows. Fields are found by their published names, and none is changed before the table is
 * complete. Rows run from top to bottom, so their order is part of the result.
 */
#include "tables/so/so_field_setup.h"

#include <functional>
#include <initializer_list>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "records/definitions/generated/so_records.h"

namespace brennic {
namespace {

// The control numbers do not all read alike. This one lets the item view be forced only while it
// is 0.
constexpr int32_t kItemCodeNoForceView = 24971;
// Only the value 1 turns the batch fields off; other values leave them to InUseBatch.
constexpr int32_t kBatchFieldsOff = 24645;
// Anything but 0 hides the delivered quantities, whereas the next two numbers work the other way
// round and hide their fields when they are 0.
constexpr int32_t kQuantityDeliveredOff = 24579;
constexpr int32_t kDeliveryDatesOn = 24633;
constexpr int32_t kDailyRateOn = 24671;
constexpr int32_t kGroupsView = 10336;
constexpr int32_t kInspectionTaskType = 8;

using Apply = std::function<void(TvqField&)>;

// One row of a set-up: the fields it names and what it does to each. Rows run in order, so a
// field named twice gets both, the later winning.
struct SetupRow {
  // Holds bare pointers, so the names must outlive the row; the string literals used below do.
  std::vector<const char16_t*> names;
  Apply apply;
};

// Returns null for a name the object does not publish or a slot beyond its count. The negative
// test comes before the cast, which would turn -1 into a huge index.
TvqField* FieldNamed(const TFieldsBaseObject& object, const char16_t* name) {
  const int slot = object.PublishedFieldSlot(name);
  if (slot < 0 || static_cast<size_t>(slot) >= object.SlotCount()) return nullptr;
  return object.Slot(static_cast<size_t>(slot));
}

// A name that is not found is passed over without a word, so a misspelt one shows up only as a
// field that lacks its set-up.
void ApplyRows(const TFieldsBaseObject& object, const std::vector<SetupRow>& rows) {
  for (const SetupRow& row : rows) {
    for (const char16_t* name : row.names) {
      if (TvqField* field = FieldNamed(object, name)) row.apply(*field);
    }
  }
}

// Sets the sub-view as well, so leaving out the second argument puts it back to 0 if an earlier
// row had set it.
Apply View(int32_t view, int32_t subView = 0) {
  return [view, subView](TvqField& field) {
    field.Viewid = view;
    field.SubViewid = subView;
  };
}
// Assigns the whole option and adds nothing to what was there: of two Option actions on one field,
// only the later remains.
Apply Option(TFieldOptions option) {
  return [option](TvqField& field) { field.FieldOptions = option; };
}
Apply Decimals(int32_t decimals) {
  return [decimals](TvqField& field) { field.Decimals = decimals; };
}
// With message id 0 the text itself becomes the label; otherwise it goes through the message
// catalogue under that id.
Apply Label(const char16_t* text, int32_t messageId = 0) {
  return [text, messageId](TvqField& field) {
    field.SetDisplayLabel(messageId == 0 ? String(text)
                                         : FormatCatalogMessage(text, {}, messageId));
  };
}
// Hidden(false) does nothing; it does not show a field. Several Hidden rows on one field therefore
// combine as "or": INItemUNCQuantityDel is hidden if unit codes are off or if
// kQuantityDeliveredOff is set. Only Shown brings a field back.
Apply Hidden(bool hide = true) {
  return [hide](TvqField& field) {
    if (hide) HideField(&field);
  };
}
Apply Shown() {
  return [](TvqField& field) { ShowField(&field); };
}
Apply RightJustified() {
  return [](TvqField& field) { field.StringRJust = true; };
}
Apply ComboKey(int32_t key) {
  return [key](TvqField& field) { field.SetComboKey(key); };
}
// Linked to another field of the same object, through its range index.
Apply LinkedTo(const TFieldsBaseObject& object, const char16_t* name, int32_t rangeIndex,
               int32_t view, int32_t subView = 0) {
  // The linked field is looked up when the row is built, not when it is applied. If the name is
  // unknown, null is stored as the link while the view is still set.
  TvqField* link = FieldNamed(object, name);
  return [link, rangeIndex, view, subView](TvqField& field) {
    field.Viewid = view;
    field.SubViewid = subView;
    field.LinkToField = link;
    field.LinkToFieldRangeIndex = rangeIndex;
  };
}
// Copies the parts, because the array behind an initializer_list is gone once the calling
// expression ends, while the returned action runs later. The steps run in the order given.
Apply All(std::initializer_list<Apply> parts) {
  std::vector<Apply> steps(parts);
  return [steps](TvqField& field) {
    for (const Apply& step : steps) step(field);
  };
}

}  // namespace

// The actions hold db by reference, which works because the rows are built and applied within this
// call and are not kept.
void SetupSoHeadFields(SOHeadObject& head, TvqDefaultDatabase& db) {
  // Passed as the flag for NetAmount and TotalTax only; the other amounts of the head use a fixed
  // false or true.
  const bool withoutDecimals = db.SoCalcAmountWithoutDecimals();
  const Apply amounts = [&db](TvqField& field) { db.SetAmountDecimals(&field, false); };
  const Apply amountsWithTax = [&db](TvqField& field) { db.SetAmountDecimals(&field, true); };
  // Decides whether CustLedgerCode gets a view or is hidden.
  const bool multiLedgerCodes = db.GLSveitMultiCustLedgerCodes();
  // If such a task exists, InUse is left exactly as it was; otherwise it gets a new label and data
  // type.
  const bool inspectionTasks = db.GeTaskExists(kInspectionTaskType, false);
  // Some fields stand in two rows that set different things: SalvixDoctor and ProjectNumber get a
  // view first and a label further down, and keep both.
  const std::vector<SetupRow> rows = {
      {{u"Customer"},
       All({RightJustified(), [](TvqField& f) { f.ForceViewWhenExitField = true; }, View(8448)})},
      {{u"TaxEnabled"}, Option(foVSKCombo)},
      {{u"SkipInAutoAllocation"}, Option(foSkipInAutoAllocation)},
      {{u"ReasonCodeId"}, View(kGroupsView, 28)},
      {{u"HStatus"},
       All({Option(foLookup), View(kGroupsView, 68),
            [](TvqField& f) { f.SetInternalDataType(1000); }})},
      {{u"HeadOriginType"}, ComboKey(1047)},
      {{u"LedgerVoucher"}, RightJustified()},
      {{u"DiscountPercent"},
       All({[&db](TvqField& f) { db.SetPercentDecimals(&f); }, Option(foSumKindAVG)})},
      {{u"Exchange"},
       All({[&db](TvqField& f) { db.SetExchangeDecimals(&f); }, Option(foSumKindAVG)})},
      {{u"NetAmount", u"TotalTax"},
       [&db, withoutDecimals](TvqField& f) { db.SetAmountDecimals(&f, withoutDecimals); }},
      {{u"TotalDiscount", u"TotalCurAmount", u"NetCurAmount", u"TotalCurDiscount",
        u"TotalCurTaxAmount"},
       amounts},
      {{u"TotalAmount", u"TotalPayerShare", u"TotalSelfShare"}, amountsWithTax},
      {{u"TaxRoundOff", u"CurTaxRoundOff"}, Decimals(4)},
      {{u"InvoiceNumber"}, Option(foSumKindCount)},
      {{u"SalesPerson"}, View(10251)},
      {{u"Warehouse"}, View(9221)},
      {{u"CSSNumber"}, View(12049)},
      {{u"CCountryCode", u"IRCountryCode"}, View(12033)},
      {{u"CZipCode", u"IRZipCode"}, View(12032)},
      {{u"Deliverer"}, View(8451)},
      {{u"TermOfDelivery"}, View(8452)},
      {{u"DeliveryMode"}, View(8453)},
      {{u"PaymentTerm"}, View(8454)},
      {{u"PaymentMode"}, View(8455)},
      {{u"SalvixDoctor"}, View(8502)},
      {{u"Dim1"}, View(10242)},
      {{u"Dim2"}, View(10243)},
      {{u"Dim3"}, View(10244)},
      {{u"CurrencyCode"}, View(12046)},
      {{u"ProjectNumber"}, View(9728)},
      {{u"SalesTaxGroupCode"}, View(10241)},
      {{u"Reference"}, View(10257)},
      {{u"CContact"}, LinkedTo(head, u"Customer", 1, 8462)},
      {{u"ItemReceiver"}, LinkedTo(head, u"Customer", 1, 8461)},
      {{u"RecurringOrderGroup"}, View(kGroupsView, 10)},
      {{u"SalvixDoctor"}, Label(u"Læknir", 3050520)},
      {{u"CreatedDate"}, Hidden()},
      // The fixed number of an inspected vehicle.
      {{u"ProjectNumber"}, Label(u"Fastnúmer")},
      {{u"CustLedgerCode"}, multiLedgerCodes ? View(8450) : Hidden()},
      {{u"InUse"},
       inspectionTasks
           ? Apply([](TvqField&) {})
           : All({Label(u"Afgreiddur"), [](TvqField& f) { f.SetInternalDataType(1023); }})},
  };
  ApplyRows(head, rows);
}

// Works like the head's set-up, but much of the visibility depends on settings. The hiding rows
// come after those for views and decimals, so a hidden field is still fully set up.
void SetupSoLineFields(SOLineObject& line, TvqDefaultDatabase& db) {
  // The opposite sense of the head's withoutDecimals: when the database answers false, the flag is
  // true for unit prices and amounts that include tax.
  const bool withTaxFlag = !db.SoCalcAmountWithoutDecimals();
  // Switches between two sets of fields. With unit codes visible, UnitCode is linked to the item
  // and UnitPriceWithDiscount is hidden; without them, UnitCode gets a plain view and the
  // INItemUNC prices and quantity are hidden.
  const bool unitCodes = db.InItemUnitCodesVisible();
  // Both conditions are needed: batches in use and the control number not 1. Otherwise the batch
  // number and its expiry date are hidden.
  const bool batchesShown = db.InUseBatch() && db.GetGeCtrlNumber(kBatchFieldsOff) != 1;
  const Apply quantities = [&db](TvqField& f) { db.SetQuantityDecimals(&f); };
  const Apply percents = [&db](TvqField& f) { db.SetPercentDecimals(&f); };
  // Prices without tax pass a fixed false; only those with tax follow withTaxFlag. The amounts
  // below are split in the same way.
  const Apply unitPrices = [&db](TvqField& f) { db.SetUnitPriceDecimals(&f, false); };
  const Apply unitPricesWithTax = [&db, withTaxFlag](TvqField& f) {
    db.SetUnitPriceDecimals(&f, withTaxFlag);
  };
  const Apply amounts = [&db](TvqField& f) { db.SetAmountDecimals(&f, false); };
  const Apply amountsWithTax = [&db, withTaxFlag](TvqField& f) {
    db.SetAmountDecimals(&f, withTaxFlag);
  };
  const bool forceItemView = db.GetGeCtrlNumber(kItemCodeNoForceView) == 0;
  // Order matters for fields named more than once. DiscountPercent gets its decimals from one row
  // and foSumKindAVG from a later one. INItemUnitCode stands in the list that is hidden
  // unconditionally, so the later Hidden(!unitCodes) leaves it hidden even when unit codes are
  // visible. OrFeeIssue ends with Shown, so no row meant to hide it may follow.
  const std::vector<SetupRow> rows = {
      {{u"InvoiceNumber"}, View(8960)},
      {{u"Customer"}, All({RightJustified(), View(8448)})},
      {{u"ItemCode"},
       All({View(9216), [forceItemView](TvqField& f) { f.ForceViewWhenExitField = forceItemView; },
            Option(foSumKindCount)})},
      {{u"Warehouse"},
       All({LinkedTo(line, u"ItemCode", 1, 9224),
            [](TvqField& f) { f.ForceViewWhenExitField = true; },
            Hidden(!db.InWarehouseVisible())})},
      {{u"SalesPerson"}, View(10251)},
      {{u"ItemGroup"}, View(9220)},
      {{u"TaxCode"}, View(10241)},
      {{u"SalesLedgerCode"}, View(9217)},
      {{u"CurrencyCode"}, View(12046)},
      {{u"Reference"}, View(10257)},
      {{u"ItemReceiver"}, LinkedTo(line, u"Customer", 1, 8461)},
      {{u"PriceOrigin"}, ComboKey(508)},
      {{u"VarGroup"}, View(kGroupsView, 35)},
      {{u"Origin"}, ComboKey(1052)},
      {{u"SalesType"}, ComboKey(37)},
      {{u"ItemDescription", u"ItemDescription2"}, View(8204, -1)},
      {{u"UnitCode", u"INItemUnitCode"},
       unitCodes ? LinkedTo(line, u"ItemCode", 1, 9263) : View(9219)},
      {{u"BarCode"}, LinkedTo(line, u"ItemCode", 1, 9225)},
      {{u"BatchNumber"}, LinkedTo(line, u"ItemCode", 1, 9240, 0)},
      {{u"BatchExpiryDate"}, LinkedTo(line, u"ItemCode", 3, 9240, 1)},
      {{u"Quantity", u"QuantityDelivered", u"INItemUNCQuantityDel", u"UnitQuantity", u"UnitVolume",
        u"OrgPjQuantity"},
       quantities},
      {{u"NumberOfPackages"}, [&db](TvqField& f) { db.SetNumberOfPackagesDecimals(&f); }},
      {{u"NetWeight"}, [&db](TvqField& f) { db.SetNetWeightDecimals(&f); }},
      {{u"TaxPercent"}, All({percents, Option(foSumKindNone)})},
      {{u"Exchange"}, [&db](TvqField& f) { db.SetExchangeDecimals(&f); }},
      {{u"UnitPrice", u"UnitPriceForeign", u"UnitPriceForeignWithTax", u"MarginRatio",
        u"OrgPjUnitPrice", u"UnitPriceWithDiscount", u"INItemUNCUnitPrice"},
       unitPrices},
      {{u"UnitPriceWithTax", u"INItemUNCUnitPriceTax"}, unitPricesWithTax},
      {{u"CostPrice"}, [&db](TvqField& f) { db.SetCostPriceDecimals(&f, false); }},
      {{u"NetAmount", u"BruttoAmount", u"BruttoCurAmount", u"Discount", u"Tax", u"TaxOnDiscount",
        u"SelfAmountShare", u"NetCurAmount", u"CurDiscount", u"CurTaxAmount",
        u"PayerPercentAmount"},
       amounts},
      {{u"NetAmountWithTax", u"BruttoAmountWithTax", u"DiscountWithTax"}, amountsWithTax},
      {{u"DiscountPercent", u"MarginRatioPercent", u"RecurringOrderIndexRatio"}, percents},
      {{u"TaxRoundOff", u"CurTaxRoundOff"}, Decimals(4)},
      {{u"DiscountPercent", u"CostPrice", u"UnitPrice", u"UnitPriceWithTax", u"UnitPriceForeign",
        u"OrgPjUnitPrice", u"UnitPriceForeignWithTax", u"UnitPriceWithDiscount"},
       Option(foSumKindAVG)},
      {{u"MarginRatioPercent"},
       All({Option(foSumKindWeightedAVG),
            [num = FieldNamed(line, u"MarginRatio"),
             den = FieldNamed(line, u"NetAmount")](TvqField& f) {
              // The weighted average needs both parts of the ratio, MarginRatio over NetAmount.
              // They are fields of this same line, found while the row is built, and either is
              // null if its name is not published.
              f.NumeratorField = num;
              f.DenominatorField = den;
            }})},
      {{u"SumLineIdFrom", u"SumLineIdTo", u"FixedFiller", u"InStock", u"PriceAdjusted",
        u"DiscountPercentAdjusted", u"ExchAdjusted", u"NOT_USED_FILLER3", u"ShowNetAmount",
        u"LineDisabled", u"ErrorInLine", u"IsINItemUNCCalc", u"IsPJManuallyEntered",
        u"UnitQuantity", u"INItemUnitCode", u"LineType", u"DiscountAmountEntered",
        u"NumberOfMonths"},
       Hidden()},
      {{u"UnitPriceWithDiscount"}, Hidden(unitCodes)},
      {{u"INItemUnitCode", u"INItemUNCUnitPrice", u"INItemUNCUnitPriceTax", u"INItemUNCQuantityDel",
        u"IsINItemUNCCalc"},
       Hidden(!unitCodes)},
      {{u"CurrencyCode", u"Exchange", u"UnitPriceForeign", u"BruttoCurAmount", u"NetCurAmount"},
       Hidden(!db.CurrencyVisible())},
      {{u"BatchNumber", u"BatchExpiryDate"}, Hidden(!batchesShown)},
      {{u"QuantityDelivered", u"INItemUNCQuantityDel"},
       Hidden(db.GetGeCtrlNumber(kQuantityDeliveredOff) != 0)},
      {{u"RequestedDeliverydate", u"ConfirmedDeliveryDate", u"FinalDeliveryDate",
        u"DeliveryStatus"},
       Hidden(db.GetGeCtrlNumber(kDeliveryDatesOn) == 0)},
      {{u"SelfAmountShare"}, Shown()},
      {{u"CostPrice"}, Hidden(db.UserNoCostPriceInfoRights())},
      {{u"RecurringOrderDailyRate"}, Hidden(db.GetGeCtrlNumber(kDailyRateOn) == 0)},
      {{u"OrFeeIssue"}, All({Label(u"Skoðunargerð"), Option(foLookup), Shown()})},
      {{u"ExtraTag"}, All({Label(u"Fastnúmer"), Option(foUppercase), View(9015)})},
  };
  // Nothing on the line has changed up to here; the control numbers and rights read above are
  // fixed in the rows, so a later change in them needs a new call.
  ApplyRows(line, rows);
}

}  // namespace brennic
