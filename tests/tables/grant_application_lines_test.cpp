// The lines of grant applications over real table files: the head's status following the paid
// and booked lines, the head's total kept by the lines of payment type 0, and the lines' own
// checks, defaults and ids.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "foundation/packed_dates.h"
#include "platform/string_functions.h"
#include "support/raised_message.h"
#include "tables/grant_applications_fixture.h"
#include "tables/or/application_subgroup_line_table.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;
Variant LineAmount(double value) { return Variant::Double(value); }
Variant LineFlag(bool value) { return Variant::Boolean(value); }

// Only the amount must be given: {100} is an unpaid, unbooked line of type 0, and {200, false,
// false, 1} a cost line that does not count in the head's total.
struct LineSpec {
  double amount;
  bool paid = false, booked = false;
  int32_t type = 0;
};

// Public: the cases of a table act through it.
class GrantApplicationLines : public GrantApplicationTables {
 public:
  // The base class is constructed first, so its database is ready to make the line table here.
  GrantApplicationLines() { lines = database->Factory<TTableORApplicationLine>(); }
  // A head of the status with the lines, inserted through the linked line table with the
  // status derivation off; the tables stay on it.
  void Arrange(int32_t status, const std::vector<LineSpec>& specs) {
    headId = NewHead(status);
    // The link is set before the move to the head, so the lines inserted next belong to that head.
    lines->LinkMaster(heads.get());
    ToHead(headId);
    // Keeps the paid and booked flags of the arranged lines from changing the status the case
    // asked for. The head's total is still kept meanwhile: three lines of 100, 200 and 300 bring
    // it to 600.
    lines->InFixMode = true;
    for (const LineSpec& spec : specs) {
      InsertRowInto(*lines, {{u"PaymentDate", I(static_cast<int32_t>(PackDateRec(2024, 4, 1)))},
                             {u"PaymentAmount", LineAmount(spec.amount)},
                             {u"TypeOfPayment", I(spec.type)},
                             {u"PaymentPaid", LineFlag(spec.paid)},
                             {u"PaymentBooked", LineFlag(spec.booked)}});
    }
    // Has to be off again before the case acts, or its changes would not reach the head's status.
    lines->InFixMode = false;
  }
  void ToLine(int index) {
    // The line table follows the head, so the head is found first and First then gives that head's
    // first line. The index counts from 0 and must lie within the arranged lines.
    ToHead(headId);
    lines->First();
    for (int i = 0; i < index; ++i) lines->Next();
  }
  void Set(int index, const char16_t* field, const Variant& value) {
    // Finds the line anew for each change, since an earlier post may have rewritten the head and
    // moved the tables.
    ToLine(index);
    lines->Edit();
    lines->vqFieldByName(field)->SetAsVariant(value);
    lines->Post();
  }
  void DeleteLine(int index) {
    ToLine(index);
    lines->Delete();
  }

  // A member of the derived class is destroyed before those of its base, so this table goes before
  // the heads it is linked to and the database it came from.
  std::unique_ptr<TTableORApplicationLine> lines;
  int32_t headId = 0;
};

