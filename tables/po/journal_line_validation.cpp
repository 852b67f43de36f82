// What a goods-receipt line must pass before it is stored, by line type: the item chain, batch,
// warehouse, vendor link, quantity, discount, unit, ledger code and job of an item line; the cost
// type or account of the other lines; reason code and dimensions of every line.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/string_list.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/item_classes.h"
#include "tables/po/journal_head_table.h"
#include "tables/po/journal_line_tables.h"
#include "tables/po/purchasing_fields.h"
#include "tables/po/purchasing_keys.h"
#include "tables/validation_messages.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: the setting the checks read.
constexpr int32_t kCtrlInputReference = 17988;  // "POJ-INPUTREFERENCE"

using po::SameCode;

}  // namespace

// Runs the base checks first, then collects this class's failures in one TValidationMessages and
// raises them together at the end, so one attempt to store can report several problems. The
// collector is set to report the last failing field, so the order of the calls below also decides
// which field is reported.
void TTablePOrderJournalLine::Validate(StringList* warningMessage) {
  BaseLineTable::Validate(warningMessage);
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  if (!NoSerialCheck) {
    // The variation text comes back ready-made and names no field, hence FailFormatted with a null
    // field. An empty text means there is nothing to report.
    const String variations = VariationValidateMessage(warningMessage, false, false, false);
    if (!variations.empty()) messages.FailFormatted(variations, nullptr);
  }
  // Each kind other than an item line takes the second branch. There only cost and account lines
  // have their code checked; any further kind meets just the amount check.
  const int32_t kind = fObj->LineInputType()->GetAsInteger();
  if (kind == po::kItemLine) {
    ValidateItemLine(messages, warningMessage);
  } else {
    ValidateOtherLine(messages, kind);
  }
  ValidateCodes(messages);
  messages.RaiseIfAnyOnLastField();
}

void TTablePOrderJournalLine::ValidateOtherLine(TValidationMessages& messages, int32_t kind) {
  POrderJournalLineObject& line = *fObj;
  TvqDefaultDatabase& company = Company();
  const String code = line.InputCode()->GetAsString();
  // An unknown cost type is recognised by the blank POType of the empty record that POjTypeObj
  // gives when nothing is found, so the blank code has to be tested first to get its own message.
  if (kind == po::kCostLine) {
    if (code.empty()) {
      messages.Fail(u"Skrá verður inn vörumóttökulínutegund.", 3018903, line.InputCode());
    } else if (POjTypeObj()->POType()->GetAsString().empty()) {
      messages.Fail(u"Vörumóttökulínutegund \"%s\" er ekki til!", {code}, 3018904, line.InputCode());
    }
  } else if (kind == po::kAccountLine) {
    // Existence comes before postability: an unknown account gets only the first message, and the
    // second is kept for an account that exists but cannot be posted to.
    if (!company.AccountExists(code, false)) {
      messages.Fail(u"Bókhaldslykil má ekki vanta", 3000776, line.InputCode());
    } else if (!company.PostableAccount(code)) {
      messages.Fail(u"Bókhaldslykill %s er ekki bókunarlykill", {line.InputCode()->GetText(true)}, 3034406,
                    line.InputCode());
    }
  }
  // Applies whatever the code check found, so a line with neither code nor amount gives two
  // messages. Only zero fails; a negative amount passes.
  if (line.AmountInput()->IsZero()) messages.Fail(u"Upphæð má ekki vanta!", 3018905, line.AmountInput());
}

