// Printer selections per kind of printed document: the setting key of each kind, the stored
// selection text of "vqPrinters.Ini", and the selection's place in the system-printers record.
#pragma once

#include <cstdint>
#include <span>

#include "platform/text.h"

namespace brennic {

// Persistent: the values are stored.
enum TFixedPrinterType : uint8_t {
  _fptNone = 0,
  _fptSalesOrders = 1,
  _fptBankServiceSystem = 2,
  _fpForm = 3,
  _fptARStatement = 4,
  _fptArInterest = 5,
  _fptPjJobDesc = 6,
  _fptQuotations = 7,
  _fptBackOrders = 8,
  _fptRecurringOrders = 9,
  _fptARSSStatements = 10,
  _fptPurchaseOrder = 11,
  _fptCustomReport = 12,
  _fptRegistration = 13,
  _fptBarcodes = 14,
  _fptHandleSlip = 15,
  _fptHandleExtSlip = 16,
  _fptHandleCheck = 17,
  _fptARCollectionLetters = 18,
  _fptMidtFactoringPS = 19,
  _fptPOJournal = 20,
  _fptDOStatement = 21,
  _fptTableProfile = 22,
  _fptTableProfileList = 23,
  _fptShelfLabels = 24,
  _fptAPInterest = 25,
  _fptARSingleLabelPrint = 26,
  _fptSOSingleLabel = 27,
  _fptSOSingleLabelShelf = 28,
  _fptPOSingleLabel = 29,
  _fptPOSingleLabelShelf = 30,
  _fptINSingleLabel = 31,
  _fptINSingleLabelShelf = 32,
  _fptINBarcodeSingleLabel = 33,
  _fptBOMSingleLabel = 34,
  _fptDistribution = 35,
  _fptCommittmentOrders = 36,
  _fptINInvAdjustmentForm = 37,
  _fptEMBookingConfirmation = 38,
  _fptUndispatchedSalesOrder = 39,
  _fptPjJobReqDesc = 40,
  _fptSORetailPrinter = 41,
  _fptARCollectionPrinter = 42,
  _fptExportReportPrinter = 43,
  _fptSODepositPrinter = 44,
  _fptSOClaimNotePrinter = 45,
  _fptSOGiftCardPrinter = 46,
};

enum TPrinterOrientation : uint8_t { poPortrait = 0, poLandscape = 1 };

struct TPrinterSelectionRec {
  AnsiStr TheCaption;  // at most 40 characters
  AnsiStr ThePrinterName;
  bool PrintDirectToPrinter = false;
  AnsiStr PrinterPort;
  bool OEMConvert = false;
  uint8_t Copies = 1;
  TPrinterOrientation Orientation = poPortrait;
  bool UsePrinterTrays = false;
  int32_t PrinterTrayId = 0;
  bool UseSignature = false;
};

// The record of the system-printers table; only the selection's fields are read or written here.
constexpr size_t kSystemPrintersRecSize = 761;
using SystemPrintersRecBytes = std::span<uint8_t, kSystemPrintersRecSize>;
using ConstSystemPrintersRecBytes = std::span<const uint8_t, kSystemPrintersRecSize>;

// The setting key: "FORM_" + 6 digits and "GETABLEPROFILE[LIST]-" + 9 digits of number, a fixed
// text otherwise, empty for the kinds without a key; with view, "VD-" before a non-empty key.
String FixedPrinterTypeKey(TFixedPrinterType type, int32_t number, bool view);

// "vqPrinters.Ini" in the program's folder.
String PrintersIniFileName();
// Whether that file exists, as the first call of the run found it.
bool PrintersIniExists();

// Every field cleared, copies 1.
void ClearPrinterSelection(TPrinterSelectionRec& selection);
// name,direct,oem,copies,port,orientation,trays,trayid,signature. Missing fields at the end keep
// their defaults. Throws EConvertError when copies or orientation is no number.
void ParsePrinterSelection(TPrinterSelectionRec& selection, const String& value);

// Copies 0 in the record reads as 1.
void PrinterSelectionFromSetup(ConstSystemPrintersRecBytes record, TPrinterSelectionRec& selection);
// Clears the whole record, then writes the selection's fields; a printer name is cut at 250
// characters and a port at 60.
void CopyPrinterSetup(const TPrinterSelectionRec& selection, SystemPrintersRecBytes record);

// This program knows no printers: always empty.
String GetDefaultPrinterName();

}  // namespace brennic
