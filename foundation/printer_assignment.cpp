/*
 * Translates a printer selection between three shapes: the comma-separated text of an ini setting,
 * TPrinterSelectionRec in memory, and a 761-byte table record. Text and record are each decoded
 * into a cleared struct, and CopyPrinterSetup encodes the struct into a record, so the two stored
 * forms meet only there. FixedPrinterTypeKey names the setting for a kind of document. The ini
 * folder and the remembered answer on whether the file exists are process-wide:
 * SetPrintersIniFolder replaces the one and drops the other.
 */
#include "foundation/printer_assignment.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/token_texts.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// By TFixedPrinterType; the three numbered kinds are built in FixedPrinterTypeKey.
constexpr const char16_t* kKeys[] = {
    u"",                           // 0 _fptNone
    u"INVOICEPRINTER",             // 1 _fptSalesOrders
    u"BANKSERVICESYSTEMPRINTER",   // 2 _fptBankServiceSystem
    u"",                           // 3 _fpForm
    u"ARSTATEMENTPRINTER",         // 4 _fptARStatement
    u"ARINTERESTPRINTER",          // 5 _fptArInterest
    u"PJJOBDESCPRINTER",           // 6 _fptPjJobDesc
    u"QUOTATIONPRINTER",           // 7 _fptQuotations
    u"BACKORDERSPRINTER",          // 8 _fptBackOrders
    u"RECURRINGORDERSPRINTER",     // 9 _fptRecurringOrders
    u"ARSSSTATEMENTPRINTER",       // 10 _fptARSSStatements
    u"PURCHASEORDERPRINTER",       // 11 _fptPurchaseOrder
    u"CUSTOMREPORTPRINTER",        // 12 _fptCustomReport
    u"REGISTRATIONPRINTER",        // 13 _fptRegistration
    u"BARCODESPRINTER",            // 14 _fptBarcodes
    u"HANDLESLIPPRINTER",          // 15 _fptHandleSlip
    u"HANDLESLIPEXTPRINTER",       // 16 _fptHandleExtSlip
    u"HANDLESLIPCHECKPRINTER",     // 17 _fptHandleCheck
    u"ARCOLLECTIONLETTERPRINTER",  // 18 _fptARCollectionLetters
    u"MIDTFACTORINGPSPRINTER",     // 19 _fptMidtFactoringPS
    u"POJOURNALPRINTER",           // 20 _fptPOJournal
    u"DOSTATEMENTPRINTER",         // 21 _fptDOStatement
    u"",                           // 22 _fptTableProfile
    u"",                           // 23 _fptTableProfileList
    u"SHELFLABELSPRINTER",         // 24 _fptShelfLabels
    u"APINTERESTPRINTER",          // 25 _fptAPInterest
    u"ARSINGLELABELPRINT",         // 26 _fptARSingleLabelPrint
    u"SOSINGLELABEL",              // 27 _fptSOSingleLabel
    u"SOSINGLELABELSHELF",         // 28 _fptSOSingleLabelShelf
    u"POSINGLELABEL",              // 29 _fptPOSingleLabel
    u"POSINGLELABELSHELF",         // 30 _fptPOSingleLabelShelf
    u"INSINGLELABEL",              // 31 _fptINSingleLabel
    u"INSINGLELABELSHELF",         // 32 _fptINSingleLabelShelf
    u"INBARCODESINGLELABEL",       // 33 _fptINBarcodeSingleLabel
    u"BOMSINGLELABEL",             // 34 _fptBOMSingleLabel
    u"DISTRIBUTIONPRINTER",        // 35 _fptDistribution
    u"",                           // 36 _fptCommittmentOrders
    u"ININVADJUSTMENTFORM",        // 37 _fptINInvAdjustmentForm
    u"EMBOOKINGCONFIRMATION",      // 38 _fptEMBookingConfirmation
    u"UNDISPATCHEDSALESORDER",     // 39 _fptUndispatchedSalesOrder
    u"PJJOBREQPRINTER",            // 40 _fptPjJobReqDesc
    u"SORETAILPRINTER",            // 41 _fptSORetailPrinter
    u"ARCOLLECTIONPRINTER",        // 42 _fptARCollectionPrinter
    u"EXPORTREPORTPRINTER",        // 43 _fptExportReportPrinter
    u"SODEPOSITPRINTER",           // 44 _fptSODepositPrinter
    u"SOCLAIMNOTEPRINTER",         // 45 _fptSOClaimNotePrinter
    u"SOGIFTCARDPRINTER",          // 46 _fptSOGiftCardPrinter
};
// The table is indexed by the enum value, so a kind added after the last one needs its row in the
// same position and this bound moved with it. The assertion catches a wrong row count but not two
// swapped rows.
static_assert(std::size(kKeys) == _fptSOGiftCardPrinter + 1);

