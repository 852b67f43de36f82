// The subscriptions of the member fees over real table files: the issue-number checks of a fee
// head by the company's build type, the sales-order head group an issue's post makes once and
// rolls back with it, and a fee head's delete that takes its member fees and issues.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/generated/ge_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/refused_write.h"
#include "support/row_insert.h"
#include "tables/or/fee_head_tables.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Control number that the cases set to 0 for charging by period and to 1 for charging by issue.
constexpr int32_t kBuildType = 20610;
// Parts of messages 3030625, 3029565, 3029564 and 3029555.
constexpr const char16_t* kNotAnIssue = u"Tölublað þarf að vera 6 tölustafir á forminu ÁÁÁÁTB.";
// This part and the next begin with the same words, so each runs on far enough to tell a wrong
// order within one year from issues of two years.
constexpr const char16_t* kOutOfOrder = u"verður að koma fyrir fyrr á árinu en";
constexpr const char16_t* kTwoYears = u"verður að koma fyrir á sama árinu!";
constexpr const char16_t* kNoNumber = u"verður að fylla.";

// Each collected message holds its part, in order; no parts: nothing collected.
template <class Part>
void ExpectMessageParts(const String& collected, const std::vector<Part>& parts) {
  const std::vector<String> messages = CollectedMessages(collected);
  // The assertion keeps parts[i] in range. When it fails it leaves this helper alone, so the
  // caller's loop still goes on to its next case.
  ASSERT_EQ(messages.size(), parts.size()) << ToUtf8(collected);
  for (size_t i = 0; i < messages.size(); ++i) {
    EXPECT_NE(messages[i].find(parts[i]), String::npos) << ToUtf8(messages[i]);
  }
}

class MemberFeeHeads : public PlannedCompanyTest {
 protected:
  // Every test starts with fee head AB, named Blaðið. Its two-character number and its name both
  // go into the group that an issue's post makes.
  MemberFeeHeads()
      : PlannedCompanyTest({u"ORFEEHEA", u"ORFEEHIS", u"ORMEMFEE", u"ORMEMSET", u"GEGROUPS",
                            u"GECTRLN", u"ARCUST", u"GEPERLNK", u"GENUMBER", u"ORMEMFTR",
                            u"GEDEFREC", u"GEDEFHEA", u"NATION", u"ARGROUPS",
                            u"CRATTRHE", u"CRATTRLI", u"CRATLNK"}) {
    InsertRowInto(*database->Factory<TTableORFeeHead>(),
                  {{u"Number", S(u"AB")}, {u"Name", S(u"Blaðið")}});
  }
  // The count is taken through a table object made for the call, so it does not depend on the
  // cursor or an open edit of the tables a test holds.
  int32_t Rows(int32_t tableId) {
    return database->Factory(tableId, u"COMPANY")->GetRealRecordCount();
  }
  void PostIssue(const char16_t* feeHead, const char16_t* issue) {
    InsertRowInto(*database->Factory<TTableORFeeHeadIssue>(),
                  {{u"FeeHeadNumber", S(feeHead)}, {u"Issue", S(issue)}});
  }
};

