// The dues-remittance journal lines over real table files: their checks and warnings, the amounts
// by fund, the per-fund view fields, the head link and relabelling, the two record filters
// chained to an earlier one, and a line delete that fails at its head's post.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/string_list.h"
#include "support/raised_message.h"
#include "support/row_count.h"
#include "tables/dues_journal_fixture.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;


// Members M1 and M2 in the national registry; member group G1 (type 11) with subgroup A.
class DuesJournalLine : public DuesJournalTest {
 protected:
  // Stores the rows the line checks look up: a supporter has to be in the registry, and a subgroup
  // has to be a line of the group named on the head. X7 and B are left out on purpose and serve as
  // the unknown ones.
  DuesJournalLine() {
    for (const char16_t* member : {u"M1", u"M2"}) {
      InsertRowInto(tables::NationTable(*database), {{u"PersIdNumber", S(member)}});
    }
    // The returned record id becomes the HeadId of the group line, which is what makes A a
    // subgroup of G1.
    const int32_t group = InsertRowInto(*database->Factory(IDTABLEORGROUPHEAD, u"COMPANY"),
                                        {{u"Group", S(u"G1")}, {u"GroupType", I(11)}});
    InsertRowInto(*database->Factory(IDTABLEORGROUPLINE, u"COMPANY"),
                  {{u"HeadId", I(group)}, {u"SubGroup", S(u"A")}});
  }
  // An open head with slot 1 fund F1 and slot 2 fund F2, dated dateTo, in group G1.
  int32_t Head(TTableORJournalHead& heads, int32_t dateTo, const char16_t* fund2 = u"F2") {
    heads.Insert();
    heads.Obj()->FundId1()->SetAsString(u"F1");
    heads.Obj()->FundHeadText1()->SetAsString(u"Sjúkrasjóður");
    heads.Obj()->FundId2()->SetAsString(fund2);
    heads.Obj()->DateTo()->SetAsInteger(dateTo);
    heads.Obj()->Group1()->SetAsString(u"G1");
    heads.Post();
    return heads.Obj()->RecordId()->GetAsInteger();
  }
};

