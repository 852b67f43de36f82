#include "tables/system/system_printers_table.h"

#include <algorithm>
#include <array>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "foundation/message_dialogs.h"
#include "foundation/process_identity.h"
#include "platform/exception.h"
#include "platform/ini_file.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/system_records.h"

namespace brennic {
namespace {

using RowImage = std::array<uint8_t, kSystemPrintersRecSize>;

// The fields CopyPrinterSetup writes.
constexpr const char16_t* kPrinterFields[] = {
    u"PrinterDriverName", u"PrintDirectToPrinter", u"OEMConvert",    u"Copies",
    u"PrinterPort",       u"Orientation",          u"UsePrinterTrays", u"PrinterTrayId",
    u"UseSignature"};

// The fields SaveVqSystemPrinter takes from the row image.
constexpr const char16_t* kImageFields[] = {
    u"FormGroupId",       u"FormId",          u"UserId",
    u"PrinterDriverName", u"PrintDirectToPrinter", u"OEMConvert",
    u"Copies",            u"PrinterPort",     u"Orientation",
    u"UsePrinterTrays",   u"PrinterTrayId",   u"UseSignature",
    u"DescriptionFileName", u"IsDisabled",    u"AutoPrintAfterInvoice",
    u"SlipType",          u"PrinterDriverHandlesCopies", u"AskBeforePrinting",
    u"RunSOHeadMisc",     u"SOHMiscMaintWindowName"};

// Where field lies in a row image; refuses a layout that does not fit the 761 bytes.
size_t ImageOffset(const TvqField& field) {
  const size_t offset = field.RecOffset();
  if (offset + static_cast<size_t>(field.GetDataSize()) > kSystemPrintersRecSize) {
    throw Exception(u"field " + field.FieldName() + u" lies outside the system-printer row");
  }
  return offset;
}

String Flag(bool value) { return value ? u"1" : u"0"; }

String IniLine(const TPrinterSelectionRec& s) {
  return FromAnsi(s.ThePrinterName) + u"," + Flag(s.PrintDirectToPrinter) + u"," +
         Flag(s.OEMConvert) + u"," + IntToStr(s.Copies) + u"," + FromAnsi(s.PrinterPort) + u"," +
         IntToStr(s.Orientation) + u"," + Flag(s.UsePrinterTrays) + u"," +
         IntToStr(s.PrinterTrayId) + u"," + Flag(s.UseSignature);
}

String WorkstationIdent() { return UpperCase(GetTerminalClientName()); }

}  // namespace

TTableSystemPrinters::TTableSystemPrinters() {
  SetTableName(IdTableConsToFileName(IDTABLESYSTEMPRINTERS, u".DAT"));
  SetDatapath(u"SYSTEM");
  SetTableID(IDTABLESYSTEMPRINTERS);
}

void TTableSystemPrinters::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

String TTableSystemPrinters::CurrentCompanyId() {
  return DefaultDatabase(*this).CurrentGeCompanyObject().CompanyId()->GetAsString();
}

void TTableSystemPrinters::CopyCurrentRow(SystemPrintersRecBytes image) const {
  std::vector<uint8_t> record(std::max<size_t>(RecFixedSize(), kSystemPrintersRecSize), 0);
  GetCurrentRecord(record.data());
  std::copy_n(record.begin(), kSystemPrintersRecSize, image.begin());
}

bool TTableSystemPrinters::FindOwnRow(const String& key, const String& company) {
  SetIndexNumber(1);
  return FindNearest(
      {Variant::Str(key), Variant::Str(GetTerminalClientName()), Variant::Str(company)}, true);
}

bool TTableSystemPrinters::LoadPrinter(TFixedPrinterType theFixedPrinterType, int32_t formId,
                                       TPrinterSelectionRec& printerSelectionRec) {
  ClearPrinterSelection(printerSelectionRec);
  const String key = FixedPrinterTypeKey(theFixedPrinterType, formId, false);
  if (!PrintersIniExists()) {
    SetIndexNumber(1);
    const String workstation = GetTerminalClientName();
    for (const String& company : {CurrentCompanyId(), String()}) {
      if (Findkey({Variant::Str(key), Variant::Str(workstation), Variant::Str(company),
                   Variant::Str(String()), Variant::Integer(0)})) {
        RowImage row{};
        CopyCurrentRow(row);
        PrinterSelectionFromSetup(row, printerSelectionRec);
        break;
      }
    }
  } else if (!key.empty()) {
    const IniFile ini(PrintersIniFileName());
    ParsePrinterSelection(printerSelectionRec, ini.ReadString(key, WorkstationIdent(), String()));
  }
  if (printerSelectionRec.ThePrinterName.empty()) {
    printerSelectionRec.ThePrinterName = ToAnsi(GetDefaultPrinterName());
  }
  return true;
}

bool TTableSystemPrinters::SavePrinter(TFixedPrinterType theFixedPrinterType, int32_t formId,
                                       const TPrinterSelectionRec& printerSelectionRec) {
  const String key = FixedPrinterTypeKey(theFixedPrinterType, formId, false);
  if (PrintersIniExists()) {
    if (key.empty()) return false;
    IniFile ini(PrintersIniFileName());  // every write reaches the disk at once
    ini.WriteString(key, WorkstationIdent(), IniLine(printerSelectionRec));
    return true;
  }
  // Saving a printer must not reset the row's other settings (disabled, slip type, description
  // file ...): start from the existing row and replace only the printer fields.
  RowImage image{};
  if (FindOwnRow(key, CurrentCompanyId())) CopyCurrentRow(image);
  RowImage printer{};
  CopyPrinterSetup(printerSelectionRec, printer);
  for (const char16_t* name : kPrinterFields) {
    const TvqField& field = *vqFieldByName(name);
    const size_t offset = ImageOffset(field);
    std::copy_n(printer.begin() + offset, field.GetDataSize(), image.begin() + offset);
  }
  return SaveVqSystemPrinter(key, image);
}

bool TTableSystemPrinters::SaveVqSystemPrinter(const String& theKey,
                                               ConstSystemPrintersRecBytes r) {
  String message;
  try {
    const String company = CurrentCompanyId();
    if (FindOwnRow(theKey, company)) {
      Edit();
    } else {
      Insert();
      vqFieldByName(u"Key")->SetAsString(theKey);
      vqFieldByName(u"CompanyId")->SetAsString(company);
      vqFieldByName(u"TheTerminalName")->SetAsString(GetTerminalClientName());
    }
    for (const char16_t* name : kImageFields) {
      TvqField& field = *vqFieldByName(name);
      const size_t offset = ImageOffset(field);
      field.StoreValueBytes(FieldBytes(r.begin() + offset, r.begin() + offset + field.GetDataSize()));
    }
    Post();
    return true;
  } catch (const Exception& e) {
    message = e.Message();
  } catch (const std::exception& e) {
    message = FromUtf8(e.what());
  }
  // A failed post may leave the row half written in edit or insert state.
  try {
    if (State() == dsEdit || State() == dsInsert) Cancel();
  } catch (...) {
    // The error shown is the first one.
  }
  ShowErrorText(message);
  return false;
}

}  // namespace brennic
