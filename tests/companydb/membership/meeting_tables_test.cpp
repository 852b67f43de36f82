// Meetings: numbering from series 83 with only the newest deletable and its number given back,
// the checks that keep an application or a person from being entered twice, the obsolete flag
// carried to the lines, and the three memos of a meeting.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/planned_company_fixture.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/string_functions.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "tables/or/meeting_tables.h"
#include "vocabulary/install_vocabulary.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Posts meetings through the head table object that the fixture keeps, then checks what the
// meeting classes refuse, number or carry over to other tables. The helpers put in rows that stand
// for what is already there, while the line and person objects a case makes with Factory run the
// checks under test. The helpers that deal with meetings share heads and its current row, so a
// case that posts a later meeting has to call FindMeeting before it edits or deletes an earlier
// one.
constexpr int32_t kMeetingSeries = 83;

// Applications 501 (in progress) and 502 (handled, status 5); persons 0101 and 0202 of the
// person register.
class Meetings : public PlannedCompanyTest {
 protected:
  Meetings()
      : PlannedCompanyTest({u"ORMEETHE", u"ORMEETLI", u"ORMEETPE", u"ORMEMSHP", u"ORMEAPGR",
                            u"GENUMBER", u"GEMEMO", u"ARCUST", u"GEPERSON", u"GEGROUPS"}) {
    InstallVocabulary();
    Add(IDTABLEORMEMBERSHIP, {{u"ApplicationNumber", I(501)}, {u"MembershipType", I(16)},
                              {u"MembershipStatus", I(1)}});
    Add(IDTABLEORMEMBERSHIP, {{u"ApplicationNumber", I(502)}, {u"MembershipType", I(16)},
                              {u"MembershipStatus", I(5)}});
    for (const char16_t* person : {u"0101", u"0202"}) {
      InsertRowInto(tables::GePersonTable(*database), {{u"PersonType", I(20)}, {u"Number", S(person)}});
    }
  }
  // The table object is a temporary that lives until the insert is done, so the row goes in
  // without moving the current row of heads.
  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  // A new meeting posted through the class: its RecordId and number.
  std::pair<int32_t, int32_t> NewMeeting() {
    heads->Insert();
    const int32_t number = heads->Obj()->MeetingNumber()->GetAsInteger();
    heads->Post();
    return {heads->RecordId()->GetAsInteger(), number};
  }
  int32_t Line(int32_t head, int32_t sequence, int32_t application, int32_t statusAfter = 0) {
    return Add(IDTABLEORMEETINGLINE, {{u"HeadId", I(head)}, {u"SequenceNumber", I(sequence)},
                                      {u"ApplicationNumber", I(application)},
                                      {u"StatusAfter", I(statusAfter)}});
  }
  // Leaves heads on the meeting it finds, and the callers depend on that for what follows. Index 0
  // is searched by RecordId, and it is set on each call so that an earlier choice of index cannot
  // change what the key means.
  bool FindMeeting(int32_t recordId) {
    heads->SetIndexNumber(0);
    return heads->Findkey({Variant::Integer(recordId)});
  }
  std::unique_ptr<TTableORMeetingHead> heads = database->Factory<TTableORMeetingHead>();
};

TEST_F(Meetings, OnlyTheNewestMeetingIsDeletedAndItsNumberIsGivenBack) {
  const auto first = NewMeeting(), second = NewMeeting(), third = NewMeeting();
  EXPECT_EQ(second.second, first.second + 1);
  EXPECT_EQ(third.second, second.second + 1);

  String why;
  ASSERT_TRUE(FindMeeting(second.first));
  EXPECT_FALSE(heads->CanDelete(why));
  EXPECT_EQ(why, u"Einungis hægt að eyða út nýjasta fundinum");

  ASSERT_TRUE(FindMeeting(third.first));
  ASSERT_TRUE(heads->CanDelete(why)) << ToUtf8(why);
  heads->Delete();
  // With numbers n, n+1 and n+2 the delete sets the series back to n+1, so the next meeting gets
  // n+2 once more and no gap is left.
  EXPECT_EQ(database->GetGeNumbers(kMeetingSeries), second.second);
  EXPECT_EQ(NewMeeting().second, third.second);
}