TEST_F(GrantApplicationLines, TheHeadsStatusAndTotalFollowItsLines) {
  using L = GrantApplicationLines;
  struct Case {
    const char* what;
    int32_t headStatus;
    std::vector<LineSpec> lines;
    std::function<void(L&)> act;
    int32_t status;
    double total;
  };
  // The outcomes together: all lines paid gives 5, some paid 4, none paid 1, and all booked with
  // one still unpaid 6. Heads of status 0 and 2 keep theirs whatever happens to the lines.
  const Case cases[] = {
      {"in progress: never follows its lines", 0, {{100}, {200}, {300}},
       [](L& t) {
         for (int i = 0; i < 3; ++i) t.Set(i, u"PaymentPaid", LineFlag(true));
       },
       0, 600},
      {"two of three paid, the third paid: fully paid", 1, {{100, true}, {200, true}, {300}},
       [](L& t) { t.Set(2, u"PaymentPaid", LineFlag(true)); }, 5, 600},
      {"one of three paid lines unmarked: partly paid", 5,
       {{100, true}, {200, true}, {300, true}}, [](L& t) { t.Set(0, u"PaymentPaid", LineFlag(false)); },
       4, 600},
      {"the only paid line unmarked: approved", 4, {{100, true}, {200}, {300}},
       [](L& t) { t.Set(0, u"PaymentPaid", LineFlag(false)); }, 1, 600},
      {"the last unbooked line booked, not all paid: processed", 4,
       {{100, true, true}, {200, true, true}, {300}},
       [](L& t) { t.Set(2, u"PaymentBooked", LineFlag(true)); }, 6, 600},
      {"a denied head's status stays", 2, {{100}, {200}},
       [](L& t) { t.Set(0, u"PaymentBooked", LineFlag(true)); t.Set(1, u"PaymentBooked", LineFlag(true)); },
       2, 300},
      {"a grant line from 100 to 150 raises the total by 50", 1, {{100}, {200}, {300}},
       [](L& t) { t.Set(0, u"PaymentAmount", LineAmount(150)); }, 1, 650},
      {"a deleted grant line takes its amount off", 1, {{100}, {200}},
       [](L& t) { t.DeleteLine(1); }, 1, 100},
      {"a cost line leaves the total on post and delete", 1, {{100}, {200, false, false, 1}},
       [](L& t) {
         // The line of type 1 goes from 200 to 500 and is then deleted; the total stays at the 100
         // of the grant line through both steps.
         t.Set(1, u"PaymentAmount", LineAmount(500));
         t.DeleteLine(1);
       },
       1, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Makes a new head for each case, so lines left by earlier cases belong to other heads and do
    // not count.
    Arrange(c.headStatus, c.lines);
    c.act(*this);
    const auto stored = Stored(headId);
    EXPECT_EQ(stored->Obj()->Status()->GetAsInteger(), c.status);
    EXPECT_DOUBLE_EQ(stored->Obj()->TotalAmount()->GetAsFloat(), c.total);
  }
}

TEST_F(GrantApplicationLines, ANewLineTakesTheHeadsValuesAndAnIdOfItsOwn) {
  Arrange(1, {{100}});
  // The values are checked before the post, so they come from the insert itself. Approval follows
  // the head: true under status 1, false under status 0 further down.
  lines->Insert();
  EXPECT_EQ(lines->Obj()->HeadId()->GetAsInteger(), headId);
  EXPECT_TRUE(lines->Obj()->PaymentApproved()->GetAsBoolean());
  EXPECT_EQ(lines->Obj()->FundCode()->GetAsString(), u"F1");
  lines->Obj()->PaymentDate()->SetAsDate(PackDateRec(2024, 5, 1));
  lines->Post();
  std::set<int32_t> ids;
  // Walks the lines of this head only. A set would fold equal ids into one, so {1, 2} also proves
  // that the ids differ.
  for (ToLine(0); !lines->Eof(); lines->Next()) ids.insert(lines->Obj()->LineId()->GetAsInteger());
  EXPECT_EQ(ids, (std::set<int32_t>{1, 2}));
  Arrange(0, {{100}});
  lines->Insert();
  EXPECT_FALSE(lines->Obj()->PaymentApproved()->GetAsBoolean());
  lines->Cancel();
}

TEST_F(GrantApplicationLines, ChecksGuardsAndAMissingHead) {
  Arrange(1, {{100, true}});
  ToLine(0);
  String text;
  // A paid line may not be deleted; the refusal comes back as a result and a text, with nothing
  // raised.
  EXPECT_FALSE(lines->CanDelete(text));
  EXPECT_EQ(text, u"Færsla greidd");
  struct Case {
    const char* what;
    FieldValues values;
    const char16_t* message;
  };
  const Case cases[] = {
      {"no payment date", {{u"PaymentDate", I(0)}}, u" þarf að fylla út."},
      {"a grant the fund lacks", {{u"Grant", S(u"G9")}}, u" er ekki til."},
      {"an unknown fund", {{u"FundCode", S(u"F9")}}, u" er ekki til."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lines->Insert();
    // Starts from a valid date, and the case then overwrites what it is about; the first one puts
    // the date back to 0.
    lines->Obj()->PaymentDate()->SetAsDate(PackDateRec(2024, 5, 1));
    for (const auto& [field, value] : c.values) lines->vqFieldByName(field)->SetAsVariant(value);
    // The line's checks are asked by whoever stores it, not by its post.
    const String raised = RaisedMessage([&] { lines->Validate(nullptr); });
    EXPECT_NE(raised.find(c.message), String::npos) << ToUtf8(raised);
    lines->Cancel();
  }
  // Unlinked, a line of a head that is gone cannot say its head's status.
  lines->LinkMaster(nullptr);
  // Never linked to a head. The insert under an id that no head has goes through; the missing head
  // is noticed only when the paid flag is set, because that needs the head's status.
  auto orphan = database->Factory<TTableORApplicationLine>();
  InsertRowInto(*orphan, {{u"HeadId", I(headId + 70)},
                          {u"SequenceNumber", I(1)},
                          {u"FundCode", S(u"F1")},
                          {u"Grant", S(u"G1")},
                          {u"PaymentDate", I(static_cast<int32_t>(PackDateRec(2024, 5, 1)))}});
  orphan->Edit();
  // Raised while the field is set, before any post, so the edit is still open and is cancelled
  // below.
  const String raised =
      RaisedMessage([&] { orphan->Obj()->PaymentPaid()->SetAsBoolean(true); });
  EXPECT_NE(raised.find(u"No recordid with no: " + IntToStr(headId + 70)), String::npos)
      << ToUtf8(raised);
  orphan->Cancel();
}

// A new sub-group line takes the record id and the member of the application its table follows,
// and nothing while it follows none.
TEST_F(GrantApplicationTables, ANewSubGroupLineTakesTheRecordIdAndMemberOfItsApplication) {
  const int32_t headId = NewHead(0);
  auto lines = database->Factory<TTableORApplicationSubGroupLine>();
  lines->LinkMaster(heads.get());
  // The head must be current before the insert, as the new line copies from the row its master
  // stands on.
  ToHead(headId);
  lines->Insert();
  EXPECT_EQ(lines->Obj()->HeadId()->GetAsInteger(), headId);
  EXPECT_EQ(Trim(lines->Obj()->Member()->GetAsString()), u"M1");
  lines->Cancel();
  // The heads table still stands on the same application, so the empty values that follow are due
  // to the missing link alone.
  lines->LinkMaster(nullptr);
  lines->Insert();
  EXPECT_EQ(lines->Obj()->HeadId()->GetAsInteger(), 0);
  EXPECT_EQ(Trim(lines->Obj()->Member()->GetAsString()), u"");
  lines->Cancel();
}

}  // namespace
}  // namespace brennic::test
