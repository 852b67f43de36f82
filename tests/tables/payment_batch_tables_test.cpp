// The payment batches and their lines over a small sample installation: the batch's counts,
// total and status as its lines change, the deletes with the rows the lines pay, and the line's
// memo and membership.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "platform/exception.h"
#include "platform/variant.h"
#include "support/raised_message.h"
#include "tables/ge/payment_batch_line_link_table.h"
#include "tables/ge/payment_batch_line_table.h"
#include "tables/ge/payment_batch_table.h"
#include "tables/planned_tables_fixture.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

// Changes payment batch lines one at a time and compares the batch's stored status, counters and
// total after the change. Lines are written through one shared table object, while the batch is
// read back through tables opened for the purpose, so the comparison rests on what was stored. A
// batch has to exist before its lines, because posting a line updates it. Further tests cover
// which deletes are refused, what a deleted line does to the row it pays, and that a failing
// delete leaves things as they were.
struct Counts {
  // The order matters to the brace lists below: {2, 3, 3, 0, 1, 600} is a done batch with 3
  // payments, 3 paid, none on error, 1 booked and a total of 600.
  int32_t status, payments, paid, error, booked;
  double total;
  // Compares the total exactly, which holds here because the amounts are whole numbers that a
  // double represents without rounding.
  bool operator==(const Counts&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints both sides of a failed comparison
// in words rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const Counts& c) {
  return out << "status " << c.status << " payments " << c.payments << " paid " << c.paid
             << " error " << c.error << " booked " << c.booked << " total " << c.total;
}

class PaymentBatches : public PlannedTablesTest {
 protected:
  PaymentBatches()
      : PlannedTablesTest({u"GEPAYBAT", u"GEPAYBAL", u"GEPAYLNK", u"PRBATRAN", u"PRBATRDE",
                           u"PRDEDUCT", u"ORLTTRAN", u"ARCUST", u"GEMEMO", u"GEDEFREC",
                           u"GECTRLN", u"GECTRLS"}) {}

  // Dereferences the lookup's result, so the name must be a field of that table.
  static TvqField& F(TvqTable& table, const char16_t* name) { return *table.vqFieldByName(name); }

  // A new batch of the type; its RecordId.
  int32_t AddBatch(int32_t type = 3) {
    // The default type 3 is the one whose lines leave the row they pay untouched, so tests that do
    // not care about releases use it.
    auto batches = Open<TTableGePaymentBatch>();
    batches->Insert();
    F(*batches, u"BatchType").SetAsInteger(type);
    batches->Post();
    return F(*batches, u"RecordId").GetAsInteger();
  }
  // linkId names the row the line pays, and lineId is the number that link rows refer to. Both
  // stay 0 for a line that stands alone.
  void AddLine(int32_t batch, double amount, int32_t status = kLineStatusUnpaid,
               int32_t linkId = 0, int32_t lineId = 0) {
    lines->Insert();
    F(*lines, u"HeadId").SetAsInteger(batch);
    F(*lines, u"Amount").SetAsFloat(amount);
    F(*lines, u"Status").SetAsInteger(status);
    F(*lines, u"LinkID").SetAsInteger(linkId);
    F(*lines, u"LineId").SetAsInteger(lineId);
    lines->Post();
  }
  // The lines of the batch in their order.
  void GoToLine(int32_t batch, int index) {
    lines->SetIndexNumber(0);
    // Narrows the shared table to one batch. The range stays set afterwards, so the position is
    // valid until the next GoToLine; for a batch without lines the table is at Eof.
    lines->SetRange({Variant::Integer(batch)});
    lines->First();
    // The index counts from 0, so 1 takes a single step from the first line.
    for (int i = 0; i < index; ++i) lines->Next();
  }
  // Takes a double so that it serves both Amount and the whole-numbered Status. Going through Edit
  // and Post lets the table see old and new value and move the batch by the difference.
  void SetLine(int32_t batch, int index, const char16_t* field, double value) {
    GoToLine(batch, index);
    lines->Edit();
    F(*lines, field).SetAsFloat(value);
    lines->Post();
  }
  Counts CountsOf(int32_t batch) {
    auto batches = Open<TTableGePaymentBatch>();
    batches->SetIndexNumber(0);
    // A batch that is gone gives -1 in each field, which no stored batch in these tests has, so
    // callers can test for it.
    if (!batches->Findkey({Variant::Integer(batch)})) return {-1, -1, -1, -1, -1, -1};
    return {F(*batches, u"BatchStatus").GetAsInteger(),
            F(*batches, u"PaymentCount").GetAsInteger(),
            F(*batches, u"PaidCount").GetAsInteger(),
            F(*batches, u"ErrorCount").GetAsInteger(),
            F(*batches, u"BookedCount").GetAsInteger(),
            F(*batches, u"TotalAmount").GetAsFloat()};
  }
  // A row of the registered class of that name; its RecordId.
  int32_t AddRow(const String& className, const std::vector<std::pair<String, int32_t>>& fields) {
    // Goes through the class registry by name, so the name must be registered, and a class
    // registered in its place is what gets created.
    auto table = database->Factory(FindTableClassByName(className)->create);
    table->Insert();
    for (const auto& [field, value] : fields) F(*table, field.c_str()).SetAsInteger(value);
    table->Post();
    return F(*table, u"RecordId").GetAsInteger();
  }
  // paymentStatus is written only when the row is found. Pass null for classes without a
  // PaymentStatus field, such as the bank transfers.
  bool RowExists(const String& className, int32_t recordId, int32_t* paymentStatus = nullptr) {
    auto table = database->Factory(FindTableClassByName(className)->create);
    table->SetIndexNumber(0);
    if (!table->Findkey({Variant::Integer(recordId)})) return false;
    if (paymentStatus != nullptr) *paymentStatus = F(*table, u"PaymentStatus").GetAsInteger();
    return true;
  }

