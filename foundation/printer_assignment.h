// Printer selections per kind of printed document: the setting key of each kind, the stored
// selection text of "vqPrinters.Ini", and the selection's place in the system-printers record.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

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

// The setup of one printed form, as the forms table fills it; short strings hold at most the
// length given.
struct TvqSetupSlipFormSetupRec {
  int32_t TheId = 0;
  int32_t FormGroupId = 0;
  AnsiStr Description;            // 255
  AnsiStr NameOfDescriptionFile;  // 255
  int32_t NumberOfCopies = 0;
  AnsiStr ThePort;  // 255
  bool UseWindowsDriver = false;
  AnsiStr TheSalesOrderPrinter;  // 255
  bool OemConvert = false, DirectPrint = false, IsDisabled = false, AutoPrintAfterInvoice = false;
  uint8_t SlipType = 0;  // TComboBox_SlipType
  TPrinterOrientation Orientation = poPortrait;
  bool PrinterDriverHandlesCopies = false, RunSOHeadMisc = false;
  AnsiStr SOHMiscMaintWindowName;  // 12
  bool UsePrinterTrays = false;
  int32_t PrinterTrayId = 0;
  bool AskBeforePrinting = false;
  AnsiStr TheVirtualDescFileMask;  // 255
  bool Link_cbInventory = false, Link_cbTransfer = false, Link_cbBillOfMaterial = false,
       Link_cbInventoryCount = false;
  int32_t InventoryPrice = 0;
  bool PriceWithVAT = false;
  AnsiStr InGroupSkip;  // 60
  uint8_t DefaultNrOfCopiesType = 0;
  bool Link_cbSOSalesOrder = false, Link_cbSOBackOrder = false, Link_cbSOQuotation = false,
       Link_cbSORecurringOrder = false, Link_cbSOProject = false, Link_cbSOvqPosInvoice = false,
       Link_cbSODistribution = false, Link_cbSOUndispSalesOrder = false, IsUOMQuantity = false,
       IsBarcodeSelection = false;
  int32_t FRDescriptionReport = 0;
  bool UseFRDescriptionReport = false;
};
using TvqSlipFormSetupList = std::vector<TvqSetupSlipFormSetupRec>;

// Appends a copy of setup, creating the list when there is none yet.
void AddSlipFormSetup(std::unique_ptr<TvqSlipFormSetupList>& list,
                      const TvqSetupSlipFormSetupRec& setup);

// The record of the system-printers table; only the selection's fields are read or written here.
constexpr size_t kSystemPrintersRecSize = 761;
using SystemPrintersRecBytes = std::span<uint8_t, kSystemPrintersRecSize>;
using ConstSystemPrintersRecBytes = std::span<const uint8_t, kSystemPrintersRecSize>;

// The setting key: "FORM_" + 6 digits and "GETABLEPROFILE[LIST]-" + 9 digits of number, a fixed
// text otherwise, empty for the kinds without a key; with view, "VD-" before a non-empty key.
String FixedPrinterTypeKey(TFixedPrinterType type, int32_t number, bool view);

// "vqPrinters.Ini" in the program's folder, found in any letter case.
String PrintersIniFileName();
// Whether that file exists, as the first call of the run (or since the folder was set) found it.
bool PrintersIniExists();
// Looks for the file in folder instead (empty: the program's folder again) and asks anew.
void SetPrintersIniFolder(const String& folder);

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
