// The ledger postings of AP invoices: each posted line's ledger row gets the invoice's vendor,
// number and reference, and the counter posting after it the invoice number.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>

#include "db/field/field.h"
#include "db/field/text_justify.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "support/class_justified.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"
#include "tables/ge/account_period_table.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

struct Posting {
  String subAccount, invoiceNumber, reference;
  bool operator==(const Posting&) const = default;
};

void PrintTo(const Posting& p, std::ostream* os) {
  *os << ToUtf8(p.subAccount) << "|" << ToUtf8(p.invoiceNumber) << "|" << ToUtf8(p.reference);
}

struct LedgerRow {
  int32_t headId;
  double sequence;
  String period, account, voucher;
  uint32_t date;
  String text;
  double amount;
  Posting posting;
};

struct PostingLine {
  int32_t type;
  String account, text, reference;
  double amount;
};

constexpr uint32_t kMay2021 = PackDateRec(2021, 5, 10);
constexpr uint32_t kDec2020 = PackDateRec(2020, 12, 31);

class PayablesPostingsStep : public ::testing::Test {
 protected:
  void SetUp() override {
    auto periods = alfa.database.Factory<TTableGeAccountPeriod>();
    for (int year : {2020, 2021, 2022}) {
      periods->Append();
      periods->vqFieldByName(u"FromDate")->SetAsDate(PackDateRec(year, 1, 1));
      periods->Post();
    }
    ledger = alfa.database.Factory(IDTABLEGLTRANSACTIONS, u"COMPANY");
    JustifyAsItsClass(*ledger);  // the ledger's keys as its class stores them
  }

  // A posted invoice of vendor V1, number INV1, voucher B1, with its lines (department D).
  void AddInvoice(uint32_t date, const std::vector<PostingLine>& lines) {
    auto heads = alfa.database.Factory<TTableAPInvoicePostedHead>();
    auto lineTable = alfa.database.Factory<TTableAPInvoicePostedLine>();
    alfa.AddRow(*heads, {{u"Vendor", u"V1"}, {u"InvoiceNumber", u"INV1"}, {u"Voucher", u"B1"},
                         {u"Text", u"Reikningur V1"}});
    heads->Edit();
    heads->vqFieldByName(u"InvoiceDate")->SetAsDate(date);
    heads->Post();
    // The head class keeps vendor and voucher right-justified; the ledger rows match them so.
    storedVendor = heads->vqFieldByName(u"Vendor")->GetAsString();
    storedVoucher = heads->vqFieldByName(u"Voucher")->GetAsString();
    lineTable->ActiveMaster(heads.get(), true);
    for (const PostingLine& line : lines) {
      lineTable->Append();
      auto field = [&](const char16_t* name) { return lineTable->vqFieldByName(name); };
      field(u"InvoiceDate")->SetAsDate(date);
      field(u"InvoiceLineType")->SetAsInteger(line.type);
      field(u"Account")->SetAsString(line.account);
      field(u"Text")->SetAsString(line.text);
      field(u"Reference")->SetAsString(line.reference);
      field(u"Dim1")->SetAsString(u"D");
      field(u"CurAmount")->SetAsFloat(line.amount);
      lineTable->Post();
    }
    lineTable->ActiveMaster(nullptr, false);
  }

  void AddLedger(const LedgerRow& row) {
    ledger->Append();
    auto field = [&](const char16_t* name) { return ledger->vqFieldByName(name); };
    field(u"Origin")->SetAsInteger(5);
    field(u"HeadId")->SetAsInteger(row.headId);
    field(u"SequenceNumber")->SetAsFloat(row.sequence);
    field(u"PeriodId")->SetAsString(row.period);
    field(u"Dim1")->SetAsString(u"D");
    field(u"Account")->SetAsString(row.account);
    field(u"Voucher")->SetAsString(row.voucher == u"B1" ? storedVoucher : row.voucher);
    field(u"JournalDate")->SetAsDate(row.date);
    field(u"Text")->SetAsString(row.text);
    field(u"CurAmount")->SetAsFloat(row.amount);
    field(u"SubAccount")->SetAsString(row.posting.subAccount);
    field(u"InvoiceNumber")->SetAsString(row.posting.invoiceNumber);
    field(u"Reference")->SetAsString(row.posting.reference);
    ledger->Post();
  }

  // The postings by (head id, sequence number).
  std::map<std::pair<int32_t, double>, Posting> Postings() {
    std::map<std::pair<int32_t, double>, Posting> postings;
    ledger->SetIndexNumber(1);
    auto text = [&](const char16_t* name) { return ledger->vqFieldByName(name)->GetAsString(); };
    for (ledger->First(); !ledger->Eof(); ledger->Next()) {
      postings[{ledger->vqFieldByName(u"HeadId")->GetAsInteger(),
                ledger->vqFieldByName(u"SequenceNumber")->GetAsFloat()}] = {
          text(u"SubAccount"), text(u"InvoiceNumber"), text(u"Reference")};
    }
    return postings;
  }

