// The checks of an inventory journal line before a save, and its delete guard. H is the line's
// head, K its kind.
#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/in_tables.h"
#include "db/enum_values.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/text_helpers.h"
#include "platform/string_list.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/inventory_journal_head.h"
#include "tables/in/inventory_journal_line.h"
#include "tables/in/inventory_settings.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the value list of the line statuses and the control numbers of the checks.
constexpr int32_t kLineTransferStatusList = 1002;
// At 0 a count line has its batch checked; with another value Batch() returns at once for counts.
constexpr int32_t kBatchWhenCountingSkipBatch = 24654;
// At 0 a transfer that takes a permitted item below zero adds a warning; with another value it
// passes silently.
constexpr int32_t kSkipWarningOnNegativeItem = 50;
// Cost adjustments accept just these two classes. The produced class also has a rule of its own
// for counts.
constexpr int32_t kStockItemClass = 0, kProducedItemClass = 4;
constexpr int32_t kBomMadeAtSale = 1;

}  // namespace

// One pass over one journal line. The struct holds references, so it must not outlive the
// Validate() call that builds it, and Validate() fills it by position, so the order of the members
// matters. Failures are gathered in messages instead of ending the pass, which lets the user see
// several problems at once; Validate() raises them at the end.
struct InJournalLineChecks {
  TTableInJournalLine& line;
  InJournalLineObject& row;
  InJournalHeadObject& head;
  TvqDefaultDatabase& company;
  TValidationMessages& messages;
  int32_t kind;

  String Text(TvqField* field) const { return field->GetAsString(); }
  String Item() const { return Text(row.ItemCode()); }

  // The tests are independent, so one bad date can give several messages. A missing date, stored
  // as 0, is still put to the period tests after its own message.
  void Dates() {
    TvqField* dateField = row.JournalDate();
    const uint32_t date = dateField->GetAsDate();
    const String period = Text(head.AccountPeriod());
    if (date == 0) messages.Fail(u"Dagsetningu má ekki vanta", 3000865, dateField);
    if (!company.DateWihinAccountPeriod(period, date)) {
      messages.Fail(u"Dagsetning er utan bókhaldstímabils", 3000866, dateField);
    }
    const bool periodExists = company.AccountPeriodExists(period, false);
    if (!periodExists) messages.Fail(u"Innslegið bókhaldstímabil er ekki til", 3000867, dateField);
    if (company.AccountPeriodClosed(date)) messages.Fail(u"Bókhaldstímabil er lokað", 3000868, dateField);
    // An unknown period also counts as having a closed month. The short circuit means the month is
    // looked up only in a period that exists.
    if (!periodExists || company.MonthClosedInAccountPeriod(period, date)) {
      messages.Fail(u"Mánuður er lokaður samkvæmt bókhaldstímabili", 3000869, dateField);
    }
  }

  // Runs from ItemRules() once the item is known to be there. It does nothing unless both the item
  // and the company use batches.
  void Batch(InItemObject& item) {
    TvqField* batchField = row.BatchNumber();
    const String batch = Text(batchField);
    const bool usesBatches = item.UseBatchStock()->GetAsBoolean() && company.InUseBatch();
    // Each kind has its own switch: counts obey the counting control and ignore the purchase one,
    // while the other kinds skip the check when the purchase-only control is 1.
    if (kind == injkCount) {
      if (!usesBatches || company.GetGeCtrlNumber(kBatchWhenCountingSkipBatch) != 0) return;
    } else if (!usesBatches || company.GetGeCtrlNumber(inventory::kBatchUseOnlyInPurchase) == 1) {
      return;
    }
    if (!company.INBatchNumberExists(Item(), batch)) {
      messages.Fail(u"Lota finnst ekki", 3011891, batchField);
      return;
    }
    // Closed and ExpiryDate are read from the batch table after INBatchNumberExists() has looked
    // the batch up, so that call must come first.
    TvqTable& batches = tables::InBatchNumberTable(company);
    if (batches.vqFieldByName(u"Closed")->GetAsBoolean()) {
      messages.Fail(u"Lota er lokuð", 3011892, batchField);
    } else if (kind != injkCount && row.TypeOfInTransaction()->GetAsInteger() == 0 &&
               batches.vqFieldByName(u"ExpiryDate")->GetAsDate() < row.JournalDate()->GetAsDate()) {
      messages.Fail(u"Lota er komin fram yfir fyrningardag", 3011893, batchField);
    }
  }

