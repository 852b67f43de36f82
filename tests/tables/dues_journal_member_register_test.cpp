// What a posted dues-remittance line tells the member register, over real files of a company ALFA
// and its main company BETA with the clock at 15 June 2024: whether its Supporter is made a
// member, whether the remittance re-activates an inactive one (window, minimum, the amount
// compared, the manual groups), and what the line's save writes in both companies, rolls back
// and reports.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/or_tables.h"
#include "db/client_id.h"
#include "db/field/field.h"
#include "db/record_manager_calls.h"
#include "db/table_ids.h"
#include "engine/engine_codes.h"
#include "platform/string_functions.h"
#include "support/raised_message.h"
#include "support/refused_commit.h"
#include "support/refused_write.h"
#include "support/sample/held_resource.h"
#include "support/writing_sessions.h"
#include "tables/dues_journal_fixture.h"
#include "tables/member_history_managers_fixture.h"

namespace brennic::test {
namespace {

// PERSISTENT: the re-activation settings.
constexpr int32_t kMinAmount = 24753, kComparesTo = 24754, kWindowMonths = 24711;
// Used for the customer row, the group link and the line alike. With no customer row stored, the
// member made from a line gets the registry's not-found name, which the cases expect.
constexpr char16_t kMember[] = u"1203453389";

class DuesJournalMemberRegister : public DuesJournalTest {
 protected:
  // The cases treat FEL, stored with XMLFundID 1, as the member-fee fund. SJU with 0 is the fund
  // whose amounts must not count as a fee.
  DuesJournalMemberRegister() {
    auto funds = database->Factory(IDTABLEDOFUNDS, u"COMPANY");
    InsertRowInto(*funds, {{u"FundCode", S(u"FEL")}, {u"XMLFundID", I(1)}});
    InsertRowInto(*funds, {{u"FundCode", S(u"SJU")}, {u"XMLFundID", I(0)}});
  }
  // A recType of 0 stores a plain customer, 1 and 2 a member. Blocked is how the customer row says
  // inactive.
  void Member(bool blocked, int32_t recType = 1) {
    InsertRowInto(tables::ARCustomerTable(*database), {{u"Number", S(kMember)},
                                                       {u"Name", S(u"Anna")},
                                                       {u"RecType", I(recType)},
                                                       {u"Blocked", Variant::Boolean(blocked)}});
  }
  // The mark sits on the group line and the member on a link to that line, so both rows are
  // needed. The link has no group head, which is why it is later listed with empty group names.
  void InManualGroup() {
    auto lines = database->Factory(IDTABLEORGROUPLINE, u"COMPANY");
    InsertRowInto(*lines, {{u"ManualMarkActiveUnactive", Variant::Boolean(true)}});
    const int32_t line = lines->vqFieldByName(u"LineId")->GetAsInteger();
    InsertRowInto(*database->Factory(IDTABLEORGROUPLINK, u"COMPANY"),
                  {{u"LineId", I(line)}, {u"Member", S(kMember)}});
  }
  // A posted head with the slots' fund codes and a line of it (not stored) with the amounts.
  std::unique_ptr<TTableORJournalLine> Line(std::array<const char16_t*, 3> codes,
                                            std::array<double, 3> amounts, int32_t dateFrom) {
    auto heads = Heads(true);
    heads->Insert();
    for (int32_t slot = 1; slot <= 3; ++slot) {
      heads->GetFundId(slot)->SetAsString(codes[static_cast<size_t>(slot - 1)]);
    }
    heads->Post();
    auto lines = Lines(true);
    lines->Insert();
    // The local head table is gone once this method returns, so the line is tied to its head by
    // this id alone and the head must have been posted first.
    lines->Obj()->HeadId()->SetAsInteger(heads->Obj()->RecordId()->GetAsInteger());
    lines->Obj()->Supporter()->SetAsString(kMember);
    lines->Obj()->DateFrom()->SetAsInteger(dateFrom);
    for (int32_t slot = 1; slot <= 3; ++slot) {
      lines->SetFundsAmount(slot, amounts[static_cast<size_t>(slot - 1)]);
    }
    // The line is handed over still in its insert, for the caller to question and then cancel.
    return lines;
  }
  // Reads the first customer row, so it needs a customer table that holds just the member in
  // question.
  bool Blocked() {
    TvqTable& customers = tables::ARCustomerTable(*database);
    customers.First();
    return customers.vqFieldByName(u"Blocked")->GetAsBoolean();
  }
};

// Asks the line directly, without posting it, and compares both the answer and the stored member.
TEST_F(DuesJournalMemberRegister, AnInactiveMemberIsReactivatedByALargeEnoughRecentRemittance) {
  struct Case {
    const char* what;
    bool blocked = true, manualGroup = false, changeIt = true;
    // The defaults describe a remittance that does re-activate, so a case names just what differs.
    // For comparesTo, 1 sums the slots, 0 takes the member-fee fund's slot, and 2 matches neither
    // and re-activates nobody.
    int32_t comparesTo = 1, minimum = 0;
    std::array<const char16_t*, 3> codes{u"SJU", u"FEL", u""};
    std::array<double, 3> amounts{0.5, 0.5, 0};
    int32_t dateFrom = JournalDay(2024, 3, 1);
    bool expected = true;
  };
  // A minimum of 0 counts as 1, so 0.5 + 0.5 is enough while 0.5 + 0.4 = 0.9 is not. With the fee
  // fund compared, 20 meets a minimum of 20 and 19 does not, whatever the 500 in the other slot.
  // The search for that fund ends at the first empty slot, so FEL in slot 3 behind an empty slot 2
  // is not found.
  const Case cases[] = {
      {"all slots summing to the minimum 0, which counts as 1"},
      {.what = "a period starting before the window",
       .dateFrom = JournalDay(2024, 2, 29),
       .expected = false},
      {.what = "all slots below a minimum of 1", .amounts = {0.5, 0.4, 0}, .expected = false},
      {.what = "a member who is active", .blocked = false, .expected = false},
      {.what = "a member in a manually marked group", .manualGroup = true, .expected = false},
      {.what = "the member-fee fund's slot",
       .comparesTo = 0,
       .minimum = 20,
       .amounts = {500, 20, 0}},
      {.what = "the member-fee fund's slot below the minimum",
       .comparesTo = 0,
       .minimum = 20,
       .amounts = {500, 19, 0},
       .expected = false},
      {.what = "no member-fee fund before the first empty slot",
       .comparesTo = 0,
       .codes = {u"SJU", u"", u"FEL"},
       .amounts = {500, 0, 500},
       .expected = false},
      {.what = "another comparison setting", .comparesTo = 2, .expected = false},
      {.what = "asked only", .changeIt = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Member(c.blocked);
    if (c.manualGroup) InManualGroup();
    database->SetGeCtrlNumber(kComparesTo, c.comparesTo);
    database->SetGeCtrlNumber(kMinAmount, c.minimum);
    database->SetGeCtrlNumber(kWindowMonths, 3);  // from 1 March 2024
    auto line = Line(c.codes, c.amounts, c.dateFrom);
    // With changeIt false the answer is still true, but the member must be left as it was.
    EXPECT_EQ(line->DoMemberActiveStatusChange(c.changeIt, true), c.expected);
    // The member remains blocked unless the line both qualifies and was told to make the change.
    // An active member is unblocked in either case.
    EXPECT_EQ(Blocked(), c.blocked && !(c.expected && c.changeIt));
    line->Cancel();
    // The next case starts from no member and no group.
    for (int32_t table : {IDTABLEARCUSTOMERS, IDTABLEORGROUPLINE, IDTABLEORGROUPLINK}) {
      auto rows = database->Factory(table, u"COMPANY");
      // There is no Next here: the loop relies on Delete leaving the table on the following row or
      // at its end.
      for (rows->First(); !rows->Eof();) rows->Delete();
    }
  }
}

// A supporter without a customer row gives false and raises nothing, although the amount and the
// period would do.
TEST_F(DuesJournalMemberRegister, ALineWhoseSupporterIsNoCustomerReactivatesNobody) {
  auto line = Line({u"FEL", u"", u""}, {100, 0, 0}, JournalDay(2024, 6, 1));
  EXPECT_FALSE(line->DoMemberActiveStatusChange(true, true));
  line->Cancel();
}

// The answer is true both when a customer row is added and when a plain customer is turned into a
// member, and false when the supporter is a member already.
TEST_F(DuesJournalMemberRegister, ASupporterWhoIsNotAMemberIsMadeOne) {
  struct Case {
    const char* what;
    int32_t recType;  // -1: no customer row
    bool created;
  };
  for (const Case& c : {Case{"a member", 1, false}, Case{"a member of type 2", 2, false},
                        Case{"a plain customer", 0, true}, Case{"no customer", -1, true}}) {
    SCOPED_TRACE(c.what);
    if (c.recType >= 0) Member(false, c.recType);
    auto line = Line({u"FEL", u"", u""}, {100, 0, 0}, JournalDay(2024, 6, 1));
    EXPECT_EQ(line->CreateMemberIfNotExists(), c.created);
    line->Cancel();
    TvqTable& customers = tables::ARCustomerTable(*database);
    customers.First();
    // Stops the test here, since the reads below need a row to stand on.
    ASSERT_FALSE(customers.Eof());
    EXPECT_EQ(Trim(customers.vqFieldByName(u"Number")->GetAsString()), kMember);
    const int32_t recType = customers.vqFieldByName(u"RecType")->GetAsInteger();
    if (c.recType >= 0) {
      // A type 2 member keeps its type, while 1 stays and 0 becomes 1.
      EXPECT_EQ(recType, c.recType == 2 ? 2 : 1);
    }
    // Covers the case without a customer row, where either member type is accepted.
    EXPECT_TRUE(recType == 1 || recType == 2) << recType;
    if (c.recType < 0) {
      EXPECT_EQ(customers.vqFieldByName(u"Name")->GetAsString(), u"Finnst ekki í þjóðskrá");
    }
    auto rows = database->Factory(IDTABLEARCUSTOMERS, u"COMPANY");
    for (rows->First(); !rows->Eof();) rows->Delete();
  }
}

// Fix mode still stores the line but leaves out what goes with it: the head keeps its status and
// no memo is written.
TEST_F(DuesJournalMemberRegister, ASavedLineResetsItsHeadAndStoresItsMemoUnlessInFixMode) {
  for (const bool fixMode : {false, true}) {
    SCOPED_TRACE(fixMode ? "in fix mode" : "saved");
    auto heads = Heads();
    heads->Insert();
    heads->Post();
    const int32_t head = heads->Obj()->RecordId()->GetAsInteger();
    heads->Edit();
    // The status is set in an edit of its own, where no key field changes, because a post that
    // changes one resets it to 0.
    heads->Obj()->Status()->SetAsInteger(5);
    heads->Post();
    auto lines = Lines();
    lines->LinkMaster(heads.get());
    lines->InFixMode = fixMode;
    lines->Insert();
    lines->Obj()->HeadId()->SetAsInteger(head);
    lines->Obj()->Supporter()->SetAsString(kMember);
    lines->vqFieldByName(u"MemoText", true)->SetAsString(u"Athugasemd");
    lines->Post();
    // Read after the post, as the memo is stored under the head id and the line id together.
    const int32_t lineId = lines->Obj()->LineId()->GetAsInteger();
    heads->Refresh();
    EXPECT_EQ(heads->Obj()->Status()->GetAsInteger(), fixMode ? 5 : 0);
    // Trim takes off the line break that the memo store adds to the text.
    EXPECT_EQ(Trim(database->GetGeMemo(IDTABLEORJOURNALLINE, head, lineId, 101)),
              fixMode ? u"" : u"Athugasemd");
  }
}

// PERSISTENT: the settings a posted line's save reads, and ALFA's main company.
constexpr int32_t kMemberSystemType = 24695, kMainCompany = 24726, kNewMembersGroup = 24725,
                  kNewMembersInactive = 24733, kOnlyCareerFromSlot1 = 24880,
                  kMembershipCompanyGroup = 24728;
// The value of the system type setting with which a company also writes to its main company. The
// tests set it together with the main company's name.
constexpr int32_t kSubCompany = 3;
// One higher than kMember, so it comes second when the members are listed by number, and the
// expected text can rely on that order.
constexpr char16_t kOtherMember[] = u"1203453390";

// No rows give an empty text, which is how the expected values say that a table holds nothing.
std::string Joined(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += (text.empty() ? "" : "; ") + row;
  return text;
}

// What a company's member register holds, each table as its rows joined by "; ".
struct Register {
  // Plain texts make a whole register comparable in one check, and a mismatch shows the rows
  // themselves.
  std::string members, links, careers, memberships;
  bool operator==(const Register&) const = default;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// same namespace as Register. Without it a failed comparison would print the bytes of the object.
void PrintTo(const Register& r, std::ostream* out) {
  *out << "members {" << r.members << "} links {" << r.links << "} careers {" << r.careers
       << "} memberships {" << r.memberships << "}";
}

// Reads the four tables afresh and turns each row into text. It moves the database's shared
// tables, so a caller cannot count on their earlier position or index.
Register RegisterOf(TvqDefaultDatabase& db) {
  Register r;
  TvqTable& members = tables::ARCustomerTable(db);
  // By number: the member rules leave the shared table on whichever index they searched.
  members.SetIndexNumber(1);
  members.Refresh();
  std::vector<std::string> rows;
  for (members.First(); !members.Eof(); members.Next()) {
    // Gives number, type, state and name, such as "1203453389 1 active Anna".
    rows.push_back(ToUtf8(Trim(members.vqFieldByName(u"Number")->GetAsString()) + u" " +
                          members.vqFieldByName(u"RecType")->GetAsString() +
                          (members.vqFieldByName(u"Blocked")->GetAsBoolean() ? u" inactive "
                                                                             : u" active ") +
                          members.vqFieldByName(u"Name")->GetAsString()));
  }
  r.members = Joined(rows);
  // The same vector is used again, so without this the member rows would show up among the links.
  rows.clear();
  TvqTable& links = tables::ORGrouplinkTable(db);
  links.Refresh();
  for (links.First(); !links.Eof(); links.Next()) {
    // Gives group/subgroup, member and description. A link whose group cannot be named comes out
    // as "/", then the member, as for the manually marked group.
    rows.push_back(ToUtf8(db.ORGetGroup(links.vqFieldByName(u"HeadId")->GetAsInteger()) + u"/" +
                          db.ORGetSubGroup(links.vqFieldByName(u"LineId")->GetAsInteger()) + u" " +
                          Trim(links.vqFieldByName(u"Member")->GetAsString()) + u": " +
                          links.vqFieldByName(u"Description")->GetAsString()));
  }
  r.links = Joined(rows);
  // The helper adds the period after the named fields, so a row ends in its start date and its end
  // date, or "open" for a period without an end.
  r.careers = Joined(RowsByMemberAndStart(tables::ORMemCareerTable(db),
                                          {u"Member", u"Company", u"Workplace",
                                           u"MembershipCompany", u"WorkPercentage"}));
  r.memberships = Joined(
      RowsByMemberAndStart(tables::ORMemberShipTable(db), {u"Member", u"MembershipCompany"}));
  return r;
}

// A posted journal of September 2024 (employer C1 at workplace 11, membership company F1 unless
// told) whose save is watched in ALFA and, as a sub-company, in BETA.
class DuesJournalPostedLine : public DuesJournalMemberRegister {
 protected:
  // By default slot 1 holds the member-fee fund FEL and slot 2 SJU, with slot 3 empty.
  struct Journal {
    const char16_t* headMembership = u"F1";
    int32_t createType = 0;
    const char16_t* group1 = u"";
    const char16_t* group2 = u"";
    std::array<const char16_t*, 3> codes{u"FEL", u"SJU", u""};
  };
  // By default 100 goes to slot 1, which is enough for re-activation under either comparison and
  // for a career taken from slot 1.
  struct Remittance {
    std::array<double, 3> amounts{100, 0, 0};
    const char16_t* membership = u"";
    const char16_t* subGroup1 = u"";
    const char16_t* subGroup2 = u"";
    bool fixMode = false;
  };

  // Each call opens another database object that the caller owns. A table reference taken from it
  // must not outlive it, so a test that needs the table for longer keeps the pointer.
  std::unique_ptr<TvqDefaultDatabase> Beta() { return database->OtherCompanyDatabase(u"BETA"); }
  // Both settings change together, and false clears both, so a case does not inherit the main
  // company of the one before.
  void SubCompany(bool sub) {
    database->SetGeCtrlNumber(kMemberSystemType, sub ? kSubCompany : 0);
    database->SetGeCtrlString(kMainCompany, sub ? u"BETA" : u"");
  }
  // The posted head, status 5, and the lines table linked to it.
  void OpenJournal(const Journal& j) {
    heads = Heads(true);
    heads->Insert();
    ORJournalHeadObject& head = *heads->Obj();
    // Comes before DateTo, since setting it fills in the month end.
    head.DateFrom()->SetAsInteger(JournalDay(2024, 9, 1));
    head.DateTo()->SetAsInteger(JournalDay(2024, 9, 30));
    head.Customer()->SetAsString(u"C1");
    head.WorkplaceId()->SetAsString(u"11");
    head.MembershipCompany()->SetAsString(j.headMembership);
    head.JournalCreateType()->SetAsInteger(j.createType);
    head.Group1()->SetAsString(j.group1);
    head.Group2()->SetAsString(j.group2);
    for (int32_t slot = 1; slot <= 3; ++slot) {
      heads->GetFundId(slot)->SetAsString(j.codes[static_cast<size_t>(slot - 1)]);
    }
    heads->Post();
    // A second post of its own for the status, for the first one stores a new head with its key
    // fields and could not be relied on to keep the 5.
    heads->Edit();
    head.Status()->SetAsInteger(5);
    heads->Post();
    lines = Lines(true);
    lines->LinkMaster(heads.get());
  }
  // A new line of kMember with a memo, posted.
  void Save(const Remittance& r) {
    // Written on each save, as the lines table stays open and would keep the mode of the previous
    // one.
    lines->InFixMode = r.fixMode;
    lines->Insert();
    ORJournalLineObject& line = *lines->Obj();
    line.Supporter()->SetAsString(kMember);
    line.MervikMembershipCompany()->SetAsString(r.membership);
    line.SubGroup1()->SetAsString(r.subGroup1);
    line.SubGroup2()->SetAsString(r.subGroup2);
    for (int32_t slot = 1; slot <= 3; ++slot) {
      lines->SetFundsAmount(slot, r.amounts[static_cast<size_t>(slot - 1)]);
    }
    lines->vqFieldByName(u"MemoText", true)->SetAsString(u"Athugasemd");
    // This post does the register work as well as storing the line. An exception leaves through
    // here, and the caller has to cancel the line before going on.
    lines->Post();
  }
  // The session the lines' main-company database takes next: the one a probe gives back.
  TTableClientID NextMainClient() {
    // Opens the main company just to learn its session and closes it again on return, which frees
    // that session for the next one to open. The sub-company settings must be in place, and no
    // other main-company database may be opened between this call and the save.
    const std::unique_ptr<TvqDefaultDatabase> probe = database->ORMainCompanyDatabase();
    EXPECT_NE(probe, nullptr);
    // EXPECT_NE does not end the method, so a null probe must not be followed.
    return probe == nullptr ? TTableClientID{} : probe->ClientID();
  }
  int32_t HeadStatus() {
    heads->Refresh();
    return heads->Obj()->Status()->GetAsInteger();
  }
  String StoredMemo() {
    return Trim(database->GetGeMemo(IDTABLEORPOSTEDJOURNALLINE,
                                    heads->Obj()->RecordId()->GetAsInteger(),
                                    lines->Obj()->LineId()->GetAsInteger(), 101));
  }
  int32_t StoredLines() {
    // Counts through a table of its own, apart from the range and the edit state of the linked
    // lines table.
    auto stored = Lines(true);
    return stored->GetRealRecordCount();
  }
  void EmptyBothCompanies() {
    // The lines table goes first because it is linked to the head table. Both are closed before
    // the journal rows are deleted, so the next case has to call OpenJournal again.
    lines.reset();
    heads.reset();
    const std::unique_ptr<TvqDefaultDatabase> beta = Beta();
    // BETA is emptied too, since a save in a sub-company writes there and the next case would find
    // those rows.
    for (TvqDefaultDatabase* db : {database.get(), beta.get()}) {
      for (int32_t table : {IDTABLEARCUSTOMERS, IDTABLEORGROUPHEAD, IDTABLEORGROUPLINE,
                            IDTABLEORGROUPLINK, IDTABLEORMEMCAREER, IDTABLEORMEMBERSHIP,
                            IDTABLEORPOSTEDJOURNALHEAD, IDTABLEORPOSTEDJOURNALLINE,
                            IDTABLEGEMEMO}) {
        auto rows = db->Factory(table, u"COMPANY");
        for (rows->First(); !rows->Eof();) rows->Delete();
      }
    }
  }

  // Declared before lines, so it is destroyed after it: members go in reverse order, and the
  // linked table must not outlast its master.
  std::unique_ptr<TTableORJournalHead> heads;
  std::unique_ptr<TTableORJournalLine> lines;
};

// Saves one line per case and compares the register of both companies, the stored line, the head's
// status and the memo with what the case expects.
TEST_F(DuesJournalPostedLine, ASavedLineBringsTheMemberRegisterUpToDateInBothCompanies) {
  struct Case {
    const char* what;
    // The defaults are an active member, a journal for F1 and 100 in slot 1, with career and
    // membership recorded in ALFA alone. A case lists its differences from that.
    int32_t recType = 1;  // -1: no customer row
    bool blocked = false, manualGroup = false, otherBlockedMember = false;
    bool newMembersInactive = false, onlyCareerFromSlot1 = false, subCompany = false;
    bool membershipGroup = false;  // the member stands in sub-group F2 of group ADILD
    const char16_t* newMembersGroup = u"NYIR";
    int32_t comparesTo = 1;
    Journal journal{};
    Remittance line{};
    // Expected: ALFA's register, BETA's careers and memberships, the stored line's membership
    // company; a saved line also resets the head's status and stores the memo.
    std::string members = "1203453389 1 active Anna", links = "";
    std::string careers = "1203453389 C1 11 F1 100 2024-09-01 open";
    std::string memberships = "1203453389 F1 2024-09-01 open";
    std::string mainCareers = "", mainMemberships = "";
    const char16_t* lineMembership = u"F1";
  };
  // A new member's link goes to a subgroup named after the period, "2024-September", and its
  // description holds the membership company and the period's end. That subgroup counts as
  // manually marked: a member made inactive by setting stays inactive when logged there, but is
  // re-activated when no new-members group is set. The line's own membership company F9 is used in
  // the link for create type 3, while otherwise the head's F1 is.
  const Case cases[] = {
      {"a member: the career and membership of the period here"},
      {.what = "a plain customer becomes a member, logged as new in the month's sub-group",
       .recType = 0,
       .links = "NYIR/2024-September 1203453389: F1 30.09.2024"},
      {.what = "someone the registry does not know becomes a member by the not-found name",
       .recType = -1,
       .members = "1203453389 2 active Finnst ekki í þjóðskrá",
       .links = "NYIR/2024-September 1203453389: F1 30.09.2024"},
      {.what = "a blocked member whose slots sum to the minimum 0, counting as 1",
       .blocked = true,
       .line = {.amounts = {0.5, 0.5, 0}}},
      {.what = "a blocked plain customer becomes a member and is re-activated",
       .recType = 0,
       .blocked = true,
       .links = "NYIR/2024-September 1203453389: F1 30.09.2024"},
      {.what = "a member made by the line, inactive by setting, is re-activated and no other",
       .recType = -1,
       .otherBlockedMember = true,
       .newMembersInactive = true,
       .newMembersGroup = u"",
       .members = "1203453389 2 active Finnst ekki í þjóðskrá; 1203453390 1 inactive Anna"},
      {.what = "a new member made inactive in the new members' marked sub-group stays so",
       .recType = -1,
       .newMembersInactive = true,
       .members = "1203453389 2 inactive Finnst ekki í þjóðskrá",
       .links = "NYIR/2024-September 1203453389: F1 30.09.2024"},
      {.what = "no member-fee fund before the first empty slot re-activates nobody",
       .blocked = true,
       .comparesTo = 0,
       .journal = {.codes = {u"SJU", u"", u"FEL"}},
       .members = "1203453389 1 inactive Anna"},
      {.what = "a member in a manually marked group stays inactive",
       .blocked = true,
       .manualGroup = true,
       .members = "1203453389 1 inactive Anna",
       .links = "/ 1203453389: "},
      {.what = "career only from slot 1, which is empty: none here",
       .onlyCareerFromSlot1 = true,
       .line = {.amounts = {0, 100, 0}},
       .careers = "",
       .memberships = ""},
      {.what = "career only from slot 1, which is empty: the main company still records both",
       .onlyCareerFromSlot1 = true,
       .subCompany = true,
       .line = {.amounts = {0, 100, 0}},
       .careers = "",
       .memberships = "",
       .mainCareers = "1203453389 C1 11 F1 100 2024-09-01 open",
       .mainMemberships = "1203453389 F1 2024-09-01 open"},
      {.what = "a sub-company records both in both companies",
       .subCompany = true,
       .mainCareers = "1203453389 C1 11 F1 100 2024-09-01 open",
       .mainMemberships = "1203453389 F1 2024-09-01 open"},
      {.what = "a line of an updated journal logs under its own membership company",
       .recType = 0,
       .journal = {.createType = 3},
       .line = {.membership = u"F9"},
       .links = "NYIR/2024-September 1203453389: F9 30.09.2024",
       .lineMembership = u"F9"},
      {.what = "a line of another journal logs a new member under the head's company",
       .recType = 0,
       .line = {.membership = u"F9"},
       .links = "NYIR/2024-September 1203453389: F1 30.09.2024",
       .lineMembership = u"F9"},
      {.what = "without a membership company the line takes the member's group's",
       .membershipGroup = true,
       .journal = {.headMembership = u""},
       .links = "ADILD/F2 1203453389: ",
       .careers = "1203453389 C1 11  100 2024-09-01 open",
       .memberships = "1203453389  2024-09-01 open",
       .lineMembership = u"F2"},
      {.what = "the subgroups of the head's groups",
       .journal = {.group1 = u"G1", .group2 = u"G2"},
       .line = {.subGroup1 = u"A", .subGroup2 = u"B"},
       .links = "G1/A 1203453389: ; G2/B 1203453389: "},
      {.what = "in fix mode only the line",
       .recType = 0,
       .subCompany = true,
       .line = {.fixMode = true},
       .members = "1203453389 0 active Anna",
       .careers = "",
       .memberships = "",
       .lineMembership = u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.recType >= 0) Member(c.blocked, c.recType);
    if (c.otherBlockedMember) {
      InsertRowInto(tables::ARCustomerTable(*database), {{u"Number", S(kOtherMember)},
                                                         {u"Name", S(u"Anna")},
                                                         {u"RecType", I(1)},
                                                         {u"Blocked", Variant::Boolean(true)}});
    }
    if (c.manualGroup) InManualGroup();
    // Written for each case, empty text included, so that a group set by one case does not reach
    // the next.
    database->SetGeCtrlString(kMembershipCompanyGroup, c.membershipGroup ? u"ADILD" : u"");
    if (c.membershipGroup) {
      // Puts the member into subgroup F2 before the save, so that the line can find its missing
      // membership company there.
      database->ORLoggMemberToGroup(11, kMember, u"ADILD", u"F2", u"", u"", u"", false);
    }
    database->SetGeCtrlString(kNewMembersGroup, c.newMembersGroup);
    database->SetGeCtrlNumber(kNewMembersInactive, c.newMembersInactive ? 1 : 0);
    database->SetGeCtrlNumber(kOnlyCareerFromSlot1, c.onlyCareerFromSlot1 ? 1 : 0);
    database->SetGeCtrlNumber(kComparesTo, c.comparesTo);
    database->SetGeCtrlNumber(kMinAmount, 0);
    database->SetGeCtrlNumber(kWindowMonths, 3);  // from 1 March 2024
    // Has to come before the save, which reads these settings to decide whether BETA is written.
    SubCompany(c.subCompany);
    OpenJournal(c.journal);
    Save(c.line);
    const Register here = RegisterOf(*database);
    // One comparison covers the four tables, so an unexpected extra row fails the case just as a
    // missing one does.
    EXPECT_EQ(here, (Register{c.members, c.links, c.careers, c.memberships}));
    const Register main = RegisterOf(*Beta());
    // For BETA the cases state careers and memberships; its members are looked at in the tests
    // further down.
    EXPECT_EQ(main.careers, c.mainCareers);
    EXPECT_EQ(main.memberships, c.mainMemberships);
    // In the group case the line takes F2, while the career and membership rows keep the head's
    // empty company, as their expected texts show.
    EXPECT_EQ(Trim(lines->Obj()->MervikMembershipCompany()->GetAsString()), c.lineMembership);
    // The journal was opened with status 5, so 0 means that the save reset it and 5 that fix mode
    // left it alone.
    EXPECT_EQ(HeadStatus(), c.line.fixMode ? 5 : 0);
    EXPECT_EQ(StoredMemo(), c.line.fixMode ? u"" : u"Athugasemd");
    EmptyBothCompanies();
  }
}

// A career of two adjoining periods at the employer, the later at a lower percentage: the saved
// line adds its own period, and the two join into the earlier one with every month of both, as
// they would with the later one's percentage higher.
TEST_F(DuesJournalPostedLine, ASavedLineJoinsAnEarlierPeriodAtAHigherPercentageWithTheNext) {
  Member(false);
  const struct {
    uint32_t from, to;
    double percentage;
  } periods[] = {{HistoryDay(2024, 1, 1), HistoryDay(2024, 3, 31), 100},
                 {HistoryDay(2024, 4, 1), HistoryDay(2024, 6, 30), 50}};
  for (const auto& period : periods) {
    // Career dates are written as unsigned values from HistoryDay, unlike the journal's dates,
    // which are signed and come from JournalDay.
    InsertRowInto(tables::ORMemCareerTable(*database),
                  {{u"Member", S(kMember)},
                   {u"Company", S(u"C1")},
                   {u"Workplace", S(u"11")},
                   {u"MembershipCompany", S(u"F1")},
                   {u"DateFrom", Variant::UInt32(period.from)},
                   {u"DateTo", Variant::UInt32(period.to)},
                   {u"WorkPercentage", Variant::Double(period.percentage)}});
  }
  OpenJournal({});
  Save({});
  // January to March at 100 and April to June at 50 become one period from 1 January to 30 June at
  // 100. July and August are missing in between, so the line's September stays a period of its
  // own.
  EXPECT_EQ(RegisterOf(*database).careers,
            "1203453389 C1 11 F1 100 2024-01-01 2024-06-30; "
            "1203453389 C1 11 F1 100 2024-09-01 open");
}

// The re-activation stores the member through the member table's own rules, which in a
// sub-company give the main company its copy of the now active member.
TEST_F(DuesJournalPostedLine, AMemberReactivatedInASubCompanyIsActiveInTheMainCompanyToo) {
  // The blocked member is stored in ALFA alone. BETA has no row yet, so the active one found there
  // at the end can only come from the save.
  Member(true);
  database->SetGeCtrlNumber(kComparesTo, 1);
  database->SetGeCtrlNumber(kMinAmount, 0);
  database->SetGeCtrlNumber(kWindowMonths, 3);  // from 1 March 2024
  SubCompany(true);
  OpenJournal({});
  Save({});
  EXPECT_EQ(RegisterOf(*database).members, "1203453389 1 active Anna");
  EXPECT_EQ(RegisterOf(*Beta()).members, "1203453389 1 active Anna");
}

// Lets the save fail at its first write, then at its second, and so on until it gets through.
// After each failure both companies must be as they were before the journal.
TEST_F(DuesJournalPostedLine, AFailingWriteOfTheSaveLeavesNeitherCompanyChanged) {
  SubCompany(true);
  database->SetGeCtrlString(kNewMembersGroup, u"NYIR");
  // Taken while both registers are still empty. The second status starts from the same state
  // because the loop empties both companies at its end.
  const Register here = RegisterOf(*database);
  const Register main = RegisterOf(*Beta());
  // Every write refused in turn, the memo's the last of them: by a failing device, and as a
  // conflict, which BETA's copy of the new member must not pass over inside the save.
  for (const int16_t status : {engine::kStatusIoError, engine::kStatusConflict}) {
    SCOPED_TRACE(status);
    OpenJournal({.group1 = u"G1"});
    int refused = 0;
    // The counter is the number of writes let through before one is refused, so when the loop ends
    // it equals the number of writes the whole save makes.
    for (;; ++refused) {
      SCOPED_TRACE(refused);
      const String raised = RaisedMessage([&] {
        // Lives just as long as the save, so the cancel and the checks after it work on files that
        // accept writes again.
        const RefusedWrite refusal(refused, RefusedWrite::Of::kWrites, status);
        Save({.subGroup1 = u"A"});
      });
      // No write was refused, so the counter has passed the last one and this save ran to its end.
      // It must then have raised nothing.
      if (!RefusedWrite::Refused()) {
        EXPECT_EQ(raised, kNothingRaised);
        break;
      }
      EXPECT_NE(raised, kNothingRaised);
      // Drops the failed line, so that the next round can insert a new one into the same journal.
      lines->Cancel();
      // These are assertions and not expectations: after one leftover row the later rounds would
      // no longer start from the same state.
      ASSERT_EQ(RegisterOf(*database), here);
      ASSERT_EQ(RegisterOf(*Beta()), main);
      ASSERT_EQ(StoredLines(), 0);
    }
    // The member here and in BETA, the new-member, subgroup and career logs, the line and its
    // memo.
    EXPECT_GE(refused, 10);
    // The memo is the last write, so finding it shows that the final save was complete.
    EXPECT_EQ(StoredMemo(), u"Athugasemd");
    // The new member must have reached BETA in the same form as in ALFA, which also rules out that
    // the failures above passed because BETA is not written at all.
    EXPECT_EQ(RegisterOf(*Beta()).members, RegisterOf(*database).members);
    EXPECT_NE(RegisterOf(*Beta()).careers, "");
    EmptyBothCompanies();
  }
}

// The save has to write a customer row in BETA that is locked elsewhere. Nothing may remain in
// ALFA either, although no row there is locked.
TEST_F(DuesJournalPostedLine, AMainRowLockedByAnotherProcessFailsTheSaveInBothCompanies) {
  Member(false, 0);  // a plain customer here, whom the line makes a member
  const std::unique_ptr<TvqDefaultDatabase> beta = Beta();
  InsertRowInto(tables::ARCustomerTable(*beta),
                {{u"Number", S(kMember)}, {u"Name", S(u"Í aðalfélagi")}, {u"RecType", I(1)}});
  // Read back from the table and not taken from kMember, because the lock is looked up by the
  // number in its stored form.
  const String stored = tables::ARCustomerTable(*beta).vqFieldByName(u"Number")->GetAsString();
  SubCompany(true);
  const Register here = RegisterOf(*database);
  // BETA's row has another name and type 1 at this point, so a partial update would show in the
  // comparison.
  const Register main = RegisterOf(*beta);
  OpenJournal({});
  String raised;
  {
    // Held just for this block: the lock is released before the checks and before the second save.
    HeldResource held =
        HoldRecordLock(installation.CompanyTableFile(u"BETA", u"ARCUST"), 1, stored);
    raised = RaisedMessage([&] { Save({}); });
  }
  EXPECT_NE(raised.find(u"84"), String::npos) << ToUtf8(raised);
  // The journal itself stays open, so the same head takes the repeated line further down.
  lines->Cancel();
  EXPECT_EQ(RegisterOf(*database), here);
  EXPECT_EQ(RegisterOf(*beta), main);
  EXPECT_EQ(StoredLines(), 0);

  // Once the row is free, saving the line again stores it in both companies.
  Save({});
  EXPECT_EQ(RegisterOf(*database).members, "1203453389 1 active Anna");
  // The name is now Anna, so the save has replaced BETA's own version of the member with ALFA's.
  EXPECT_EQ(RegisterOf(*beta).members, "1203453389 1 active Anna");
  EXPECT_EQ(RegisterOf(*beta).careers, "1203453389 C1 11 F1 100 2024-09-01 open");
  // One line and not two, as the refused attempt stored none.
  EXPECT_EQ(StoredLines(), 1);
}

TEST_F(DuesJournalPostedLine, TheMainCompanyIsWrittenThroughTheLinesOwnSessionOnly) {
  SubCompany(true);
  // Asked for after the settings and before the journal, so that the session it names is the one
  // the save will open.
  const TTableClientID mainClient = NextMainClient();
  OpenJournal({});
  std::vector<TTableClientID> sessions;
  {
    // Records the sessions that write while it exists, which is why the journal is opened before
    // it and the result is read inside the block.
    const WritingSessions writes;
    Save({});
    sessions = WritingSessions::Seen();
  }
  // A second session writing BETA's files inside the save could find them in use.
  ASSERT_EQ(sessions.size(), 2u);
  for (const TTableClientID& session : sessions) {
    // With two sessions seen, each has to be either ALFA's own or the one main-company session.
    // Any other session would be a further writer.
    EXPECT_TRUE(SameClientId(session, database->ClientID()) || SameClientId(session, mainClient));
  }
  // Confirms that BETA was really written, as the session check alone says nothing about what was
  // stored.
  EXPECT_EQ(RegisterOf(*Beta()).members, "1203453389 2 active Finnst ekki í þjóðskrá");
}

// The two companies commit one after the other, ALFA first. When BETA's commit fails, ALFA's can
// no longer be undone, so the message has to say what was stored and what was not.
TEST_F(DuesJournalPostedLine, AMainCompanyThatFailsToCommitLeavesTheLineStoredAndSaysSo) {
  Member(false);
  SubCompany(true);
  const TTableClientID mainClient = NextMainClient();
  OpenJournal({});
  // As a caller that keeps a failed edit to post it again: a stored line must not be kept so.
  lines->CancelOnPostExceptions = false;
  String raised;
  {
    // Refuses the commit of this one session, so the commit in ALFA goes through.
    const RefusedCommit refusal(mainClient);
    raised = RaisedMessage([&] { Save({}); });
  }
  EXPECT_NE(raised.find(u"stored in company ALFA"), String::npos) << ToUtf8(raised);
  EXPECT_NE(raised.find(u"main company BETA was not updated"), String::npos) << ToUtf8(raised);
  // Despite the exception and the setting above, the line has left its edit, because it is already
  // stored in ALFA.
  EXPECT_EQ(lines->State(), dsBrowse) << "a second post must not store the line twice";
  EXPECT_EQ(StoredLines(), 1);
  EXPECT_EQ(StoredMemo(), u"Athugasemd");
  EXPECT_EQ(RegisterOf(*database).careers, "1203453389 C1 11 F1 100 2024-09-01 open");
  // ALFA has the career and BETA has none, which is the difference that the second save below
  // makes up for.
  EXPECT_EQ(RegisterOf(*Beta()).careers, "");

  // Saving the line again brings the main company up to date.
  lines->Edit();
  // No field is changed, yet the post does the register work again. It updates the stored line
  // instead of adding one, and it must not add a second career in BETA.
  lines->Post();
  EXPECT_EQ(StoredLines(), 1);
  EXPECT_EQ(RegisterOf(*Beta()).careers, "1203453389 C1 11 F1 100 2024-09-01 open");
  EXPECT_EQ(RegisterOf(*Beta()).memberships, "1203453389 F1 2024-09-01 open");
}

}  // namespace
}  // namespace brennic::test
