// The member fee transactions and their batches over real table files: a batch's count and total
// kept by the line table that has the batch, inside each line's transaction and on the line's own
// batch; the memo pages and claim heads that go with a line; the batch's cascading delete; the
// paid flag; and the index by campaign and member that older files get on open.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/generated/ar_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "platform/text.h"
#include "support/field_values.h"
#include "support/refused_write.h"
#include "support/row_insert.h"
#include "tables/or/fee_transaction_tables.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// The memo pages of a line: its text is kept on the first and its extra id on the second.
constexpr int32_t kMemoPage = 100, kExtraIdPage = 200;

class MemberFeeTransactions : public PlannedCompanyTest {
 protected:
  MemberFeeTransactions()
      : PlannedCompanyTest({u"ORMEMFTR", u"ORMEMFTH", u"GEMEMO", u"ARBSHEAD", u"ARBSLINE",
                            u"ARBSPCLM", u"ARCUST"}) {}

  std::unique_ptr<TTableORMemberFeeTransHead> Heads() {
    return database->Factory<TTableORMemberFeeTransHead>();
  }
  std::unique_ptr<TTableORMemberFeeTrans> Lines() {
    return database->Factory<TTableORMemberFeeTrans>();
  }
  // Stores a batch through a table of its own and returns the new row's id, which the lines carry
  // as their head id.
  int32_t Head(FieldValues values = {}) { return InsertRowInto(*Heads(), values); }
  struct Figures {
    int32_t count;
    double amount;
  };
  // Reads the batch through a newly opened table, so the figures are those in the file and not
  // what a head table in the test still holds in its row.
  Figures FiguresOf(int32_t headId) {
    auto heads = Heads();
    heads->SetIndexNumber(0);
    EXPECT_TRUE(heads->Findkey({I(headId)}));
    return {heads->Obj()->Count_()->GetAsInteger(), heads->Obj()->Amount()->GetAsFloat()};
  }
  // The line goes in through the caller's table, because whether that table is linked to a batch
  // decides if the batch's figures move.
  static void AddLine(TTableORMemberFeeTrans& lines, int32_t headId, int32_t lineId,
                      double amount) {
    InsertRowInto(lines, {{u"HeadId", I(headId)},
                          {u"LineId", I(lineId)},
                          {u"Amount", Variant::Double(amount)}});
  }
  // Walks the lines the table currently shows, so a link or a range narrows the search. When the
  // line is missing the failure is recorded, but the caller goes on with the table at its end.
  static void ToLine(TTableORMemberFeeTrans& lines, int32_t lineId) {
    for (lines.First(); !lines.Eof(); lines.Next()) {
      if (lines.Obj()->LineId()->GetAsInteger() == lineId) return;
    }
    ADD_FAILURE() << "no line " << lineId;
  }
  static int CountLines(TvqTable& lines) {
    int count = 0;
    for (lines.First(); !lines.Eof(); lines.Next()) ++count;
    return count;
  }
  // Counts the rows of the whole table through a fresh object, so no range or link of the test's
  // own tables plays a part.
  int32_t Rows(int32_t tableId) {
    return database->Factory(tableId, u"COMPANY")->GetRealRecordCount();
  }
};

