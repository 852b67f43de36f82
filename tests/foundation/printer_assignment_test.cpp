#include "foundation/printer_assignment.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/exception.h"
#include "platform/filesystem.h"
#include "support/file_bytes.h"

namespace brennic {
namespace {

TEST(PrinterAssignment, KeysOfTheDocumentKinds) {
  struct Case {
    TFixedPrinterType type;
    int32_t number;
    bool view;
    String key;
  };
  const Case cases[] = {
      {_fptNone, 0, true, u""},
      {_fptSalesOrders, 0, false, u"INVOICEPRINTER"},
      {_fptSalesOrders, 0, true, u"VD-INVOICEPRINTER"},
      {_fpForm, 42, false, u"FORM_000042"},
      {_fptTableProfile, 7, false, u"GETABLEPROFILE-000000007"},
      {_fptTableProfileList, 123456789, true, u"VD-GETABLEPROFILELIST-123456789"},
      {_fptCommittmentOrders, 0, true, u""},
      {_fptHandleCheck, 0, false, u"HANDLESLIPCHECKPRINTER"},
      {_fptSOGiftCardPrinter, 0, false, u"SOGIFTCARDPRINTER"},
      {static_cast<TFixedPrinterType>(47), 0, true, u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FixedPrinterTypeKey(c.type, c.number, c.view), c.key) << int(c.type);
  }
}

TEST(PrinterAssignment, ParsesTheStoredSelection) {
  TPrinterSelectionRec s;
  s.UseSignature = true;
  ParsePrinterSelection(s, u"HP LaserJet");
  EXPECT_EQ(s.ThePrinterName, "HP LaserJet");
  EXPECT_EQ(s.Copies, 1);
  EXPECT_EQ(s.Orientation, poPortrait);
  EXPECT_FALSE(s.PrintDirectToPrinter || s.OEMConvert || s.UsePrinterTrays || s.UseSignature);

  ParsePrinterSelection(s, u" Prentari ,1,0,258,LPT1,1,1,x,1");
  EXPECT_EQ(s.ThePrinterName, "Prentari");
  EXPECT_TRUE(s.PrintDirectToPrinter);
  EXPECT_FALSE(s.OEMConvert);
  EXPECT_EQ(s.Copies, 2) << "the low 8 bits";
  EXPECT_EQ(s.PrinterPort, "LPT1");
  EXPECT_EQ(s.Orientation, poLandscape);
  EXPECT_TRUE(s.UsePrinterTrays);
  EXPECT_EQ(s.PrinterTrayId, 0) << "a tray id that is no number";
  EXPECT_TRUE(s.UseSignature);

  ParsePrinterSelection(s, u"P,0,0,0,,0,0,15,0");
  EXPECT_EQ(s.Copies, 0) << "a stored 0 stays 0";
  EXPECT_EQ(s.PrinterTrayId, 15);
  EXPECT_THROW(ParsePrinterSelection(s, u"P,0,0,two"), EConvertError);
  EXPECT_THROW(ParsePrinterSelection(s, u"P,0,0,1,,wide"), EConvertError);
}

TEST(PrinterAssignment, SelectionAndTableRecordRoundTrip) {
  std::array<uint8_t, kSystemPrintersRecSize> record;
  record.fill(0xEE);
  TPrinterSelectionRec s;
  s.ThePrinterName = AnsiStr(300, 'N');
  s.PrinterPort = AnsiStr(70, 'P');
  s.Copies = 0;
  s.Orientation = poLandscape;
  s.PrintDirectToPrinter = s.UseSignature = true;
  s.PrinterTrayId = -3;
  CopyPrinterSetup(s, record);
  EXPECT_EQ(record[0], 0) << "other fields not cleared";
  EXPECT_EQ(record[282 + 250], 0) << "name not zero-terminated";
  EXPECT_EQ(record[535], 0);
  EXPECT_EQ(record[600], 1);

  TPrinterSelectionRec back;
  PrinterSelectionFromSetup(record, back);
  EXPECT_EQ(back.ThePrinterName, AnsiStr(250, 'N'));
  EXPECT_EQ(back.PrinterPort, AnsiStr(60, 'P'));
  EXPECT_EQ(back.Copies, 1) << "a record with copies 0";
  EXPECT_EQ(back.Orientation, poLandscape);
  EXPECT_TRUE(back.PrintDirectToPrinter && back.UseSignature);
  EXPECT_FALSE(back.OEMConvert || back.UsePrinterTrays);
  EXPECT_EQ(back.PrinterTrayId, -3);
}

TEST(PrinterAssignment, IniPresenceIsDecidedOnceARun) {
  const String ini = PrintersIniFileName();
  EXPECT_EQ(ExtractFileName(ini), u"vqPrinters.Ini");
  const bool first = PrintersIniExists();
  if (first) {
    GTEST_SKIP() << "a vqPrinters.Ini lies beside the test program";
  }
  test::WriteBytes(ini, "[INVOICEPRINTER]\n");
  EXPECT_FALSE(PrintersIniExists());
  DeleteFileAt(ini);
  EXPECT_EQ(GetDefaultPrinterName(), u"");
}

}  // namespace
}  // namespace brennic
