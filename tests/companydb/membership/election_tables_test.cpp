// Elections: the ballot's date checks against the installation's time servers, the voters'
// registration with its action-log pair, the voter hash of the answer links, and the cascades of
// a ballot's and a voter's delete.
#include <gtest/gtest.h>

#include <locale>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "foundation/network_time.h"
#include "foundation/sntp_client.h"
#include "platform/exception.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/format_settings_guard.h"
#include "support/pinned_clock.h"
#include "support/row_count.h"
#include "tables/or/election_tables.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// TDateTime counts days in a double, so one minute is 1/1440 of a day and 60 * kMinute is the hour
// by which ballot "open" precedes noon.
constexpr TDateTime kMinute = 1.0 / 24 / 60;
constexpr int32_t kActionLogTableId = 10309;

// Answers each query at once with whatever `now` holds and ignores both arguments, so neither the
// server's name nor the second value can change the time the ballot checks see.
class FixedTimeServer : public TimeServerClient {
 public:
  TDateTime QueryDateTime(const String&, int) override { return now; }
  TDateTime now = 0;
};

// A voter whose delete is always refused.
class RefusingVoter : public TTableORElectionVoter {
 public:
  using TvqTable::CanDelete;
  // Declaring this overload alone would hide the CanDelete overloads of TvqTable; the
  // using-declaration above keeps them callable. The text set here is what the refusal test looks
  // for in the exception that stops the ballot's delete.
  bool CanDelete(String& errorText) override {
    errorText = u"Kjósandi má ekki fara";
    return false;
  }
};

// The time servers say noon of 1 June 2026; the local clock is ten days ahead, so that only a
// check by the servers' time passes the cases near noon. Member 100 (Anna) is a customer; ballot
// "open" is open now, ballot "later" starts tomorrow.
class Elections : public PlannedCompanyTest {
 protected:
  // The base class has built `database`, and the members `clock` and `timeServer` are initialized,
  // before this body runs, so the rows below are inserted with the local clock already pinned.
  Elections()
      : PlannedCompanyTest({u"ORELBALL", u"ORELHEAD", u"ORELLINE", u"ORELANS", u"ORELVOTR",
                            u"ORELLVA", u"GEMEMO", u"ARCUST", u"GEACTLOG"}) {
    timeServer.now = kNoon;
    SetTimeServerClient(&timeServer);
    NtpServerList = u"time.test";
    // The member number as the voter row stores it, right-justified.
    auto probe = database->Factory<TTableORElectionVoter>();
    probe->Insert();
    probe->Obj()->Number()->SetAsString(u"100");
    const String member = probe->Obj()->Number()->GetAsString();
    probe->Cancel();
    // The returned row id is kept because the action log points to the member by this id, not by
    // the member number.
    customer = Add(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(member)}, {u"Name", S(u"Anna")}});
    // Runs from 11:00 on 1 June to noon on 2 June. Measured by the pinned local clock, 11 June,
    // both ballots would already be over.
    open = Ballot(u"Aðalfundur", 1, kNoon - 60 * kMinute, kNoon + 1);
    later = Ballot(u"Haustfundur", 0, kNoon + 1, kNoon + 2);
  }
  // The registered client is a member of this fixture. The destructor's body runs before members
  // are destroyed, so the global pointer is cleared while its target still exists and no later
  // test reaches a dead object.
  ~Elections() override {
    SetTimeServerClient(nullptr);
    NtpServerList.clear();
  }
  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  // Gives the new row's id as text, since voters and questions hold their BallotId as text;
  // callers turn it back with StrToInt when Findkey needs the integer key.
  String Ballot(const char16_t* title, int32_t status, TDateTime from, TDateTime to) {
    return IntToStr(Add(IDTABLEORELECTIONBALLOT, {{u"Title", S(title)}, {u"Status", I(status)},
                                                  {u"VoterType", I(kElectionVoterType)},
                                                  {u"DateFrom", Variant::Date(from)},
                                                  {u"DateTo", Variant::Date(to)}}));
  }
  // A voter registered through the class.
  void Register(TTableORElectionVoter& voters, const String& ballot, const char16_t* number) {
    // After Post the table still stands on the new voter, and callers depend on that: they read
    // RegistrationType, open an Edit or ask for VoterHash without searching for the row again.
    voters.Insert();
    voters.Obj()->BallotId()->SetAsString(ballot);
    voters.Obj()->Number()->SetAsString(number);
    voters.Obj()->VoterType()->SetAsInteger(kElectionVoterType);
    voters.Post();
  }
  // The defaulted comparison covers all five fields, so a whole log can be checked with one
  // EXPECT_EQ, including the order of its rows.
  struct LogRow {
    int32_t linkType, linkId, linkLineId, subType;
    String detail;
    bool operator==(const LogRow&) const = default;
  };
  // Opens the log table anew on each call, so the result includes rows written since the last one.
  // Rows come in the table's reading order, and the tests take back() as the latest entry.
  std::vector<LogRow> LogRows() {
    std::vector<LogRow> rows;
    auto log = database->Factory(kActionLogTableId, u"COMPANY");
    for (log->First(); !log->Eof(); log->Next()) {
      const auto integer = [&](const char16_t* name) { return log->vqFieldByName(name)->GetAsInteger(); };
      rows.push_back({integer(u"LinkType"), integer(u"LinkId"), integer(u"LinkLineId"),
                      integer(u"ActionSubType"), log->vqFieldByName(u"Detail")->GetAsString()});
    }
    return rows;
  }

  // Days since 30 December 1899 with the time of day as the fraction: 46023 is 1 January 2026, 151
  // more days give 1 June, and .5 adds twelve hours.
  static constexpr TDateTime kNoon = 46174.5;  // 2026-06-01 12:00
  test_support::PinnedClock clock{kNoon + 10};
  FixedTimeServer timeServer;
  int32_t customer = 0;
  String open, later;
};