TEST_F(MemberFeeTransactions, ALinkedLineTableKeepsItsBatchsCountAndTotalAnUnlinkedOneDoesNot) {
  // The expected totals follow the three steps: 100 + 200 + 300 = 600, then 650 when the 200
  // becomes 250, then 550 when the 100 is deleted. The unlinked table leaves the batch at 0
  // throughout.
  struct Case {
    const char* what;
    bool linked;
    Figures inserted, changed, deleted;  // after 100, 200, 300; the 200 made 250; the 100 gone
  };
  const Case cases[] = {
      {"linked", true, {3, 600}, {3, 650}, {2, 550}},
      {"unlinked", false, {0, 0}, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t head = Head();
    auto heads = Heads();
    auto lines = Lines();
    heads->SetIndexNumber(0);
    ASSERT_TRUE(heads->Findkey({I(head)}));
    // The link is made once the head stands on its batch, before the first line is added, so all
    // three lines are counted.
    if (c.linked) lines->LinkMaster(heads.get());
    for (const auto& [lineId, amount] : {std::pair{1, 100.0}, {2, 200.0}, {3, 300.0}}) {
      AddLine(*lines, head, lineId, amount);
    }
    EXPECT_EQ(FiguresOf(head).count, c.inserted.count);
    EXPECT_DOUBLE_EQ(FiguresOf(head).amount, c.inserted.amount);
    ToLine(*lines, 2);
    lines->Edit();
    lines->Obj()->Amount()->SetAsFloat(250);
    lines->Post();
    EXPECT_EQ(FiguresOf(head).count, c.changed.count);
    EXPECT_DOUBLE_EQ(FiguresOf(head).amount, c.changed.amount);
    ToLine(*lines, 1);
    lines->Delete();
    EXPECT_EQ(FiguresOf(head).count, c.deleted.count);
    EXPECT_DOUBLE_EQ(FiguresOf(head).amount, c.deleted.amount);
  }
}

TEST_F(MemberFeeTransactions, ALinkedHeadShowsItsOwnLinesAndStillRunsItsOwnHandler) {
  const int32_t first = Head(), second = Head();
  auto heads = Heads();
  auto lines = Lines();
  int seen = 0;
  // The handler is set before the link is made. Linking has to keep calling it and not just put
  // its own in its place.
  heads->InternalAfterScroll = [&](TvqTable&) { ++seen; };
  lines->LinkMaster(heads.get());
  lines->LinkMaster(heads.get());  // linking the linked head again changes nothing
  AddLine(*lines, first, 1, 10);
  AddLine(*lines, second, 2, 20);
  AddLine(*lines, second, 3, 30);
  heads->SetIndexNumber(0);
  // The count starts again here, so that it covers the two moves below and not what the inserts
  // and the index change set off.
  seen = 0;
  ASSERT_TRUE(heads->Findkey({I(second)}));
  // Moving the head is enough to change which lines are shown: two for the second batch, then one
  // for the first, with no range set by the test.
  EXPECT_EQ(CountLines(*lines), 2);
  ASSERT_TRUE(heads->Findkey({I(first)}));
  EXPECT_EQ(CountLines(*lines), 1);
  EXPECT_EQ(lines->Obj()->LineId()->GetAsInteger(), 1);
  // At least one call for each move is asked for, as a move may scroll more than once.
  EXPECT_GE(seen, 2);
  lines->LinkMaster(nullptr);
  // Unlinking empties the handler altogether, the test's own included, and the head lets go of the
  // line table.
  EXPECT_FALSE(static_cast<bool>(heads->InternalAfterScroll)) << "unlinking clears the handler";
  EXPECT_EQ(heads->LinkedLines(), nullptr);
}

TEST_F(MemberFeeTransactions, EachLineMovesItsOwnBatchThroughAnUnlinkedTableThatHasOpenedABatch) {
  const int32_t first = Head(), second = Head();
  auto lines = Lines();
  // Called for its side effect. Once the table has a batch object it keeps the figures, and it has
  // to find each line's batch by the line's head id.
  lines->TheHeadTable();  // the table now has a batch object, standing on no batch of these
  AddLine(*lines, first, 1, 100);
  AddLine(*lines, second, 2, 200);
  ToLine(*lines, 1);
  lines->Edit();
  lines->Obj()->Amount()->SetAsFloat(150);
  lines->Post();
  // The change from 100 to 150 moved the first batch alone, and the second still has its one line
  // of 200.
  EXPECT_EQ(FiguresOf(first).count, 1);
  EXPECT_DOUBLE_EQ(FiguresOf(first).amount, 150);
  EXPECT_EQ(FiguresOf(second).count, 1);
  EXPECT_DOUBLE_EQ(FiguresOf(second).amount, 200);
  ToLine(*lines, 2);
  lines->Delete();
  EXPECT_EQ(FiguresOf(first).count, 1);
  EXPECT_EQ(FiguresOf(second).count, 0);
  EXPECT_DOUBLE_EQ(FiguresOf(second).amount, 0);
}

TEST_F(MemberFeeTransactions, ARefusedLineWriteLeavesTheBatchAsItWas) {
  const int32_t head = Head();
  auto heads = Heads();
  heads->SetIndexNumber(0);
  ASSERT_TRUE(heads->Findkey({I(head)}));
  auto lines = Lines();
  lines->LinkMaster(heads.get());
  // The post is refused one write later in each round until it goes through. A failure at any
  // write in between must take back the line, its memo page and the batch's figures together.
  for (int writes = 0;; ++writes) {
    SCOPED_TRACE(writes);
    {
      const RefusedWrite refused(writes);
      try {
        // The line is filled in again for each try, since the cancel below has dropped the one
        // before.
        if (lines->State() != dsInsert) {
          lines->Insert();
          lines->Obj()->HeadId()->SetAsInteger(head);
          lines->Obj()->LineId()->SetAsInteger(1);
          lines->Obj()->Amount()->SetAsFloat(100);
          // The text makes the post write a memo page too, which adds a further point where it can
          // fail.
          lines->MemoText()->SetAsString(u"Miði 7");
        }
        lines->Post();
      } catch (...) {
      }
      if (!RefusedWrite::Refused()) break;
    }
    // Leaves insert mode, so the counts below are taken with no row pending and the next round
    // begins anew.
    lines->Cancel();
    EXPECT_EQ(FiguresOf(head).count, 0);
    EXPECT_DOUBLE_EQ(FiguresOf(head).amount, 0);
    EXPECT_EQ(Rows(IDTABLEORMEMBERFEETRANS), 0);
    EXPECT_EQ(Rows(IDTABLEGEMEMO), 0);
    // Stops the test if the post goes on being refused.
    ASSERT_LT(writes, 20);
  }
  EXPECT_EQ(FiguresOf(head).count, 1);
  EXPECT_EQ(Rows(IDTABLEGEMEMO), 1);
}

TEST_F(MemberFeeTransactions, ADeletedLineTakesItsMemoPagesAndANewOrReadyClaimHead) {
  // A claim in status 0 or 1 is to go with its line and one in status 2 is to stay. The first two
  // cases have no claim and are about the memo pages.
  struct Case {
    const char* what;
    int32_t claimStatus;  // -1: no claim
    bool withText;        // the line's text page besides its extra id
    int32_t claimHeadsLeft;
  };
  const Case cases[] = {
      {"only an extra id, no claim", -1, false, 0},
      {"a text and an extra id", -1, true, 0},
      {"a new claim", 0, false, 0},
      {"a ready claim", 1, false, 0},
      {"a claim in status 2", 2, false, 1},
  };
  int32_t lineId = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t head = Head();
    // The number rises with each case and gives each claim a number of its own: the third case
    // uses 503, the fifth 505.
    ++lineId;
    if (c.claimStatus >= 0) {
      InsertRowInto(tables::ARBankServiceHeadTable(*database),
                    {{u"ClaimNumber", I(500 + lineId)}, {u"ClaimStatus", I(c.claimStatus)}});
    }
    auto lines = Lines();
    lines->Insert();
    lines->Obj()->HeadId()->SetAsInteger(head);
    lines->Obj()->LineId()->SetAsInteger(lineId);
    if (c.claimStatus >= 0) lines->Obj()->ClaimNumber()->SetAsInteger(500 + lineId);
    lines->ExtraIDNumber()->SetAsString(u"1203654321");
    if (c.withText) lines->MemoText()->SetAsString(u"Miði 7");
    lines->Post();
    // Shows that the page was there before the delete, without which the count of 0 below would
    // prove nothing.
    ASSERT_NE(database->GetGeMemo(IDTABLEORMEMBERFEETRANS, head, lineId, kExtraIdPage), u"");
    lines->Delete();
    EXPECT_EQ(Rows(IDTABLEGEMEMO), 0);
    EXPECT_EQ(Rows(IDTABLEARBANKSYSTEMHEAD), c.claimHeadsLeft);
    // Clears a claim head that was left standing, so the next case counts from zero. The table
    // goes back to its first row after each delete until it is empty.
    for (auto claims = database->Factory(IDTABLEARBANKSYSTEMHEAD, u"COMPANY"); !claims->IsEmpty();
         claims->First()) {
      claims->Delete();
    }
  }
}

