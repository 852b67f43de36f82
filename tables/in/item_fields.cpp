// The item's field presentation and its calculated stock, VAT, group and medicine fields.
#include <array>
#include <initializer_list>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "foundation/icelandic_collation.h"
#include "foundation/locale_manager.h"
#include "tables/in/bom_journal_tables.h"
#include "tables/in/bom_tables.h"
#include "tables/in/generated/least_tables.h"
#include "tables/in/item_classes.h"
#include "tables/in/item_related_tables.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

// Creates, binds, captions and fills the item's calculated fields. The two definition tables drive
// creation in DoCreateCalcFields and the labels in SetCalcFieldCaptions, while BindCalcFields
// caches a pointer for most of them, null where a field was not created. Costly figures start
// inactive, and DoOnCalcFields works out only those a caller has switched on, so a field must be
// activated before the record is read. The stock figures share one query on the company database,
// which also leaves two totals in members of that object.
struct CalcFieldDef {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  const char16_t* caption;  // null: no caption
  int32_t messageId;        // 0: the caption is used as it stands
};

const CalcFieldDef kCalcFields[] = {
    {u"VatPercent", ftFloat, 8, u"VSK %", 3018343},
    {u"InventOnHand", ftFloat, 8, u"Magn á lager", 3018344},
    {u"SoTotalSale", ftFloat, 8, nullptr, 0},
    {u"InBackorders", ftFloat, 8, u"Magn í sölupöntun", 3018345},
    {u"InPurchaseOrder", ftFloat, 8, u"Magn í innkaupapöntun", 3018346},
    {u"InWOPJournals", ftFloat, 8, u"Quantity WOP", 0},
    {u"InWOPJournalsPending", ftFloat, 8, u"Quantity WOP pending", 0},
    {u"QuantityInPoJournals", ftFloat, 8, u"Vörumóttöku", 3033019},
    {u"QuantityBookedInPoJournals", ftFloat, 8, u"Bókað vörumóttaka", 3033020},
    {u"MedicineInfoText", ftString, 31, u"Lyfjaupplýsingar", 3018347},
    {u"Barcode", ftString, 21, nullptr, 0},
    {u"Vendor", ftString, 13, nullptr, 0},
    {u"VendorLastPurchasedFrom", ftString, 13, u"Síðasti lánadrottinn", 3042640},
    {u"PriceWithDiscount", ftFloat, 8, u"Verð 1 (m/vsk) með afslætti", 3043315},
    {u"Warehouse", ftString, 5, nullptr, 0},
    {u"Picture", ftString, 256, nullptr, 0},
    {u"InGroupDesc", ftString, 31, u"Heiti flokks", 3054038},
    {u"GroupName", ftString, 21, u"Yfirhópur", 3043316},
    {u"SubGroupName", ftString, 21, u"Undirhópur", 3043317},
    {u"MinInventOnHandEX", ftFloat, 8, u"Lágmarksmagn í BG", 3027872},
    {u"MaxInventOnHandEX", ftFloat, 8, u"Hámarksmagn í BG", 3027873},
    {u"InventToFabricate", ftFloat, 8, u"Hægt er að framleiða", 3021939},
    {u"InventToHandle", ftFloat, 8, u"Til ráðstöfunar", 3021940},
};

