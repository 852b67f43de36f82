// Grant payment batches over real table files: the head's counters and batch status as its lines
// change status, the deletes of lines and heads, the tax period of a payment, and a failing head
// post that must take the line's change back with it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/or_records.h"
#include "support/field_values.h"
#include "support/raised_message.h"
#include "support/refused_write.h"
#include "tables/or/grant_payment_lines.h"
#include "tables/or/grant_payment_tables.h"
#include "vocabulary/install_vocabulary.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;
Variant Money(double value) { return Variant::Double(value); }
// Dates go into integer fields in their packed form, so the unsigned value is only retyped here,
// not converted.
Variant PaymentDay(uint32_t packed) { return Variant::Integer(static_cast<int32_t>(packed)); }

// The member order is the contract: the case tables and Stored() both fill this struct by
// position, as in {3, 2, 1, 0, 0} for three lines, two paid, one in error.
struct Counters {
  int32_t payments, paid, errors, booked, batchStatus;
  bool operator==(const Counters&) const = default;
};
// Lets a failing EXPECT_EQ print the counters by name.
std::ostream& operator<<(std::ostream& out, const Counters& c) {
  return out << "{count " << c.payments << ", paid " << c.paid << ", errors " << c.errors
             << ", booked " << c.booked << ", batch " << c.batchStatus << "}";
}

// A batch of three lines of 100, 200 and 300, inserted through a line table linked to the head.
class GrantPayments : public PlannedCompanyTest {
 protected:
  GrantPayments()
      : PlannedCompanyTest({u"ORGRPAHE", u"ORGRPALI", u"ORGRPPAH", u"ORGRPPAL", u"ORAPHEAD",
                            u"ORAPLINE", u"DOFUNDS", u"ORGRANT", u"ARCUST", u"GEMEMO"}) {
    InstallVocabulary();  // the batch status's text in the refusal
    heads = database->Factory<TTableORGrantPaymentHead>();
    lines = database->Factory<TTableORGrantPaymentLine>();
    // NewBatch gives its lines no head number; they get it from the head they are linked to. The
    // link must therefore stand before the first batch is inserted.
    lines->LinkMaster(heads.get());
    NewBatch();
  }
  // A new batch of the three lines, which the head and line tables then show.
  void NewBatch() {
    // The total is written by hand as the sum of the three lines (100 + 200 + 300), while the
    // payment count is left out: the cases expect the line inserts to bring it to 3.
    headId = InsertRowInto(*heads, {{u"FundCode", S(u"F1")}, {u"TotalAmount", Money(600)}});
    for (double amount : {100.0, 200.0, 300.0}) {
      InsertRowInto(*lines, {{u"MemberNumber", S(u"M1")}, {u"GrantAmount", Money(amount)}});
    }
  }
  // Positions the head (and so the linked lines) on the batch again.
  void Rescroll() {
    // Index 0 finds a head by its record id. A failed ASSERT leaves just this helper, and the
    // calling test goes on.
    heads->SetIndexNumber(0);
    ASSERT_TRUE(heads->Findkey({I(headId)}));
  }
  // The index counts from 0 in the order of the linked lines. The end is not checked, so with a
  // fresh batch it must be 0, 1 or 2.
  void ToLine(int index) {
    Rescroll();
    lines->First();
    for (int i = 0; i < index; ++i) lines->Next();
  }
  // The change goes through Edit and Post because posting a line is what updates its head's
  // counters.
  void SetStatus(int index, int32_t status) {
    ToLine(index);
    lines->Edit();
    lines->Obj()->Status()->SetAsInteger(status);
    lines->Post();
  }
  // The head as stored, read through a table of its own.
  Counters Stored() {
    // A separate table sees what was posted, not the record that heads currently holds.
    auto own = database->Factory<TTableORGrantPaymentHead>();
    own->SetIndexNumber(0);
    EXPECT_TRUE(own->Findkey({I(headId)}));
    const ORGrantPaymentHeadObject& h = *own->Obj();
    return {h.PaymentCount()->GetAsInteger(), h.PaidCount()->GetAsInteger(),
            h.ErrorCount()->GetAsInteger(), h.BookedCount()->GetAsInteger(),
            h.BatchStatus()->GetAsInteger()};
  }
  double StoredTotal() {
    auto own = database->Factory<TTableORGrantPaymentHead>();
    own->SetIndexNumber(0);
    EXPECT_TRUE(own->Findkey({I(headId)}));
    return own->Obj()->TotalAmount()->GetAsFloat();
  }
  // The lines stored for the head.
  int32_t StoredLines(int32_t head) {
    auto own = database->Factory(IDTABLEORGRANTPAYMENTLINE, u"COMPANY");
    own->SetIndexNumber(0);
    // A range on the first key field alone takes in every line of that head, whatever its sequence
    // number.
    own->SetRange({I(head)});
    int32_t count = 0;
    for (own->First(); !own->Eof(); own->Next()) ++count;
    return count;
  }

