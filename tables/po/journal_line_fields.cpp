// The goods-receipt line's field setup, its calculated fields and its lookup fields.
#include <initializer_list>

#include "companydb/default_database.h"
#include "companydb/generated/po_tables.h"
#include "db/enum_values.h"
#include "db/field/field.h"
#include "db/field/fixed_filler.h"
#include "db/table_open_procedures.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "records/base/head_line_fillers.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/inventory_indexes.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/in/items_table.h"
#include "tables/in/stock_tables.h"
#include "tables/po/journal_head_table.h"
#include "tables/po/journal_line_tables.h"
#include "tables/po/purchasing_fields.h"
#include "tables/po/purchasing_keys.h"

namespace brennic {
namespace {

// PERSISTENT: company control numbers and look-up views the fields use.
constexpr int32_t kCtrlDontForceItemView = 18013;  // "POJ-DONTFORCEVIEWONEXITFIELDPOJLINE"
constexpr int32_t kCtrlPlating = 25743;            // "INPLATING"
constexpr int32_t kGroupsView = 10336;
constexpr int32_t kDebCredList = 25;

using po::View;

// The plain view is set first and the link after it. The field keeps a bare pointer to the other
// field, so both must belong to the same line record. VendorItemCode, for example, gets view 9226
// tied to Vendor with range index 4.
void LinkedView(TvqField* field, int32_t viewId, TvqField* link, int32_t rangeIndex,
                int32_t subView = 0) {
  View(field, viewId, subView);
  field->LinkToField = link;
  field->LinkToFieldRangeIndex = rangeIndex;
}

// Needs no company, so it also runs for a line that has none; whatever depends on company settings
// belongs in SetUpDecimals or HideSwitchedOff.
void SetUpViews(POrderJournalLineObject& line) {
  line.Vendor()->StringRJust = true;
  View(line.Vendor(), 8704);
  LinkedView(line.VendorItemCode(), 9226, line.Vendor(), 4);
  View(line.InputCode(), 9216);
  View(line.PurchasePerson(), 10270);
  View(line.Jobnumber(), 9728);
  View(line.JobRequestId(), 10388, 1);
  LinkedView(line.Warehouse(), 9224, line.InputCode(), 1);
  LinkedView(line.BarCode(), 9225, line.InputCode(), 1);
  LinkedView(line.UnitCode(), 9263, line.InputCode(), 1);
  // The view number is a general one for groups; the sub view is what narrows it to reason codes.
  View(line.ReasonCode(), kGroupsView, po::kReasonCodeGroups);
  LinkedView(line.BatchNumber(), 9240, line.InputCode(), 1);
  // Shares view 9240 with BatchNumber and the same link to InputCode, but with range index 3 and
  // sub view 1. A change to that view touches both fields.
  LinkedView(line.BatchExpiryDate(), 9240, line.InputCode(), 3, 1);
  View(line.Dim1(), 10242);
  View(line.Dim2(), 10243);
  View(line.Dim3(), 10244);
  View(line.MainPackaging(), 12154);
  LinkedView(line.JobPhaseId(), 9745, line.Jobnumber(), 2);
  View(line.JobTaskId(), 9738);
  line.CustomPPCode()->SetComboKey(1120);
  line.CustomPPCode()->SetDisplayLabel(u"Umbúða meðhöndlun");
  line.MainPackaging()->SetDisplayLabel(u"Megin söluumbúðir");
  // These three are hidden whatever the company's settings say, unlike the fields in
  // HideSwitchedOff.
  for (TvqField* f : {line.CustomPPWeight(), line.CustomPLCode(), line.CustomPLWeight()}) HideField(f);
}

// Takes the company by reference because the number of decimals comes from it; the caller has
// already ruled out null.
void SetUpDecimals(POrderJournalLineObject& line, TvqDefaultDatabase& db) {
  db.SetQuantityDecimals(line.Quantity());
  db.SetQuantityDecimals(line.PUnitQuantity());
  db.SetNetWeightDecimals(line.NetWeight());
  db.SetNumberOfPackagesDecimals(line.NumberOfPackages());
  for (TvqField* f : {line.VendorPriceInput(), line.VendorPrice(), line.AmountInput(),
                      line.PurchasePrice(), line.PurchasePriceWithTax(), line.PUnitQPriceInput(),
                      line.PUnitQPrice(), line.PUnitQPriceWithTax()}) {
    db.SetPurchaseDecimals(f);
  }
  // VendorPriceWithTax gets amount decimals here, while VendorPrice without tax gets purchase
  // decimals above.
  for (TvqField* f : {line.VendorPriceWithTax(), line.TotalAmountInput(), line.TotalPurchasePrice(),
                      line.TotalPurchasePriceWithTax(), line.TotalCostAmount(),
                      line.TotalAmountInCost()}) {
    db.SetAmountDecimals(f, false);
  }
  db.SetPercentDecimals(line.VendorDiscount());
  // The Decimals of CostPrice matter beyond display: the price code rounds the cost to them and
  // uses them to decide whether a cost counts as zero.
  db.SetCostPriceDecimals(line.CostPrice(), false);
  // The Decimals of SelectedPrice1 to 3 are also the precision at which CalcPriceFields compares
  // them with the earlier price.
  for (TvqField* f : {line.SelectedPrice1Input(), line.SelectedPrice2Input(),
                      line.SelectedPrice3Input(), line.SelectedPrice1(), line.SelectedPrice2(),
                      line.SelectedPrice3()}) {
    db.SetUnitPriceDecimals(f, false);
  }
  for (TvqField* f : {line.SelectedPrice1WithTax(), line.SelectedPrice2WithTax(),
                      line.SelectedPrice3WithTax(), line.Customs()}) {
    db.SetAmountDecimals(f, true);
  }
}

// Hides fields but shows none again, so a setting switched on later has no effect on a line
// already set up here.
void HideSwitchedOff(POrderJournalLineObject& line, TvqDefaultDatabase& db) {
  if (!db.InWarehouseVisible()) HideField(line.Warehouse());
  // Hidden for every setting but 1. Hiding does not take the value out of the sums: WOPCost is
  // still added to the landed cost.
  if (db.GetGeCtrlNumber(kCtrlPlating) != 1) HideField(line.WOPCost());
  if (!db.PjJobRequestInCompanyVisible()) HideField(line.JobRequestId());
  if (!db.PjPhasesVisible()) HideField(line.JobPhaseId());
  if (!db.PjTasksVisible()) HideField(line.JobTaskId());
}

// The text passes through a formatting call without arguments, which is why a percent sign in a
// caption is written twice.
String Caption(const char16_t* text, int32_t id) { return FormatCatalogMessage(text, {}, id); }

}  // namespace

// A null company is allowed: the views are set, while decimals, hiding and the forced item view
// are left alone.
void SetupPOJournalLineFields(POrderJournalLineObject& line, TvqDefaultDatabase* company) {
  SetUpViews(line);
  if (company == nullptr) return;
  // The setting is a negative one: 0 turns the forced view on and another number turns it off.
  line.InputCode()->ForceViewWhenExitField = company->GetGeCtrlNumber(kCtrlDontForceItemView) == 0;
  SetUpDecimals(line, *company);
  HideSwitchedOff(line, *company);
}

// The base class adds its fields first. The names given here are the keys by which the rest of the
// class finds the fields through Calc, partly put together at run time from a prefix, the level
// and a suffix, so a renamed field must be renamed there too.
void TTablePOrderJournalLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  const auto add = [this](const char16_t* name, const String& label, TFieldType type, int32_t size) {
    AddLookupField(name, label, type, size, nullptr, false, 0, 0);
  };
  add(u"TotalTax", Caption(u"VSK", 3018808), ftFloat, 8);
  add(u"InPriceCalc", Caption(u"Með í kostnaðarútreikningi", 3018906), ftBoolean, 1);
  add(u"ImportCode", Caption(u"Tollnúmer", 3018809), ftString, 9);
  add(u"PurchasePriceDiff", Caption(u"Innk. breyting %%", 3018810), ftFloat, 8);
  add(u"CostPriceDiff", Caption(u"Kostnv. breyting %%", 3018811), ftFloat, 8);
  add(u"Price1ProsDiff", Caption(u"Verðmunur [1] %%", 3018812), ftFloat, 8);
  add(u"Price2ProsDiff", Caption(u"Verðmunur [2] %%", 3018813), ftFloat, 8);
  add(u"Price3ProsDiff", Caption(u"Verðmunur [3] %%", 3018814), ftFloat, 8);
  add(u"CalcPrice1", Caption(u"Reikn.verð 1", 3018815), ftFloat, 8);
  add(u"CalcPrice2", Caption(u"Reikn.verð 2", 3018816), ftFloat, 8);
  add(u"CalcPrice3", Caption(u"Reikn.verð 3", 3018817), ftFloat, 8);
  for (const char16_t* name : {u"DiffPrice1", u"DiffPrice2", u"DiffPrice3"}) add(name, String(), ftFloat, 8);
  add(u"InItemsPriceZero", Caption(u"Verð 0?", 3020275), ftBoolean, 1);
  add(u"InItemsGroup", String(), ftString, 7);
  add(u"UnitCodeAmountPrice", Caption(u"Innk.verð lagereiningar", 3039348), ftFloat, 8);
  add(u"InputUnitCodeCostPrice", Caption(u"Kostn.verð lagereiningar", 3039349), ftFloat, 8);
  add(u"CompanyPurchasePrice", Caption(u"Ísl. innk.verð", 3040834), ftFloat, 8);
  add(u"UseSpecialPriceCalulation", String(), ftBoolean, 1);
  add(u"PurchaseOrderPerson", Caption(u"Innkaupapöntunarstjóri", 3032863), ftString, 13);
  add(u"OrginalPoFixedNumber", Caption(u"Vörumóttaka/upphafleg ", 3039668), ftInteger, 4);
  add(u"ReceivedDate", Caption(u"Móttekið", 3040709), ftDate, 4);
  add(u"DebCred", Caption(u"Debet/Kredit", 3042523), ftString, 7);
  add(u"CurrencyCode", Caption(u"Gjaldmiðill", 3042524), ftString, 5);
  // The margins and markups are filled by ShowMarkupsAndMargins and SelectedPriceRule, not by
  // DoOnCalcFields. The markup is also an input: MarkupOfLevel can read it back as the basis of a
  // new price.
  add(u"Price1MarginPct", Caption(u"Framl. [1] %%", 3028107), ftFloat, 8);
  add(u"Price2MarginPct", Caption(u"Framl. [2] %%", 3028108), ftFloat, 8);
  add(u"Price3MarginPct", Caption(u"Framl. [3] %%", 3028109), ftFloat, 8);
  add(u"Price1MarkupPct", Caption(u"Álagn. [1] %%", 3028110), ftFloat, 8);
  add(u"Price2MarkupPct", Caption(u"Álagn. [2] %%", 3028111), ftFloat, 8);
  add(u"Price3MarkupPct", Caption(u"Álagn. [3] %%", 3028112), ftFloat, 8);
  add(u"ItemLocationCode", String(), ftString, 41);
  add(u"ItemDescription2", Caption(u"Vörulýsing 2 ", 3050971), ftString, 41);
  add(u"MemoText", u"MemoText", ftString, 2001);
}

