// The old company's e-invoice line mappings through the upgrade: every mapping gets the payables
// destination and keeps its other bytes; then the mapping of an existing vendor passes the
// mapping checks and that of a deleted vendor is refused for its vendor alone. And the purchase
// invoice heads and lines, which the upgrade and their classes leave as they were.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/messages.h"
#include "records/definitions/generated/ap_records.h"
#include "support/raised_message.h"
#include "support/sample/table_file_reader.h"
#include "tables/ap/ap_trans_table.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_breakdown_table.h"
#include "tables/ap/invoice_line_mapping_table.h"
#include "tables/ap/invoice_line_table.h"
#include "tables/ap/payment_journal_tables.h"
#include "tables/ap/vendor_balance_table.h"
#include "tools/sample/step_rows.h"
#include "upgrade/sample_values.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// Describes two changed rows of the same vendor. The vendor number alone would match both, so each
// is picked out by its reference too, one empty and one narrowed. In both, DestinationType is the
// one field named as changed, and it becomes 1.
TableExpectation MappingToPayables() {
  TableExpectation expectation;
  expectation.table = u"APILMAP";
  for (const char16_t* reference : {u"", sample::kSampleNarrowedMappingReference}) {
    expectation.changed.push_back(
        {.which = {{u"VendorNumber", Justified(sample::kSampleLedgerVendor)},
                   {u"InvoiceReferenceFrom", reference}},
         .after = {{u"DestinationType", u"1"}}});
  }
  return expectation;
}

// Initialising this constant is what registers the expectation, tied to step 337. It happens at
// namespace scope, outside any test body.
const bool kMappingMoves = RegisterExpectedChanges({OfSteps({337}, MappingToPayables())});

TEST(SamplePayablesRows, AnUpgradedMappingPassesItsChecksUnlessItsVendorIsGone) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  // Adds the message id to the raised text, so " #3041599" can be looked for without depending on
  // the wording. The hook is global and stays set until it is put back to null after the loop.
  MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
    return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
  };
  auto mappings = forn.Factory<TTableAPInvoiceLineMapping>();
  String ledgerVendor = u"(none)", goneVendor = u"(none)";
  int32_t rows = 0;
  for (mappings->First(); !mappings->Eof(); mappings->Next(), ++rows) {
    EXPECT_EQ(mappings->Obj()->DestinationType()->GetAsInteger(), 1);
    const String vendor = mappings->Obj()->VendorNumber()->GetAsString();
    // Validate reports a refusal by raising a message; RaisedMessage turns that into text, or into
    // kNothingRaised when the row passes.
    const String refusal = RaisedMessage([&] { mappings->Validate(nullptr); });
    if (vendor == Justified(sample::kSampleLedgerVendor)) ledgerVendor = refusal;
    if (vendor == Justified(u"GONE")) goneVendor = refusal;
  }
  // Without this reset, messages formatted by later tests in the same process would carry the id
  // as well.
  MessageFormatHook = nullptr;
  EXPECT_EQ(rows, 6);
  EXPECT_EQ(ledgerVendor, kNothingRaised);
  EXPECT_NE(goneVendor.find(u"#3041599"), String::npos) << ToUtf8(goneVendor);
  // Searches again from just behind the first "#30". With one message the first hit is the start
  // of "#3041599" and the second search finds nothing; a second id beginning with 30 would be
  // found and fail the test.
  EXPECT_EQ(goneVendor.find(u"#30", goneVendor.find(u"#30") + 1), String::npos)
      << ToUtf8(goneVendor);
}