TEST_F(MemberFeeTransactions, TheTextAndExtraIdAreTheLinesMemoPages) {
  const int32_t head = Head();
  auto lines = Lines();
  lines->Insert();
  lines->Obj()->HeadId()->SetAsInteger(head);
  lines->Obj()->LineId()->SetAsInteger(4);
  lines->MemoText()->SetAsString(u"Miði 7");
  lines->Post();
  EXPECT_NE(database->GetGeMemo(IDTABLEORMEMBERFEETRANS, head, 4, kMemoPage).find(u"Miði 7"),
            String::npos);
  auto shown = Lines();
  // The two memo fields are switched on before the table moves to a row, so that they are filled
  // for it.
  shown->MemoText()->SetActive(true);
  shown->ExtraIDNumber()->SetActive(true);
  shown->First();
  EXPECT_NE(shown->MemoText()->GetAsString().find(u"Miði 7"), String::npos);
  EXPECT_EQ(shown->ExtraIDNumber()->GetAsString(), u"");
  // Filling the field from its page must not count as a change made by the user.
  EXPECT_FALSE(shown->MemoText()->Modified());

  AddLine(*lines, head, 0, 5);
  // The pages are kept by head and line id, so a line with id 0 has none to read. Moving to it
  // raises an error and does not show an empty text.
  EXPECT_THROW(shown->Last(), std::exception) << "the text of a line without an id";
}