// Look-up fields: filled in DoLookupFields (InBomJournal in DoOnCalcFields). The hotel-stay
// prices exist only in a company that uses hotel-stay fees.
const CalcFieldDef kLookupFields[] = {
    {u"Memo", ftString, 2001, u"Minnisbók", 3028688},
    {u"ReminderMemo", ftString, 10005, u"Áminningar", 3047559},
    {u"ExtraDesc1", ftString, 2001, u"Aukalýsing 1", 3028689},
    {u"ExtraDesc2", ftString, 2001, u"Aukalýsing 2", 3028690},
    {u"OldISBN", ftString, 2001, u"Ný útgáfa ISBN", 3042910},
    {u"OldISBNDesc", ftString, 2001, u"Ný útgáfa lýsing", 3042911},
    {u"InBomJournal", ftBoolean, 1, u"Í framleiðslubók?", 3047927},
    {u"ItemInRent", ftBoolean, 1, u"Í útleigu", 3049433},
    {u"HasImage", ftBoolean, 1, u"Hefur mynd", 3047920},
    {u"GroupSubGroupDesc", ftString, 120, u"Yfirhópur - undirhópur lýsing", 3054037},
    {u"UnitPrice1WTaxAndHotelStayFee", ftFloat, 8, u"Verð 1 m/vsk og gistináttagj.", 3034463},
    {u"UnitPrice2WTaxAndHotelStayFee", ftFloat, 8, u"Verð 2 m/vsk og gistináttagj.", 3034464},
    {u"UnitPrice3WTaxAndHotelStayFee", ftFloat, 8, u"Verð 3 m/vsk og gistináttagj.", 3034465},
    {u"fFeePercent", ftInteger, 4, u"Aðstöðugjaldsprósenta", 0},
    {u"fFeeDateFrom", ftDate, 4, u"Aðstöðug.prós. dags", 0},
};

// Goes by the name alone, so any field added to kLookupFields with HotelStayFee in its name is
// also left out for companies without that fee.
bool IsHotelStayPrice(const CalcFieldDef& def) {
  return String(def.name).find(u"HotelStayFee") != String::npos;
}

// Null counts as inactive, so the calculations need no separate test for fields that were never
// created.
bool IsActive(TvqField* field) { return field != nullptr && field->Active(); }

}  // namespace

// The second argument makes an unknown name give null instead of a field; callers must test the
// result or store it as a pointer that may be null.
TvqField* TTableINItems::OwnField(const char16_t* name) { return vqFieldByName(name, true); }

// The names must match the definition tables exactly. A misspelt one raises nothing here: the
// pointer stays null and the field is simply never filled.
void TTableINItems::BindCalcFields() {
  fVatPercent = OwnField(u"VatPercent");
  fInventOnHand = OwnField(u"InventOnHand");
  fInBackorders = OwnField(u"InBackorders");
  fInPurchaseOrder = OwnField(u"InPurchaseOrder");
  fInWOPJournals = OwnField(u"InWOPJournals");
  fInWOPJournalsPending = OwnField(u"InWOPJournalsPending");
  fQuantityInPoJournals = OwnField(u"QuantityInPoJournals");
  fQuantityBookedInPoJournals = OwnField(u"QuantityBookedInPoJournals");
  fMedicineInfoText = OwnField(u"MedicineInfoText");
  fBarcode = OwnField(u"Barcode");
  fVendor = OwnField(u"Vendor");
  fVendorLastPurchasedFrom = OwnField(u"VendorLastPurchasedFrom");
  fPriceWithDiscount = OwnField(u"PriceWithDiscount");
  fWarehouse = OwnField(u"Warehouse");
  fPicture = OwnField(u"Picture");
  fInGroupDesc = OwnField(u"InGroupDesc");
  fGroupName = OwnField(u"GroupName");
  fSubGroupName = OwnField(u"SubGroupName");
  // The field names end in EX although the members do not; both this and the maximum are looked up
  // under the longer name.
  fMinInventOnHand = OwnField(u"MinInventOnHandEX");
  fMaxInventOnHand = OwnField(u"MaxInventOnHandEX");
  fInventToFabricate = OwnField(u"InventToFabricate");
  fInventToHandle = OwnField(u"InventToHandle");
  fMemo = OwnField(u"Memo");
  fReminderMemo = OwnField(u"ReminderMemo");
  fExtraDesc1 = OwnField(u"ExtraDesc1");
  fExtraDesc2 = OwnField(u"ExtraDesc2");
  fOldISBN = OwnField(u"OldISBN");
  fOldISBNDesc = OwnField(u"OldISBNDesc");
  fInBomJournal = OwnField(u"InBomJournal");
  fItemInRent = OwnField(u"ItemInRent");
  fHasImage = OwnField(u"HasImage");
  fGroupSubGroupDesc = OwnField(u"GroupSubGroupDesc");
  fUnitPrice1WTaxAndHotelStayFee = OwnField(u"UnitPrice1WTaxAndHotelStayFee");
  fUnitPrice2WTaxAndHotelStayFee = OwnField(u"UnitPrice2WTaxAndHotelStayFee");
  fUnitPrice3WTaxAndHotelStayFee = OwnField(u"UnitPrice3WTaxAndHotelStayFee");
  // Here the leading f belongs to the field name itself, as kLookupFields spells it, and the same
  // goes for the date below.
  fFeePercent = OwnField(u"fFeePercent");
  fFeeDateFrom = OwnField(u"fFeeDateFrom");
}