TEST_F(Meetings, AnOlderMeetingWithLinesGivesBothRefusalsOnSeparateLines) {
  const auto older = NewMeeting();
  NewMeeting();
  ASSERT_TRUE(FindMeeting(older.first));
  heads->Edit();
  // No line rows are written: the counter on the head alone brings on the second refusal.
  heads->Obj()->LineCounter()->SetAsInteger(2);
  heads->Post();
  String why;
  EXPECT_FALSE(heads->CanDelete(why));
  EXPECT_EQ(why, u"Einungis hægt að eyða út nýjasta fundinum\nFundur er með umsóknir til skoðunar.");
}

TEST_F(Meetings, ALineNeedsAnOpenApplicationNotYetOnTheMeeting) {
  const auto a = NewMeeting(), b = NewMeeting();
  Line(a.first, 1, 501);
  const String meetingA = IntToStr(a.second);
  const struct Case {
    int32_t head, application;
    std::vector<String> messages;
  } cases[] = {
      {a.first, 501, {u"Umsókn númer \"501\" er nú þegar skráð á fund \"" + meetingA + u"\"."}},
      {b.first, 501, {}},
      {b.first, 502, {u"Umsókn númer \"502\" er með stöðuna \"Afgreidd\"."}},
      {b.first, 999, {u"Umsókn númer \"999\" er ekki til."}},
  };
  auto lines = database->Factory<TTableORMeetingLine>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.application);
    lines->Insert();
    lines->Obj()->HeadId()->SetAsInteger(c.head);
    lines->Obj()->ApplicationNumber()->SetAsInteger(c.application);
    ExpectCollected(*database, *lines, c.messages, u"ApplicationNumber");
    // Nothing is posted, so the accepted 501 on meeting b is not there when the next case runs.
    lines->Cancel();
  }
}

TEST_F(Meetings, ALineShowsTheOtherOpenMeetingsOfItsApplication) {
  const auto a = NewMeeting(), b = NewMeeting();
  Line(a.first, 1, 501);
  Line(b.first, 1, 501);
  auto lines = database->Factory<TTableORMeetingLine>();
  TvqField* openIn = lines->vqFieldByName(u"ApplicationOpenInMeeting", true);
  openIn->SetActive(true);
  lines->SetIndexNumber(0);
  ASSERT_TRUE(lines->Findkey({Variant::Integer(a.first), Variant::Integer(1)}));
  EXPECT_EQ(openIn->GetAsString(), IntToStr(b.second));
}

// The marking of notices selects StatusAfter -6 to -4, values no application status takes: no
// status of the list marks a notice, and the condition stays as the data has it.
TEST_F(Meetings, TheObsoleteFlagReachesEveryLineOnlyWhenItChanges) {
  const auto meeting = NewMeeting();
  const std::vector<int32_t> statuses{0, 3, 5, 7, -5};
  for (size_t i = 0; i < statuses.size(); ++i) {
    // All five lines name application 501 on one meeting, which the check on ApplicationNumber
    // refuses; rows put in this way do not pass through it.
    Line(meeting.first, static_cast<int32_t>(i + 1), 501, statuses[i]);
  }
  auto lines = database->Factory<TTableORMeetingLine>();
  // Walks in index 0, which gives the lines by SequenceNumber here, so flag i belongs to
  // statuses[i]. The walk leaves lines past its last row.
  const auto lineFlags = [&](const char16_t* field) {
    std::vector<bool> flags;
    lines->SetIndexNumber(0);
    for (lines->First(); !lines->Eof(); lines->Next()) {
      flags.push_back(lines->vqFieldByName(field)->GetAsBoolean());
    }
    return flags;
  };

  ASSERT_TRUE(FindMeeting(meeting.first));
  heads->Edit();
  heads->Obj()->Obsolete()->SetAsBoolean(true);
  heads->Post();
  EXPECT_EQ(lineFlags(u"HeadObsolete"), std::vector<bool>(5, true));
  EXPECT_EQ(lineFlags(u"NotificationSent"), (std::vector<bool>{false, false, false, false, true}));

  // First is needed because the walk ended past the last row. Clearing one flag by hand makes a
  // second rewrite visible: were the lines written again when only Description changes, this flag
  // would come back as true.
  lines->First();
  lines->Edit();
  lines->Obj()->HeadObsolete()->SetAsBoolean(false);
  lines->Post();
  heads->Edit();
  heads->Obj()->Description()->SetAsString(u"Aftur");
  heads->Post();
  EXPECT_EQ(lineFlags(u"HeadObsolete"), (std::vector<bool>{false, true, true, true, true}));
}

