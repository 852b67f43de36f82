// The printer choices of the system-printers table: the fallback to the workstation's row without
// a company, a saved choice that loads back without resetting the row's other settings, a failed
// write that leaves the table browsing, and the printer ini file when one exists.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "db/field/field.h"
#include "foundation/message_dialogs.h"
#include "foundation/process_identity.h"
#include "platform/ini_file.h"
#include "platform/string_functions.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "tables/system/system_printers_table.h"
#include "tables/system_tables_fixture.h"

namespace brennic {
namespace {

using SystemPrinters = test::SystemTablesTest;

struct StoredRow {
  const char16_t* key;
  const char16_t* company;
  const char16_t* printer;
  int32_t copies = 1;
  bool disabled = false;
  int32_t slipType = 0;
};

// Writes through the fields rather than SavePrinter, so settings that a printer choice does not
// carry, such as SlipType and DescriptionFileName, are in the row beforehand. Rows are stored
// under this workstation's name.
void Insert(TvqTable& table, const StoredRow& row) {
  table.Insert();
  table.vqFieldByName(u"Key")->SetAsString(row.key);
  table.vqFieldByName(u"TheTerminalName")->SetAsString(GetTerminalClientName());
  table.vqFieldByName(u"CompanyId")->SetAsString(row.company);
  table.vqFieldByName(u"PrinterDriverName")->SetAsString(row.printer);
  table.vqFieldByName(u"Copies")->SetAsInteger(row.copies);
  table.vqFieldByName(u"IsDisabled")->SetAsBoolean(row.disabled);
  table.vqFieldByName(u"SlipType")->SetAsInteger(row.slipType);
  table.vqFieldByName(u"DescriptionFileName")->SetAsString(u"slip.desc");
  table.Post();
}

TPrinterSelectionRec LaserChoice() {
  TPrinterSelectionRec choice;
  choice.ThePrinterName = "Laser 4";
  choice.PrintDirectToPrinter = true;
  choice.Copies = 2;
  choice.PrinterPort = "LPT1";
  choice.Orientation = poLandscape;
  choice.UsePrinterTrays = true;
  choice.PrinterTrayId = 7;
  choice.UseSignature = true;
  return choice;
}

// Compares field by field; OEMConvert is included although LaserChoice leaves it at its default.
void ExpectSamePrinterFields(const TPrinterSelectionRec& a, const TPrinterSelectionRec& b) {
  EXPECT_EQ(a.ThePrinterName, b.ThePrinterName);
  EXPECT_EQ(a.PrintDirectToPrinter, b.PrintDirectToPrinter);
  EXPECT_EQ(a.OEMConvert, b.OEMConvert);
  EXPECT_EQ(a.Copies, b.Copies);
  EXPECT_EQ(a.PrinterPort, b.PrinterPort);
  EXPECT_EQ(a.Orientation, b.Orientation);
  EXPECT_EQ(a.UsePrinterTrays, b.UsePrinterTrays);
  EXPECT_EQ(a.PrinterTrayId, b.PrinterTrayId);
  EXPECT_EQ(a.UseSignature, b.UseSignature);
}

// Scans the whole table and counts by key alone, whatever the workstation or company. It leaves
// the table at its end, so callers must position again before reading a row.
int RowsOfKey(TvqTable& table, const String& key) {
  int rows = 0;
  for (table.First(); !table.Eof(); table.Next()) {
    if (table.vqFieldByName(u"Key")->GetAsString() == key) ++rows;
  }
  return rows;
}

TEST_F(SystemPrinters, LoadTakesTheCompanysRowThenTheWorkstationsThenOneCopy) {
  auto printers = Open<TTableSystemPrinters>();
  Insert(*printers, {u"INVOICEPRINTER", u"", u"Shared", 0});
  TPrinterSelectionRec choice;
  EXPECT_TRUE(printers->LoadPrinter(_fptSalesOrders, 0, choice));
  EXPECT_EQ(choice.ThePrinterName, "Shared");
  EXPECT_EQ(choice.Copies, 1) << "a stored 0 loads as one copy";

  Insert(*printers, {u"INVOICEPRINTER", u"ALFA", u"Own", 3});
  printers->LoadPrinter(_fptSalesOrders, 0, choice);
  EXPECT_EQ(choice.ThePrinterName, "Own");
  EXPECT_EQ(choice.Copies, 3);

  // No row exists for quotations, yet the load succeeds, and the name "Own" with 3 copies from the
  // load before must not survive in `choice`.
  EXPECT_TRUE(printers->LoadPrinter(_fptQuotations, 0, choice));
  EXPECT_EQ(choice.ThePrinterName, "");
  EXPECT_EQ(choice.Copies, 1);
}

TEST_F(SystemPrinters, ASavedChoiceLoadsBackAndKeepsTheRowsOtherSettings) {
  auto printers = Open<TTableSystemPrinters>();
  // Form 12 has a row with settings of its own and form 13 has none, so the two saves take the
  // edit and the insert path. The key is the form number padded to six digits: 12 gives
  // FORM_000012.
  Insert(*printers, {u"FORM_000012", u"ALFA", u"Old", 1, true, 3});
  EXPECT_TRUE(printers->SavePrinter(_fpForm, 12, LaserChoice()));
  EXPECT_TRUE(printers->SavePrinter(_fpForm, 13, LaserChoice()));

  for (int form : {12, 13}) {
    TPrinterSelectionRec loaded;
    printers->LoadPrinter(_fpForm, form, loaded);
    ExpectSamePrinterFields(loaded, LaserChoice());
  }
  EXPECT_EQ(RowsOfKey(*printers, u"FORM_000012"), 1) << "the existing row is edited";
  // The values searched for below must follow the order of index 1: key, workstation, company.
  printers->SetIndexNumber(1);
  ASSERT_TRUE(printers->FindNearest(
      {Variant::Str(u"FORM_000012"), Variant::Str(GetTerminalClientName()), Variant::Str(u"ALFA")},
      true));
  EXPECT_TRUE(printers->vqFieldByName(u"IsDisabled")->GetAsBoolean());
  EXPECT_EQ(printers->vqFieldByName(u"SlipType")->GetAsInteger(), 3);
  EXPECT_EQ(printers->vqFieldByName(u"DescriptionFileName")->GetAsString(), u"slip.desc");
  ASSERT_TRUE(printers->FindNearest(
      {Variant::Str(u"FORM_000013"), Variant::Str(GetTerminalClientName()), Variant::Str(u"ALFA")},
      true));
  EXPECT_FALSE(printers->vqFieldByName(u"IsDisabled")->GetAsBoolean()) << "a new row starts empty";
}

TEST_F(SystemPrinters, AFailedWriteIsShownAnsweredFalseAndLeavesTheTableBrowsing) {
  std::vector<String> shown;
  auto previous = DialogLogProc;
  // The hook holds a reference to `shown`, so it must be put back before that vector dies. No
  // ASSERT is used in between, since its early return would skip the restore.
  DialogLogProc = [&](const String& text, int) { shown.push_back(text); };
  auto printers = std::make_unique<TTableSystemPrinters>();
  printers->SetDatabase(database.get());
  // The mode has to be set before Open(), so the table is built and attached by hand here.
  printers->SetOpenMode(omREADONLY);  // the record manager refuses every write
  printers->Open();
  const std::array<uint8_t, kSystemPrintersRecSize> image{};
  EXPECT_FALSE(printers->SaveVqSystemPrinter(u"INVOICEPRINTER", image));
  // A refused write must not leave the table in an insert or edit state.
  EXPECT_EQ(printers->State(), dsBrowse);
  EXPECT_EQ(shown.size(), 1u);
  printers.reset();
  DialogLogProc = previous;
}

// Sets the ini folder for one scope; the destructor clears it even when an ASSERT returns early. A
// folder set earlier is not restored.
class PrintersIniFolder {
 public:
  explicit PrintersIniFolder(const String& folder) { SetPrintersIniFolder(folder); }
  ~PrintersIniFolder() { SetPrintersIniFolder(String()); }
};

TEST_F(SystemPrinters, WithAPrinterIniFileTheChoicesLiveThere) {
  test::TempDir folder;
  const String ini = folder.File(u"vqprinters.ini");  // found in any letter case
  test::WriteBytes(ini, "[OTHER]\nX=1\n");
  // Declared after the temporary folder, so the setting is cleared before the folder object is
  // destroyed.
  PrintersIniFolder use(folder.Path());
  auto printers = Open<TTableSystemPrinters>();

  EXPECT_FALSE(printers->SavePrinter(_fptNone, 0, LaserChoice())) << "a kind without a key";
  EXPECT_EQ(test::ReadBytes(ini), "[OTHER]\nX=1\n");

  EXPECT_TRUE(printers->SavePrinter(_fptSalesOrders, 0, LaserChoice()));
  const String line =
      IniFile(ini).ReadString(u"INVOICEPRINTER", UpperCase(GetTerminalClientName()), u"");
  std::vector<String> parts;
  String rest = line;
  // Each pass takes the text before the next comma; the last part has no comma after it and is
  // added after the loop. Empty parts are kept, so eight commas give nine parts and the indexes
  // below hold.
  for (size_t comma; (comma = rest.find(u',')) != String::npos; rest = rest.substr(comma + 1)) {
    parts.push_back(rest.substr(0, comma));
  }
  parts.push_back(rest);
  // An ASSERT, because the following lines index into `parts`.
  ASSERT_EQ(parts.size(), 9u) << ToUtf8(line);
  EXPECT_EQ(parts[3], u"2") << "copies";
  EXPECT_EQ(parts[5], u"1") << "orientation";
  // The database table gets no row when the ini file takes the choice.
  EXPECT_EQ(RowsOfKey(*printers, u"INVOICEPRINTER"), 0);

  TPrinterSelectionRec loaded;
  printers->LoadPrinter(_fptSalesOrders, 0, loaded);
  ExpectSamePrinterFields(loaded, LaserChoice());
}

}  // namespace
}  // namespace brennic