void TTablePOrderJournalLine::ValidateItemLine(TValidationMessages& messages, StringList* warningMessage) {
  POrderJournalLineObject& line = *fObj;
  TvqDefaultDatabase& company = Company();
  InItemObject& item = *Initemsobj();
  const String code = line.InputCode()->GetAsString();
  const int32_t itemClass = item.ItemClass()->GetAsInteger();
  // This chain stops at its first failure. A code that is not found yields an empty item record,
  // so testing for that early keeps an unknown item from also being reported for its class. The
  // batch is checked only for an item that passed every step.
  if (code.empty()) {
    messages.Fail(u"Vörunúmer má ekki vera tómt!", 3018311, line.InputCode());
  } else if (item.ItemCode()->GetAsString().empty()) {
    messages.Fail(u"Vörunúmer \"%s\" er ekki til!", {code}, 3018312, line.InputCode());
  } else if (item.Inactive()->GetAsBoolean()) {
    messages.Fail(u"Vörunúmer \"%s\" er óvirkt.", {code}, 3018313, line.InputCode());
  } else if (itemClass != inventory::kStockItem && itemClass != inventory::kServiceItem &&
             itemClass != inventory::kBillOfMaterialItem) {
    messages.Fail(u"Vörunúmer \"%s\" er ekki lagervara/þjónusta/uppskrift.", {code}, 3018314, line.InputCode());
  } else if (itemClass == inventory::kBillOfMaterialItem &&
             !company.InBOMItemCodeIsProduceItem(code, false)) {
    messages.Fail(u"Vörunúmer \"%s\" er uppskrift sem framleidd er við sölu.", {code}, 3019805, line.InputCode());
  } else {
    ValidateBatch(messages, item);
  }
  const String warehouse = line.Warehouse()->GetAsString();
  if (company.InWarehouseVisible() && !company.WarehouseExists(warehouse, false)) {
    messages.Fail(u"Birgðageymsla \"%s\" er ekki til!", {warehouse}, 3018317, line.Warehouse());
  }
  // Not tied to the visibility switch above, nor to the result of the item chain, so one line can
  // fail here as well as in either of those.
  if (!company.ItemExistsInWarehouse(code, warehouse)) {
    messages.Fail(u"Vörunúmer \"%s\" er ekki til í birgðageymslu \"%s\"!", {code, warehouse}, 3018318,
                  line.Warehouse());
  }
  const String vendorCode = line.VendorItemCode()->GetAsString();
  // The look-up also runs with a blank vendor item code. A failure then points at the input code,
  // since there is no entry in the vendor field to correct.
  if (!company.VendorItemCodeExists(line.Vendor()->GetAsString(), vendorCode, code, false)) {
    messages.Fail(u"Vörunúmer  birgis \"%s\" er ekki tengt vörunúmeri \"%s\"!", {vendorCode, code}, 3018319,
                  vendorCode.empty() ? line.InputCode() : line.VendorItemCode());
  }
  if (line.Quantity()->IsZero()) messages.Fail(u"Skrá verður inn magn!", 3018320, line.Quantity());
  const double discount = line.VendorDiscount()->GetAsFloat();
  // Both ends are allowed: 0 and 100 pass, while -0.5 and 100.5 fail.
  if (discount < 0 || discount > 100) {
    messages.Fail(u"Afsláttur þarf að vera á bilinu 0..100!", 3018321, line.VendorDiscount());
  }
  const String unit = line.UnitCode()->GetAsString();
  // A blank unit or the item's own unit needs no link. With an item kept in KG, a line in KG
  // passes without a look-up, while a line in BOX needs a link between that item and BOX.
  if (company.InItemUnitCodesVisible() && !unit.empty() && !SameCode(unit, item.UnitCode()->GetAsString()) &&
      !company.InItemUnitCodeLinkExists(code, unit, false)) {
    messages.Fail(u"Ekkk er til tenging við eininguna %s fyrir %s fyrir vörunúmer %s",
                  {line.UnitCode()->GetText(true), line.UnitCode()->DisplayLabel(), code}, 3030595, line.UnitCode());
  }
  TTablePOrderJournalHead* head = GetHeadTable();
  // Skipped without a head, because the vendor's ledger code comes from there, and for an item not
  // found, which the chain above has already reported.
  if (head != nullptr && !item.ItemCode()->GetAsString().empty()) {
    const String ledgerCode = item.PurchaseLedgerCode()->GetAsString();
    const String vendorLedger = head->VendorObj()->LedgerCode()->GetAsString();
    if (!company.INPurchaseLedgerCodeExists(ledgerCode, vendorLedger, false)) {
      // The vendor's ledger code is appended in brackets after the catalog text is filled in, so
      // the finished string goes through FailFormatted.
      messages.FailFormatted(FormatCatalogMessage(u"Vörunúmer \"%s\" er með bókunarflokk \"%s\" sem er ekki til.",
                                                  {code, ledgerCode}, 3040345) +
                                 u" [" + vendorLedger + u"]",
                             line.InputCode());
    }
  }
  ValidateJob(messages);
  // A missing reference is only a warning: it goes to the caller's list and not to messages, so it
  // does not stop the line from being stored. A caller that passes null gets no warning.
  if (warningMessage != nullptr && line.Reference()->GetAsString().empty() &&
      company.GetGeCtrlNumber(kCtrlInputReference) != 0) {
    warningMessage->Add(FormatCatalogMessage(u"Engin tilvísun er skráð á línuna.", {}, 3040032));
  }
}

void TTablePOrderJournalLine::ValidateCodes(TValidationMessages& messages) {
  POrderJournalLineObject& line = *fObj;
  TvqDefaultDatabase& company = Company();
  const String reason = line.ReasonCode()->GetAsString();
  if (!reason.empty() && !company.GeGroupsExists(po::kReasonCodeGroups, reason)) {
    messages.Fail(u"%s %s er ekki til.", {line.ReasonCode()->DisplayLabel(), reason}, 3026843, line.ReasonCode());
  }
  // One row per dimension: whether it is in use, its field, the company's existence check as a
  // member pointer, and the message. A new dimension needs only a row here, provided its check has
  // the same signature.
  const struct {
    bool used;
    TvqField* field;
    bool (TvqDefaultDatabase::*exists)(const String&, bool);
    const char16_t* text;
    int32_t id;
  } dimensions[] = {
      {company.Dim1Visible(), line.Dim1(), &TvqDefaultDatabase::Dim1Exists, u"Deild \"%s\" er ekki til.", 3041704},
      {company.Dim2Visible(), line.Dim2(), &TvqDefaultDatabase::Dim2Exists, u"Verkefni \"%s\" er ekki til.", 3041705},
      {company.Dim3Visible(), line.Dim3(), &TvqDefaultDatabase::Dim3Exists, u"Viðfangsefni \"%s\" er ekki til.",
       3041706},
  };
  for (const auto& d : dimensions) {
    const String value = d.field->GetAsString();
    // A hidden dimension or a blank value passes without a look-up. Rows are tested independently,
    // so three unknown codes give three messages.
    if (d.used && !value.empty() && !(company.*d.exists)(value, false)) messages.Fail(d.text, {value}, d.id, d.field);
  }
}

}  // namespace brennic