  // The invoice classes open the currencies, their vendors and their links with the heads.
  StepInstallation alfa{AlfaAt(474), {u"GEPERIOD", u"PRYEAR", u"APPIHEAD", u"APPILINE",
                                      u"GLTRANS", u"CURHEADS", u"APVEND", u"GELINKS", u"GENUMBER", u"USERCOMP",
                                      u"GLACCNTS"}};
  std::unique_ptr<TvqTable> ledger;
  String storedVendor, storedVoucher;
};

TEST_F(PayablesPostingsStep, TheFirstMatchingRowAndItsCounterPostingAreCorrected) {
  AddInvoice(kMay2021, {{0, u"2000", u"Vörukaup", u"R1", -100},
                        {1, u"6000", u"Flutningur", u"R2", -20},
                        {0, u"7000", u"Ekkert", u"R3", -5}});
  AddInvoice(kDec2020, {{0, u"2000", u"Vörukaup", u"R1", -100}});
  const Posting blank{u"", u"", u""};
  // A sub-account the ledger holds already, in the form its class stores it.
  const String subAccountX = RightJustified(u"X", 12);
  const LedgerRow rows[] = {
      // Vendor line: another amount, then the match, its counter posting and a second match.
      {1, 1, u"2021", u"2000", u"B1", kMay2021, u"Vörukaup", -50, blank},
      {1, 2, u"2021", u"2000", u"B1", kMay2021, u"VÖRUKAUP", -100.00001, blank},
      {1, 3, u"2021", u"2000", u"B1", kMay2021, u"Reikningur V1", 100, blank},
      {1, 4, u"2021", u"2000", u"B1", kMay2021, u"Vörukaup", -100, blank},
      // Another period, voucher or text: no match.
      {2, 1, u"2022", u"2000", u"B1", kMay2021, u"Vörukaup", -100, blank},
      {2, 2, u"2021", u"2000", u"B2", kMay2021, u"Vörukaup", -100, blank},
      {2, 3, u"2021", u"2000", u"B1", kMay2021, u"Annað", -100, blank},
      // Other line: its row needs nothing, its counter posting the number.
      {3, 1, u"2021", u"6000", u"B1", kMay2021, u"Flutningur", -20, {subAccountX, u"INV1", u""}},
      {3, 2, u"2021", u"6000", u"B1", kMay2021, u"Reikningur V1", 20, blank},
      // The line without a match: the row after it is no counter posting of it.
      {4, 1, u"2021", u"7000", u"B1", kMay2021, u"Eitthvað", -5, blank},
      {4, 2, u"2021", u"7000", u"B1", kMay2021, u"Reikningur V1", 5, blank},
      // The invoice before the range.
      {5, 1, u"2020", u"2000", u"B1", kDec2020, u"Vörukaup", -100, blank},
      {5, 2, u"2020", u"2000", u"B1", kDec2020, u"Reikningur V1", 100, blank},
  };
  for (const LedgerRow& row : rows) AddLedger(row);
  std::map<std::pair<int32_t, double>, Posting> expected;
  for (const LedgerRow& row : rows) expected[{row.headId, row.sequence}] = row.posting;
  expected[{1, 2}] = {storedVendor, u"INV1", u"R1"};
  expected[{1, 3}] = {u"", u"INV1", u""};
  expected[{3, 2}] = {u"", u"INV1", u""};

  alfa.Run(475);
  EXPECT_EQ(Postings(), expected);
}

// A head an earlier writer stored with vendor and voucher unpadded meets its ledger rows, which
// hold them right-justified, and its vendor is written in the ledger's form.
TEST_F(PayablesPostingsStep, AHeadStoredUnpaddedMeetsItsRowsInTheLedgersForm) {
  AddInvoice(kMay2021, {{0, u"2000", u"Vörukaup", u"R1", -100}});
  {
    const std::unique_ptr<TvqTable> plain =
        alfa.database.Factory(IDTABLEAPPOSTEDINVOICEHEAD, u"COMPANY");
    plain->First();
    plain->Edit();
    plain->vqFieldByName(u"Vendor")->SetAsString(u"V1");
    plain->vqFieldByName(u"Voucher")->SetAsString(u"B1");
    plain->Post();
  }
  const Posting blank{u"", u"", u""};
  AddLedger({1, 1, u"2021", u"2000", u"B1", kMay2021, u"Vörukaup", -100, blank});
  alfa.Run(475);
  EXPECT_EQ(Postings()[std::pair(1, 1.0)], (Posting{storedVendor, u"INV1", u"R1"}));
  EXPECT_EQ(storedVendor, u"          V1");
}

}  // namespace
}  // namespace brennic::test