  // Declared before lines, so it is destroyed after them: lines holds a plain pointer to this
  // table through LinkMaster.
  std::unique_ptr<TTableORGrantPaymentHead> heads;
  std::unique_ptr<TTableORGrantPaymentLine> lines;
  // The batch inserted last; each NewBatch overwrites it.
  int32_t headId = 0;
};

TEST_F(GrantPayments, LineStatusesMoveTheHeadsCountersAndBatchStatus) {
  struct Step {
    int line;
    int32_t status;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    Counters expected;
  };
  const Case cases[] = {
      {"inserted lines are counted, their status is not", {}, {3, 0, 0, 0, 0}},
      {"two of three paid: no state change", {{0, 3}, {1, 3}}, {3, 2, 0, 0, 0}},
      {"the third paid finishes the batch", {{0, 3}, {1, 3}, {2, 3}}, {3, 3, 0, 0, 2}},
      {"an edit that keeps the status counts nothing", {{0, 3}, {0, 3}, {1, 3}}, {3, 2, 0, 0, 0}},
      {"a line in error keeps the batch unfinished", {{0, 1}, {1, 3}, {2, 3}}, {3, 2, 1, 0, 0}},
      {"error to paid: errors down, paid up, finished",
       {{0, 1}, {1, 3}, {2, 3}, {0, 3}},
       {3, 3, 0, 0, 2}},
      {"paid to booked keeps the paid count", {{0, 3}, {0, 4}}, {3, 1, 0, 1, 0}},
      {"every line booked: status 7, booked capped",
       {{0, 3}, {1, 3}, {2, 3}, {0, 4}, {1, 4}, {2, 4}},
       {3, 3, 0, 3, 7}},
      {"a finished batch that loses a paid line falls back to 0",
       {{0, 3}, {1, 3}, {2, 3}, {2, 0}},
       {3, 2, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a new batch with counters {3, 0, 0, 0, 0}, so no step of an earlier
    // case shows in its result.
    NewBatch();
    for (const Step& s : c.steps) SetStatus(s.line, s.status);
    EXPECT_EQ(Stored(), c.expected);
  }
}

TEST_F(GrantPayments, ADeletedLineTakesItsCountsAndAmountOffTheHead) {
  SetStatus(0, 1);
  SetStatus(1, 3);
  ToLine(0);  // the line in error, of 100
  lines->Delete();
  // The error count returns to 0 with its line, the paid line stays counted, and the total drops
  // from 600 to 500.
  EXPECT_EQ(Stored(), (Counters{2, 1, 0, 0, 0}));
  EXPECT_DOUBLE_EQ(StoredTotal(), 500);
  EXPECT_EQ(StoredLines(headId), 2);
  // Without a linked head the line finds its own; with none, it is not deleted.
  auto unlinked = database->Factory<TTableORGrantPaymentLine>();
  unlinked->SetIndexNumber(0);
  unlinked->SetRange({I(headId)});
  unlinked->First();
  unlinked->Delete();
  // The first line left was the paid one of 200, so both the payment count and the paid count go
  // down by one.
  EXPECT_EQ(Stored(), (Counters{1, 0, 0, 0, 0}));
  // The range is lifted first, since the next line belongs to another head number and must be
  // found by its full key.
  unlinked->CancelRange();
  InsertRowInto(*unlinked, {{u"HeadId", I(headId + 50)}, {u"SequenceNumber", I(1)}});
  unlinked->SetIndexNumber(0);
  ASSERT_TRUE(unlinked->Findkey({I(headId + 50), I(1)}));
  const String raised = RaisedMessage([&] { unlinked->Delete(); });
  EXPECT_NE(raised.find(u"No recordid with no: " + IntToStr(headId + 50)), String::npos)
      << ToUtf8(raised);
  // The error came before the delete took hold, so the line is still stored.
  EXPECT_EQ(StoredLines(headId + 50), 1);
}

TEST_F(GrantPayments, AFailingHeadPostLeavesTheLinesOldStatus) {
  SetStatus(0, 3);
  ToLine(1);
  lines->Edit();
  lines->Obj()->Status()->SetAsInteger(3);
  {
    RefusedWrite refused(1);  // the line's own update goes through, the head's is refused
    EXPECT_ANY_THROW(lines->Post());
    EXPECT_TRUE(RefusedWrite::Refused());
  }
  // Paid stays at 1 from the completed first post; the second line's post left no trace on the
  // head.
  EXPECT_EQ(Stored(), (Counters{3, 1, 0, 0, 0}));
  auto own = database->Factory<TTableORGrantPaymentLine>();
  own->SetIndexNumber(0);
  own->SetRange({I(headId)});
  own->First();
  own->Next();
  // The second line is read back by itself: its update had gone through before the head's was
  // refused, so a 0 here shows it was undone.
  EXPECT_EQ(own->Obj()->Status()->GetAsInteger(), 0);
}

TEST_F(GrantPayments, DeleteGuardsOfBatchesAndLines) {
  struct Case {
    int32_t batchStatus;
    bool deletable;
    const char16_t* text;
  };
  const Case cases[] = {
      {0, true, u""},
      {4, true, u""},
      {2, false, u"Greiðslubunka með bunkastöðuna Lokið má ekki fella."},
      {7, false, u"Greiðslubunka með bunkastöðuna Bókaður má ekki fella."},
  };
  for (const Case& c : cases) {
    Rescroll();
    heads->Edit();
    // The batch status is set directly, without posting any line, so the guard is tested on the
    // status alone.
    heads->Obj()->BatchStatus()->SetAsInteger(c.batchStatus);
    heads->Post();
    String text;
    EXPECT_EQ(heads->CanDelete(text), c.deletable) << c.batchStatus;
    if (!c.deletable) {
      EXPECT_EQ(text, c.text);
    }
  }
  ToLine(0);
  String text;
  // The batch still has status 7 from the loop's last case, yet its line may be deleted: the
  // line's guard turns on RecordPaid.
  EXPECT_TRUE(lines->CanDelete(text));
  lines->Edit();
  lines->Obj()->RecordPaid()->SetAsBoolean(true);
  lines->Post();
  EXPECT_FALSE(lines->CanDelete(text));
  EXPECT_EQ(text, u"Færsla greidd");
}

TEST_F(GrantPayments, AHeadsDeleteTakesItsLinesWithOrWithoutALinkedLineTable) {
  for (bool linked : {true, false}) {
    SCOPED_TRACE(linked ? "linked" : "own line table");
    // NewBatch needs the link, so the line table is unlinked only after both batches are stored.
    lines->LinkMaster(heads.get());
    NewBatch();
    // The earlier batch is the control: its three lines must survive the delete of the later one.
    const int32_t other = headId;
    NewBatch();
    if (!linked) lines->LinkMaster(nullptr);
    Rescroll();
    heads->Delete();
    EXPECT_EQ(StoredLines(headId), 0);
    EXPECT_EQ(StoredLines(other), 3);
    heads->SetIndexNumber(0);
    EXPECT_FALSE(heads->Findkey({I(headId)}));
  }
}

TEST_F(GrantPayments, TaxPeriodIsTheEarlierOfTheApplicationsAndThePaymentsMonth) {
  const int32_t application =
      InsertRowInto(*database->Factory(IDTABLEORAPPLICATIONHEAD, u"COMPANY"),
                    {{u"ApplicationNumber", I(7)}, {u"PeriodTo", PaymentDay(PackDateRec(2024, 4, 10))}});
  struct Case {
    const char* what;
    uint32_t lineTaxPeriod;
    uint32_t expected;
  };
  // The payment of 10 June 2024 gives the month end 30 June. A line period of 31 May is earlier
  // and wins, 31 July is later and loses. Without a line period the application's PeriodTo of 10
  // April counts as its month end, 30 April.
  const Case cases[] = {
      {"the application line's period before the payment", PackDateRec(2024, 5, 31),
       PackDateRec(2024, 5, 31)},
      {"the application line's period after it", PackDateRec(2024, 7, 31),
       PackDateRec(2024, 6, 30)},
      {"no line period: the head's period end", 0, PackDateRec(2024, 4, 30)},
  };
  lines->TaxPeriod()->SetActive(true);
  int32_t lineId = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own application line, and the same payment line is pointed at it in turn.
    ++lineId;
    InsertRowInto(*database->Factory(IDTABLEORAPPLICATIONLINE, u"COMPANY"),
                  {{u"HeadId", I(application)},
                   {u"SequenceNumber", I(lineId)},
                   {u"LineId", I(lineId)},
                   {u"Taxperiod", PaymentDay(c.lineTaxPeriod)}});
    ToLine(0);
    lines->Edit();
    lines->Obj()->ApplicationLineId()->SetAsInteger(lineId);
    lines->Obj()->ActualPaymentDate()->SetAsDate(PackDateRec(2024, 6, 10));
    lines->Post();
    // The line is scrolled to again, so the tax period is read for the record as stored.
    ToLine(0);
    EXPECT_EQ(lines->TaxPeriod()->GetAsDate(), c.expected);
  }
}

}  // namespace
}  // namespace brennic::test
