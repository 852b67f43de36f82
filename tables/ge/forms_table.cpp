/*
 * Turns rows of the forms table into setup records and answers whether a group has a certain form.
 * AssignTo builds one record from three sources: the current row, a company control string and the
 * form's printer choice; LoadGeformsToList repeats it over one group. Both the list and HasForm
 * switch the table to index 1 and move its current row, so a caller must not count on its position
 * afterwards. Posting gives a new form its number.
 */
#include "tables/ge/forms_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "records/keys/control_keys.h"
#include "tables/system/system_printers_table.h"

namespace brennic {
namespace {

// PERSISTENT: the control string of the forms' virtual description file masks.
constexpr int32_t kVirtualDescFileMask = 24834;

// The cut comes after the conversion, so max counts ANSI bytes, not UTF-16 units: a Description of
// 300 bytes with max 255 keeps its first 255.
AnsiStr ShortString(const String& text, size_t max) {
  AnsiStr bytes = ToAnsi(text);
  if (bytes.size() > max) bytes.resize(max);
  return bytes;
}

}  // namespace

TTableGeForms::TTableGeForms() {
  SetTableName(u"GEFORMS.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEFORMS);
}

void TTableGeForms::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTableGeForms::AssignTo(TvqSetupSlipFormSetupRec& slipFormSetup,
                             std::unique_ptr<TvqSlipFormSetupList>* slipList) {
  auto integer = [this](const char16_t* name) { return vqFieldByName(name)->GetAsInteger(); };
  auto flag = [this](const char16_t* name) { return vqFieldByName(name)->GetAsBoolean(); };
  auto text = [this](const char16_t* name, size_t max) {
    return ShortString(vqFieldByName(name)->GetAsString(), max);
  };
  TvqSetupSlipFormSetupRec& r = slipFormSetup;
  // Clears what a reused record still holds before the fields are filled one by one.
  r = TvqSetupSlipFormSetupRec{};
  const int32_t formId = integer(u"FormId");
  r.TheId = formId;
  r.FormGroupId = integer(u"FormGroupId");
  r.Description = text(u"Description", 255);
  r.NameOfDescriptionFile = text(u"NameOfDescriptionFile", 255);
  r.IsDisabled = flag(u"IsDisabled");
  r.AutoPrintAfterInvoice = flag(u"AutoPrintAfterInvoice");
  // The cast keeps the low eight bits, so only slip types 0 to 255 come through unchanged.
  r.SlipType = static_cast<uint8_t>(integer(u"SlipType"));
  r.PrinterDriverHandlesCopies = flag(u"PrinterDriverHandlesCopies");
  r.AskBeforePrinting = flag(u"AskBeforePrinting");
  r.Link_cbInventory = flag(u"Link_cbInventory");
  r.Link_cbTransfer = flag(u"Link_cbTransfer");
  r.Link_cbBillOfMaterial = flag(u"Link_cbBillOfMaterial");
  r.Link_cbInventoryCount = flag(u"Link_cbInventoryCount");
  r.InventoryPrice = integer(u"InventoryPrice");
  r.PriceWithVAT = flag(u"PriceWithVAT");
  r.InGroupSkip = text(u"INGroupSkip", 60);
  r.DefaultNrOfCopiesType = static_cast<uint8_t>(integer(u"DefaultNrOfCopiesType"));
  r.Link_cbSOSalesOrder = flag(u"Link_cbSOSalesOrder");
  r.Link_cbSOBackOrder = flag(u"Link_cbSOBackOrder");
  r.Link_cbSOQuotation = flag(u"Link_cbSOQuotation");
  r.Link_cbSORecurringOrder = flag(u"Link_cbSORecurringOrder");
  r.Link_cbSOProject = flag(u"Link_cbSOProject");
  r.Link_cbSOvqPosInvoice = flag(u"Link_cbSOvqPosInvoice");
  r.Link_cbSODistribution = flag(u"Link_cbSODistribution");
  r.Link_cbSOUndispSalesOrder = flag(u"Link_cbSOUndispSalesOrder");
  r.IsUOMQuantity = flag(u"IsUOMQuantity");
  r.IsBarcodeSelection = flag(u"IsBarcodeSelection");
  r.FRDescriptionReport = integer(u"FRDescriptionReport");
  r.UseFRDescriptionReport = flag(u"UseFRDescriptionReport");

  TvqDefaultDatabase& db = DefaultDatabase(*this);
  // The form id is part of the key, so each form has a mask of its own beside the shared control
  // number.
  r.TheVirtualDescFileMask = ShortString(
      db.GetGeCtrlStringEx(GetGeCtrlStringKey(kVirtualDescFileMask) + u"-" +
                           FixedPrinterTypeKey(_fpForm, formId, true)),
      255);
  TPrinterSelectionRec printer;
  dynamic_cast<TTableSystemPrinters&>(tables::SystemPrintersTable(db))
      .LoadPrinter(_fpForm, formId, printer);
  r.NumberOfCopies = printer.Copies;
  r.DirectPrint = printer.PrintDirectToPrinter;
  // Derived from the same printer flag as DirectPrint, so exactly one of the two is set.
  r.UseWindowsDriver = !printer.PrintDirectToPrinter;
  r.OemConvert = printer.OEMConvert;
  r.TheSalesOrderPrinter = printer.ThePrinterName;
  r.ThePort = printer.PrinterPort;
  r.Orientation = printer.Orientation;
  r.UsePrinterTrays = printer.UsePrinterTrays;
  r.PrinterTrayId = printer.PrinterTrayId;
  // Appended last, so that the copy in the list also has the mask and the printer choice.
  if (slipList) AddSlipFormSetup(*slipList, r);
}

// Index 1 starts with FormGroupId, so a range with the same single value at both ends covers the
// whole group. An empty group leaves theSlipList as it came, null included; entries already in the
// list are kept.
void TTableGeForms::LoadGeformsToList(int32_t theGroupId,
                                      std::unique_ptr<TvqSlipFormSetupList>& theSlipList) {
  SetIndexNumber(1);
  try {
    SetRange({Variant::Integer(theGroupId)}, {Variant::Integer(theGroupId)});
    for (First(); !Eof(); Next()) {
      TvqSetupSlipFormSetupRec setup;
      AssignTo(setup, &theSlipList);
    }
  } catch (...) {
    // Without this a failure in AssignTo would leave the table limited to one group for its next
    // user.
    CancelRange();
    throw;
  }
  CancelRange();
}

namespace {

// PERSISTENT: the invoices' form group, the claim slip type and the forms' number series.
constexpr int32_t kInvoiceFormGroup = 14;
constexpr int32_t kClaimSlip = 5;
constexpr int32_t kFormsNumberSeries = 7;

}  // namespace

// Only an insert whose FormId is still 0 draws a number; an id set beforehand is kept, and an edit
// never renumbers. The draw comes before the base post so that the row is written with its id.
void TTableGeForms::InternalPost() {
  if (State() == dsInsert && fObj->FormId()->GetAsInteger() == 0) {
    if (auto* company = dynamic_cast<TvqDefaultDatabase*>(Database())) {
      fObj->FormId()->SetAsInteger(company->GetNextGeNumbers(kFormsNumberSeries));
    }
  }
  TvqTable::InternalPost();
}

// Stops at the first match. An empty fieldIsTrue drops the extra test, so being enabled and of the
// slip type is then enough.
bool TTableGeForms::HasForm(uint8_t typeOfForm, int32_t slipType, const String& fieldIsTrue) {
  SetIndexNumber(1);
  SetRange({Variant::Integer(typeOfForm)}, {Variant::Integer(typeOfForm)});
  RangeWalk walk(*this);
  for (First(); !Eof(); Next()) {
    if (fObj->IsDisabled()->GetAsBoolean() || fObj->SlipType()->GetAsInteger() != slipType) {
      continue;
    }
    if (fieldIsTrue.empty() || vqFieldByName(fieldIsTrue)->GetAsBoolean()) return true;
  }
  return false;
}

bool TTableGeForms::PrintClaimWithInvoice() {
  return HasForm(kInvoiceFormGroup, kClaimSlip, u"AskBeforePrinting");
}

}  // namespace brennic