// A start one minute before the servers' noon is refused and one minute after is accepted, though
// the local clock puts both in the past. The third case starts on 3 June and ends on 2 June, so
// the fault falls on DateTo. The last has valid dates and a title of one space, which counts as
// empty.
TEST_F(Elections, ANewBallotMustStartAfterTheServersTimeAndEndAfterItStarts) {
  const struct Case {
    const char16_t* title;
    TDateTime from, to;
    std::vector<String> messages;
    const char16_t* focus;
  } cases[] = {
      {u"Kosning", kNoon - kMinute, kNoon + 1,
       {u"Ekki er hægt að búa til kosningu sem er þegar hafin"}, u"DateFrom"},
      {u"Kosning", kNoon + kMinute, kNoon + 1, {}, u""},
      {u"Kosning", kNoon + 2, kNoon + 1,
       {u"Ekki er hægt að láta kosningu ljúka áður en hún hefst"}, u"DateTo"},
      {u" ", kNoon + kMinute, kNoon + 1, {u"Titilsvæði má ekki vera autt."}, u"Title"},
  };
  auto ballots = database->Factory<TTableORElectionBallot>();
  for (const Case& c : cases) {
    // Labels a failure with the start's distance from noon: -1, 1, 2880 and 1 minutes for the four
    // cases.
    SCOPED_TRACE(testing::Message() << (c.from - kNoon) / kMinute << " minutes");
    ballots->Insert();
    ballots->Obj()->Title()->SetAsString(c.title);
    ballots->Obj()->DateFrom()->SetAsDateTime(c.from);
    ballots->Obj()->DateTo()->SetAsDateTime(c.to);
    ExpectCollected(*database, *ballots, c.messages, c.focus);
    // Nothing is posted, so each case begins from a fresh row and the ballots of earlier cases
    // cannot affect it.
    ballots->Cancel();
  }
}

