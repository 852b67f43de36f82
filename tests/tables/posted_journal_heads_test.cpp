// The posted dues-remittance journal head's settlement picture over real files: the settle and
// claim status with the last payment date from the journal's receivables transactions, the
// voucher, the date paid on to the union by both roads, the reversing journal, and a failed read
// in the walk that leaves the receivables table as it found it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/trace.h"
#include "support/field_values.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "support/row_insert.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/or/posted_journal_tables.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_files.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Stores posted journal heads with the receivables, settlements, payments and bank links around
// them, then reads back the fields a head works out from those records. AddHead, AddTrans and
// AddSettlement write the rows, and Shown opens a fresh head table with the added fields active
// and seeks the batch, so rows must be stored before Shown is called. Later tests take a file away
// or change its index, to see which failures reach the caller, which are traced and which reads
// are not made at all.
constexpr int32_t kOrigin = 18;
// Packs a date as the files hold it, year above month above day, so Day(2024, 6, 3) is 0x07E80603.
// Later dates give larger numbers, and 0 is left to mean no date.
constexpr uint32_t Day(int year, int month, int day) {
  return static_cast<uint32_t>((year << 16) | (month << 8) | day);
}
// These fields are inactive until switched on; Shown activates all six before it seeks a head.
constexpr const char16_t* kPictureFields[] = {u"SettleStatus", u"ClaimStatus", u"LastPaymentDate",
                                              u"Voucher",      u"PaidToUnion", u"CreditJournal"};

class PostedJournalHeads : public PlannedCompanyTest {
 protected:
  // The clock stands at noon on 15 June 2024, the half added to the date being half a day.
  PostedJournalHeads()
      : PlannedCompanyTest({u"ORPJHEAD", u"ORPJLINE", u"DOFUNDS",  u"ARCUST",   u"ARWORKPL",
                            u"NATION",   u"GEMEMO",   u"GEMD5HAS", u"IDBXMLH",  u"ARTRANS",
                            u"ARSETTLE", u"GLPJHEAD", u"GLPJLINE", u"ORJKLOG",  u"MEMBCOMP",
                            u"GENUMBER", u"GEPERIOD", u"ORBALINK", u"GEPAYBAL", u"GEPAYLNK",
                            u"BATRSET",  u"MEPPHEAD", u"CRATLNK",  u"ARCONTCT", u"GEFILELI",
                            u"GECTRLN",  u"GECTRLS",  u"GEDEFREC"}),
        clock(EncodeDate(2024, 6, 15) + 0.5) {}

