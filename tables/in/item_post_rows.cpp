// The rows an item's post writes around it: the price-change log, queued bar codes, vendors and
// warehouses, the facility fee, the picture link and the memo texts. Each runs inside the post's
// transaction.
#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/amounts.h"
#include "foundation/file_helpers.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/string_list.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "tables/ge/ge_links_tables.h"
#include "tables/ge/image_link_table.h"
#include "tables/in/barcode_tables.h"
#include "tables/in/generated/least_tables.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/in/item_related_tables.h"
#include "tables/in/item_vendor_tables.h"
#include "tables/in/item_reference_tables.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

constexpr int32_t kGoodsReceiptOrigin = 3;
constexpr int32_t kDuplicateKey = 5;
constexpr int32_t kPicturePath = 24664;         // "INDEFAULTBROWSEIMAGEPATH"
constexpr int32_t kDefaultPicturePath = 27;     // "GE-DEFAULTPICTUREPATH"

using inventory::Company;

}  // namespace

// A change on the cost side logs all three price levels, because each level's margin depends on
// it; a change to a level's own fields logs that level alone. Editing only level 2's price writes
// one row, editing CostPrice writes three. This has to run before the item's own write, while
// OldValue can still read the values from before the edit.
void TTableINItems::LogPriceChanges() {
  const bool costChanged = Differs(u"CostPrice") || Differs(u"PurchasePrice") ||
                           Differs(u"CurrencyCode") || Differs(u"Exchange") ||
                           Differs(u"Purchasefactor");
  for (int32_t level = 1; level <= 3; ++level) {
    const String n = IntToStr(level);
    // The order matters: the call below passes the names by position, from ProfitRatio at 4 down
    // to UnitPrice at 0, to match the parameters of WritePriceTransaction.
    const String names[5] = {u"UnitPrice" + n, u"UnitPrice" + n + u"WithTax", u"Margin" + n,
                             u"MarginRatio" + n, u"ProfitRatio" + n};
    bool changed = costChanged;
    for (const String& name : names) changed = changed || Differs(name.c_str());
    if (!changed) continue;
    auto old = [this](const String& name) { return OldValue(*vqFieldByName(name)).AsDouble(); };
    WritePriceTransaction(level, old(names[4]), old(names[3]), old(names[2]), old(names[1]),
                          old(names[0]));
  }
}

// The row records the prices and costs that applied before the edit, stamped with the moment they
// were replaced. The new values are not in it; they stand on the item itself.
void TTableINItems::WritePriceTransaction(int32_t level, double profitRatio, double marginRatio,
                                          double margin, double priceWithTax, double price) {
  TvqDefaultDatabase& company = Company(*this);
  // Without a handler every level is logged; with one, a level it reports as not visible gets no
  // row.
  if (company.OnPriceVisible && !company.OnPriceVisible(level)) return;
  InItemObject& item = *Obj();
  TTableInPriceTran& log = Related().PriceTransactions();
  log.Insert();
  InPriceTranObject& row = *log.Obj();
  row.Origin()->SetAsInteger(PriceChange.Origin);
  // Only a change that comes from a goods receipt carries a journal number to link to.
  if (PriceChange.Origin == kGoodsReceiptOrigin) {
    row.POJournalFixedNumber()->SetAsInteger(PriceChange.LinkId);
  }
  row.ItemCode()->SetAsString(item.ItemCode()->GetAsString());
  row.DateChanged()->SetAsDateTime(Now());
  // Levels run from 1 to 3, but the log stores them as 0 to 2.
  row.PriceType()->SetAsInteger(level - 1);
  row.Price()->SetAsFloat(price);
  row.Vat()->SetAsFloat(priceWithTax - price);
  // With a price of 100 and 124 with tax, Vat is 24 and the ratio is (124 / 100 - 1) * 100 = 24. A
  // zero price gives 0, as the division would have no meaning.
  row.VatRation()->SetAsFloat(IsZeroAmount(price) ? 0 : (priceWithTax / price - 1) * 100);
  row.PriceWithVat()->SetAsFloat(priceWithTax);
  row.Margin()->SetAsFloat(margin);
  row.MarginRatio()->SetAsFloat(marginRatio);
  // The ratio is a percentage of the price: 200 at a ratio of 25 gives a profit of 50.
  row.Profit()->SetAsFloat(price * profitRatio / 100);
  row.ProfitRatio()->SetAsFloat(profitRatio);
  const double oldCost = OldValue(*item.CostPrice()).AsDouble();
  // An old cost of zero is not written, so the field keeps whatever the inserted row starts with.
  if (!IsZeroAmount(oldCost)) row.CostPrice()->SetAsFloat(oldCost);
  row.CurrencyCode()->SetAsString(OldValue(*item.CurrencyCode()).AsString());
  row.Exchange()->SetAsFloat(OldValue(*item.Exchange()).AsDouble());
  row.PurchasePrice()->SetAsFloat(OldValue(*item.PurchasePrice()).AsDouble());
  row.Purchasefactor()->SetAsFloat(OldValue(*item.Purchasefactor()).AsDouble());
  row.PurchaseDiscountRation()->SetAsFloat(PurchaseDiscountRation);
  row.TransferCost()->SetAsFloat(TransferCost);
  // A row with the same key already in the log does not stop the item's post: the insert is
  // cancelled and the work goes on. Any other error is passed on to the surrounding transaction.
  try {
    log.Post();
  } catch (const EvqDatabaseError& error) {
    if (error.ErrorNumber() != kDuplicateKey) throw;
    log.Cancel();
  }
  PurchaseDiscountRation = 0;
  TransferCost = 0;
}