// The order's purchase-order person, remembered per vendor and order (misses too).
String TTablePOrderJournalLine::PurchaseOrderPerson() {
  POrderJournalLineObject& line = *fObj;
  const int32_t order = line.PurchaseOrderNumber()->GetAsInteger();
  // Order number 0 means the line has no order; it gives an empty name without a search or a cache
  // entry.
  if (order == 0) return String();
  const String vendor = line.Vendor()->GetAsString();
  const String key = vendor + IntToStr(order);
  auto cached = fOrderPersons.find(key);
  if (cached != fOrderPersons.end()) return cached->second;
  TvqDefaultDatabase& company = Company();
  String person;
  // Open orders are tried before posted ones and the first hit ends the loop, so an order found in
  // both takes its person from the open one.
  for (bool posted : {false, true}) {
    if (!company.PoPurchaseOrderExist(vendor, order, posted, false)) continue;
    // The field is read without a search of its own. This relies on the existence check just made
    // having left that same head table on the order, so no other use of the table may come between
    // them.
    TvqTable& heads = posted ? tables::POPHeadTable(company) : tables::POHeadTable(company);
    person = heads.vqFieldByName(u"PurchaseOrderPerson")->GetAsString();
    break;
  }
  fOrderPersons.emplace(key, person);
  return person;
}