  // The defaults describe an unpaid journal of 1000 for May 2024 from one employer. Cases fill the
  // fields by position, so {5, u"4711"} is create type 5 with that reference, and a change of
  // order here would change their meaning.
  struct Head {
    int32_t createType = 0;
    const char16_t* reference = u"";
    double total = 1000;
    bool paid = false;
    const char16_t* customer = u"5001694359";
    uint32_t dateFrom = Day(2024, 5, 1), dateTo = Day(2024, 5, 31);
  };
  // A posted head; its BatchId.
  int32_t AddHead(const Head& head) {
    // Goes through the class under test, which supplies the BatchId; it is read after Post, while
    // the table is still on the new row.
    auto heads = database->Factory<TTableORPostedJournalHead>();
    heads->Insert();
    ORJournalHeadObject& row = *heads->Obj();
    row.JournalCreateType()->SetAsInteger(head.createType);
    row.Reference()->SetAsString(head.reference);
    row.TotalAmount()->SetAsFloat(head.total);
    row.MervikPayed()->SetAsBoolean(head.paid);
    row.Customer()->SetAsString(head.customer);
    row.JournalDate()->SetAsDate(Day(2024, 6, 1));
    row.DateFrom()->SetAsDate(head.dateFrom);
    row.DateTo()->SetAsDate(head.dateTo);
    heads->Post();
    return row.BatchId()->GetAsInteger();
  }
  // Filled by position as well. The customer and amount defaults match those of Head, so a
  // transaction belongs to the same employer unless a case says otherwise.
  struct Trans {
    int32_t headId;
    int32_t settledType, claimStatus;
    int32_t settledId = 0;
    const char16_t* customer = u"5001694359";
    const char16_t* reference = u"";
    double amount = 1000;
    const char16_t* voucher = u"";
  };
  void AddTrans(const Trans& t) {
    // The customer and the voucher stored right-justified, as the receivables class stores
    // them; the journal's transactions have sequence number 0.
    auto plain = database->Factory(IDTABLEARTRANSACTIONS, u"COMPANY");
    // Comes before Insert, so the fields are set up for justified values when they are filled.
    JustifyAsItsClass(*plain);
    plain->Insert();
    plain->vqFieldByName(u"Origin")->SetAsInteger(kOrigin);
    plain->vqFieldByName(u"HeadId")->SetAsInteger(t.headId);
    plain->vqFieldByName(u"SettledType")->SetAsInteger(t.settledType);
    plain->vqFieldByName(u"ClaimStatus")->SetAsInteger(t.claimStatus);
    plain->vqFieldByName(u"SettledId")->SetAsInteger(t.settledId);
    plain->vqFieldByName(u"Customer")->SetAsString(RightJustifiedCustomer(t.customer));
    plain->vqFieldByName(u"Reference")->SetAsString(t.reference);
    plain->vqFieldByName(u"CurAmount")->SetAsFloat(t.amount);
    plain->vqFieldByName(u"Voucher")->SetAsString(t.voucher);
    plain->vqFieldByName(u"JournalDate")->SetAsDate(Day(2024, 6, 1));
    plain->Post();
  }
  // The customer as a right-justified number field stores it.
  String RightJustifiedCustomer(const String& number) {
    // Borrows the head's own Customer field to do the padding and reads the result back. Cancel
    // then drops the row, so no extra head is stored.
    auto heads = database->Factory<TTableORPostedJournalHead>();
    heads->Insert();
    heads->Obj()->Customer()->SetAsString(number);
    String stored = heads->Obj()->Customer()->GetAsVariant().AsString();
    heads->Cancel();
    return stored;
  }
  // The packed date goes in as a signed integer; with the year in the upper half it stays far
  // below the limit of 32 bits.
  void AddSettlement(int32_t id, uint32_t date) {
    InsertRowInto(*database->Factory(IDTABLEARSETTLED, u"COMPANY"),
                  {{u"SettlementId", I(id)}, {u"JournalDate", I(static_cast<int32_t>(date))}});
  }
  // The posted heads with the six added fields active, on the head of the batch.
  std::unique_ptr<TTableORPostedJournalHead> Shown(int32_t batchId) {
    auto heads = database->Factory<TTableORPostedJournalHead>();
    // Activated before Findkey, so the head is read with the fields already on. An error raised
    // while they are worked out therefore comes out of Shown.
    for (const char16_t* name : kPictureFields) heads->vqFieldByName(name, true)->SetActive(true);
    // Findkey below passes a batch id alone, which is the key of index 1.
    heads->SetIndexNumber(1);
    EXPECT_TRUE(heads->Findkey({I(batchId)}));
    return heads;
  }
  // The second argument is passed wherever these tests fetch one of the added fields by name.
  static int32_t Value(TvqTable& heads, const char16_t* field) {
    return heads.vqFieldByName(field, true)->GetAsInteger();
  }

  test_support::PinnedClock clock;
};