  void ItemRules() {
    TvqField* itemField = row.ItemCode();
    InItemObject& item = line.Initemsobj();
    // Both codes must be filled: the one on the looked-up item record and the one on the line.
    // Without them the remaining item rules have nothing to test, so the method stops here.
    if (line.Initemsobj().ItemCode()->GetAsString().empty() || Item().empty()) {
      messages.Fail(u"Vörunúmer má ekki vanta", 3000812, itemField);
      return;
    }
    const int32_t itemClass = item.ItemClass()->GetAsInteger();
    if (kind == injkCostAdjustment) {
      if (itemClass != kStockItemClass && itemClass != kProducedItemClass) {
        messages.Fail(u"Tegund vöru er ekki lagervara eða framleiðsluvara", 3000969, itemField);
      }
      // A cost adjustment changes value without quantity and is accepted only when the item's
      // stock in the line's warehouse is zero. The return below keeps the inactive, batch and tax
      // code rules from applying to this kind.
      if (!IsZeroAmount(company.GetInventOnHand(Item(), Text(row.Warehouse())))) {
        messages.Fail(u"Magn á lager er ekki 0 á þessum degi!", 3052370, itemField);
      }
      return;
    }
    if (item.Inactive()->GetAsBoolean()) messages.Fail(u"Vörunúmer er óvirkt", 3000814, itemField);
    if (kind != injkCount && !company.LegalInputJournalItem(Item(), itemClass)) {
      messages.Fail(u"Tegund vöru er ekki lagervara eða framleiðsluvara", 3000969, itemField);
    }
    // An item made at sale may be counted only down to nothing: 0 counted packages pass, 3 fail.
    if (kind == injkCount && itemClass == kProducedItemClass && company.InBomType(Item()) == kBomMadeAtSale &&
        !IsZeroAmount(row.CountedPackages()->GetAsFloat())) {
      messages.Fail(u"Einungis má telja uppskrift af tegundinni framleitt við sölu niður á 0", 3047563,
                    itemField);
    }
    Batch(line.Initemsobj());
    // Trailing spaces are cut first, so a code of nothing but spaces counts as no code and is not
    // looked up.
    const String taxCode = TrimRightChar(line.Initemsobj().PurchaseTaxCode()->GetAsString(), u' ');
    if (!taxCode.empty() && !company.GeTaxCodeExists(taxCode)) {
      messages.Fail(u"Innkaupa VSK flokkur er ekki til", 3000815, itemField);
    }
  }

  void Warehouses() {
    TvqField* warehouseField = row.Warehouse();
    const String warehouse = Text(warehouseField);
    if (OnlySpaces(warehouse)) {
      messages.Fail(u"Birgðageymslu má ekki vanta", 3000817, warehouseField);
    } else if (!company.WarehouseExists(warehouse, false)) {
      messages.Fail(u"Birgðageymsla er ekki til", 3000818, warehouseField);
    }
    // Asked whatever the result above, so a missing or unknown warehouse can add this message to
    // its own.
    if (!company.ItemCodeInWarehouseExists(Item(), warehouse, false)) {
      messages.Fail(u"Vörunúmer er ekki til í birgðageymslu", 3000837, row.ItemCode());
    }
  }

  // Runs only for transfers, after Warehouses() has checked the source warehouse. A shortage of
  // stock is either an error or a warning, depending on the item.
  void Transfer(StringList* warningMessage) {
    TvqField* toField = row.ToWarehouse();
    const String to = Text(toField);
    if (OnlySpaces(to)) {
      messages.Fail(u"Birgðageymslu sem millifæra á til má ekki vanta", 3000998, toField);
    } else if (!company.WarehouseExists(to, false)) {
      messages.Fail(u"Birgðageymslu sem millifæra á til er ekki til í skrá", 3000999, toField);
    } else if (!company.ItemCodeInWarehouseExists(Item(), to, false)) {
      messages.Fail(u"Vörunúmer er ekki til í birgðageymslu", 3000837, toField);
    }
    // An item with variations may keep the same warehouse on both sides and may have a zero
    // quantity on the line.
    const bool variations = !line.Initemsobj().Variation()->GetAsString().empty();
    if (!variations && CompareTextIcelandic(to, Text(row.Warehouse())) == 0) {
      messages.Fail(u"Birgðageymsla frá og til sú sama", 3001000, toField);
    }
    TvqField* input = line.vqFieldByName(u"InputQuantity", true);
    // The quantity as entered is preferred where the table has that field, and the message is then
    // tied to the same field. The stock test further down uses the line's own quantity.
    const double entered = input != nullptr ? input->GetAsFloat() : row.Qantity()->GetAsFloat();
    // For an item without variations both 0 and -1 are refused; with variations 0 passes and -1 is
    // still refused.
    if (entered <= -0.0001 || (!variations && IsZeroAmount(entered))) {
      messages.Fail(u"Mínus magn ekki leyfilegt í millifærslu", 3001001, input != nullptr ? input : row.Qantity());
    }
    const String warehouse = Text(row.Warehouse());
    // Moving 12 with 10 on hand gives 2, a shortage. The tolerance of 0.0001 keeps floating-point
    // remainders from counting as one.
    const double shortBy = row.Qantity()->GetAsFloat() - company.GetInventOnHand(Item(), warehouse);
    if (shortBy <= 0.0001) return;
    const String text = u"Ekki til nægt magn í birgðageymslu frá til millifærslu";
    // An item that may not go negative in this warehouse fails. Otherwise the user gets at most a
    // warning, and none when the caller passed no list.
    if (!company.InItemNegativeInventory(Item(), warehouse)) {
      messages.Fail(text, 3029726, row.ItemCode());
    } else if (company.GetGeCtrlNumber(kSkipWarningOnNegativeItem) == 0 && warningMessage != nullptr) {
      warningMessage->Add(FormatCatalogMessage(text, {}, 3029726));
    }
  }