// The array is filled in either case, so after false it may hold nulls and must not be used. The
// three fields are created together or not at all; false therefore means that the company has no
// hotel-stay fee or that the calculated fields were not created.
bool TTableINItems::HotelStayPrices(TvqField* (&prices)[3]) const {
  prices[0] = fUnitPrice1WTaxAndHotelStayFee;
  prices[1] = fUnitPrice2WTaxAndHotelStayFee;
  prices[2] = fUnitPrice3WTaxAndHotelStayFee;
  return prices[0] != nullptr && prices[1] != nullptr && prices[2] != nullptr;
}

// Gives the field whether or not it is active. SetCalcFieldStates switches it off and
// CalcStockFields writes active fields only, so a caller who wants the figure has to activate it
// before the record is read.
TvqField& TTableINItems::InventOnHand() {
  // The look-up variant's definition or a table opened without calculated fields has none.
  if (fInventOnHand == nullptr) return *vqFieldByName(u"InventOnHand");
  return *fInventOnHand;
}

void TTableINItems::DoCreateCalcFields() {
  TTableINItemsLookup::DoCreateCalcFields();
  for (const CalcFieldDef& def : kCalcFields) AddLookupField(def.name, def.type, def.size);
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // A table outside a company database counts as having no hotel-stay fee, so it gets every other
  // field but not those three prices.
  const bool hotelStayFees = company != nullptr && company->InHotelStayFeeVisible();
  for (const CalcFieldDef& def : kLookupFields) {
    if (IsHotelStayPrice(def) && !hotelStayFees) continue;
    AddLookupField(def.name, def.type, def.size);
  }
}

// A definition with message id 0 shows its caption as it stands, as InWOPJournals does with
// "Quantity WOP"; the others go through the message catalog under their id. A null caption leaves
// the field's label untouched, as for Barcode.
void TTableINItems::SetCalcFieldCaptions() {
  auto caption = [this](const CalcFieldDef& def) {
    TvqField* field = OwnField(def.name);
    if (field == nullptr || def.caption == nullptr) return;
    field->SetDisplayLabel(def.messageId == 0 ? String(def.caption)
                                              : FormatCatalogMessage(def.caption, {}, def.messageId));
  };
  for (const CalcFieldDef& def : kCalcFields) caption(def);
  for (const CalcFieldDef& def : kLookupFields) caption(def);
}

// Entries may be null. The starting states, the decimals and the activity test in CalcStockFields
// all run over this list, so a new stock figure added here is covered by all three, but it also
// needs its own line in CalcStockFields to get a value.
std::array<TvqField*, 8> TTableINItems::StockFields() const {
  return {fInventOnHand,  fInBackorders,         fInPurchaseOrder,
          fInventToHandle, fInWOPJournals,       fQuantityInPoJournals,
          fQuantityBookedInPoJournals, fInWOPJournalsPending};
}