// One stored line of M1 is the background for the cases. Each case fills a new line, validates it
// without posting and cancels it, so M1 stays the one member already on the journal.
TEST_F(DuesJournalLine, ChecksRaiseOrWarnAsTheSettingsSay) {
  auto heads = Heads();
  const int32_t head = Head(*heads, JournalDay(2024, 6, 30));
  auto lines = Lines();
  // Linked before the insert, so the new line takes its HeadId from the head's current record, as
  // checked below.
  lines->LinkMaster(heads.get());
  lines->Insert();
  EXPECT_EQ(lines->Obj()->JobRatio()->GetAsFloat(), 100);
  EXPECT_EQ(lines->Obj()->HeadId()->GetAsInteger(), head);
  lines->Obj()->Supporter()->SetAsString(u"M1");
  lines->Obj()->Fund1Amount()->SetAsFloat(10);
  lines->Post();
  // Kept to find this line again at the end, since the key of index 0 is the head id followed by
  // the sequence number.
  const double first = lines->Obj()->SequenceNumber()->GetAsFloat();

  struct Case {
    const char* what;
    int32_t allowTwice;
    bool warningList;
    const char16_t* supporter;
    double amount, jobRatio;
    const char16_t* subGroup;
    const char16_t* raised;  // a part of the refusal; null: none
    size_t warnings;
  };
  const Case cases[] = {
      {"a plain line", 0, true, u"M2", 5, 100, u"", nullptr, 0},
      {"the same member twice", 0, true, u"M1", 5, 100, u"", u"er þegar skráður á þessa skilagrein.", 0},
      {"twice allowed: a warning", 1, true, u"M1", 5, 100, u"", nullptr, 1},
      {"twice allowed, no list", 1, false, u"M1", 5, 100, u"", nullptr, 0},
      {"all amounts zero", 0, true, u"M2", 0, 100, u"", nullptr, 1},
      {"all amounts zero, no list", 0, false, u"M2", 0, 100, u"", nullptr, 0},
      {"a negative job ratio", 0, true, u"M2", 5, -1, u"", u"má ekki vera mínus tala.", 0},
      {"an unknown subgroup", 0, true, u"M2", 5, 100, u"B", u"\"B\" er ekki til í yfirhóp G1", 0},
      {"a subgroup with a leading blank", 0, true, u"M2", 5, 100, u" B", nullptr, 0},
      {"a known subgroup", 0, true, u"M2", 5, 100, u"A", nullptr, 0},
      {"an unknown member", 0, true, u"X7", 5, 100, u"", u"er ekki til.", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    database->SetGeCtrlNumber(kJournalAllowSameMemberTwice, c.allowTwice);
    lines->Insert();
    lines->Obj()->Supporter()->SetAsString(c.supporter);
    // The other amounts of a new line are zero, so 0 here makes a line without any amount, and 5
    // is enough to avoid that warning.
    lines->Obj()->Fund2Amount()->SetAsFloat(c.amount);
    lines->Obj()->JobRatio()->SetAsFloat(c.jobRatio);
    // The text is looked up among the subgroups of G1: A is found, B is refused, and " B" with its
    // leading blank is let through although no such subgroup is stored.
    lines->Obj()->SubGroup1()->SetAsString(c.subGroup);
    StringList warnings;
    const String raised =
        RaisedMessage([&] { lines->Validate(c.warningList ? &warnings : nullptr); });
    if (c.raised == nullptr) {
      EXPECT_EQ(raised, kNothingRaised);
    } else {
      EXPECT_NE(raised.find(c.raised), String::npos) << ToUtf8(raised);
    }
    EXPECT_EQ(static_cast<size_t>(warnings.Count()), c.warnings);
    lines->Cancel();
  }
  // The first line validated again is no duplicate of itself.
  database->SetGeCtrlNumber(kJournalAllowSameMemberTwice, 0);
  // The stored line is found by its key and validated in edit state, with the twice-allowed
  // setting off again, so a search that counted the line itself would raise.
  lines->SetIndexNumber(0);
  ASSERT_TRUE(lines->Findkey({I(head), Variant::Double(first)}));
  lines->Edit();
  EXPECT_EQ(RaisedMessage([&] { lines->Validate(nullptr); }), kNothingRaised);
  lines->Cancel();
}

// The fund table holds F2 before F1 while the head has F1 in slot 1 and F2 in slot 2. A view field
// that used its own position as the slot number would show the wrong amount.
TEST_F(DuesJournalLine, AmountsByFundViewFieldsAndLabelsFollowTheHead) {
  Fund(u"F2", u"Orlofssjóður");
  Fund(u"F1", u"Sjúkrasjóður");
  auto heads = Heads();
  const int32_t head = Head(*heads, JournalDay(2024, 6, 30));
  auto lines = Lines();
  ASSERT_TRUE(lines->HasViewFundList());
  ASSERT_EQ(lines->ViewFundsCount(), 2);
  // Read before the link, which relabels the fund fields, to have the original label to compare
  // with.
  const String fund2Label = lines->GetFunds(2)->DisplayLabel();
  lines->vqFieldByName(u"HeadDateTo", true)->SetActive(true);
  lines->LinkMaster(heads.get());
  lines->Insert();
  lines->Obj()->Supporter()->SetAsString(u"M1");
  // The fund code is matched without regard to case and leads to slot 2. The other amount goes in
  // by slot number, and together they give the line total of 40 + 60 = 100.
  lines->SetFundAmount(u"f2", 40);
  lines->SetFundAmount(u"F9", 99);  // in no slot: nothing changes
  lines->SetFundsAmount(1, 60);
  lines->Post();
  EXPECT_EQ(lines->GetFundAmount(u"F2"), 40);
  EXPECT_EQ(lines->GetFundAmount(u"F9"), 0);
  EXPECT_EQ(lines->vqFieldByName(u"LineTotal", true)->GetAsFloat(), 100);
  // The view fields in the fund table's order (F2, then F1) show the slots' amounts.
  heads->First();
  // StringTag2 carries the fund code of a view field, which ties field 0 to F2 and so to slot 2.
  EXPECT_EQ(lines->GetViewFunds(0)->StringTag2, u"F2");
  EXPECT_EQ(lines->GetViewFunds(0)->GetAsFloat(), 40);
  EXPECT_EQ(lines->GetViewFunds(1)->GetAsFloat(), 60);
  EXPECT_EQ(lines->vqFieldByName(u"HeadDateTo", true)->GetAsInteger(), JournalDay(2024, 6, 30));
  // Relabelling: slot 1's heading, slot 2 without one keeps its label, the subgroup the group's.
  EXPECT_EQ(lines->GetFunds(1)->DisplayLabel(), u"Sjúkrasjóður");
  EXPECT_EQ(lines->GetFunds(2)->DisplayLabel(), fund2Label);
  // Relabelling does not show the amount field; it stays hidden until ShowHideFunds(true).
  EXPECT_FALSE(lines->GetFunds(1)->VisibleSystemState());
  lines->ShowHideFunds(true);
  EXPECT_TRUE(lines->GetFunds(1)->VisibleSystemState());
  // A free-standing line finds its head by HeadId.
  auto alone = Lines();
  // This table is not linked to a head, so it has to look up the head of its current line before
  // it can tell which slot holds F2. It uses a head table of its own for that.
  alone->SetRange({I(head)});
  alone->First();
  EXPECT_EQ(alone->GetFundAmount(u"F2"), 40);
  EXPECT_EQ(&alone->HeadMaster() != heads.get(), true);
  // Outside 1..10 the amount fields raise.
  EXPECT_NE(RaisedMessage([&] { lines->GetFunds(11); }).find(u"for field FundsAmount"),
            String::npos);
}

// The view fields follow the stored fund rows, so with none there is no field to find, and
// FindField answers null instead of raising.
TEST_F(DuesJournalLine, WithoutFundRowsThereAreNoViewFields) {
  auto lines = Lines();
  EXPECT_FALSE(lines->HasViewFundList());
  EXPECT_EQ(lines->ViewFundsCount(), 0);
  EXPECT_EQ(lines->FindField(u"Fund_0"), nullptr);
}

TEST_F(DuesJournalLine, UnlinkingLeavesTheHeadsOwnScrollHandler) {
  auto heads = Heads();
  Head(*heads, JournalDay(2024, 6, 30));
  Head(*heads, JournalDay(2024, 7, 31));
  int ownCalls = 0;
  // Set before the link, so the lines table meets a handler already in place. It must go on
  // calling it while linked and leave it there when unlinked.
  heads->InternalAfterScroll = [&](TvqTable&) { ++ownCalls; };
  auto lines = Lines();
  lines->LinkMaster(heads.get());
  heads->First();
  const int linkedCalls = ownCalls;
  // How often a move scrolls is not fixed here, so the test asks for more calls than before and
  // not for an exact number.
  EXPECT_GT(linkedCalls, 0);
  // The link has put a range on the lines, holding them to the head's current record.
  EXPECT_TRUE(lines->RangeStartActive());
  lines->LinkMaster(nullptr);
  EXPECT_EQ(heads->JournalLineTable(), nullptr);
  heads->Last();
  EXPECT_GT(ownCalls, linkedCalls);
}

TEST_F(DuesJournalLine, BothFiltersChainedToAnEarlierOneKeepTheIntersection) {
  auto heads = Heads();
  const int32_t june = Head(*heads, JournalDay(2024, 6, 30));
  const int32_t july = Head(*heads, JournalDay(2024, 7, 31), u"F3");
  const int32_t august = Head(*heads, JournalDay(2024, 8, 31));
  auto lines = Lines();
  // Per head: members M1 (from the 1st) and M2 (from the 10th); the line ids name them.
  int32_t id = 0;
  // The ids run on through the heads: June has 1 and 2, July 3 and 4, August 5 and 6. Odd ids are
  // therefore M1's lines and even ids M2's.
  for (const int32_t head : {june, july, august}) {
    for (const auto& [member, day] : {std::pair{u"M1", 1}, {u"M2", 10}}) {
      // The lines start in June under all three heads, so a period that selects July or August
      // lines must have gone by the head's date and not by the line's.
      InsertRowInto(*lines, {{u"HeadId", I(head)}, {u"Supporter", S(member)},
                             {u"LineId", I(++id)}, {u"DateFrom", I(JournalDay(2024, 6, day))}});
    }
  }
  // Walks the whole table on index 0 and collects the ids that pass the filters in force at that
  // moment.
  const auto kept = [&] {
    std::set<int32_t> ids;
    lines->SetIndexNumber(0);
    for (lines->First(); !lines->Eof(); lines->Next()) ids.insert(lines->Obj()->LineId()->GetAsInteger());
    return ids;
  };
  // The earlier filter: M1's lines only.
  lines->SetOnFilterRecord([&](DataSetCore&, bool& accept) {
    accept = lines->Obj()->Supporter()->Compare(Variant::Str(u"M1")) == 0;  // stored padded
  });
  EXPECT_EQ(kept(), (std::set<int32_t>{1, 3, 5}));
  int32_t minId = 0, maxId = 0;
  // Selects heads by fund and by DateTo within the period, and hands back the lowest and highest
  // head id found. The result is narrowed further by the earlier filter, not put in its place.
  lines->PrepareFilterHeadPeriodFilter(u"F2", JournalDay(2024, 6, 1), JournalDay(2024, 8, 31), minId, maxId);
  EXPECT_EQ(minId, june);
  EXPECT_EQ(maxId, august);
  EXPECT_EQ(kept(), (std::set<int32_t>{1, 5}));  // july's head has no F2
  lines->PrepareFilterHeadPeriodFilter(String(), JournalDay(2024, 7, 1), JournalDay(2024, 8, 31), minId, maxId);
  EXPECT_EQ(kept(), (std::set<int32_t>{3, 5}));
  // This overload filters on the line's own member and start date.
  lines->PrepareFilterHeadPeriodFilter(u"M1", JournalDay(2024, 6, 5));
  EXPECT_EQ(kept(), (std::set<int32_t>{}));  // M1's lines start on the 1st
  // With nothing to select, the lowest id comes back as the largest 32-bit integer and the highest
  // as 0, so the two span no head. This clears the head selection; the member filter is cleared by
  // its own call below.
  lines->PrepareFilterHeadPeriodFilter(String(), 0, 0, minId, maxId);
  EXPECT_EQ(minId, 2147483647);
  EXPECT_EQ(maxId, 0);
  lines->PrepareFilterHeadPeriodFilter(String(), 0);
  EXPECT_EQ(kept(), (std::set<int32_t>{1, 3, 5}));  // the earlier filter alone again
  // The head copy the period filter read has every field active again.
  EXPECT_TRUE(lines->HeadMaster().Obj()->Customer()->Active());
}

// Deleting a line also removes its memo and log row and resets the head's status by posting the
// head. The post is made to fail first, then the same delete is repeated without the failure.
TEST_F(DuesJournalLine, ALineDeleteThatFailsAtTheHeadsPostChangesNothing) {
  auto heads = Heads();
  const int32_t head = Head(*heads, JournalDay(2024, 6, 30));
  auto lines = Lines();
  lines->LinkMaster(heads.get());
  InsertRowInto(*lines, {{u"HeadId", I(head)}, {u"Supporter", S(u"M1")}, {u"LineId", I(4)}});
  // After the line's own post, which resets the status.
  heads->Edit();
  heads->Obj()->Status()->SetAsInteger(5);
  heads->Post();
  database->InsertUpdateGeMemo(IDTABLEORJOURNALLINE, head, 4, 101, u"texti", 0, database.get());
  auto log = database->Factory(IDTABLEORORVIKLOG, u"COMPANY");
  InsertRowInto(*log, {{u"JorunalLinePosted", I(0)}, {u"JorunalLineId", I(4)}});
  InsertRowInto(*log, {{u"JorunalLinePosted", I(1)}, {u"JorunalLineId", I(4)}});

  // Raises from inside the head's post, at a point where the delete of the line is already under
  // way.
  heads->InternalBeforePost = [](TvqTable&) { throw Exception(u"injected"); };
  lines->SetIndexNumber(0);
  lines->SetRange({I(head)});
  lines->First();
  EXPECT_EQ(RaisedMessage([&] { lines->Delete(); }).find(u"injected") != String::npos, true);
  // Ends the edit the failed post left on the head, so that the refresh reads the stored status.
  heads->Cancel();
  heads->Refresh();
  EXPECT_EQ(heads->Obj()->Status()->GetAsInteger(), 5);
  EXPECT_EQ(database->GetGeMemo(IDTABLEORJOURNALLINE, head, 4, 101), u"texti\r\n");
  log->Refresh();
  EXPECT_EQ(CountRows(*log), 2);
  lines->Refresh();
  EXPECT_EQ(CountRows(*lines), 1);

  // With the handler gone the same delete goes through, which shows that the checks above held
  // because of the failure and not because the delete does nothing.
  heads->InternalBeforePost = nullptr;
  lines->SetRange({I(head)});
  lines->First();
  lines->Delete();
  heads->Refresh();
  EXPECT_EQ(heads->Obj()->Status()->GetAsInteger(), 0);
  EXPECT_EQ(database->GetGeMemo(IDTABLEORJOURNALLINE, head, 4, 101), u"");
  log->Refresh();
  EXPECT_EQ(CountRows(*log), 1);  // the posted line's row stays
}

}  // namespace
}  // namespace brennic::test