// Each memo field answers its own text, stored under its own kind: agenda 100, other issues 101,
// invitation 102, written in the order other issues, agenda, invitation.
TEST_F(Meetings, TheThreeMemosAreStoredUnderTheirOwnKindsAndReadBack) {
  const auto meeting = NewMeeting();
  ASSERT_TRUE(FindMeeting(meeting.first));
  heads->Edit();
  // The texts are set as agenda, other issues, invitation, yet the rows come out as 101, 100, 102,
  // so the order is the class's own and not that of the assignments.
  heads->HeadMemoText()->SetAsString(u"Dagskrá fundarins");
  heads->OtherIssuesMemo()->SetAsString(u"Önnur mál fundarins");
  heads->SendEmailToMemo()->SetAsString(u"a@b.is");
  heads->Post();

  // Reading the stored rows by kind catches two memos swapped in both writing and reading, which
  // the fields alone would not show.
  const struct {
    int32_t miscId;
    const char16_t* text;
  } stored[] = {{100, u"Dagskrá fundarins"}, {101, u"Önnur mál fundarins"}, {102, u"a@b.is"}};
  for (const auto& memo : stored) {
    EXPECT_EQ(Trim(database->GetGeMemo(IDTABLEORMEETINGHEAD, meeting.first, memo.miscId, 0)),
              memo.text)
        << memo.miscId;
  }
  // The memo rows in the order they were written.
  std::vector<int32_t> written;
  const auto memos = database->Factory(IDTABLEGEMEMO, u"COMPANY");
  memos->SetIndexNumber(0);
  for (memos->First(); !memos->Eof(); memos->Next()) {
    if (memos->vqFieldByName(u"TableRecordId")->GetAsInteger() != meeting.first) continue;
    written.push_back(memos->vqFieldByName(u"MiscId")->GetAsInteger());
  }
  EXPECT_EQ(written, (std::vector<int32_t>{101, 100, 102}));

  // A new object has none of the texts set above, so what it answers comes from the tables. Its
  // memo fields are switched on before the row is found.
  auto again = database->Factory<TTableORMeetingHead>();
  for (TvqField* memo : {again->HeadMemoText(), again->OtherIssuesMemo(), again->SendEmailToMemo()}) {
    memo->SetActive(true);
  }
  again->SetIndexNumber(0);
  ASSERT_TRUE(again->Findkey({Variant::Integer(meeting.first)}));
  EXPECT_EQ(again->HeadMemoText()->GetAsString(), u"Dagskrá fundarins");
  EXPECT_EQ(again->OtherIssuesMemo()->GetAsString(), u"Önnur mál fundarins");
  EXPECT_EQ(again->SendEmailToMemo()->GetAsString(), u"a@b.is");
}

TEST_F(Meetings, APersonNeedsANationalIdOfTheRegisterNotYetOnTheMeeting) {
  const auto meeting = NewMeeting();
  Add(IDTABLEORMEETINGPERSON,
      {{u"HeadId", I(meeting.first)}, {u"SequenceNumber", I(1)}, {u"SSNumber", S(u"0101")}});
  // Each number fails one check at most: the empty one is not also reported as missing from the
  // register, and 0303 is in neither table.
  const struct Case {
    const char16_t* ssNumber;
    std::vector<String> messages;
  } cases[] = {
      {u"", {u"Kennitala fundarmanns má ekki vera tóm."}},
      {u"0101", {u"Fundarmaður er núþegar skráður á fundinn."}},
      {u"0303", {u"Fundarmaður 0303 er ekki á skrá."}},
      {u"0202", {}},
  };
  auto persons = database->Factory<TTableORMeetingPerson>();
  // The link makes a new person row take its HeadId from the current row of heads, so FindMeeting
  // must come before the first Insert.
  persons->LinkMaster(heads.get());
  ASSERT_TRUE(FindMeeting(meeting.first));
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.ssNumber));
    persons->Insert();
    EXPECT_EQ(persons->Obj()->HeadId()->GetAsInteger(), meeting.first);
    persons->Obj()->SSNumber()->SetAsString(c.ssNumber);
    ExpectCollected(*database, *persons, c.messages, u"SSNumber");
    persons->Cancel();
  }
  persons->LinkMaster(nullptr);
}

}  // namespace
}  // namespace brennic::test