  // Initialised after the base constructor has run, which Open relies on.
  std::unique_ptr<TTableGePaymentBatchLine> lines = Open<TTableGePaymentBatchLine>();
};

// Statuses: 0 unpaid, 1 on error, 3 paid, 4 booked; batch 0 unsent, 2 done, 7 booked.
TEST_F(PaymentBatches, TheBatchFollowsItsLinesStatuses) {
  const int32_t batch = AddBatch();
  AddLine(batch, 100);
  AddLine(batch, 200);
  AddLine(batch, 300);
  // The steps build on each other, so their order cannot be changed. After the third, 2 paid and 1
  // on error make 3 lines handled, yet the batch stays unsent; it is done when paid reaches 3, and
  // 7 when booked does.
  const struct {
    int line;
    int32_t status;
    Counts after;
  } steps[] = {
      {0, 3, {0, 3, 1, 0, 0, 600}},
      {1, 3, {0, 3, 2, 0, 0, 600}},
      {2, 1, {0, 3, 2, 1, 0, 600}},
      // The last error paid: done, every line paid.
      {2, 3, {2, 3, 3, 0, 0, 600}},
      // A paid line reset: back to unsent.
      {1, 0, {0, 3, 2, 0, 0, 600}},
      {1, 3, {2, 3, 3, 0, 0, 600}},
      // Booked lines stay counted as paid.
      {0, 4, {2, 3, 3, 0, 1, 600}},
      {1, 4, {2, 3, 3, 0, 2, 600}},
      {2, 4, {7, 3, 3, 0, 3, 600}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::Message() << "line " << step.line << " to " << step.status);
    SetLine(batch, step.line, u"Status", step.status);
    EXPECT_EQ(CountsOf(batch), step.after);
  }
}

TEST_F(PaymentBatches, AResetLineClearsTheDatePaidOfADoneBatch) {
  const int32_t batch = AddBatch();
  AddLine(batch, 100);
  GoToLine(batch, 0);
  // The date and the paid status go in with one Post, so the batch can take over the date as it
  // becomes done.
  lines->Edit();
  F(*lines, u"PaymentDate").SetAsInteger(20240301);
  F(*lines, u"Status").SetAsInteger(kLineStatusPaid);
  lines->Post();
  auto batches = Open<TTableGePaymentBatch>();
  // The table holds a single batch, so First finds it. The second First below loads it again after
  // the line's change.
  batches->First();
  EXPECT_EQ(F(*batches, u"BatchStatus").GetAsInteger(), kBatchStatusDone);
  EXPECT_EQ(F(*batches, u"DatePaid").GetAsInteger(), 20240301);
  SetLine(batch, 0, u"Status", kLineStatusUnpaid);
  batches->First();
  EXPECT_EQ(F(*batches, u"BatchStatus").GetAsInteger(), kBatchStatusUnsent);
  EXPECT_EQ(F(*batches, u"DatePaid").GetAsInteger(), 0);
}

// A line inserted as paid or on error is counted in its status, and an edited amount moves the
// total: otherwise the batch never reaches done and its deletes take lines out of counters they
// were never in.
TEST_F(PaymentBatches, InsertedStatusesAndEditedAmountsAreCounted) {
  const int32_t batch = AddBatch();
  // One line of one is paid, so the batch is done from the insert alone.
  AddLine(batch, 100, kLineStatusPaid);
  EXPECT_EQ(CountsOf(batch), (Counts{kBatchStatusDone, 1, 1, 0, 0, 100}));
  AddLine(batch, 50, kLineStatusError);
  // The line on error makes it 1 paid of 2, which takes the batch back from done to unsent.
  EXPECT_EQ(CountsOf(batch), (Counts{kBatchStatusUnsent, 2, 1, 1, 0, 150}));
  SetLine(batch, 1, u"Amount", 70);
  // The total moves by the difference, 150 + (70 - 50) = 170, and the counters stay.
  EXPECT_EQ(CountsOf(batch), (Counts{kBatchStatusUnsent, 2, 1, 1, 0, 170}));
  GoToLine(batch, 1);
  lines->Delete();
  // Taking the line on error away leaves 170 - 70 = 100 and 1 paid of 1, so the batch is done
  // again.
  EXPECT_EQ(CountsOf(batch), (Counts{kBatchStatusDone, 1, 1, 0, 0, 100}));
}

TEST_F(PaymentBatches, PaidLinesAndBatchesInProgressStay) {
  const int32_t batch = AddBatch();
  AddLine(batch, 100);
  AddLine(batch, 200, kLineStatusPaid);
  auto batches = Open<TTableGePaymentBatch>();
  batches->First();
  String text;
  EXPECT_FALSE(batches->CanDelete(text));
  // The batch's refusal comes first and the reason from the paid line follows on its own line.
  EXPECT_EQ(text, u"Ekki er hægt að fella greiðslubunka.\n"
                  u"Ekki er hægt að eyða greiðslulínu með stöðuna \"Greidd\"");
  GoToLine(batch, 0);
  // The unpaid line may still go by itself; it is the paid one beside it that holds the batch.
  EXPECT_TRUE(lines->CanDelete(text));
  batches->Edit();
  // With the batch in progress its status alone is named, although the paid line is still there.
  F(*batches, u"BatchStatus").SetAsInteger(1);
  batches->Post();
  EXPECT_FALSE(batches->CanDelete(text));
  EXPECT_EQ(text, u"Greiðslubunka með bunkastöðuna Í vinnslu má ekki fella.");
}

TEST_F(PaymentBatches, TheLastLineTakesItsBatchAndTheBatchItsLines) {
  const int32_t single = AddBatch();
  AddLine(single, 100);
  GoToLine(single, 0);
  lines->Delete();
  // The batch row itself is gone, not merely left with zero payments.
  EXPECT_EQ(CountsOf(single).status, -1);

  const int32_t batch = AddBatch();
  AddLine(batch, 100);
  AddLine(batch, 200);
  auto batches = Open<TTableGePaymentBatch>();
  batches->SetIndexNumber(0);
  ASSERT_TRUE(batches->Findkey({Variant::Integer(batch)}));
  batches->Delete();
  // No line may remain under the deleted batch's id, so the range is empty.
  GoToLine(batch, 0);
  EXPECT_TRUE(lines->Eof());
}

// What deleting a line does to the row it pays, by the batch's type: 1 a payroll bank transfer
// goes, 7 a deduction is unpaid again, 12 a lottery transaction in a batch and not yet paid is
// ready again, 3 nothing.
TEST_F(PaymentBatches, ADeletedLineReleasesTheRowItPays) {
  // The two lottery cases differ in the date alone: without one, status 2 goes back to 1; with
  // 20240301 the transaction counts as paid and keeps its 2. The last case deletes the line of a
  // deduction from a type 3 batch and expects no change.
  const struct {
    int32_t batchType;
    const char16_t* className;
    int32_t status, date;     // the linked row's PaymentStatus and PaymentDate before
    bool kept;
    int32_t statusAfter;
  } cases[] = {
      {1, u"_TTablePrBankTransactionsRecords", 0, 0, false, 0},
      {7, u"_TTablePrDeduction", 2, 0, true, 0},
      {12, u"_TTableORLotteryTrans", 2, 0, true, 1},
      {12, u"_TTableORLotteryTrans", 2, 20240301, true, 2},
      {3, u"_TTablePrDeduction", 2, 0, true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.batchType << " " << ToUtf8(c.className));
    // A bank transfer has Status where the others have PaymentStatus, so it is filled and checked
    // differently.
    const bool transfer = c.batchType == 1;
    const int32_t linked =
        transfer ? AddRow(c.className, {{u"Status", 0}})
                 : AddRow(c.className, {{u"PaymentStatus", c.status}, {u"PaymentDate", c.date}});
    const int32_t batch = AddBatch(c.batchType);
    AddLine(batch, 100, kLineStatusUnpaid, linked);
    // A second line keeps the batch alive; otherwise deleting the first would take the batch too
    // and mix two effects.
    AddLine(batch, 100);
    GoToLine(batch, 0);
    lines->Delete();
    // Stays -1 if RowExists does not find the row, which matches no expected status.
    int32_t status = -1;
    EXPECT_EQ(RowExists(c.className, linked, transfer ? nullptr : &status), c.kept);
    if (c.kept) {
      EXPECT_EQ(status, c.statusAfter);
    }
  }
}

// Stands in for the link table and fails at the delete itself, in the middle of a line's delete.
class FailingLineLink : public TTableGePaymentBatchLineLink {
 protected:
  void InternalDelete() override { throw Exception(u"injected"); }
};

TEST_F(PaymentBatches, AFailedLinkDeleteLeavesLineBatchAndPaidRowsAsTheyWere) {
  const int32_t transfer = AddRow(u"_TTablePrBankTransactionsRecords", {{u"Status", 0}});
  const int32_t batch = AddBatch(1);
  // 77 is the number the link row below refers to, so deleting this line has a link to delete and
  // runs into the failure.
  AddLine(batch, 100, kLineStatusUnpaid, transfer, 77);
  AddRow(u"_TTableGePaymentBatchLineLink", {{u"PaymentBatchLineID", 77}, {u"SourceID", 5}});
  // Registered after AddRow, which needs the ordinary class to store the link row.
  RegisterTableClass({u"_TTableGePaymentBatchLineLink", IDTABLEGEPAYMENTBATCHLINELINK,
                      [] { return static_cast<TvqTable*>(new FailingLineLink()); }});
  auto failing = Open<TTableGePaymentBatchLine>();
  failing->SetIndexNumber(0);
  failing->SetRange({Variant::Integer(batch)});
  failing->First();
  // An EXPECT, so that a mismatch still runs on to the registration below; otherwise the failing
  // class would stay in the registry for later tests.
  EXPECT_EQ(RaisedMessage([&] { failing->Delete(); }), u"injected");
  RegisterTableClass({u"_TTableGePaymentBatchLineLink", IDTABLEGEPAYMENTBATCHLINELINK,
                      [] { return static_cast<TvqTable*>(new TTableGePaymentBatchLineLink()); }});
  // It was the batch's last line, so a delete left half done could also have cost the batch. The
  // count of 1 and the total of 100 show that neither the line nor the batch was touched.
  EXPECT_EQ(CountsOf(batch), (Counts{kBatchStatusUnsent, 1, 0, 0, 0, 100}));
  EXPECT_TRUE(RowExists(u"_TTablePrBankTransactionsRecords", transfer));
  GoToLine(batch, 0);
  EXPECT_FALSE(lines->Eof());
  auto links = Open<TTableGePaymentBatchLineLink>();
  EXPECT_EQ(links->GetRecordCount(), 1);
}

TEST_F(PaymentBatches, ALineKeepsItsExtraTextAndShowsItsMembership) {
  const int32_t batch = AddBatch();
  AddLine(batch, 100);
  GoToLine(batch, 0);
  lines->Edit();
  lines->ExtraInfo()->SetAsString(u"Aukalega");
  lines->Post();
  GoToLine(batch, 0);
  EXPECT_EQ(lines->ExtraInfo()->GetAsString(), u"Aukalega");
  // A cleared text leaves the stored one.
  lines->Edit();
  lines->ExtraInfo()->SetAsString(u"");
  lines->Post();
  GoToLine(batch, 0);
  EXPECT_EQ(lines->ExtraInfo()->GetAsString(), u"Aukalega");
  // With a hyphen the membership is the text before it, even when nothing follows, as in "ABC-".
  // Without one, digits give nothing, while "  F12" gives the leading letter with the blanks
  // dropped.
  const struct {
    const char16_t* reference;
    const char16_t* membership;
  } cases[] = {{u"1234-5", u"1234"}, {u"ABC-", u"ABC"}, {u"12345", u""}, {u"  F12", u"F"}};
  for (const auto& c : cases) {
    lines->Edit();
    F(*lines, u"Reference").SetAsString(c.reference);
    lines->Post();
    // The line is loaded again after the Post, so the membership is worked out from the stored
    // reference.
    GoToLine(batch, 0);
    EXPECT_EQ(lines->MemberShip()->GetAsString(), c.membership) << ToUtf8(c.reference);
  }
}

TEST_F(PaymentBatches, ALineWithoutItsBatchSaysSo) {
  // No batch is added, so 999 cannot be found when the Post goes to update it.
  lines->Insert();
  F(*lines, u"HeadId").SetAsInteger(999);
  const String raised = RaisedMessage([&] { lines->Post(); });
  // Looks for the sentence inside the raised text, so wording around it does not matter.
  EXPECT_NE(raised.find(u"Finn ekki greiðslubunka með auðkennið 999"), String::npos)
      << ToUtf8(raised);
}

}  // namespace
}  // namespace brennic::test
