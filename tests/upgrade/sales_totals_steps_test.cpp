// The sales totals steps: 252 adds the pharmacy link's transactions of its release to the
// totals; 438 turns four switches on and, once, rebuilds the totals from the posted sales lines
// and the pharmacy link's transactions.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/file_helpers.h"
#include "foundation/message_dialogs.h"
#include "foundation/packed_dates.h"
#include "foundation/paths_manager.h"
#include "platform/dataset/dataset_error.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "platform/rename_hook.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/so_records.h"
#include "support/class_justified.h"
#include "support/sample/held_resource.h"
#include "tables/in/stock_tables.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/so_totals_table.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

constexpr uint32_t kMarch31 = PackDateRec(2024, 3, 31);
constexpr uint32_t kApril1 = PackDateRec(2024, 4, 1);
constexpr int32_t kNewInvoiceLook = 25868;

// Period, item, sales person, quantity, cost amount, net amount, invoice count, item invoice count.
using TotalsRow = std::tuple<int32_t, String, String, double, double, double, int32_t, int32_t>;

class SalesTotalsSteps : public ::testing::Test {
 protected:
  SalesTotalsSteps()
      : alfa(AlfaAt(251),
             {u"SOTOTALS", u"SOPLINE", u"SOPLINEX", u"INTRANS", u"CURHEADS", u"USERS", u"INITEMS",
              u"ARCUST", u"INITMWH"}) {
    savedTemplates = ThePathsManager().DataEmptyDBPath;
    ThePathsManager().DataEmptyDBPath = alfa.installation.Root() + u"EmptyDB/";
  }
  ~SalesTotalsSteps() override { ThePathsManager().DataEmptyDBPath = savedTemplates; }

  // A transaction out of stock: quantity -quantity at cost price 10, sold for 25 a unit. Written
  // as stored (no stock rows move), as the release's data holds it.
  void AddTransaction(const String& text, uint32_t date, const String& item, double quantity,
                      int32_t headId = 0) {
    const auto transactions = alfa.database.Factory(IDTABLEINTRANSACTIONS, u"COMPANY");
    JustifyAsItsClass(*transactions);  // the customer as the movement's class stores it
    transactions->Append();
    transactions->vqFieldByName(u"Text")->SetAsString(text);
    transactions->vqFieldByName(u"JournalDate")->SetAsDate(date);
    transactions->vqFieldByName(u"ItemCode")->SetAsString(item);
    transactions->vqFieldByName(u"Warehouse")->SetAsString(u"W");
    transactions->vqFieldByName(u"Customer")->SetAsString(u"10");
    transactions->vqFieldByName(u"HeadId")->SetAsInteger(headId);
    transactions->vqFieldByName(u"Quantity")->SetAsFloat(-quantity);
    transactions->vqFieldByName(u"CostPrice")->SetAsFloat(10);
    transactions->vqFieldByName(u"CostAmount")->SetAsFloat(-quantity * 10);
    transactions->vqFieldByName(u"SalesAmount")->SetAsFloat(quantity * 25);
    transactions->Post();
  }

  void AddPostedLine(int32_t headId, uint32_t date, const String& item, double quantity,
                     double unitPrice = 0) {
    // Stored rows the step rebuilds from, not a sale.
    const auto lines = alfa.database.Factory(IDTABLESOPOSTEDLINE, u"COMPANY");
    JustifyAsItsClass(*lines);  // the customer as the posted line's class stores it
    lines->Append();
    lines->vqFieldByName(u"HeadId")->SetAsInteger(headId);
    lines->vqFieldByName(u"InvoiceDate")->SetAsDate(date);
    lines->vqFieldByName(u"ItemCode")->SetAsString(item);
    lines->vqFieldByName(u"Warehouse")->SetAsString(u"W");
    lines->vqFieldByName(u"Customer")->SetAsString(u"10");
    lines->vqFieldByName(u"SalesPerson")->SetAsString(u"S");
    lines->vqFieldByName(u"Quantity")->SetAsFloat(quantity);
    lines->vqFieldByName(u"CostPrice")->SetAsFloat(4);
    lines->vqFieldByName(u"NetAmount")->SetAsFloat(quantity * 9);
    lines->vqFieldByName(u"UnitPrice")->SetAsFloat(unitPrice);
    lines->Post();
  }

