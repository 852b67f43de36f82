// The company database's printer settings: which row of this terminal wins, the printer a
// user's remote session makes, the description file of each document kind, and the removal of a
// company's settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "companydb/logins_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/process_identity.h"
#include "platform/installed_printers.h"
#include "platform/numbers.h"
#include "tables/system/system_printers_table.h"

namespace brennic {
namespace {

// Stores settings for chosen terminals and companies and reads back what LoadPrinter and
// GetPrintDescription make of them. The name resolution is tried first by itself, with the
// installed printers given as a list, and later through LoadPrinter, which takes them from
// SetInstalledPrinterNames. A stored name without an installed match comes back unchanged.
// Description files come from control strings, from fixed names or from the host's
// OnGetSystemPrinter handler.
TEST(SessionPrinterName, APrinterOfTheUsersSessionResolvesToTheFirstInstalledMatch) {
  const std::vector<String> installed = {u"Laser", u"HP#GUDA (redirect 4)", u"hp#jon (redirect 5)",
                                         u"HP#JON (redirect 9)"};
  const struct {
    const char16_t* stored;
    const char16_t* expected;
  } cases[] = {
      {u"HP#Jon (redirect 2)", u"hp#jon (redirect 5)"},    // any case, first in list order
      {u"HP#JONAS (redirect 2)", u"hp#jon (redirect 5)"},  // cut right after the user name
      {u"HP#KARL (redirect 2)", u"HP#KARL (redirect 2)"},  // another user's marker
      {u"Canon#JON", u"Canon#JON"},                        // no installed match
      {u"Laser", u"Laser"},                                // no marker
      {u"HPJON", u"HPJON"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResolveSessionPrinterName(c.stored, u"jon", installed), c.expected)
        << ToUtf8(c.stored);
  }
  EXPECT_EQ(ResolveSessionPrinterName(u"HP#JON", u"jon", {}), u"HP#JON");
}

class DatabasePrinters : public test::LoginsTest {
 protected:
  // The installed names are set through a free function and not on the database, so they are
  // emptied here to keep them from reaching the next test.
  ~DatabasePrinters() override { SetInstalledPrinterNames({}); }