TEST(SamplePayablesRows, TheUpgradeKeepsThePaymentBatchRequestAndBreakdownRows) {
  for (const char16_t* table : {u"APIPHEAD", u"APIPLINE", u"APRHEAD", u"APRLINE", u"APILBR"}) {
    SCOPED_TRACE(ToUtf8(table));
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, 1u);
  }
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  auto heads = forn.Factory<TTableAPInvoicePaymentHead>();
  auto lines = forn.Factory<TTableAPInvoicePaymentLine>();
  heads->First();
  ASSERT_FALSE(heads->Eof());
  // Ties the lines to the current head, so the head has to be positioned before the first line is
  // read.
  heads->ActiveDetail(lines.get());
  lines->First();
  ASSERT_FALSE(lines->Eof());
  EXPECT_DOUBLE_EQ(lines->Obj()->CurPayAmount()->GetAsFloat(), 1200);
  String refusal;
  EXPECT_TRUE(heads->CanDelete(refusal));
  // The head table was given a plain pointer to lines, which is declared later and so destroyed
  // earlier. Detaching it leaves no pointer to a destroyed table.
  heads->ActiveDetail(nullptr);
  auto breakdown = forn.Factory<TTableAPInvoiceLineBreakdown>();
  breakdown->First();
  ASSERT_FALSE(breakdown->Eof());
  EXPECT_DOUBLE_EQ(breakdown->Obj()->UnitPrice()->GetAsFloat(), 300);
}

// Every field of every head and its lines, calculated ones too; the lines of each head with
// LineType 1 (VAT lines) counted by the head's record id.
template <class Head, class Line>
std::map<int32_t, int> ReadEveryHeadAndLine(TvqDefaultDatabase& forn) {
  auto heads = forn.Factory<Head>();
  auto lines = forn.Factory<Line>();
  heads->ActiveDetail(lines.get());
  std::map<int32_t, int> vatLines;
  for (heads->First(); !heads->Eof(); heads->Next()) {
    // The texts are thrown away, because reading is the point: it makes the classes work out every
    // field, so the caller can then check that the stored rows are still the same.
    for (int i = 0; i < heads->vqFieldCount(); ++i) heads->vqFields(i)->GetAsString();
    const int32_t headId = heads->vqFieldByName(u"RecordId")->GetAsInteger();
    for (lines->First(); !lines->Eof(); lines->Next()) {
      for (int i = 0; i < lines->vqFieldCount(); ++i) lines->vqFields(i)->GetAsString();
      // The map gains an entry at a head's first VAT line, so heads without one do not appear. A
      // result of {7201: 1} therefore says that head 7201 has one such line and that no other head
      // has any.
      if (lines->vqFieldByName(u"LineType")->GetAsInteger() == 1) ++vatLines[headId];
    }
  }
  heads->ActiveDetail(nullptr);
  return vatLines;
}

TEST(SamplePayablesRows, InvoiceHeadsAndLinesKeepTheirBytesThroughTheUpgradeAndTheirClasses) {
  constexpr const char16_t* kTables[] = {u"APIHEAD", u"APPIHEAD", u"APILINE", u"APPILINE"};
  for (const char16_t* table : kTables) {
    SCOPED_TRACE(ToUtf8(table));
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty());
    // The number of rows is left open here, but zero is refused, since an empty table would show
    // no changes either.
    EXPECT_GT(changes.unchanged, 0u);
  }
  const UpgradedSample& run = SharedUpgradedSample();
  const TestInstallation copy = TestInstallation::CopyOf(run.after);
  {
    // The block closes the tables and the connection before the files of the copy are read
    // directly below.
    TvqDefaultDatabase forn;
    ConnectToCompany(forn, copy, u"FORN");
    // The extra parentheses keep the commas between the template arguments from being taken as
    // separators of the macro's arguments.
    EXPECT_EQ((ReadEveryHeadAndLine<TTableAPInvoiceHead, TTableAPInvoiceLine>(forn)),
              (std::map<int32_t, int>{{7201, 1}}));
    EXPECT_EQ((ReadEveryHeadAndLine<TTableAPInvoicePostedHead, TTableAPInvoicePostedLine>(forn)),
              (std::map<int32_t, int>{{7301, 1}}));
  }
  for (const char16_t* table : kTables) {
    SCOPED_TRACE(ToUtf8(table));
    // The copy has been read through the classes, while the run's own result was not opened by
    // them here. Equal records, in the same order, show that reading wrote nothing back.
    TableFileReader read(copy.CompanyTableFile(u"FORN", table));
    TableFileReader upgraded(run.after.CompanyTableFile(u"FORN", table));
    EXPECT_EQ(read.Records(), upgraded.Records());
  }
}

