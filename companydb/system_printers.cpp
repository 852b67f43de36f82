// The printer settings of this terminal and company in the system-printers table, the printer a
// user's remote session makes, and the print-description file of each document kind.
#include <algorithm>
#include <array>
#include <vector>

#include "companydb/company_rows.h"
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/process_identity.h"
#include "platform/installed_printers.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

constexpr size_t kShortStringMax = 255;
constexpr size_t kDescriptionFileNameMax = 21;

// The kinds whose description file a company control string names.
struct DescriptionControlString {
  TFixedPrinterType kind;
  int32_t controlString;
  const char16_t* key;  // the control string's key, as the settings know it
};

constexpr DescriptionControlString kDescriptionControlStrings[] = {
    {_fptSalesOrders, 1, u"SO-SALESORDERSDESCRIPTION"},
    {_fptBankServiceSystem, 16640, u"AR-BANKSERVICESYSTEMDESCRIPTION"},
    {_fptMidtFactoringPS, 20577, u"AR-MFDESCRIPTION"},
    {_fptARStatement, 16645, u"AR-STATEMENTDESCRIPTION"},
    {_fptArInterest, 16646, u"AR-INTERESTDESCRIPTION"},
    {_fptAPInterest, 20612, u"AP-INTERESTDESCRIPTION"},
    {_fptARSingleLabelPrint, 66, u"AR-SINGLELABELDESCRIPTION"},
    {_fptSOSingleLabel, 67, u"SOSSINGLELABELDESCRIPTION"},
    {_fptSOSingleLabelShelf, 68, u"SOSINGLELABELSHELFDESCRIPTION"},
    {_fptPOSingleLabel, 69, u"POSINGLELABELDESCRIPTION"},
    {_fptPOSingleLabelShelf, 70, u"POSINGLELABELSHELFDESCRIPTION"},
    {_fptINSingleLabel, 71, u"INSINGLELABELDESCRIPTION"},
    {_fptINSingleLabelShelf, 72, u"INSINGLELABELSHELFDESCRIPTION"},
    {_fptINBarcodeSingleLabel, 73, u"INBARCODESINGLELABELDESCRIPTION"},
    {_fptBOMSingleLabel, 80, u"BOMSINGLELABELDESCRIPTION"},
    {_fptQuotations, 20, u"SO-QUOTATIONDESCRIPTION"},
    {_fptBackOrders, 21, u"SO-BACKORDERDESCRIPTION"},
    {_fptRecurringOrders, 22, u"SO-RECURRINGORDERDESCRIPTION"},
    {_fptPurchaseOrder, 28, u"PO-PURCHASEORDERDESCRIPTION"},
    {_fptPOJournal, 57, u"PO-POJOURNALDESCRIPTION"},
    {_fptDOStatement, 20599, u"DO-STATEMENTDESCRIPTION"},
    {_fptDistribution, 83, u"SO-DISTRIBUTIONDESCRIPTION"},
    {_fptUndispatchedSalesOrder, 84, u"UDSSODESCRIPTION"},
    {_fptARSSStatements, 16647, u"AR-SSSTATEMENTDESCRIPTION"},
    {_fptEMBookingConfirmation, 24771, u"EM-BOOKINGCONFIRMATIONDESCRIPTION"},
    {_fptCommittmentOrders, 24920, u"CSAPCOMMITTMENTDESCRIPTION"},
};

// Persistent: the general forms of the three slip kinds, and the fixed description files.
constexpr int32_t kFormHandleSlip = 5, kFormHandleExtSlip = 6, kFormHandleCheck = 7;
constexpr const char16_t* kCollectionLetterDescription = u"SE-Brand06_remainder_Swe.Ide";
constexpr const char16_t* kJobDescription = u"JOBDESC.IDE";
constexpr const char16_t* kJobRequestDescription = u"JOBREQUEST.IDE";

AnsiStr ShortString(const String& text) { return ToAnsi(text).substr(0, kShortStringMax); }

}  // namespace

String ResolveSessionPrinterName(const String& storedName, const String& userName,
                                 const std::vector<String>& installedPrinters) {
  const String marker = u"#" + UpperCase(userName);
  const size_t at = UpperCase(storedName).find(marker);
  if (at == String::npos) return storedName;
  const String cut = storedName.substr(0, at + marker.size());
  for (const String& printer : installedPrinters) {
    if (CompareTextIcelandic(std::u16string_view(printer).substr(0, cut.size()), cut) == 0) {
      return printer;
    }
  }
  return storedName;
}