TEST_F(MemberFeeTransactions, ABatchsLinesAreShownPaidByItsStatusOrTheirClaim) {
  // The one paid claim: number 77, paid by M1.
  InsertRowInto(*database->Factory(IDTABLEARPAIDCLAIMS, u"COMPANY"),
                {{u"ClaimNumber", I(77)}, {u"CSSNumber", S(u"M1")}});
  struct Case {
    const char* what;
    int32_t status, batchNumber;
    const char16_t* acquirer;
    int32_t claim;
    const char16_t* payer;
    bool paid;
  };
  // In status 4 the batch decides. With batch number 0 it takes acquirer D, and a paid claim does
  // not help acquirer V, while batch 5 is paid with V as well. In status 1 the line needs a paid
  // claim whose payer is its own, and the payer matches in spite of its leading spaces.
  const Case cases[] = {
      {"status 4, unsent, acquirer D", 4, 0, u"D", 0, u"", true},
      {"status 4, unsent, another acquirer", 4, 0, u"V", 77, u"   M1", false},
      {"status 4, batch 5", 4, 5, u"V", 0, u"", true},
      {"status 1, a paid claim of the payer", 1, 5, u"D", 77, u"   M1", true},
      {"status 1, the claim paid by another", 1, 5, u"D", 77, u"   M2", false},
      {"status 1, no claim", 1, 5, u"D", 0, u"   M1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t head = Head({{u"BatchStatus", I(c.status)},
                               {u"BatchNumber", I(c.batchNumber)},
                               {u"AcquirersIdCode", S(c.acquirer)}});
    AddLine(*Lines(), head, 1, 10);
    auto lines = Lines();
    lines->PayedIt()->SetActive(true);
    lines->SetIndexNumber(0);
    // Each case adds a line with id 1, so the range on the batch makes sure that the row edited is
    // this case's.
    lines->SetRange({I(head)}, {I(head)});
    lines->First();
    lines->Edit();
    lines->Obj()->ClaimNumber()->SetAsInteger(c.claim);
    lines->Obj()->Payer()->SetAsString(c.payer);
    lines->Post();
    // Rereads the row, so the flag is judged on the claim and payer just stored.
    lines->Refresh();
    EXPECT_EQ(lines->PayedIt()->GetAsBoolean(), c.paid);
  }
}

TEST_F(MemberFeeTransactions, ABatchDeletesItsLinesUnlessToldNotTo) {
  struct Case {
    const char* what;
    bool doNotDeleteLines, linked;
    int32_t linesLeft;
  };
  const Case cases[] = {
      {"lines kept", true, false, 2},
      {"through a linked line table", false, true, 0},
      {"through a line table of its own", false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The second batch is there to show that the delete stops at its own lines.
    const int32_t head = Head(), other = Head();
    auto heads = Heads();
    auto lines = Lines();
    heads->SetIndexNumber(0);
    ASSERT_TRUE(heads->Findkey({I(head)}));
    if (c.linked) lines->LinkMaster(heads.get());
    AddLine(*lines, head, 1, 10);
    AddLine(*lines, head, 2, 20);
    AddLine(*lines, other, 3, 30);
    // The flag sits on the head table and has to be set before the delete.
    heads->DoNotDeleteLines = c.doNotDeleteLines;
    heads->Delete();
    // The lines are counted through a table without a link, since a linked one shows what its head
    // stands on and the head has just been deleted.
    auto all = Lines();
    all->SetIndexNumber(0);
    all->SetRange({I(head)}, {I(head)});
    EXPECT_EQ(CountLines(*all), c.linesLeft);
    all->SetRange({I(other)}, {I(other)});
    EXPECT_EQ(CountLines(*all), 1) << "another batch's line stays";
  }
}

TEST_F(MemberFeeTransactions, AFileWithTheOlderTwentyTwoIndexesGetsTheCampaignIndexOnce) {
  auto lines = Lines();
  EXPECT_EQ(lines->IndexCount(), 23);
  // Indexes are counted from 0, so 22 is the last of the 23 and the one that was added.
  const TvqFieldList& fields = lines->IndexFieldsList(22);
  ASSERT_EQ(fields.Count(), 2);
  EXPECT_EQ(fields.Fields(0)->FieldName(), u"CampaignId");
  EXPECT_EQ(fields.Fields(1)->FieldName(), u"Member");
  // Lets go of the first table, so that the line below is an open of its own on a file that has
  // the index already.
  lines.reset();
  EXPECT_EQ(Lines()->IndexCount(), 23) << "a second open adds none";
}

TEST_F(MemberFeeTransactions, NoIndexIsAddedInsideATransaction) {
  // An open inside a transaction leaves the file at its 22 indexes. The open after it adds the
  // missing one, so the step is put off and not lost.
  RunInTransaction(*database, [&] { EXPECT_EQ(Lines()->IndexCount(), 22); });
  EXPECT_EQ(Lines()->IndexCount(), 23);
}

}  // namespace
}  // namespace brennic::test