TEST_F(PostedJournalHeads, TheSettlementPictureFollowsTheJournalsTransactions) {
  struct Case {
    const char* what;
    Head head;
    // Transactions of the head's own batch (headId 0) or of another head id.
    std::vector<Trans> trans;
    int32_t settle, claim;
    uint32_t lastPayment;
  };
  // Id 71 has the earlier date and 72 the later. Id 99, used by one case, is deliberately not
  // stored.
  AddSettlement(71, Day(2024, 6, 3));
  AddSettlement(72, Day(2024, 6, 9));
  // One transaction at 1 among those at 2 brings the journal to 1 and leaves no payment date,
  // though 71 and 72 have dates. With only 2s the later date wins whatever the order: 72 before 71
  // still gives 9 June. Reference 4712 first meets a transaction of another customer, so the one
  // under head id 99 with the same reference is used and gives 2 and 1.
  const Case cases[] = {
      {"a head marked paid is settled without transactions", {0, u"", 1000, true}, {}, 2, 0, 0},
      {"no transactions", {}, {}, 0, 0, 0},
      {"settled 2, 2, 1 in key order", {}, {{0, 2, 2, 71}, {0, 2, 1, 72}, {0, 1, 1, 0}}, 1, 1, 0},
      {"settled 2, 2: the later settlement date",
       {},
       {{0, 2, 2, 72}, {0, 2, 2, 71}},
       2,
       2,
       Day(2024, 6, 9)},
      {"a missing settlement leaves the date",
       {},
       {{0, 2, 2, 71}, {0, 2, 2, 99}},
       2,
       2,
       Day(2024, 6, 3)},
      {"a report's numeric reference names the transaction", {5, u"4711"}, {{4711, 1, 2}}, 1, 2, 0},
      {"a report's reference that names another customer's falls back to date and reference",
       {5, u"4712"},
       {{4712, 0, 3, 0, u"1201743399", u"4712"}, {99, 2, 1, 0, u"5001694359", u"4712", 1000}},
       2,
       1,
       0},
      {"a report's text reference that matches nothing is settled", {5, u"ENGIN"}, {}, 2, 0, 0},
      {"a report's numeric reference that matches nothing is not", {5, u"4713"}, {}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t batch = AddHead(c.head);
    // Copied by value, so the head id can be filled in without touching the constant table of
    // cases.
    for (Trans t : c.trans) {
      if (t.headId == 0) t.headId = batch;
      AddTrans(t);
    }
    auto heads = Shown(batch);
    // The three values are checked separately, so a case that goes wrong shows which part of the
    // picture differs.
    EXPECT_EQ(Value(*heads, u"SettleStatus"), c.settle);
    EXPECT_EQ(Value(*heads, u"ClaimStatus"), c.claim);
    EXPECT_EQ(heads->vqFieldByName(u"LastPaymentDate", true)->GetAsDate(), c.lastPayment);
    // The receivables rows of this case are not read by the next.
    auto trans = database->Factory(IDTABLEARTRANSACTIONS, u"COMPANY");
    // There is no Next in the loop: after Delete the table stands on the following row, and the
    // loop ends when none is left.
    for (trans->First(); !trans->Eof();) trans->Delete();
  }
}

TEST_F(PostedJournalHeads, TheVoucherComesFromTheJournalsFirstTransaction) {
  const int32_t batch = AddHead({});
  AddTrans({batch, 0, 0, 0, u"5001694359", u"", 1000, u"FS-17"});
  auto heads = Shown(batch);
  // The voucher is stored right-justified, so it is trimmed before the comparison.
  EXPECT_EQ(Trim(heads->vqFieldByName(u"Voucher", true)->GetAsString()), u"FS-17");
  // A report's journal takes the voucher of the transaction its picture stands on.
  const int32_t report = AddHead({5, u"4711"});
  AddTrans({4711, 1, 1, 0, u"5001694359", u"", 1000, u"FS-18"});
  AddTrans({report, 0, 0, 0, u"5001694359", u"", 1000, u"FS-19"});
  EXPECT_EQ(Trim(Shown(report)->vqFieldByName(u"Voucher", true)->GetAsString()), u"FS-18");
  // A head without transactions gives an empty voucher, even though other journals' transactions
  // are in the file.
  EXPECT_EQ(Trim(Shown(AddHead({}))->vqFieldByName(u"Voucher", true)->GetAsString()), u"");
}

TEST_F(PostedJournalHeads, AReversingJournalIsTheLastOnThePeriodsIndex) {
  // To reverse this journal another must have the opposite total, the same employer and the same
  // period start. Of the heads below only first and second meet all three, and the later one is
  // taken.
  const int32_t journal = AddHead({0, u"", 1000});
  AddHead({0, u"", -500});  // does not cancel it
  const int32_t first = AddHead({0, u"", -1000});
  const int32_t second = AddHead({0, u"", -1000});
  AddHead({0, u"", -1000, false, u"5001694359", Day(2024, 4, 1)});  // another period start
  AddHead({0, u"", -1000, false, u"4401694359"});                   // another employer
  auto heads = Shown(journal);
  EXPECT_EQ(Value(*heads, u"CreditJournal"), second);
  // Seen from the other side, the total sought is +1000, which only the original journal has;
  // second has the same sign as first and is passed over.
  auto reversed = Shown(first);
  EXPECT_EQ(Value(*reversed, u"CreditJournal"), journal);
  // Two totals of zero also cancel out in arithmetic, yet a journal of zero must show no reversing
  // journal.
  const int32_t empty = AddHead({0, u"", 0});
  AddHead({0, u"", 0});
  EXPECT_EQ(Value(*Shown(empty), u"CreditJournal"), 0);
}

TEST_F(PostedJournalHeads, ThePaymentToTheUnionIsFoundByBothRoads) {
  // A report's journal: the posted member payment of its reference and that payment's transfer.
  const int32_t payment = InsertRowInto(*database->Factory(IDTABLEMEPOSTEDPAYMENTHEAD, u"COMPANY"),
                                        {{u"JournalFixedSeqNumber", S(u"4711")}});
  InsertRowInto(*database->Factory(IDTABLEBANKTRANSFERSETUP, u"COMPANY"),
                {{u"PaymentHeadRecordId", I(payment)},
                 {u"ActualPaymentDate", I(static_cast<int32_t>(Day(2024, 6, 20)))}});
  const int32_t report = AddHead({5, u"4711"});
  // No member payment carries 4712, so the search ends at its first step and the date stays 0.
  const int32_t unknownReport = AddHead({5, u"4712"});
  // Other journals: a bank link to a payment line, through the line's link or directly.
  const int32_t linked = AddHead({}), direct = AddHead({}), unlinked = AddHead({});
  // Ties a journal's batch to a bank transaction id; the rows below decide which road leads on
  // from that id.
  const auto link = [&](int32_t batch, int32_t bankTrans) {
    InsertRowInto(*database->Factory(IDTABLEORJOURNALBANKTRANSLINK, u"COMPANY"),
                  {{u"JournalBatchID", I(batch)}, {u"BankTransRecordId", I(bankTrans)}});
  };
  link(linked, 500);
  link(direct, 600);
  InsertRowInto(*database->Factory(IDTABLEGEPAYMENTBATCHLINELINK, u"COMPANY"),
                {{u"BatchType", I(0)}, {u"SourceID", I(500)}, {u"PaymentBatchLineID", I(31)}});
  auto paymentLines = database->Factory(IDTABLEGEPAYMENTBATCHLINE, u"COMPANY");
  InsertRowInto(*paymentLines, {{u"HeadId", I(1)},
                                {u"SequenceNumber", I(1)},
                                {u"LineId", I(31)},
                                {u"PaymentDate", I(static_cast<int32_t>(Day(2024, 6, 21)))}});
  // Second road: no link row has 600 as its source, and the payment line names it directly in
  // LinkID. Each road ends in a date of its own, so the result shows which one was followed.
  InsertRowInto(*paymentLines, {{u"HeadId", I(1)},
                                {u"SequenceNumber", I(2)},
                                {u"LinkID", I(600)},
                                {u"PaymentDate", I(static_cast<int32_t>(Day(2024, 6, 22)))}});
  struct Case {
    const char* what;
    int32_t batch;
    uint32_t paid;
  };
  const Case cases[] = {
      {"a report's journal by its member payment", report, Day(2024, 6, 20)},
      {"a report's journal without a member payment", unknownReport, 0},
      {"a bank link through the payment line's link", linked, Day(2024, 6, 21)},
      {"a bank link straight to the payment line", direct, Day(2024, 6, 22)},
      {"no bank link", unlinked, 0},
  };
  // Shown is called anew for each case, so no head table carries values over from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Shown(c.batch)->vqFieldByName(u"PaidToUnion", true)->GetAsDate(), c.paid);
  }
}