// With warehouses in use the location belongs to the item in the line's warehouse, otherwise to
// the item itself. Needs a company, which FillLookupFields checks before it calls.
String TTablePOrderJournalLine::ItemLocation() {
  if (Company().InWarehouseVisible()) {
    return InItemWarehouseObj()->ItemLocationInWarehouse()->GetAsString();
  }
  return Initemsobj()->ItemLocationInWarehouse()->GetAsString();
}

void TTablePOrderJournalLine::DoLookupFields() {
  BaseLineTable::DoLookupFields();
  // Until the memo field is bound, the fields set below are not filled.
  if (fMemoText == nullptr) return;
  POrderJournalLineObject& line = *fObj;
  // Skips inactive fields and writes without the change event, so that filling a shown value does
  // not set off the handling meant for an entry by the user.
  const auto set = [this](const char16_t* name, const Variant& value) {
    TvqField* field = Calc(name);
    if (field->Active()) AssignValueNoChangeEvent(field, value);
  };
  TvqDefaultDatabase* company = CompanyOrNull();
  // Tested here although set tests it again, because the argument is worked out before the call
  // and would search the orders for a field nobody shows.
  if (Calc(u"PurchaseOrderPerson")->Active() && company != nullptr) {
    set(u"PurchaseOrderPerson", Variant::Str(PurchaseOrderPerson()));
  }
  set(u"OrginalPoFixedNumber",
      Variant::Integer(GetAsHeadLineFixedFiller(*line.FixedFiller()).ExtraNumber));
  if (Calc(u"ReceivedDate")->Active() && fTransLookup != nullptr) {
    // Posted and open receipts are filed in the transactions under different origins. The origin,
    // the receipt's fixed number and the line's fixed number together find the line's own
    // transaction.
    const int32_t origin = IsPostedLine() ? po::kOriginPostedReceipt : po::kOriginOpenReceipt;
    // The index must be chosen before the search, since the key values are matched to its segments
    // in order. When nothing is found, 0 is written so that the date of the line shown before does
    // not stay.
    fTransLookup->SetIndexNumber(inventory::kTransByOrigin);
    const bool found = fTransLookup->Findkey(
        {Variant::Integer(origin), line.POJournalFixedNumber()->GetAsVariant(),
         Variant::Integer(static_cast<int32_t>(LineFixedSeqNumber(*line.FixedFiller())))});
    set(u"ReceivedDate", found ? fTransLookup->Obj()->JournalDate()->GetAsVariant() : Variant::Integer(0));
  }
  if (Calc(u"DebCred")->Active() || Calc(u"CurrencyCode")->Active()) {
    // Without a head both fields keep what they hold.
    if (POrderJournalHeadObject* head = HeadObj()) {
      String text;
      EnumValueText(kDebCredList, head->DebCred()->GetAsInteger(), false, text, true);
      set(u"DebCred", Variant::Str(text));
      set(u"CurrencyCode", head->CurrencyCode()->GetAsVariant());
    }
  }
  // The memo is found by table, head, the line's fixed number and page, not by the line's position
  // in the receipt.
  if (company != nullptr && fMemoText->Active()) {
    fMemoText->SetAsString(company->GetGeMemo(
        TableID(), line.HeadId()->GetAsInteger(),
        static_cast<int32_t>(LineFixedSeqNumber(*line.FixedFiller())), po::kLineMemoPage));
    // Loading the text counts as a change of the field, so the mark is taken off again; otherwise
    // merely reading a line would make it look edited.
    fMemoText->SetModified(false);
  }
  // From here on the values come from the item. Cost and account lines, and item lines without an
  // item, stop before FillLookupFields.
  if (line.LineInputType()->GetAsInteger() != po::kItemLine) return;
  InItemObject& item = *Initemsobj();
  if (item.ItemCode()->GetAsString().empty()) return;
  FillLookupFields(item);
}