bool TvqDefaultDatabase::SystemPrinterExists(const String& printerKey) {
  TvqTable& table = tables::SystemPrintersTable(*this);
  table.SetIndexNumber(1);
  const String terminal = GetTerminalClientName();
  // This terminal and company wins over this terminal alone; the last two key parts are the
  // user and the form number, empty and 0 for a terminal's setting.
  for (const String& company : {Company(), String()}) {
    if (table.Findkey({Variant::Str(printerKey), Variant::Str(terminal), Variant::Str(company),
                       Variant::Str(String()), Variant::Integer(0)})) {
      return true;
    }
  }
  return false;
}

TPrinterSelectionRec TvqDefaultDatabase::LoadPrinter(TFixedPrinterType fixedPrinterType,
                                                     int32_t formId) {
  TPrinterSelectionRec rec;
  rec.Copies = 0;
  if (SystemPrinterExists(FixedPrinterTypeKey(fixedPrinterType, formId, false))) {
    const TvqTable& row = tables::SystemPrintersTable(*this);
    auto field = [&row](const char16_t* name) { return row.vqFieldByName(name); };
    rec.ThePrinterName = ShortString(ResolveSessionPrinterName(
        RowText(row, u"PrinterDriverName"), GetWindowsUserName(), InstalledPrinterNames()));
    rec.PrintDirectToPrinter = field(u"PrintDirectToPrinter")->GetAsBoolean();
    rec.OEMConvert = field(u"OEMConvert")->GetAsBoolean();
    rec.Copies = static_cast<uint8_t>(field(u"Copies")->GetAsInteger());
    rec.Orientation = static_cast<TPrinterOrientation>(field(u"Orientation")->GetAsInteger());
    rec.UsePrinterTrays = field(u"UsePrinterTrays")->GetAsBoolean();
    rec.PrinterTrayId = field(u"PrinterTrayId")->GetAsInteger();
    rec.UseSignature = field(u"UseSignature")->GetAsBoolean();
    rec.PrinterPort = ShortString(RowText(row, u"PrinterPort"));
  }
  if (rec.Copies == 0) rec.Copies = 1;
  return rec;
}

void TvqDefaultDatabase::DeleteVqSystemPrintersForCompany(const String& companyId) {
  TvqTable& table = tables::SystemPrintersTable(*this);
  table.SetIndexNumber(2);
  WithinRange(table, {Variant::Str(companyId)}, [&table] {
    for (table.First(); !table.Eof();) table.Delete();
  });
}

bool TvqDefaultDatabase::GetSystemPrinter(const String& key, SystemPrintersRecBytes rec) {
  return OnGetSystemPrinter ? OnGetSystemPrinter(key, rec) : false;
}

String TvqDefaultDatabase::GetPrintDescription(TFixedPrinterType fixedPrinterType,
                                               int32_t /*formId*/, const String& descPath) {
  for (const DescriptionControlString& entry : kDescriptionControlStrings) {
    if (entry.kind == fixedPrinterType) return descPath + GetGeCtrlString(entry.controlString);
  }
  switch (fixedPrinterType) {
    case _fptARCollectionLetters:
      return descPath + kCollectionLetterDescription;
    case _fptHandleSlip:
    case _fptHandleExtSlip:
    case _fptHandleCheck: {
      const int32_t form = fixedPrinterType == _fptHandleSlip      ? kFormHandleSlip
                           : fixedPrinterType == _fptHandleExtSlip ? kFormHandleExtSlip
                                                                   : kFormHandleCheck;
      TvqTable& forms = tables::GeFormsTable(*this);
      forms.SetIndexNumber(1);
      if (!forms.Findkey({Variant::Integer(form)})) return String();
      return descPath + RowText(forms, u"NameOfDescriptionFile");
    }
    case _fptPjJobDesc:
    case _fptPjJobReqDesc: {
      std::array<uint8_t, kSystemPrintersRecSize> rec{};
      if (GetSystemPrinter(FixedPrinterTypeKey(fixedPrinterType, 0, false), rec)) {
        // The host fills the row image in the table's own layout.
        const TvqField& name = *tables::SystemPrintersTable(*this).vqFieldByName(u"DescriptionFileName");
        const size_t offset = std::min<size_t>(name.RecOffset(), kSystemPrintersRecSize);
        const size_t size = std::min<size_t>(name.GetDataSize(), kSystemPrintersRecSize - offset);
        const auto* begin = reinterpret_cast<const char*>(rec.data() + offset);
        const AnsiStr text(begin, std::find(begin, begin + size, '\0'));
        return descPath + FromAnsi(text.substr(0, kDescriptionFileNameMax));
      }
      return descPath +
             (fixedPrinterType == _fptPjJobDesc ? kJobDescription : kJobRequestDescription);
    }
    default:
      return String();
  }
}

}  // namespace brennic