// Persistent offsets of the selection's fields in the system-printers record.
constexpr size_t kPrinterDriverName = 282;  // 251 bytes, zero-terminated
// The fields lie packed without padding: the name's 251 bytes fill 282 to 532, so this flag is at
// 533, and the 32-bit copies at 535 end where the port begins at 539.
constexpr size_t kPrintDirectToPrinter = 533;
constexpr size_t kOEMConvert = 534;
constexpr size_t kCopies = 535;       // 32-bit
constexpr size_t kPrinterPort = 539;  // 61 bytes, zero-terminated
constexpr size_t kOrientation = 600;  // 32-bit
constexpr size_t kUsePrinterTrays = 604;
constexpr size_t kPrinterTrayId = 605;  // 32-bit
constexpr size_t kUseSignature = 609;
constexpr size_t kPrinterNameMax = 250;
constexpr size_t kPrinterPortMax = 60;

String Padded(int32_t number, int width) { return FromAnsi(IntToZeroPadded(number, width)); }

String NextField(String& text) {
  String field;
  ExtractToken(text, ',', field);
  return field;
}

// Stops at max bytes when no zero is found, so a completely filled field can't run into the one
// behind it.
AnsiStr ReadZeroTerminated(ConstSystemPrintersRecBytes record, size_t offset, size_t max) {
  const char* start = reinterpret_cast<const char*>(record.data() + offset);
  return AnsiStr(start, strnlen(start, max));
}

// Goes through memcpy because offsets such as 535 and 605 aren't aligned for 32-bit access through
// a pointer.
int32_t ReadInt32(ConstSystemPrintersRecBytes record, size_t offset) {
  int32_t value;
  std::memcpy(&value, record.data() + offset, sizeof value);  // little-endian, as stored
  return value;
}

void WriteInt32(SystemPrintersRecBytes record, size_t offset, int32_t value) {
  std::memcpy(record.data() + offset, &value, sizeof value);
}

// Writes no terminator of its own, so the record must be zeroed beforehand. Since max is one less
// than the field's size, at least one zero then remains behind the text.
void WriteText(SystemPrintersRecBytes record, size_t offset, const AnsiStr& text, size_t max) {
  std::memcpy(record.data() + offset, text.data(), std::min(text.size(), max));
}

}  // namespace

// The numbered kinds are caught before the table lookup, where their rows are empty. Form 42 with
// view gives "VD-FORM_000042"; _fptCommittmentOrders has an empty row and stays empty even with
// view.
String FixedPrinterTypeKey(TFixedPrinterType type, int32_t number, bool view) {
  String key;
  if (type == _fpForm) {
    key = u"FORM_" + Padded(number, 6);
  } else if (type == _fptTableProfile) {
    key = u"GETABLEPROFILE-" + Padded(number, 9);
  } else if (type == _fptTableProfileList) {
    key = u"GETABLEPROFILELIST-" + Padded(number, 9);
  } else if (type < std::size(kKeys)) {
    key = kKeys[type];
  }
  return view && !key.empty() ? u"VD-" + key : key;
}

namespace {

// Three states keep "not asked yet" apart from "asked and absent", so an absent file is remembered
// too.
enum IniState : int { kUnknown, kPresent, kAbsent };
std::atomic<int> gPrintersIniState{kUnknown};
String gPrintersIniFolder;  // empty: the program's folder

}  // namespace

void SetPrintersIniFolder(const String& folder) {
  // An empty folder is stored as it is, because PrintersIniFileName takes that as the sign to use
  // the program's folder. Others get their closing delimiter here, as the file name is appended
  // directly.
  gPrintersIniFolder = folder.empty() ? folder : IncludeTrailingPathDelimiter(folder);
  // Without this reset PrintersIniExists would keep answering for the previous folder.
  gPrintersIniState.store(kUnknown);
}

// The file's own spelling when it exists in another letter case.
String PrintersIniFileName() {
  const String folder = gPrintersIniFolder.empty() ? ProgramDirectory() : gPrintersIniFolder;
  return ResolvePath(folder + u"vqPrinters.Ini");
}