// The ledger vendor's March balance: Debet03, DebetJournal03, Credit03, CreditJournal03 of each
// row, keyed by period, record type and dimension.
using MarchBalances = std::map<std::string, std::vector<double>>;

// A row of period 0, record type 0 and no dimension gets the key "0/0/". Values are appended, so a
// second row with the same key would leave eight numbers instead of four and fail the comparison
// rather than hide behind the first.
MarchBalances LedgerVendorMarch(TvqDefaultDatabase& forn) {
  auto balances = forn.Factory<TTableAPVendorBalance>();
  MarchBalances march;
  for (balances->First(); !balances->Eof(); balances->Next()) {
    if (balances->vqFieldByName(u"Vendor")->GetAsString() != Justified(sample::kSampleLedgerVendor))
      continue;
    const std::string key = ToUtf8(balances->vqFieldByName(u"AccountPeriod")->GetAsString()) + "/" +
                            std::to_string(balances->vqFieldByName(u"RecordType")->GetAsInteger()) +
                            "/" + ToUtf8(balances->vqFieldByName(u"Dim")->GetAsString());
    for (const char16_t* field : {u"Debet03", u"DebetJournal03", u"Credit03", u"CreditJournal03"})
      march[key].push_back(balances->vqFieldByName(field)->GetAsFloat());
  }
  return march;
}

// Compares the state before and after a single Delete on the payment. The transaction, the
// invoices it settled, the settlement rows and the vendor balance all have to follow from that one
// call.
TEST(SamplePayablesRows, DeletingTheSettledPaymentDissolvesItsGroupAndTakesItsBalanceOut) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  EXPECT_EQ(LedgerVendorMarch(forn), (MarchBalances{{"0/0/", {140, 140, 100, 100}}}));
  auto transactions = forn.Factory<TTableAPTrans>();
  // Index 0 finds a transaction by its record id; the searches for the deleted payment and for the
  // invoices below rely on it as well.
  transactions->SetIndexNumber(0);
  ASSERT_TRUE(transactions->Findkey({Variant::Integer(sample::kSamplePaymentId)}));
  transactions->Delete();
  EXPECT_FALSE(transactions->Findkey({Variant::Integer(sample::kSamplePaymentId)}));
  // The invoices get back what the group settled; the earlier group's part stays.
  struct Invoice {
    int32_t recordId;
    double settleCurAmount;
    int32_t settledType, settledId;
  };
  // The first invoice was settled by this group alone, so its amount, type and id all return to 0.
  // The second keeps 30 from the earlier group, together with the type and id that belong to it.
  const Invoice invoices[] = {{sample::kSampleWholeInvoiceId, 0, 0, 0},
                              {sample::kSamplePartInvoiceId, 30, 1, sample::kSampleSettledId}};
  for (const Invoice& invoice : invoices) {
    SCOPED_TRACE(invoice.recordId);
    ASSERT_TRUE(transactions->Findkey({Variant::Integer(invoice.recordId)}));
    EXPECT_EQ(transactions->vqFieldByName(u"SettleCurAmount")->GetAsFloat(),
              invoice.settleCurAmount);
    EXPECT_EQ(transactions->vqFieldByName(u"SettledType")->GetAsInteger(), invoice.settledType);
    EXPECT_EQ(transactions->vqFieldByName(u"SettledId")->GetAsInteger(), invoice.settledId);
  }
  // The one row left must belong to the group numbered just before the dissolved one. The loop
  // would pass on an empty table, which is why the rows are counted too.
  TvqTable& settlements = forn.GetAPSettledTable();
  int32_t settlementRows = 0;
  for (settlements.First(); !settlements.Eof(); settlements.Next(), ++settlementRows)
    EXPECT_EQ(settlements.vqFieldByName(u"GroupId")->GetAsInteger(),
              sample::kSampleSettleGroup - 1);
  EXPECT_EQ(settlementRows, 1);
  // The credit of 100 leaves the total row; the invoices' debet stays.
  EXPECT_EQ(LedgerVendorMarch(forn), (MarchBalances{{"0/0/", {140, 140, 0, 0}}}));
}

}  // namespace
}  // namespace brennic::test