  void VendorAndDimensions() {
    TvqField* vendorField = row.Vendor();
    const String vendor = Trim(Text(vendorField));
    if (!vendor.empty()) {
      if (!company.VendorExists(vendor, false)) {
        // Blocked is read from the vendor table only after VendorExists() has found the vendor.
        messages.Fail(u"Birgi/lánardrottinn er ekki til", 3000819, vendorField);
      } else if (tables::APVendorTable(company).vqFieldByName(u"Blocked")->GetAsBoolean()) {
        messages.Fail(u"Lánardrottinn er lokaður og því má ekki bóka á hann", 3001008, vendorField);
      }
    }
    // Each row pairs a dimension's visibility with its field, its lookup on the company and its
    // message, so the loop below treats them alike. A hidden dimension is not checked even when it
    // holds a value.
    const struct {
      bool on;
      TvqField* field;
      bool (TvqDefaultDatabase::*exists)(const String&, bool);
      const char16_t* text;
      int32_t id;
    } dims[] = {{company.Dim1Visible(), row.Dim1(), &TvqDefaultDatabase::Dim1Exists, u"Deild er ekki til.", 3006441},
                {company.Dim2Visible(), row.Dim2(), &TvqDefaultDatabase::Dim2Exists, u"Verkefni er ekki til.", 3006442},
                {company.Dim3Visible(), row.Dim3(), &TvqDefaultDatabase::Dim3Exists, u"Viðfangsefni er ekki til.", 3006443}};
    for (const auto& dim : dims) {
      const String value = TrimRightChar(Text(dim.field), u' ');
      if (dim.on && !value.empty() && !(company.*dim.exists)(value, false)) messages.Fail(dim.text, dim.id, dim.field);
    }
  }
};

// Runs the base checks, then the variation check, then the line's own rules, and raises whatever
// was gathered in one go. Nothing gathered in messages stops the save before that last call.
void TTableInJournalLine::Validate(StringList* warningMessage) {
  BaseLineTable::Validate(warningMessage);
  TTableInJournalHead& head = *GetJournalHead();
  // While the head is itself updating its lines, the checks from here on are skipped; the base
  // validation has already run.
  if (head.UpdatingDetail()) return;
  TValidationMessages messages(*this);
  const String variationProblems = VariationValidateMessage(warningMessage, false, false, false);
  if (!variationProblems.empty()) messages.FailFormatted(variationProblems, fObj->ItemCode());
  InJournalLineChecks checks{*this, *fObj, *head.Obj(), Company(), messages, head.Kind()};
  checks.Dates();
  checks.ItemRules();
  checks.Warehouses();
  if (checks.kind == injkTransfer) checks.Transfer(warningMessage);
  if (checks.kind == injkCostAdjustment && IsZeroAmount(fObj->TotalCostPrice()->GetAsFloat())) {
    messages.Fail(u"Skrá þarf inn heildarkostnað", 3052371, fObj->TotalCostPrice());
  }
  checks.VendorAndDimensions();
  messages.RaiseIfAny();
}

// Only a line with status 0 can go. For another status errorText names the status that is required
// and the one the line has.
bool TTableInJournalLine::CanDelete(String& errorText) {
  const int32_t status = fObj->TransferStatus()->GetAsInteger();
  if (status == 0) return true;
  String allowed, current;
  EnumValueText(kLineTransferStatusList, 0, false, allowed, true);
  EnumValueText(kLineTransferStatusList, status, false, current, true);
  errorText = FormatCatalogMessage(u"Einungis má fella línur með stöðu \"%s\". Þessi lína er með stöðu \"%s\"",
                                   {allowed, current}, 3031267);
  return false;
}

}  // namespace brennic