// The same value "2020" passes under build type 0 and is refused under 1, which shows that the
// setting and not the value decides whether the check runs.
TEST_F(MemberFeeHeads, TheIssueNumbersAreCheckedOnlyWhenTheCompanyChargesByIssue) {
  struct Case {
    const char* what;
    int32_t buildType;
    FieldValues values;
    std::vector<const char16_t*> messages;  // a part of each message; none: accepted
  };
  // An issue number is a year and a two-digit issue: 202001 to 202003 stays within 2020 and rises,
  // the reverse is out of order, and 202001 to 202103 crosses into 2021. With the last issue left
  // empty, 999999 is compared instead; its year 9999 differs from 2020, hence the two-years
  // message.
  const Case cases[] = {
      {"four characters, charged by period", 0, {{u"IssueLast", S(u"2020")}}, {}},
      {"four characters, charged by issue", 1, {{u"IssueLast", S(u"2020")}}, {kNotAnIssue}},
      {"issues of one year in order", 1,
       {{u"InvoicedIssueFrom", S(u"202001")}, {u"InvoicedIssueTo", S(u"202003")}}, {}},
      {"issues of one year out of order", 1,
       {{u"InvoicedIssueFrom", S(u"202003")}, {u"InvoicedIssueTo", S(u"202001")}}, {kOutOfOrder}},
      {"issues of two years", 1,
       {{u"InvoicedIssueFrom", S(u"202001")}, {u"InvoicedIssueTo", S(u"202103")}}, {kTwoYears}},
      {"a first issue alone (the last reads 999999)", 1, {{u"InvoicedIssueFrom", S(u"202001")}},
       {kTwoYears}},
      {"no number", 0, {{u"Number", S(u"")}}, {kNoNumber}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The setting stays in the database from case to case, so each case writes its own value, 0
    // included, before its table is made.
    database->SetGeCtrlNumber(kBuildType, c.buildType);
    auto heads = database->Factory<TTableORFeeHead>();
    heads->Insert();
    // The number is filled first so that cases about issues do not also get the missing-number
    // message; the last case then overwrites it with an empty one.
    heads->Obj()->Number()->SetAsString(u"N");
    for (const auto& [field, value] : c.values) heads->vqFieldByName(field)->SetAsVariant(value);
    const CollectedValidation refusal = CollectValidation(*database, *heads);
    heads->Cancel();
    ExpectMessageParts(refusal.text, c.messages);
  }
}

TEST_F(MemberFeeHeads, AnIssueNeedsItsFeeHeadAndAValidIssueNumber) {
  auto issues = database->Factory<TTableORFeeHeadIssue>();
  const String feeHead = issues->Obj()->FeeHeadNumber()->DisplayLabel();
  const String issue = issues->Obj()->Issue()->DisplayLabel();
  // "20A001" has the right length but a letter in it, and "2020" has digits alone but too few;
  // both get the same message. With both fields empty two messages are expected, the fee head's
  // first.
  const struct {
    const char16_t *feeHead, *issue;
    std::vector<String> messages;  // a part of each; none: accepted
  } cases[] = {
      {u"AB", u"202001", {}},
      {u"", u"202001", {u"Skrá þarf inn " + feeHead}},
      {u"AB", u"", {u"Skrá þarf inn " + issue}},
      {u"AB", u"20A001", {issue + u" " + kNotAnIssue}},
      {u"AB", u"2020", {issue + u" " + kNotAnIssue}},
      {u"", u"", {u"Skrá þarf inn " + feeHead, u"Skrá þarf inn " + issue}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.feeHead) + u"|" + c.issue));
    issues->Insert();
    issues->Obj()->FeeHeadNumber()->SetAsString(c.feeHead);
    issues->Obj()->Issue()->SetAsString(c.issue);
    const CollectedValidation refusal = CollectValidation(*database, *issues);
    issues->Cancel();
    ExpectMessageParts(refusal.text, c.messages);
  }
}

// The issue is posted, deleted and posted again, and then one is posted for the three-character
// head ABC. A single group at the end means that the repeat added no second one and that ABC made
// none.
TEST_F(MemberFeeHeads, AnIssuesPostMakesItsGroupOnceAndOnlyForATwoCharacterFeeHead) {
  PostIssue(u"AB", u"202001");
  auto issues = database->Factory<TTableORFeeHeadIssue>();
  issues->First();
  issues->Delete();
  PostIssue(u"AB", u"202001");
  InsertRowInto(*database->Factory<TTableORFeeHead>(), {{u"Number", S(u"ABC")}});
  PostIssue(u"ABC", u"202001");
  EXPECT_EQ(Rows(IDTABLEGEGROUPS), 1);
  TvqTable& groups = tables::GeGroupsTable(*database);
  groups.SetIndexNumber(1);
  // The group's code is the fee head followed by the issue without its century: AB and 202001 give
  // AB2001. The description takes the parts apart again, as name, issue 01 and year 2020.
  ASSERT_TRUE(groups.Findkey({I(10), S(u"AB2001")}));
  EXPECT_EQ(groups.vqFieldByName(u"Description")->GetAsString(), u"Blaðið 01. tbl. 2020");
}