// Collects trace lines of any level for as long as it lives. The destructor sets the sink to null
// rather than back to an earlier one, so two captures must not overlap.
class PostedHeadTraceCapture : public TraceSink {
 public:
  PostedHeadTraceCapture() { SetTraceSink(this); }
  ~PostedHeadTraceCapture() override { SetTraceSink(nullptr); }
  void Trace(TraceLevel, const String& text) override { lines.push_back(text); }
  std::vector<String> lines;
};

TEST_F(PostedJournalHeads, AFailedPaymentLookUpOfAReportLeavesTheFieldEmptyAndIsTraced) {
  const int32_t report = AddHead({5, u"4711"});
  // The file is removed once the head is stored and before Shown reads it, so it is the look-up
  // that meets the missing file.
  std::filesystem::remove(ToUtf8(installation.CompanyTableFile(u"ALFA", u"MEPPHEAD")));
  PostedHeadTraceCapture trace;
  auto heads = Shown(report);
  // An empty date is also what a journal without a payment shows, so the trace checked below is
  // the only sign that the look-up failed.
  EXPECT_EQ(heads->vqFieldByName(u"PaidToUnion", true)->GetAsDate(), 0u);
  bool traced = false;
  for (const String& line : trace.lines) {
    // The field name and the batch id must stand in the same line, so that the trace tells which
    // head was affected.
    traced = traced || (line.find(u"PaidToUnion") != String::npos &&
                        line.find(IntToStr(report)) != String::npos);
  }
  EXPECT_TRUE(traced);
}