// Moving the end of "later" to noon on 1 June puts it a day before its start and is refused. The
// ballot stored with status 2 started an hour ago: checking it with status 2 collects a message on
// DateFrom, while changing the status to 1 collects none.
TEST_F(Elections, AnEditedBallotKeepsItsOrderAndAClosedStartedOneStaysClosed) {
  const String closed = Ballot(u"Lokuð", 2, kNoon - 60 * kMinute, kNoon + 1);
  const struct Case {
    const String* ballot;
    TDateTime to;
    int32_t status;
    std::vector<String> messages;
    const char16_t* focus;
  } cases[] = {
      {&later, kNoon, 0, {u"Ekki er hægt að láta kosningu ljúka áður en hún hefst"}, u"DateTo"},
      {&closed, kNoon + 1, 2, {u"Kosning er nú þegar opin"}, u"DateFrom"},
      {&closed, kNoon + 1, 1, {}, u""},
  };
  auto ballots = database->Factory<TTableORElectionBallot>();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(*c.ballot));
    // The search must succeed before Edit, or the checks would run on some other row; ASSERT_TRUE
    // ends the test in that case.
    ASSERT_TRUE(ballots->Findkey({Variant::Integer(StrToInt(*c.ballot))}));
    ballots->Edit();
    ballots->Obj()->DateTo()->SetAsDateTime(c.to);
    ballots->Obj()->Status()->SetAsInteger(c.status);
    ExpectCollected(*database, *ballots, c.messages, c.focus);
    // Drops the edited values, so the second case on the closed ballot again starts from the
    // stored status 2 rather than from what the case before it set.
    ballots->Cancel();
  }
}

// The 5 written before Post does not survive it: the class puts kElectionVoterType in its place,
// whatever the caller chose.
TEST_F(Elections, APostedBallotHasVoterType11) {
  auto ballots = database->Factory<TTableORElectionBallot>();
  ballots->Insert();
  ballots->Obj()->Title()->SetAsString(u"Kosning");
  ballots->Obj()->VoterType()->SetAsInteger(5);
  ballots->Post();
  EXPECT_EQ(ballots->Obj()->VoterType()->GetAsInteger(), kElectionVoterType);
}

// A voter added to the open ballot gets registration type 1 and log subtype 15; one added to the
// ballot that has not begun gets type 0 and subtype 14.
TEST_F(Elections, AVoterIsRegisteredOncePerBallotAndLoggedWithTheBallotsCaption) {
  auto voters = database->Factory<TTableORElectionVoter>();
  Register(*voters, open, u"100");
  EXPECT_EQ(voters->Obj()->RegistrationType()->GetAsInteger(), 1);
  const String added = u"Kjósandi kærður inn á kosningu: Aðalfundur [" + open + u"]";
  // One registration writes two rows with the same text. The first (link type 4) points to the
  // customer with no line; the second (link type 6) points to the ballot and carries the customer
  // as its line.
  EXPECT_EQ(LogRows(), (std::vector<LogRow>{{4, customer, 0, 15, added},
                                            {6, StrToInt(open), customer, 15, added}}));

  // The same member on the same ballot is caught by the check before posting. The row is then
  // cancelled, so this attempt must leave no trace in the log.
  voters->Insert();
  voters->Obj()->BallotId()->SetAsString(open);
  voters->Obj()->Number()->SetAsString(u"100");
  ExpectCollected(*database, *voters, {u"Kjósandi er nú þegar til staðar í kosningu."}, u"Number");
  voters->Cancel();

  auto second = database->Factory<TTableORElectionVoter>();
  Register(*second, later, u"100");
  EXPECT_EQ(second->Obj()->RegistrationType()->GetAsInteger(), 0);
  // Two rows from the first registration and two from this one; the refused duplicate in between
  // added none.
  ASSERT_EQ(LogRows().size(), 4u);
  EXPECT_EQ(LogRows().back().subType, 14);
  EXPECT_EQ(LogRows().back().detail,
            u"Kjósanda bætt við kosningu: Haustfundur [" + later + u"]");

  // Uses a ballot id for which no title is found. The registration still goes through, and its
  // comment falls back to the bare id, without the title and brackets seen above.
  auto nowhere = database->Factory<TTableORElectionVoter>();
  Register(*nowhere, u"77", u"100");
  EXPECT_EQ(nowhere->Comment(), u"Kjósanda bætt við kosningu: 77");
}