void TTablePOrderJournalLine::FillLookupFields(InItemObject& item) {
  // ItemLocation uses the company without testing it, so the test has to stand here.
  if (fItemLocationCode->Active() && CompanyOrNull() != nullptr) {
    fItemLocationCode->SetAsString(ItemLocation());
    fItemLocationCode->SetModified(false);
  }
  TvqField* description2 = Calc(u"ItemDescription2");
  if (description2->Active()) AssignValueNoChangeEvent(description2, item.Description2()->GetAsVariant());
  ShowMarkupsAndMargins(item);
}

void TTablePOrderJournalLine::DoOnCalcFields() {
  BaseLineTable::DoOnCalcFields();
  // Can be called before the record is bound or while calculation is held back; neither may reach
  // the fields below.
  if (CalcNotReady || fObj == nullptr) return;
  POrderJournalLineObject& line = *fObj;
  const int32_t kind = line.LineInputType()->GetAsInteger();
  if (kind < 0 || kind > 2) return;
  // These two are set before the rest because CalcPriceFields reads them back as the cost and
  // purchase price per stock unit for its percentages.
  Calc(u"InputUnitCodeCostPrice")->SetAsFloat(MapToUnitCode(line.CostPrice()->GetAsFloat()));
  Calc(u"UnitCodeAmountPrice")->SetAsFloat(MapToUnitCode(line.AmountInput()->GetAsFloat()));
  // The tax is the difference of the two totals: 1240 with tax and 1000 without give 240. Rounding
  // to 4 decimals removes the noise of the subtraction.
  const double tax = RoundToDecimals(4, line.TotalPurchasePriceWithTax()->GetAsFloat() -
                                            line.TotalPurchasePrice()->GetAsFloat());
  // Lines that are not item lines get the tax once a code is entered, and cost lines also show
  // whether their type counts in the price calculation.
  if (kind != po::kItemLine) {
    if (line.InputCode()->GetAsString().empty()) return;
    Calc(u"TotalTax")->SetAsFloat(tax);
    if (kind == po::kCostLine) {
      Calc(u"InPriceCalc")->SetAsBoolean(POjTypeObj()->IncludeInPriceCalc()->GetAsBoolean());
    }
    return;
  }
  POrderJournalHeadObject* head = HeadObj();
  // With no head the rate is 0, and so is the company purchase price. With a rate of 150, a
  // purchase price of 10 shows as 1500.
  const double exchange = head != nullptr ? head->Exchange()->GetAsFloat() : 0;
  Calc(u"CompanyPurchasePrice")->SetAsFloat(line.PurchasePrice()->GetAsFloat() * exchange);
  InItemObject& item = *Initemsobj();
  Calc(u"UseSpecialPriceCalulation")->SetAsBoolean(item.UseSpecialPriceCalulation()->GetAsBoolean());
  // Without an item there is nothing to compare prices with. The company purchase price and the
  // special-price flag are set by then.
  if (item.ItemCode()->GetAsString().empty()) return;
  Calc(u"TotalTax")->SetAsFloat(tax);
  Calc(u"ImportCode")->SetAsString(item.ImportCode()->GetAsString());
  Calc(u"InItemsGroup")->SetAsString(item.Group()->GetAsString());
  CalcPriceFields(item, head);
}

}  // namespace brennic