// Works through the codes that DoFieldChange queued. It opens a table of its own, so its index and
// position do not disturb other users of the bar-code table.
void TTableINItems::CreateBarcodesFromList() {
  const String itemCode = CurrentItemCode();
  auto barcodes = std::make_unique<TTableInBarCode>();
  barcodes->SetDatabase(Database());
  barcodes->SetBoolProp(tbpDoNotCalcFields, true);
  barcodes->Open();
  StringList& entries = *fBarcodesCreateList;
  for (int32_t i = 0; i < entries.Count(); ++i) {
    const String entry = entries[i];
    const String code = Trim(entry);
    if (code.empty()) continue;
    barcodes->SetIndexNumber(2);
    // Index 2 is searched by the code alone, so a code that already belongs to some item, this one
    // or another, is skipped and stays where it is.
    if (barcodes->Findkey({Variant::Str(code)})) continue;
    barcodes->SetIndexNumber(1);
    if (barcodes->Findkey({Variant::Str(itemCode), Variant::Str(code)})) continue;
    barcodes->Insert();
    barcodes->vqFieldByName(u"ItemCode")->SetAsString(itemCode);
    barcodes->vqFieldByName(u"BarCode")->SetAsString(entry);
    barcodes->Post();
  }
  // An emptied queue keeps the next post from going through the same entries again.
  entries.Clear();
}

void TTableINItems::CreateVendorsFromList() {
  const String itemCode = CurrentItemCode();
  TvqTable& vendors = Related().ItemVendors();
  // The table is shared through Related(), and a range left by an earlier user would hide existing
  // rows from Findkey.
  vendors.CancelRange();
  vendors.SetIndexNumber(1);
  StringList& entries = *fVendorCreateList;
  for (int32_t i = 0; i < entries.Count(); ++i) {
    const String entry = entries[i];
    // DoFieldChange also queues a cleared vendor field, so blank entries do turn up here and are
    // dropped, as are vendors the item already has.
    if (Trim(entry).empty() || vendors.Findkey({Variant::Str(itemCode), Variant::Str(entry)})) {
      continue;
    }
    vendors.Insert();
    vendors.vqFieldByName(u"ItemCode")->SetAsString(itemCode);
    vendors.vqFieldByName(u"Vendor")->SetAsString(entry);
    vendors.Post();
  }
  entries.Clear();
}