void TTableINItems::SetCalcFieldStates() {
  for (TvqField* field : {fVendorLastPurchasedFrom, fPriceWithDiscount, fGroupName, fSubGroupName,
                          fHasImage, fOldISBN, fOldISBNDesc}) {
    if (field != nullptr) field->SetActive(false);
  }
  // The stock figures query the stock tables on every record read, and reading a stock row may
  // read its item again: they are switched on by the caller that shows or needs them.
  for (TvqField* field : StockFields()) {
    if (field != nullptr) field->SetActive(false);
  }
  // Kept out of StockFields because each has a lookup of its own in DoOnCalcFields instead of
  // sharing the stock query; they also do not take the sale quantity's decimals.
  for (TvqField* field : {fMinInventOnHand, fMaxInventOnHand, fInventToFabricate}) {
    if (field != nullptr) field->SetActive(false);
  }
  // Hidden and inactive are separate states: GroupName is both, whereas GroupSubGroupDesc is only
  // hidden here and its active state is left as it was.
  HideFields({u"VendorLastPurchasedFrom", u"GroupName", u"SubGroupName", u"GroupSubGroupDesc",
              u"PriceWithDiscount", u"UseSpecialPriceCalulation", u"WebCondition"});
}

// The stock figures count in the units the item is sold in.
void TTableINItems::SetStockFieldDecimals() {
  // Relies on SetFieldDecimals having set this field first. If it holds 2 decimals, all eight
  // stock figures get 2; if the table lacks the field they get 0.
  TvqField* sale = OwnField(u"DefaultSaleQuantity");
  const int32_t decimals = sale != nullptr ? sale->Decimals : 0;
  for (TvqField* field : StockFields()) {
    if (field != nullptr) field->Decimals = decimals;
  }
}

void TTableINItems::KeepFieldActive(TvqField& field) {
  // The test leaves an active field alone, so a handler call that arrives when the field is
  // already on changes nothing.
  if (!field.Active()) field.SetActive(true);
}

// Switches on the six fields from which DoOnCalcFields composes the medicine text. Switching the
// text off returns at once and leaves them active.
void TTableINItems::ActivateMedicineInfoSources(TvqField& field) {
  if (!field.Active()) return;
  for (const char16_t* name : {u"ATCGroup", u"PackageCode", u"PackageQuantity", u"MedicineForm",
                               u"StrengthCode", u"StrengthQuantity"}) {
    if (TvqField* source = OwnField(name)) source->SetActive(true);
  }
}

void TTableINItems::DoOnCalcFields() {
  TTableINItemsLookup::DoOnCalcFields();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  const String itemCode = CurrentItemCode();
  if (IsActive(fVatPercent)) {
    fVatPercent->SetAsFloat(company->GetVatPercent(vqFieldByName(u"SalesTaxCode")->GetAsString(),
                                           UtcTodayRec()));
  }
  const int32_t itemClass = vqFieldByName(u"ItemClass")->GetAsInteger();
  // Stock is worked out for stock items and bill-of-material items only; for the other classes
  // this code writes nothing to the stock fields. The minimum and maximum below do not depend on
  // the class.
  if (itemClass == inventory::kStockItem || itemClass == inventory::kBillOfMaterialItem) {
    CalcStockFields(*company);
  }
  if (IsActive(fMinInventOnHand)) {
    fMinInventOnHand->SetAsFloat(FindMinInventOnHand(WarehouseRestrictTo));
  }
  if (IsActive(fMaxInventOnHand)) {
    fMaxInventOnHand->SetAsFloat(FindMaxInventOnHand(WarehouseRestrictTo));
  }
  if (IsActive(fPriceWithDiscount)) {
    const double price = vqFieldByName(u"UnitPrice1WithTax")->GetAsFloat();
    // Discount is a percentage: a price of 1240 with a discount of 10 gives 1240 - 1240 * 10 / 100
    // = 1116.
    fPriceWithDiscount->SetAsFloat(price - price * vqFieldByName(u"Discount")->GetAsFloat() / 100);
  }
  if (IsActive(fInGroupDesc)) {
    fInGroupDesc->SetAsString(company->ItemGroupName(vqFieldByName(u"Group")->GetAsString()));
  }
  if (IsActive(fInventToFabricate) && itemClass == inventory::kBillOfMaterialItem) {
    fInventToFabricate->SetAsFloat(company->MaxInventToHandleInBom(itemCode, WarehouseRestrictTo));
  }
  if (IsActive(fInBomJournal)) {
    // The class is tested first, so the search through bills and journal lines is made only for
    // bill-of-material items; the others get false straight away.
    fInBomJournal->SetAsBoolean(itemClass == inventory::kBillOfMaterialItem &&
                                BomInProductionJournal());
    // The value is worked out and not entered, so reading a record must not leave the field marked
    // as modified.
    fInBomJournal->SetModified(false);
  }
  if (IsActive(fMedicineInfoText)) {
    auto text = [&](const char16_t* name) { return vqFieldByName(name)->GetAsString(); };
    // An empty ATCGroup gives an empty text even when the other fields are filled. Otherwise 30,
    // "stk", 500, "mg" and "tafla" become "30stk 500mg [tafla]", with no space between a quantity
    // and its code.
    fMedicineInfoText->SetAsString(text(u"ATCGroup").empty()
                              ? String()
                              : text(u"PackageQuantity") + text(u"PackageCode") + u" " +
                                    text(u"StrengthQuantity") + text(u"StrengthCode") + u" [" +
                                    text(u"MedicineForm") + u"]");
  }
}