// A decimal point and thousands grouping unlike the program's own.
class PointAndGroups : public std::numpunct<char> {
 protected:
  // With these three overrides a stream using this locale writes 12345 as "12 345" and 0.25 with a
  // point. Either would change the text that is hashed, so a salt formatted by the process locale
  // would fail the test.
  char do_decimal_point() const override { return '.'; }
  char do_thousands_sep() const override { return ' '; }
  // The character with the value 3, not the digit '3': the facet reads each character's numeric
  // value as a group size.
  std::string do_grouping() const override { return "\3"; }
};

// The process locale of the test's length, given back as it was.
class ProcessLocale {
 public:
  // std::locale::global installs the new locale and returns the one it replaced, so a single call
  // both switches and remembers.
  explicit ProcessLocale(const std::locale& locale) : fEarlier(std::locale::global(locale)) {}
  ~ProcessLocale() { std::locale::global(fEarlier); }
  // A copy would set the global locale back a second time, at the end of its own life, possibly
  // undoing a later change.
  ProcessLocale(const ProcessLocale&) = delete;
  ProcessLocale& operator=(const ProcessLocale&) = delete;

 private:
  std::locale fEarlier;
};

// The salt is written in the number format the program sets at start (the Icelandic decimal
// comma), whatever the process was left with before: a voter hashes alike on every machine.
TEST_F(Elections, TheVoterHashIsMD5OfTheMemberNumberAndTheSalt) {
  // The digests computed apart from the program: md5("10012345"), md5("1000,25").
  const struct Case {
    double salt;
    const char16_t* hash;
  } cases[] = {{12345, u"677d361f3c71177b7f97f7ab28ab3e42"},
               {0.25, u"bd8254123c97cd18db4960bebdd6a189"}};
  // Has to come before the assignment to FormatSettings below, so that it holds the settings as
  // they were before this test changed them.
  test_support::FormatSettingsGuard settings;
  // The locale takes ownership of the facet created with new and deletes it with the last locale
  // that uses it, so no delete is needed here.
  const ProcessLocale locale(std::locale(std::locale::classic(), new PointAndGroups));
  // The process's settings before the program's start, then the start of a company database.
  FormatSettings = TFormatSettings();
  // Used only for what its construction does: it sets the number format. It must follow the reset
  // above, which would otherwise wipe out the decimal comma that the second digest depends on.
  const TvqDefaultDatabase started;
  auto voters = database->Factory<TTableORElectionVoter>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.salt);
    voters->Insert();
    voters->Obj()->Number()->SetAsString(u"100");
    voters->Obj()->VoterSalt()->SetAsFloat(c.salt);
    // The hashed text is the member number without its padding, followed directly by the salt:
    // "100" and "12345" give "10012345", "100" and "0,25" give "1000,25".
    EXPECT_EQ(voters->VoterHash(), c.hash);
    voters->Cancel();
  }
}