  std::vector<TotalsRow> Totals() {
    const auto totals = alfa.database.Factory<TTableSOTotals>();
    totals->SetIndexNumber(1);
    std::vector<TotalsRow> rows;
    for (totals->First(); !totals->Eof(); totals->Next()) {
      const SOTotalsObject& row = *totals->Obj();
      rows.emplace_back(row.Period()->GetAsInteger(), row.ItemCode()->GetAsString(),
                        row.SalesPerson()->GetAsString(), row.Quantity()->GetAsFloat(),
                        row.CostAmount()->GetAsFloat(), row.NetAmount()->GetAsFloat(),
                        row.CustSalespeInvoiceCount()->GetAsInteger(),
                        row.ItemCodeInvoiceCount()->GetAsInteger());
    }
    return rows;
  }

  String CompanyFile(const String& name) {
    return ResolvePath(alfa.installation.CompanyFolder(u"ALFA") + name);
  }

  StepInstallation alfa;
  String savedTemplates;
};

TEST_F(SalesTotalsSteps, ThePharmacyLinkOfTheReleaseSellsOutOfStock) {
  AddTransaction(u"Kvarnix", kMarch31, u"A", 2);
  AddTransaction(u"Kvarnix", kApril1, u"A", 3, 55);  // its head is not counted
  AddTransaction(u"Kvarnix", kApril1, u"A", 1);
  AddTransaction(u"Torvane", kApril1, u"A", 7);
  AddTransaction(u"", kApril1, u"B", 7);
  alfa.Run(252);
  EXPECT_EQ(Totals(), (std::vector<TotalsRow>{{202403, u"A", u"Kvarnix", 2, 20, 50, 0, 0},
                                              {202404, u"A", u"Kvarnix", 4, 40, 100, 0, 0}}));
}

// The two steps name the link differently (both texts are stored data): the rebuild of 438
// drops the rows that 252 added for the link of its release.
TEST_F(SalesTotalsSteps, TheRebuildDropsTheRowsOfTheReleasesLink) {
  AddTransaction(u"Kvarnix", kApril1, u"A", 2);
  alfa.Run(252);
  ASSERT_EQ(Totals().size(), 1u);
  alfa.Run(438);
  EXPECT_TRUE(Totals().empty());
}

TEST_F(SalesTotalsSteps, WithoutThePharmacyLinkNothingIsWritten) {
  AddTransaction(u"Torvane", kApril1, u"A", 7);
  alfa.Run(252);
  EXPECT_TRUE(Totals().empty());
}

TEST_F(SalesTotalsSteps, OnlySwitchesThatAreOffAreTurnedOn) {
  const struct {
    int32_t id;
    int32_t before;
    int32_t after;
  } cases[] = {{24928, 0, 1}, {160, 2, 2}, {161, -1, -1}, {162, 0, 1}};
  for (const auto& c : cases) alfa.database.SetGeCtrlNumber(c.id, c.before);
  alfa.database.SetGeCtrlNumber(kNewInvoiceLook, 2);
  alfa.database.Factory<TTableSOTotals>()->UpdateBalance(kApril1, u"OLD", u"W", u"10", u"S", 1, 1,
                                                         0, 1, 1, 1, 0, 0, false);
  AddPostedLine(5, kApril1, u"A", 1);
  alfa.Run(438);
  for (const auto& c : cases) EXPECT_EQ(alfa.database.GetGeCtrlNumber(c.id), c.after) << c.id;
  // The totals were built before: they are left as they are.
  EXPECT_EQ(alfa.database.GetGeCtrlNumber(kNewInvoiceLook), 2);
  EXPECT_EQ(Totals(), (std::vector<TotalsRow>{{202404, u"OLD", u"S", 1, 1, 1, 0, 0}}));
}