TEST_F(MemberFeeHeads, AFailingIssuePostLeavesNeitherTheIssueNorItsGroup) {
  auto issues = database->Factory<TTableORFeeHeadIssue>();
  // Each pass lets the refusal strike one insert later, so the post is broken off at every insert
  // it makes in turn. The first pass in which nothing is refused ends the loop.
  for (int writes = 0;; ++writes) {
    SCOPED_TRACE(writes);
    {
      // The refusal lasts as long as this object, so the inner block ends it before the Cancel and
      // the counts below.
      const RefusedWrite refused(writes, RefusedWrite::Of::kInserts);
      try {
        if (issues->State() != dsInsert) {
          issues->Insert();
          issues->Obj()->FeeHeadNumber()->SetAsString(u"AB");
          issues->Obj()->Issue()->SetAsString(u"202001");
        }
        issues->Post();
      } catch (...) {
      }
      if (!RefusedWrite::Refused()) break;
    }
    issues->Cancel();
    EXPECT_EQ(Rows(IDTABLEORFEEHEADISSUE), 0);
    EXPECT_EQ(Rows(IDTABLEGEGROUPS), 0);
    // Stops the otherwise endless loop if inserts go on being refused.
    ASSERT_LT(writes, 10);
  }
  EXPECT_EQ(Rows(IDTABLEGEGROUPS), 1);
}

TEST_F(MemberFeeHeads, AFeeHeadOfMemberFeesStaysItsDeleteTakesTheFeesAndIssues) {
  PostIssue(u"AB", u"202001");
  PostIssue(u"AB", u"202002");
  InsertRowInto(*database->Factory(IDTABLEORMEMBERFEE, u"COMPANY"),
                {{u"FeeHeadNumber", S(u"AB")}, {u"Member", S(u"100")}});
  auto heads = database->Factory<TTableORFeeHead>();
  heads->SetIndexNumber(1);
  ASSERT_TRUE(heads->Findkey({S(u"AB")}));
  String error;
  // CanDelete reports the member fee and answers no, yet the Delete further down still goes
  // through and takes the fee along. The answer is thus advice for the caller, not a lock on
  // Delete.
  EXPECT_FALSE(heads->CanDelete(error));
  EXPECT_NE(error.find(u"á hreyfingar eða tengdur við skrár."), String::npos) << ToUtf8(error);
  String issueError;
  EXPECT_TRUE(database->Factory<TTableORFeeHeadIssue>()->CanDelete(issueError));
  heads->Delete();
  EXPECT_EQ(Rows(IDTABLEORFEEHEAD), 0);
  EXPECT_EQ(Rows(IDTABLEORFEEHEADISSUE), 0);
  EXPECT_EQ(Rows(IDTABLEORMEMBERFEE), 0);
}

TEST_F(MemberFeeHeads, TheFirstMemberFeeThatRefusesStopsTheFeeHeadsDeleteAndKeepsEverything) {
  PostIssue(u"AB", u"202001");
  // The first fee of the head may go, the second has a fee transaction.
  auto fees = database->Factory(IDTABLEORMEMBERFEE, u"COMPANY");
  // The batch key links a fee to its transactions: the one stored below carries 8, so the fee of
  // member 200 refuses its delete while the fee with key 7 has nothing against it.
  InsertRowInto(*fees, {{u"FeeHeadNumber", S(u"AB")}, {u"Member", S(u"100")}, {u"BatchKey", S(u"7")}});
  InsertRowInto(*fees, {{u"FeeHeadNumber", S(u"AB")}, {u"Member", S(u"200")}, {u"BatchKey", S(u"8")}});
  InsertRowInto(*database->Factory(IDTABLEORMEMBERFEETRANS, u"COMPANY"),
                {{u"HeadId", I(1)}, {u"BatchKey", S(u"8")}});
  auto heads = database->Factory<TTableORFeeHead>();
  heads->SetIndexNumber(1);
  ASSERT_TRUE(heads->Findkey({S(u"AB")}));
  try {
    heads->Delete();
    // Reached only when Delete does not throw; without it a delete that went through would miss
    // the message check unnoticed.
    ADD_FAILURE() << "the delete went through";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Viðkomandi hefur greiðsluhreyfingar.");
  }
  EXPECT_EQ(Rows(IDTABLEORFEEHEAD), 1);
  EXPECT_EQ(Rows(IDTABLEORFEEHEADISSUE), 1);
  // Two fees must remain: the first could be deleted before the second refused, so it has to be
  // there again afterwards.
  EXPECT_EQ(Rows(IDTABLEORMEMBERFEE), 2);
}

}  // namespace
}  // namespace brennic::test