// Three answers are stored, two linked by the voter's hash and one by another text. Deleting the
// voter while his salt is 0 leaves all three; deleting him with the salt 12345 takes his two and
// leaves one.
TEST_F(Elections, RemovingAVoterRemovesOnlyTheAnswersHisHashLinks) {
  auto voters = database->Factory<TTableORElectionVoter>();
  Register(*voters, open, u"100");
  voters->Edit();
  voters->Obj()->VoterSalt()->SetAsFloat(12345);
  voters->Post();
  // Taken after the salt is posted, because the hash depends on it; links made with an earlier
  // hash would not belong to this voter in the second case.
  const String hash = voters->VoterHash();
  const auto answerWithLink = [&](const String& linkHash) {
    const int32_t answer = Add(IDTABLEORELECTIONANSWER, {{u"QuestionId", I(1)}});
    Add(IDTABLEORELECTIONVOTERANSWERLINK,
        {{u"AnswerId", I(answer)}, {u"BallotId", Variant::Str(open)}, {u"VoterHash", Variant::Str(linkHash)}});
  };
  answerWithLink(hash);
  answerWithLink(hash);
  answerWithLink(u"someone else");
  const struct Case {
    double salt;
    int32_t answersLeft;
  } cases[] = {{0, 3}, {12345, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.salt);
    auto voter = database->Factory<TTableORElectionVoter>();
    // Index 0 makes the record id the search key. `voters` stands on the voter last registered, so
    // the second round finds the one that was registered again, not the deleted one.
    voter->SetIndexNumber(0);
    ASSERT_TRUE(voter->Findkey({Variant::Integer(voters->RecordId()->GetAsInteger())}));
    voter->Edit();
    voter->Obj()->VoterSalt()->SetAsFloat(c.salt);
    voter->Post();
    if (c.salt == 0) {
      voter->Delete();
      // The first round has deleted the voter, so he is registered again for the second. His
      // number and salt are the same as before, so his hash again equals that of the two stored
      // links.
      Register(*voters, open, u"100");
      voters->Edit();
      voters->Obj()->VoterSalt()->SetAsFloat(12345);
      voters->Post();
    } else {
      voter->Delete();
    }
    // Answers and links are counted apart and must agree: a removed answer takes its link along,
    // so no link is left pointing at nothing.
    EXPECT_EQ(CountRows(*database->Factory(IDTABLEORELECTIONANSWER, u"COMPANY")), c.answersLeft);
    EXPECT_EQ(CountRows(*database->Factory(IDTABLEORELECTIONVOTERANSWERLINK, u"COMPANY")),
              c.answersLeft);
  }
  ASSERT_FALSE(LogRows().empty());
  // The last entry comes from the second delete: removing a voter is logged too, with subtype 6.
  EXPECT_EQ(LogRows().back().subType, 6);
}

// The question, its option and the voter give the ballot's delete something to remove. A refusal
// by the voter must then stop the whole delete, not just spare the voter.
TEST_F(Elections, AVotersRefusalLeavesTheBallotAndAllItsRows) {
  const int32_t question = Add(IDTABLEORELECTIONHEAD, {{u"BallotId", Variant::Str(later)}});
  Add(IDTABLEORELECTIONLINE, {{u"HeadId", I(question)}, {u"SequenceNumber", I(1)}});
  Add(IDTABLEORELECTIONVOTER, {{u"BallotId", Variant::Str(later)}, {u"Number", S(u"100")},
                               {u"VoterType", I(kElectionVoterType)}});
  // Takes the place of the usual voter class under the same name and table id, so the ballot's
  // cascade gets the refusing class when it opens the voter table.
  RegisterTableClass({u"_TTableORElectionVoter", IDTABLEORELECTIONVOTER, &NewTable<RefusingVoter>});
  auto ballots = database->Factory<TTableORElectionBallot>();
  ASSERT_TRUE(ballots->Findkey({Variant::Integer(StrToInt(later))}));
  try {
    ballots->Delete();
    // ADD_FAILURE records the failure without leaving the test, so the usual table classes are
    // still registered again below.
    ADD_FAILURE() << "the delete went through";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(u"Kjósandi má ekki fara"), String::npos) << ToUtf8(e.Message());
  }
  // The registry is not part of the fixture, so the refusing class would otherwise still be in use
  // in later tests.
  RegisterTableClasses();
  // Both ballots of the fixture, "open" and "later", are still there.
  EXPECT_EQ(CountRows(*database->Factory(IDTABLEORELECTIONBALLOT, u"COMPANY")), 2);
  EXPECT_EQ(CountRows(*database->Factory(IDTABLEORELECTIONHEAD, u"COMPANY")), 1);
  EXPECT_EQ(CountRows(*database->Factory(IDTABLEORELECTIONLINE, u"COMPANY")), 1);
  EXPECT_EQ(CountRows(*database->Factory(IDTABLEORELECTIONVOTER, u"COMPANY")), 1);
}