// The item's bill of material has a line in a production journal.
bool TTableINItems::BomInProductionJournal() {
  // Both related tables are repositioned and left on a new index and row, so a caller must not
  // count on their earlier position.
  TvqTable& heads = Related().BomHeads();
  heads.SetIndexNumber(2);
  if (!heads.Findkey({Variant::Str(CurrentItemCode())})) return false;
  const String number = heads.vqFieldByName(u"Number")->GetAsString();
  TvqTable& lines = Related().BomJournalLines();
  lines.SetIndexNumber(13);
  // A false result is not yet a no: the search may have stopped on a row that still carries this
  // number, so that row is compared as well. For "B100", stopping at "B101" gives false, and at
  // the end of the table no row is read.
  const bool atNumber = lines.FindNearest({Variant::Str(number)}, true);
  return atNumber || (!lines.Eof() && CompareTextIcelandic(
                                          lines.vqFieldByName(u"BOMNumber")->GetAsString(),
                                          number) == 0);
}

void TTableINItems::CalcStockFields(TvqDefaultDatabase& company) {
  bool anyActive = false;
  for (TvqField* field : StockFields()) anyActive = anyActive || IsActive(field);
  // Reading an item without active stock figures costs no stock query, which matters because this
  // runs for each record read.
  if (!anyActive) return;
  // The purchase lookup is requested only when one of these two figures is wanted; the other stock
  // figures do not ask for it.
  const bool lookUpPurchase = IsActive(fInPurchaseOrder) || IsActive(fInventToHandle);
  double onHand = 0, backorders = 0, purchaseOrders = 0, inReceipts = 0, booked = 0;
  company.InVentOnHand(CurrentItemCode(), onHand, backorders, purchaseOrders, inReceipts, booked,
                       WarehouseRestrictTo, lookUpPurchase);
  auto put = [](TvqField* field, double value) {
    if (IsActive(field)) field->SetAsFloat(value);
  };
  put(fInventOnHand, onHand);
  put(fInBackorders, backorders);
  put(fInPurchaseOrder, purchaseOrders);
  // These two totals are not output arguments but members of the company object, set by the
  // InVentOnHand call above. They must be read before another such call, for another item,
  // replaces them.
  put(fInWOPJournals, company.fTotalInWOPJournalsAfterInventOnHand);
  put(fInWOPJournalsPending, company.fTotalInInWOPJournalsPendingAfterInventOnHand);
  put(fQuantityInPoJournals, inReceipts);
  put(fQuantityBookedInPoJournals, booked);
  // Open purchase orders are not counted, only receipts less their booked part. With 100 on hand,
  // 30 in backorders, 20 in receipts and 5 of them booked, 100 - 30 + 20 - 5 = 85 is left; the
  // result may be negative.
  put(fInventToHandle, onHand - backorders + inReceipts - booked);
}

}  // namespace brennic