TEST_F(SalesTotalsSteps, TheTotalsAreBuiltFromNothingOnce) {
  alfa.database.Factory<TTableSOTotals>()->UpdateBalance(kApril1, u"OLD", u"W", u"10", u"S", 1, 1,
                                                         0, 1, 1, 1, 0, 0, false);
  WriteBytesToFile(TBytes{1, 2, 3}, CompanyFile(u"SOTOTALS.TMP"));  // left by a rebuild cut short
  AddPostedLine(5, kMarch31, u"A", 2);
  AddPostedLine(5, kApril1, u"A", 3);
  AddPostedLine(5, kApril1, u"B", 1);
  AddPostedLine(5, kApril1, u"A", 4);
  AddPostedLine(6, kApril1, u"B", 0);  // a line without a quantity still goes in
  AddTransaction(u"Torvane", kApril1, u"A", 2, 9);
  AddTransaction(u"Kvarnix", kApril1, u"A", 7);
  alfa.Run(438);
  EXPECT_EQ(alfa.database.GetGeCtrlNumber(kNewInvoiceLook), 1);
  // Invoice 5 and its item A count on the March row, its item B on the B row; invoice 6 counts
  // on the B row too. The link's transaction costs its own cost amount.
  EXPECT_EQ(Totals(), (std::vector<TotalsRow>{{202403, u"A", u"S", 2, 8, 18, 1, 1},
                                              {202404, u"A", u"S", 7, 28, 63, 0, 0},
                                              {202404, u"A", u"Torvane", 2, 20, 50, 1, 1},
                                              {202404, u"B", u"S", 1, 4, 9, 1, 2}}));
  EXPECT_FALSE(FileExists(CompanyFile(u"SOTOTALS.TMP")));
  // Run again (as a later data version would not), the mark keeps the totals.
  AddPostedLine(7, kApril1, u"B", 1);
  alfa.Run(438);
  EXPECT_EQ(std::get<3>(Totals().back()), 1);
}