// A member payment file whose index 3 is not the reference is no failed look-up: its error
// reaches whoever reads the head, and nothing of it goes to the trace instead.
TEST_F(PostedJournalHeads, APaymentFileWithAnotherIndexIsRefusedByName) {
  // Works on a copy of the sample definition. The data file and the table definition are both
  // written from it, so they agree with each other and differ only from what the search expects of
  // index 3.
  sample::SampleTableDef other = sample::SampleTable(u"MEPPHEAD");
  other.indexes[3].fields = {u"Customer"};
  sample::CreateTableFile(installation.CompanyFolder(u"ALFA") + u"MEPPHEAD.DAT", other);
  sample::WriteTableTab(installation.TableDefinitionFolder(), other);
  const int32_t report = AddHead({5, u"4711"});
  PostedHeadTraceCapture trace;
  // The search runs inside Shown, so the whole call is wrapped to catch the message.
  const String raised = RaisedMessage([&] { Shown(report); });
  EXPECT_NE(raised.find(u"Index 3 of table \"MEPPHEAD.DAT\" is (Customer text); this search reads "
                        u"it as (JournalFixedSeqNumber)."),
            String::npos)
      << ToUtf8(raised);
  for (const String& line : trace.lines) EXPECT_EQ(line.find(u"PaidToUnion"), String::npos);
}

TEST_F(PostedJournalHeads, AFailedSettlementReadLeavesTheReceivablesTableAsItWas) {
  const int32_t batch = AddHead({});
  // The transaction is settled and names settlement 71, which makes the walk go on to the
  // settlement file that is removed below.
  AddTrans({batch, 2, 2, 71});
  AddSettlement(71, Day(2024, 6, 3));
  std::filesystem::remove(ToUtf8(installation.CompanyTableFile(u"ALFA", u"ARSETTLE")));
  // Opened without Shown, so the added fields stay inactive and Findkey succeeds; the call below
  // is then the first to need the missing file.
  auto heads = database->Factory<TTableORPostedJournalHead>();
  heads->SetIndexNumber(1);
  ASSERT_TRUE(heads->Findkey({I(batch)}));
  int32_t settle = 0, claim = 0, lastPayment = 0;
  EXPECT_THROW(heads->FindSettleClaimLastPaymentStatus(settle, claim, lastPayment), Exception);
  TTableARTrans& trans = heads->ReceivablesTransactions();
  // The receivables table is kept by the head and used again, so after the exception each field
  // must be active and no range may be left, or a later read would miss fields or rows.
  for (int i = 0; i < trans.vqFieldCount(); ++i) {
    EXPECT_TRUE(trans.vqFields(i)->Active()) << ToUtf8(trans.vqFields(i)->FieldName());
  }
  EXPECT_FALSE(trans.RangeStartActive());
  EXPECT_FALSE(trans.RangeEndActive());
}

TEST_F(PostedJournalHeads, HeadsWithTheAddedFieldsInactiveReadNoReceivables) {
  const int32_t batch = AddHead({});
  AddTrans({batch, 2, 2});
  // With the receivables file gone, any attempt to read it would fail, so reaching the head shows
  // that inactive fields cost no look-up.
  std::filesystem::remove(ToUtf8(installation.CompanyTableFile(u"ALFA", u"ARTRANS")));
  auto heads = database->Factory<TTableORPostedJournalHead>();
  heads->First();
  EXPECT_FALSE(heads->Eof());
  // Checks that the head was really read, not merely that no error came.
  EXPECT_EQ(heads->Obj()->BatchId()->GetAsInteger(), batch);
}

}  // namespace
}  // namespace brennic::test