TEST_F(Elections, DeleteActivePollTakesOnlyTheBallotsVotersOfType11) {
  // The second voter differs from the first only in type and the third only in ballot, so a delete
  // that ignored either condition would remove a row too many.
  for (const auto& [ballot, type] : {std::pair{later, kElectionVoterType}, std::pair{later, 5},
                                     std::pair{open, kElectionVoterType}}) {
    Add(IDTABLEORELECTIONVOTER, {{u"BallotId", Variant::Str(ballot)}, {u"Number", S(u"100")},
                                 {u"VoterType", I(type)}});
  }
  auto ballots = database->Factory<TTableORElectionBallot>();
  ASSERT_TRUE(ballots->Findkey({Variant::Integer(StrToInt(later))}));
  // Works on the ballot the table stands on, hence the Findkey before it.
  ballots->DeleteActivePoll();
  std::vector<std::pair<String, int32_t>> left;
  auto voters = database->Factory(IDTABLEORELECTIONVOTER, u"COMPANY");
  for (voters->First(); !voters->Eof(); voters->Next()) {
    left.emplace_back(voters->vqFieldByName(u"BallotId")->GetAsString(),
                      voters->vqFieldByName(u"VoterType")->GetAsInteger());
  }
  EXPECT_EQ(left, (std::vector<std::pair<String, int32_t>>{{later, 5}, {open, kElectionVoterType}}));
}

// Builds a ballot with a question, two options, a voter and a text at each level, and expects the
// single delete to clear them all while ballot "open" stays.
TEST_F(Elections, DeletingABallotTakesItsQuestionsOptionsVotersAndTextsAlong) {
  auto ballots = database->Factory<TTableORElectionBallot>();
  ASSERT_TRUE(ballots->Findkey({Variant::Integer(StrToInt(later))}));
  ballots->Edit();
  ballots->Terms()->SetAsString(u"Skilmálar kosningar");
  ballots->Post();
  auto questions = database->Factory<TTableORElectionHead>();
  questions->Insert();
  questions->Obj()->BallotId()->SetAsString(later);
  questions->Instructions()->SetAsString(u"Veldu einn");
  questions->Post();
  auto options = database->Factory<TTableORElectionLine>();
  // With the question as master, each inserted option gets its link to the question from there;
  // the loop never sets HeadId itself.
  options->ActiveMaster(questions.get(), true);
  for (const char16_t* answer : {u"Já", u"Nei"}) {
    options->Insert();
    options->Obj()->Answer()->SetAsString(answer);
    options->ExtraDescription()->SetAsString(String(answer) + u" nánar");
    options->Post();
  }
  options->ActiveMaster(nullptr, false);
  auto voters = database->Factory<TTableORElectionVoter>();
  Register(*voters, later, u"100");
  auto memos = database->Factory(10249, u"COMPANY");
  // One text for the ballot's terms, one for the question's instructions and one for each of the
  // two options.
  EXPECT_EQ(CountRows(*memos), 4);

  ASSERT_TRUE(ballots->Findkey({Variant::Integer(StrToInt(later))}));
  ballots->Delete();
  EXPECT_EQ(CountRows(*database->Factory(IDTABLEORELECTIONBALLOT, u"COMPANY")), 1);
  EXPECT_EQ(CountRows(*database->Factory(IDTABLEORELECTIONHEAD, u"COMPANY")), 0);
  EXPECT_EQ(CountRows(*database->Factory(IDTABLEORELECTIONLINE, u"COMPANY")), 0);
  EXPECT_EQ(CountRows(*database->Factory(IDTABLEORELECTIONVOTER, u"COMPANY")), 0);
  // No text may outlive its row: the four counted before the delete are gone, including those of
  // the options two levels below the ballot.
  EXPECT_EQ(CountRows(*memos), 0);
}

}  // namespace
}  // namespace brennic::test