// A rename that fails stops the rebuild with an error: never an empty or missing data file
// reported as rebuilt totals.
TEST_F(SalesTotalsSteps, ARebuildWhoseRenameFailsRaises) {
  AddPostedLine(5, kApril1, u"A", 3);
  const struct {
    const char* name;
    const char16_t* refusedFrom;  // the extension of the file whose rename fails
    bool dataFileAfter, temporaryAfter;
  } cases[] = {
      {"moving the data file aside", u".DAT", true, false},
      {"giving the rebuilt totals the data file's name", u".TMP", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const String refused = c.refusedFrom;
    SetRenameFileHookForTests([&](const String& from, const String&) {
      return from.size() < refused.size() ||
             UpperCase(from.substr(from.size() - refused.size())) != refused;
    });
    EXPECT_THROW(alfa.database.CreateSoTotals(), EInOutError);
    SetRenameFileHookForTests(nullptr);
    EXPECT_EQ(FileExists(CompanyFile(u"SOTOTALS.DAT")), c.dataFileAfter);
    EXPECT_EQ(FileExists(CompanyFile(u"SOTOTALS.TMP")), c.temporaryAfter);
    if (c.temporaryAfter) {
      ASSERT_TRUE(RenameFileAt(CompanyFile(u"SOTOTALS.TMP"), CompanyFile(u"SOTOTALS.DAT")));
      EXPECT_EQ(Totals().size(), 1u);  // the .TMP held the rebuilt totals
    } else {
      EXPECT_TRUE(Totals().empty());  // the empty file the rebuild starts from
    }
  }
}

// Someone else working in the totals file stops the step before anything is written, and the
// once-only mark stays off, so a later run rebuilds them.
TEST_F(SalesTotalsSteps, TotalsHeldElsewhereStopTheStepAndStayAsTheyAre) {
  alfa.database.Factory<TTableSOTotals>()->UpdateBalance(kApril1, u"OLD", u"W", u"10", u"S", 1, 1,
                                                         0, 1, 1, 1, 0, 0, false);
  AddPostedLine(5, kApril1, u"A", 3);
  alfa.database.CloseDataSets(false);
  const TBytes before = ReadFileBytes(CompanyFile(u"SOTOTALS.DAT"));
  std::vector<String> dialogs;
  NoDialogUserInterface = true;
  OnNonInteractiveDialog = [&](const String& text, TMsgDlgType) { dialogs.push_back(text); };
  {
    HeldResource holder = HoldOpenFile(CompanyFile(u"SOTOTALS.DAT"));
    EXPECT_THROW(alfa.Run(438), SilentAbort);
  }
  OnNonInteractiveDialog = nullptr;
  NoDialogUserInterface = false;
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_TRUE(
      dialogs[0].ends_with(u"Ekki er hægt að framkvæma þessa aðgerð þar sem einhver er "
                           u"að vinna í fyrirtækinu þínu."))
      << ToUtf8(dialogs[0]);
  EXPECT_EQ(ReadFileBytes(CompanyFile(u"SOTOTALS.DAT")), before);
  EXPECT_FALSE(FileExists(CompanyFile(u"SOTOTALS.TMP")));
  EXPECT_EQ(alfa.database.GetGeCtrlNumber(kNewInvoiceLook), 0);
  EXPECT_EQ(std::get<1>(Totals().front()), u"OLD");
}

// Each case rebuilds from its own posted lines only.
TEST_F(SalesTotalsSteps, TheRebuildSumsLinesIntoMonthsAndKeepsTheLatestSale) {
  struct Line {
    int32_t head;
    uint32_t date;
    const char16_t* item;
    double quantity, unitPrice;
  };
  // Period, item, quantity, last price, last quantity, invoice count, item invoice count.
  using Row = std::tuple<int32_t, String, double, double, double, int32_t, int32_t>;
  const uint32_t may2 = PackDateRec(2024, 5, 2), may5 = PackDateRec(2024, 5, 5);
  const struct {
    const char* name;
    std::vector<Line> lines;
    std::vector<Row> rows;
  } cases[] = {
      {"no lines", {}, {}},
      {"one invoice, one item twice",
       {{5, may5, u"A", 2, 10}, {5, may5, u"A", 3, 11}},
       {{202405, u"A", 5, 10, 2, 1, 1}}},
      {"one invoice, two items",
       {{5, may5, u"A", 2, 10}, {5, may5, u"B", 1, 20}},
       {{202405, u"A", 2, 10, 2, 1, 1}, {202405, u"B", 1, 20, 1, 0, 1}}},
      {"31 March and 1 April",
       {{5, kMarch31, u"A", 2, 10}, {6, kApril1, u"A", 1, 12}},
       {{202403, u"A", 2, 10, 2, 1, 1}, {202404, u"A", 1, 12, 1, 1, 1}}},
      {"an earlier line after a later one",
       {{5, may5, u"A", 2, 10}, {6, may2, u"A", 4, 8}},
       {{202405, u"A", 6, 10, 2, 2, 2}}},
  };
  const String emptyTemplate = ThePathsManager().DataEmptyDBPath + u"Company/Default/SOTOTALS.DAT";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto plain = alfa.database.Factory(IDTABLESOPOSTEDLINE, u"COMPANY");
    for (plain->First(); !plain->Eof();) plain->Delete();
    for (const Line& line : c.lines) {
      AddPostedLine(line.head, line.date, line.item, line.quantity, line.unitPrice);
    }
    alfa.database.SetGeCtrlNumber(kNewInvoiceLook, 0);
    alfa.Run(438);
    const auto totals = alfa.database.Factory<TTableSOTotals>();
    totals->SetIndexNumber(1);
    std::vector<Row> rows;
    for (totals->First(); !totals->Eof(); totals->Next()) {
      const SOTotalsObject& row = *totals->Obj();
      rows.emplace_back(row.Period()->GetAsInteger(), row.ItemCode()->GetAsString(),
                        row.Quantity()->GetAsFloat(), row.LastPrice()->GetAsFloat(),
                        row.LastQuantity()->GetAsFloat(),
                        row.CustSalespeInvoiceCount()->GetAsInteger(),
                        row.ItemCodeInvoiceCount()->GetAsInteger());
    }
    EXPECT_EQ(rows, c.rows);
    if (c.lines.empty()) {
      alfa.database.CloseDataSets(false);
      EXPECT_EQ(ReadFileBytes(CompanyFile(u"SOTOTALS.DAT")),
                ReadFileBytes(ResolvePath(emptyTemplate)));
    }
  }
}

}  // namespace
}  // namespace brennic::test