  // Port, tray and signature are the same in each row and differ from what a missing setting
  // gives, so a loaded row can be told from the defaults.
  void AddSetting(const String& key, const String& terminal, const String& company,
                  const String& printer, int32_t copies) {
    AddRow<TTableSystemPrinters>({{u"Key", Variant::Str(key)},
                                  {u"TheTerminalName", Variant::Str(terminal)},
                                  {u"CompanyId", Variant::Str(company)},
                                  {u"PrinterDriverName", Variant::Str(printer)},
                                  {u"Copies", Variant::Integer(copies)},
                                  {u"PrinterPort", Variant::Str(u"LPT1")},
                                  {u"PrinterTrayId", Variant::Integer(3)},
                                  {u"UseSignature", Variant::Boolean(true)}});
  }
  // The settings in these tests are stored under this one key, which is why LoadPrinter finds none
  // for quotations.
  String OrdersKey() { return FixedPrinterTypeKey(_fptSalesOrders, 0, false); }
};

TEST_F(DatabasePrinters, ThisTerminalAndCompanyWinOverThisTerminalAlone) {
  const String terminal = GetTerminalClientName();
  // This row fits the company but not the terminal, and it is not chosen even though it was stored
  // first. The three rows carry 5, 3 and 0 copies, which helps to tell them apart.
  AddSetting(OrdersKey(), u"OTHER-PC", u"ALFA", u"Other terminal", 5);
  AddSetting(OrdersKey(), terminal, u"", u"Terminal printer", 3);
  AddSetting(OrdersKey(), terminal, u"ALFA", u"Company printer", 0);

  TPrinterSelectionRec rec = database->LoadPrinter(_fptSalesOrders, 0);
  EXPECT_EQ(rec.ThePrinterName, "Company printer");
  EXPECT_EQ(rec.Copies, 1);  // a stored 0
  EXPECT_EQ(rec.PrinterPort, "LPT1");
  EXPECT_EQ(rec.PrinterTrayId, 3);
  EXPECT_TRUE(rec.UseSignature);
  EXPECT_TRUE(rec.TheCaption.empty());

  // The removal goes by company and not by terminal, so the row of OTHER-PC goes as well. The row
  // with an empty company stays, and LoadPrinter now falls back to it.
  database->DeleteVqSystemPrintersForCompany(u"ALFA");
  rec = database->LoadPrinter(_fptSalesOrders, 0);
  EXPECT_EQ(rec.ThePrinterName, "Terminal printer");
  EXPECT_EQ(rec.Copies, 3);
  EXPECT_EQ(RowCount<TTableSystemPrinters>(), 1);  // both of ALFA's rows went

  rec = database->LoadPrinter(_fptQuotations, 0);  // a kind without a setting
  EXPECT_EQ(rec.Copies, 1);
  EXPECT_TRUE(rec.ThePrinterName.empty());
  EXPECT_TRUE(rec.PrinterPort.empty());
  EXPECT_FALSE(rec.UseSignature);
}

TEST_F(DatabasePrinters, TheStoredPrinterOfThisUsersSessionIsResolved) {
  const String user = GetWindowsUserName();
  // The marker is built from the Windows user name of the running process, so the test does not
  // depend on the account it runs under.
  AddSetting(OrdersKey(), GetTerminalClientName(), u"ALFA", u"Laser#" + user + u" (redirect 2)", 1);
  EXPECT_EQ(FromAnsi(database->LoadPrinter(_fptSalesOrders, 0).ThePrinterName),
            u"Laser#" + user + u" (redirect 2)");
  // The installed name differs in letter case and in its redirect number, 7 instead of 2. The
  // answer is the installed name as written in the list, not the stored one.
  SetInstalledPrinterNames({u"Laser", u"laser#" + user + u" (redirect 7)"});
  EXPECT_EQ(FromAnsi(database->LoadPrinter(_fptSalesOrders, 0).ThePrinterName),
            u"laser#" + user + u" (redirect 7)");
}

TEST_F(DatabasePrinters, DescriptionFilesOfTheDocumentKinds) {
  // Sales orders and commitment orders take their file names from these two control strings.
  database->SetGeCtrlString(1, u"PANTANIR.IDE");
  database->SetGeCtrlString(24920, u"SKULDB.IDE");
  // An empty control string still gives the directory alone, while a custom report and no kind at
  // all give an empty text without the directory.
  const struct {
    TFixedPrinterType kind;
    const char16_t* expected;
  } cases[] = {
      {_fptSalesOrders, u"/desc/PANTANIR.IDE"},
      {_fptCommittmentOrders, u"/desc/SKULDB.IDE"},
      {_fptQuotations, u"/desc/"},  // its control string is empty
      {_fptARCollectionLetters, u"/desc/SE-Brand06_remainder_Swe.Ide"},
      {_fptPjJobDesc, u"/desc/JOBDESC.IDE"},  // no handler for the host's setting
      {_fptPjJobReqDesc, u"/desc/JOBREQUEST.IDE"},
      {_fptCustomReport, u""},
      {_fptNone, u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(database->GetPrintDescription(c.kind, 9, u"/desc/"), c.expected) << int(c.kind);
  }
}

// Each kind reads the control string of its own key.
TEST_F(DatabasePrinters, EachKindReadsTheControlStringOfItsKey) {
  const struct {
    TFixedPrinterType kind;
    const char16_t* key;
  } kinds[] = {
      {_fptSalesOrders, u"SO-SALESORDERSDESCRIPTION"},
      {_fptBankServiceSystem, u"AR-BANKSERVICESYSTEMDESCRIPTION"},
      {_fptMidtFactoringPS, u"AR-MFDESCRIPTION"},
      {_fptARStatement, u"AR-STATEMENTDESCRIPTION"},
      {_fptArInterest, u"AR-INTERESTDESCRIPTION"},
      {_fptAPInterest, u"AP-INTERESTDESCRIPTION"},
      {_fptARSingleLabelPrint, u"AR-SINGLELABELDESCRIPTION"},
      {_fptSOSingleLabel, u"SOSSINGLELABELDESCRIPTION"},
      {_fptSOSingleLabelShelf, u"SOSINGLELABELSHELFDESCRIPTION"},
      {_fptPOSingleLabel, u"POSINGLELABELDESCRIPTION"},
      {_fptPOSingleLabelShelf, u"POSINGLELABELSHELFDESCRIPTION"},
      {_fptINSingleLabel, u"INSINGLELABELDESCRIPTION"},
      {_fptINSingleLabelShelf, u"INSINGLELABELSHELFDESCRIPTION"},
      {_fptINBarcodeSingleLabel, u"INBARCODESINGLELABELDESCRIPTION"},
      {_fptBOMSingleLabel, u"BOMSINGLELABELDESCRIPTION"},
      {_fptQuotations, u"SO-QUOTATIONDESCRIPTION"},
      {_fptBackOrders, u"SO-BACKORDERDESCRIPTION"},
      {_fptRecurringOrders, u"SO-RECURRINGORDERDESCRIPTION"},
      {_fptPurchaseOrder, u"PO-PURCHASEORDERDESCRIPTION"},
      {_fptPOJournal, u"PO-POJOURNALDESCRIPTION"},
      {_fptDOStatement, u"DO-STATEMENTDESCRIPTION"},
      {_fptDistribution, u"SO-DISTRIBUTIONDESCRIPTION"},
      {_fptUndispatchedSalesOrder, u"UDSSODESCRIPTION"},
      {_fptARSSStatements, u"AR-SSSTATEMENTDESCRIPTION"},
      {_fptEMBookingConfirmation, u"EM-BOOKINGCONFIRMATIONDESCRIPTION"},
      {_fptCommittmentOrders, u"CSAPCOMMITTMENTDESCRIPTION"},
  };
  int n = 0;
  for (const auto& k : kinds) {
    // Each key gets a numbered file, from F1.IDE for sales orders to F26.IDE for commitment
    // orders, so a kind that reads another's key shows which one it read. All are written before
    // the first is read: if two keys shared one string, the later write would replace the earlier
    // and the first kind would fail.
    database->SetGeCtrlStringEx(k.key, u"F" + IntToStr(++n) + u".IDE");
  }
  // The count starts again so that both loops give a kind the same number, which holds as long as
  // they walk the list in the same order.
  n = 0;
  for (const auto& k : kinds) {
    EXPECT_EQ(database->GetPrintDescription(k.kind, 0, u"/"), u"/F" + IntToStr(++n) + u".IDE")
        << ToUtf8(k.key);
  }
}

TEST_F(DatabasePrinters, TheHostsSettingNamesTheJobDescriptionFile) {
  std::array<uint8_t, kSystemPrintersRecSize> untouched{};
  // Filling the record with 0xAB makes any write visible. Without a handler the call answers false
  // and must leave all the bytes as they were.
  untouched.fill(0xAB);
  std::array<uint8_t, kSystemPrintersRecSize> rec = untouched;
  EXPECT_FALSE(database->GetSystemPrinter(u"X", rec));
  EXPECT_EQ(rec, untouched);

  String askedKey;
  // The handler gets the record as raw bytes, so the place of the file name is taken from the
  // field itself.
  const size_t offset =
      database->Factory<TTableSystemPrinters>()->vqFieldByName(u"DescriptionFileName")->RecOffset();
  // The handler writes a name of 27 characters into the image, and answering true makes the query
  // use it instead of JOBREQUEST.IDE. The first 21 characters come back, up to DESCRIPTI.
  database->OnGetSystemPrinter = [&](const String& key, SystemPrintersRecBytes image) {
    askedKey = key;
    const std::string name = "A-VERY-LONG-DESCRIPTION.IDE";
    std::copy(name.begin(), name.end(), image.begin() + offset);
    return true;
  };
  EXPECT_EQ(database->GetPrintDescription(_fptPjJobReqDesc, 4, u"/d/"),
            u"/d/A-VERY-LONG-DESCRIPTI");  // at most 21 characters
  // The query was given 4, but the key asked for is the one made with 0, so the host's setting is
  // not kept per number.
  EXPECT_EQ(askedKey, FixedPrinterTypeKey(_fptPjJobReqDesc, 0, false));
}

}  // namespace
}  // namespace brennic