bool PrintersIniExists() {
  if (gPrintersIniState.load() == kUnknown) {
    gPrintersIniState.store(FileMaskExists(PrintersIniFileName()) ? kPresent : kAbsent);
  }
  return gPrintersIniState.load() == kPresent;
}

// The defaults are the member initializers of TPrinterSelectionRec, so a field added there with an
// initializer is covered without a change here. TheCaption is emptied as well.
void ClearPrinterSelection(TPrinterSelectionRec& selection) { selection = TPrinterSelectionRec(); }

// For example, "LASER,1,0,2,LPT1,1,0,7,1" gives printer LASER, direct on, OEM off, 2 copies, port
// LPT1, landscape, trays off, tray id 7 and signature on. When a number throws, selection holds
// the fields read up to then and defaults for the rest.
void ParsePrinterSelection(TPrinterSelectionRec& selection, const String& value) {
  ClearPrinterSelection(selection);
  String rest = value;
  selection.ThePrinterName = ToAnsi(NextField(rest)).substr(0, kShortStringMax);
  selection.PrintDirectToPrinter = NextField(rest) == u"1";
  selection.OEMConvert = NextField(rest) == u"1";
  const String copies = NextField(rest);
  // The low byte is kept to fit the field: 258 becomes 2. An empty field never reaches StrToInt,
  // which would throw.
  selection.Copies = copies.empty() ? 1 : static_cast<uint8_t>(StrToInt(copies) & 0xFF);
  selection.PrinterPort = ToAnsi(NextField(rest)).substr(0, kShortStringMax);
  const String orientation = NextField(rest);
  selection.Orientation =
      static_cast<TPrinterOrientation>(orientation.empty() ? 0 : StrToInt(orientation));
  selection.UsePrinterTrays = NextField(rest).substr(0, 20) == u"1";
  const String trayId = NextField(rest);
  // Unlike copies and orientation, a malformed tray id doesn't throw; it becomes 0.
  if (!trayId.empty()) selection.PrinterTrayId = StrToIntDef(trayId, 0);
  selection.UseSignature = NextField(rest) == u"1";
}

void PrinterSelectionFromSetup(ConstSystemPrintersRecBytes record,
                               TPrinterSelectionRec& selection) {
  ClearPrinterSelection(selection);
  selection.ThePrinterName = ReadZeroTerminated(record, kPrinterDriverName, kPrinterNameMax);
  selection.PrintDirectToPrinter = record[kPrintDirectToPrinter] != 0;
  selection.OEMConvert = record[kOEMConvert] != 0;
  selection.UsePrinterTrays = record[kUsePrinterTrays] != 0;
  selection.UseSignature = record[kUseSignature] != 0;
  const uint8_t copies = static_cast<uint8_t>(ReadInt32(record, kCopies) & 0xFF);
  selection.Copies = copies == 0 ? 1 : copies;
  selection.PrinterPort = ReadZeroTerminated(record, kPrinterPort, kPrinterPortMax);
  selection.Orientation = static_cast<TPrinterOrientation>(ReadInt32(record, kOrientation) & 0xFF);
  selection.PrinterTrayId = ReadInt32(record, kPrinterTrayId);
}

void CopyPrinterSetup(const TPrinterSelectionRec& selection, SystemPrintersRecBytes record) {
  // WriteText relies on these zeros for its terminators. The record's other columns are wiped too,
  // so a caller that needs them has to fill them in after this call.
  std::fill(record.begin(), record.end(), uint8_t{0});
  WriteText(record, kPrinterDriverName, selection.ThePrinterName, kPrinterNameMax);
  record[kPrintDirectToPrinter] = selection.PrintDirectToPrinter;
  record[kOEMConvert] = selection.OEMConvert;
  WriteInt32(record, kCopies, selection.Copies);
  WriteText(record, kPrinterPort, selection.PrinterPort, kPrinterPortMax);
  WriteInt32(record, kOrientation, selection.Orientation);
  record[kUsePrinterTrays] = selection.UsePrinterTrays;
  WriteInt32(record, kPrinterTrayId, selection.PrinterTrayId);
  record[kUseSignature] = selection.UseSignature;
}

void AddSlipFormSetup(std::unique_ptr<TvqSlipFormSetupList>& list,
                      const TvqSetupSlipFormSetupRec& setup) {
  if (!list) list = std::make_unique<TvqSlipFormSetupList>();
  // Growing the vector may move its elements, so pointers and references into the list may not
  // survive this call.
  list->push_back(setup);
}

String GetDefaultPrinterName() { return String(); }

}  // namespace brennic
