// What a posted dues-remittance line tells the member register, over real files with the clock
// at 15 June 2024: whether its Supporter is made a member, and whether the remittance
// re-activates an inactive one (window, minimum, the amount compared, the manual groups).
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/string_functions.h"
#include "tables/dues_journal_fixture.h"

namespace brennic::test {
namespace {

// PERSISTENT: the re-activation settings.
constexpr int32_t kMinAmount = 24753, kComparesTo = 24754, kWindowMonths = 24711;
constexpr char16_t kMember[] = u"1203453389";

class DuesJournalMemberRegister : public DuesJournalTest {
 protected:
  DuesJournalMemberRegister() {
    auto funds = database->Factory(IDTABLEDOFUNDS, u"COMPANY");
    InsertRowInto(*funds, {{u"FundCode", S(u"FEL")}, {u"XMLFundID", I(1)}});
    InsertRowInto(*funds, {{u"FundCode", S(u"SJU")}, {u"XMLFundID", I(0)}});
  }
  void Member(bool blocked, int32_t recType = 1) {
    InsertRowInto(tables::ARCustomerTable(*database), {{u"Number", S(kMember)},
                                                       {u"Name", S(u"Anna")},
                                                       {u"RecType", I(recType)},
                                                       {u"Blocked", Variant::Boolean(blocked)}});
  }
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
    lines->Obj()->HeadId()->SetAsInteger(heads->Obj()->RecordId()->GetAsInteger());
    lines->Obj()->Supporter()->SetAsString(kMember);
    lines->Obj()->DateFrom()->SetAsInteger(dateFrom);
    for (int32_t slot = 1; slot <= 3; ++slot) {
      lines->SetFundsAmount(slot, amounts[static_cast<size_t>(slot - 1)]);
    }
    return lines;
  }
  bool Blocked() {
    TvqTable& customers = tables::ARCustomerTable(*database);
    customers.First();
    return customers.vqFieldByName(u"Blocked")->GetAsBoolean();
  }
};

TEST_F(DuesJournalMemberRegister, AnInactiveMemberIsReactivatedByALargeEnoughRecentRemittance) {
  struct Case {
    const char* what;
    bool blocked = true, manualGroup = false, changeIt = true;
    int32_t comparesTo = 1, minimum = 0;
    std::array<const char16_t*, 3> codes{u"SJU", u"FEL", u""};
    std::array<double, 3> amounts{0.5, 0.5, 0};
    int32_t dateFrom = JournalDay(2024, 3, 1);
    bool expected = true;
  };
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
    EXPECT_EQ(line->DoMemberActiveStatusChange(c.changeIt, true), c.expected);
    EXPECT_EQ(Blocked(), c.blocked && !(c.expected && c.changeIt));
    line->Cancel();
    // The next case starts from no member and no group.
    for (int32_t table : {IDTABLEARCUSTOMERS, IDTABLEORGROUPLINE, IDTABLEORGROUPLINK}) {
      auto rows = database->Factory(table, u"COMPANY");
      for (rows->First(); !rows->Eof();) rows->Delete();
    }
  }
}

TEST_F(DuesJournalMemberRegister, ALineWhoseSupporterIsNoCustomerReactivatesNobody) {
  auto line = Line({u"FEL", u"", u""}, {100, 0, 0}, JournalDay(2024, 6, 1));
  EXPECT_FALSE(line->DoMemberActiveStatusChange(true, true));
  line->Cancel();
}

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
    ASSERT_FALSE(customers.Eof());
    EXPECT_EQ(Trim(customers.vqFieldByName(u"Number")->GetAsString()), kMember);
    const int32_t recType = customers.vqFieldByName(u"RecType")->GetAsInteger();
    if (c.recType >= 0) EXPECT_EQ(recType, c.recType == 2 ? 2 : 1);
    EXPECT_TRUE(recType == 1 || recType == 2) << recType;
    if (c.recType < 0) {
      EXPECT_EQ(customers.vqFieldByName(u"Name")->GetAsString(), u"Finnst ekki í þjóðskrá");
    }
    auto rows = database->Factory(IDTABLEARCUSTOMERS, u"COMPANY");
    for (rows->First(); !rows->Eof();) rows->Delete();
  }
}

TEST_F(DuesJournalMemberRegister, ASavedLineResetsItsHeadAndStoresItsMemoUnlessInFixMode) {
  for (const bool fixMode : {false, true}) {
    SCOPED_TRACE(fixMode ? "in fix mode" : "saved");
    auto heads = Heads();
    heads->Insert();
    heads->Post();
    const int32_t head = heads->Obj()->RecordId()->GetAsInteger();
    heads->Edit();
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
    const int32_t lineId = lines->Obj()->LineId()->GetAsInteger();
    heads->Refresh();
    EXPECT_EQ(heads->Obj()->Status()->GetAsInteger(), fixMode ? 5 : 0);
    EXPECT_EQ(Trim(database->GetGeMemo(IDTABLEORJOURNALLINE, head, lineId, 101)),
              fixMode ? u"" : u"Athugasemd");
  }
}

}  // namespace
}  // namespace brennic::test