void TTableINItems::CreateWarehousesFromList() {
  TvqDefaultDatabase& company = Company(*this);
  StringList& entries = *fWarehouseCreateList;
  for (int32_t i = 0; i < entries.Count(); ++i) {
    if (Trim(entries[i]).empty()) continue;
    company.CreateItemInWarehouse(CurrentItemCode(), entries[i], u"#", u"#");
  }
  entries.Clear();
}

// The date is part of the key, so each start date has its own row. A new percentage on the same
// date edits that row; a new date finds or adds another row and leaves the earlier one as history.
// It must run before the item's write, which clears the Modified flags tested here.
void TTableINItems::StoreFacilityFee() {
  TvqField* percent = fFeePercent;
  TvqField* dateFrom = fFeeDateFrom;
  // A change to either field is enough, but both fields must exist: the date makes the key and the
  // percentage is the value.
  if (percent == nullptr || dateFrom == nullptr || (!percent->Modified() && !dateFrom->Modified())) {
    return;
  }
  TvqTable& links = Related().Links();
  links.CancelRange();
  links.SetIndexNumber(1);
  if (links.Findkey(FacilityFeeKey(dateFrom->GetAsDate()))) {
    links.Edit();
  } else {
    links.Insert();
    links.vqFieldByName(u"SystemUnit")->SetAsInteger(kFacilityFeeUnit);
    links.vqFieldByName(u"KeyFrom")->SetAsString(CurrentItemCode());
    // KeyTo holds the date as text for the index order, and ToTag below holds the same date as a
    // packed number, which LookupFacilityFee reads back.
    links.vqFieldByName(u"KeyTo")->SetAsString(FacilityFeeKey(dateFrom->GetAsDate())[2].AsString());
  }
  links.vqFieldByName(u"FromTag")->SetAsInteger(percent->GetAsInteger());
  links.vqFieldByName(u"ToTag")->SetAsInteger(static_cast<int32_t>(dateFrom->GetAsDate()));
  links.Post();
}

// Only the link is stored: the picture file stays where it is.
void TTableINItems::StorePictureLink(const String& picture) {
  TvqDefaultDatabase& company = Company(*this);
  String folder = company.GetGeCtrlString(kPicturePath);
  // The general picture folder is used only when the item's own folder setting is blank.
  if (Trim(folder).empty()) folder = company.GetGeCtrlString(kDefaultPicturePath);
  const String fileName = ExtractFileName(picture);
  // Without a file of that name in the folder nothing is stored, and a link the item already has
  // stays as it was.
  if (fileName.empty() || !FileMaskExists(IncludeTrailingPathDelimiter(folder) + fileName)) return;
  const int32_t recordId = RecordId()->GetAsInteger();
  TvqTable& links = Related().ImageLinks();
  links.SetIndexNumber(1);
  links.SetRange(
      {Variant::Integer(0), Variant::Integer(IDTABLEINITEMS), Variant::Integer(recordId)});
  // The image table is shared, so the range must go on every way out, also when the post throws.
  RestoreOnExit cancel([&links] { links.CancelRange(); });
  links.First();
  // An existing first link is edited rather than joined by a second one, so choosing another
  // picture replaces the old link.
  if (links.Eof()) {
    links.Insert();
    links.vqFieldByName(u"ImageType")->SetAsInteger(0);
    links.vqFieldByName(u"TableId")->SetAsInteger(IDTABLEINITEMS);
    links.vqFieldByName(u"TableRecordId")->SetAsInteger(recordId);
    links.vqFieldByName(u"SequenceNumber")->SetAsInteger(0);
  } else {
    links.Edit();
  }
  links.vqFieldByName(u"ImageName")->SetAsString(fileName);
  links.vqFieldByName(u"ImagePath")->SetAsString(ExtractFilePath(picture));
  links.Post();
}

void TTableINItems::StoreMemoText(const String& text, int32_t kind) {
  // The caller has taken the text before the item's write and calls this after it, once for each
  // changed memo.
  Company(*this).InsertUpdateGeMemo(IDTABLEINITEMS, RecordId()->GetAsInteger(), kind, 0, text, 1,
                                    Database());
}

}  // namespace brennic