namespace brennic::test {
namespace {

TEST_F(DuesJournalLine, AHeadDeletedWithItsLinkedLinesTakesThemWithoutEditingItself) {
  auto heads = Heads();
  const int32_t head = Head(*heads, JournalDay(2024, 6, 30));
  const int32_t other = Head(*heads, JournalDay(2024, 7, 31));
  auto lines = Lines();
  // Two lines under the head to be deleted and one under the other, which has to stay.
  for (const int32_t id : {head, head, other}) {
    InsertRowInto(*lines, {{u"HeadId", test_support::I(id)}, {u"Supporter", test_support::S(u"M1")}});
  }
  lines->LinkMaster(heads.get());
  heads->SetIndexNumber(0);
  ASSERT_TRUE(heads->Findkey({test_support::I(head)}));
  // Deleting a line normally edits and posts its linked head, as the test above shows. Here the
  // head is itself being deleted, so that step must be left out for the delete to raise nothing.
  EXPECT_EQ(RaisedMessage([&] { heads->Delete(); }), kNothingRaised);
  // Lifts the link's range, so the count covers the lines of both heads.
  lines->CancelRange();
  EXPECT_EQ(CountRows(*lines), 1);
  EXPECT_EQ(CountRows(*heads), 1);
}

}  // namespace
}  // namespace brennic::test
