// Log-ins against live rows (locked by a helper process) and stale ones, the log-in history, the
// attempt row, the closed-user and user-kind checks and the action log.
#include <gtest/gtest.h>

#include <vector>

#include "companydb/logins_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/adapter_address.h"
#include "foundation/packed_dates.h"
#include "foundation/process_identity.h"
#include "platform/datetime.h"
#include "records/logins/login_tables.h"
#include "records/values/generated/value_objects.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "tables/ge/action_logg_table.h"
#include "tables/system/users_table.h"

namespace brennic {
namespace {

using Logins = test::LoginsTest;

TEST_F(Logins, OnlyLockedRowsAreLiveLogIns) {
  AddLogIn(u"JON", u"ALFA");
  AddLogIn(u"Admin", u"ALFA");  // the logged-on user's own
  AddLogIn(u"SIGGA", u"BETA");
  AddLogIn(u"OLD", u"DELTA");
  // Last in ALFA's range: a message taken from the row the count ends on would name it.
  AddLogIn(u"GUDA", u"ALFA");
  test::HeldResource jon = HoldLogIn(u"JON");
  test::HeldResource admin = HoldLogIn(u"Admin");
  test::HeldResource sigga = HoldLogIn(u"SIGGA");

  EXPECT_FALSE(database->IsOkToLogIn(1, u"JON", u"vq"));
  EXPECT_TRUE(database->IsOkToLogIn(1, u"GUDA", u"vq"));  // stale
  EXPECT_TRUE(database->IsOkToLogIn(1, u"NOBODY", u"vq"));
  EXPECT_TRUE(database->IsOkToLogIn(2, u"JON", u"vq"));
  EXPECT_TRUE(database->UserLoggedInExists(1, u"GUDA", u"vq"));
  EXPECT_TRUE(database->UserIsLoggedIn(u"GUDA"));
  EXPECT_FALSE(database->UserIsLoggedIn(u"NOBODY"));

  EXPECT_EQ(database->NumberOfLoggedInUsersInCompany(u"ALFA", true), 1);
  EXPECT_EQ(database->NumberOfLoggedInUsersInCompany(u"ALFA", false), 2);
  EXPECT_EQ(database->NumberOfLoggedInUsersInCompany(u"", true), 2);
  EXPECT_EQ(database->NumberOfLoggedInUsersInCompany(u"", false), 3);

  String message;
  EXPECT_TRUE(database->UserIsLoggedInCompany(u"ALFA", message));
  EXPECT_EQ(message, u"User: JON Logged in: ALFA");
  EXPECT_TRUE(database->UserIsLoggedInCompany(u"BETA"));
  message = u"unchanged";
  EXPECT_FALSE(database->UserIsLoggedInCompany(u"DELTA", message));  // only a stale row
  EXPECT_EQ(message, u"unchanged");

  jon.Release();  // JON's program ends without removing its row
  EXPECT_TRUE(database->IsOkToLogIn(1, u"JON", u"vq"));
  EXPECT_FALSE(database->UserIsLoggedInCompany(u"ALFA"));
  EXPECT_EQ(database->NumberOfLoggedInUsersInCompany(u"ALFA", false), 1);
}

class LogInHistory : public test::LoginsTest {
 protected:
  int32_t AddHead(const String& user) {
    return AddRow<TTableLoggedInHistoryHead>({{u"UserId", Variant::Str(user)}});
  }
  void AddLines(int32_t head, std::initializer_list<const char16_t*> companies) {
    int sequence = 0;
    for (const char16_t* company : companies) {
      AddRow<TTableLoggedInHistoryLine>({{u"HeadId", Variant::Integer(head)},
                                         {u"SequenceNumber", Variant::Integer(++sequence)},
                                         {u"CompanyId", Variant::Str(company)}});
    }
  }
  std::vector<String> Companies(const String& user, int32_t maxItems) {
    std::vector<String> companies;
    for (const auto& line : database->GetLoggedInHistoryForUser(user, maxItems)) {
      companies.push_back(line->CompanyId);
    }
    return companies;
  }
};

TEST_F(LogInHistory, EachExistingCompanyOnceNewestFirstUpToTheLimit) {
  AddCompanies({u"ALFA", u"BETA", u"DELTA"});
  const int32_t older = AddHead(u"JON");
  AddLines(older, {u"ALFA", u"BETA", u"DELTA"});
  AddLines(AddHead(u"GUDA"), {u"ALFA"});
  const int32_t newer = AddHead(u"JON");
  AddLines(newer, {u"GAMMA", u"BETA"});  // GAMMA no longer exists

  const struct {
    int32_t maxItems;
    std::vector<String> expected;
  } cases[] = {
      {10, {u"BETA", u"DELTA", u"ALFA"}},
      {2, {u"BETA", u"DELTA"}},
      {0, {u"BETA"}},  // the limit is tested after the first line
  };
  for (const auto& c : cases) EXPECT_EQ(Companies(u"JON", c.maxItems), c.expected) << c.maxItems;
  EXPECT_TRUE(Companies(u"NOBODY", 10).empty());

  const LoggedInHistoryList list = database->GetLoggedInHistoryForUser(u"JON", 1);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->HeadId, newer);
  EXPECT_EQ(list[0]->SequenceNumber, 2);
}

TEST_F(Logins, AnAttemptRowCarriesThisMachineAndTheUtcClock) {
  // 17 December 2026 09:30:15.25 local, one hour ahead of UTC.
  test_support::PinnedClock clock(EncodeDate(2026, 12, 17) + EncodeTime(9, 30, 15, 250), 60, "CET-1");
  database->AttemptsLogInTable(u"JON", 7);
  auto attempts = database->Factory<TTableAttempts>();
  attempts->First();
  ASSERT_FALSE(attempts->Eof());
  auto text = [&](const char16_t* name) { return attempts->vqFieldByName(name)->GetAsString(); };
  auto number = [&](const char16_t* name) { return attempts->vqFieldByName(name)->GetAsInteger(); };
  EXPECT_EQ(text(u"System"), u"vq");
  EXPECT_EQ(text(u"UserId"), u"JON");
  EXPECT_EQ(text(u"MACAddress"), GetMACAddress());
  EXPECT_EQ(static_cast<uint32_t>(number(u"AttemptDate")), PackDateRec(2026, 12, 17));
  // As every stored time: the low byte of the milliseconds last.
  EXPECT_EQ(static_cast<uint32_t>(number(u"AttemptTime")), PackTimeRec(8, 30, 15, 250));
  EXPECT_EQ(text(u"ComputerName"), GetLocalComputerName().substr(0, 16));
  EXPECT_EQ(text(u"TerminalName"), GetTerminalClientName());
  EXPECT_EQ(number(u"ErrorCode"), 7);
  attempts->Next();
  EXPECT_TRUE(attempts->Eof());
}

TEST_F(Logins, ClosedUsers) {
  AddRow<TTableUsers>({{u"UserId", Variant::Str(u"OPEN")}});
  AddRow<TTableUsers>({{u"UserId", Variant::Str(u"SHUT")}, {u"Closed", Variant::Boolean(true)}});
  EXPECT_FALSE(database->UserIsClosed(u"OPEN", true));
  EXPECT_TRUE(database->UserIsClosed(u"SHUT", false));
  // The users table now stands on SHUT's row: a missing user must not answer from it.
  EXPECT_FALSE(database->UserIsClosed(u"MISSING", false));
  EXPECT_EQ(test::RaisedMessage([&] { database->UserIsClosed(u"SHUT", true); }),
            u"Notandi SHUT er óvirkur.");
  EXPECT_EQ(test::RaisedMessage([&] { database->UserIsClosed(u"MISSING", true); }),
            u"Notandi \"MISSING\" er ekki til.");
}

TEST_F(Logins, UserKinds) {
  // "Admin" has its row from the sample installation.
  AddRow<TTableUsers>(
      {{u"UserId", Variant::Str(u"GUDA")}, {u"HasAdminRights", Variant::Boolean(true)}});
  AddRow<TTableUsers>({{u"UserId", Variant::Str(u"JON")}});
  using K = TComboBox_AllowedUsers;
  const struct {
    const char16_t* user;
    bool all, withAdminRights, admin;
  } cases[] = {
      {u"Admin", true, true, true},
      {u"GUDA", true, true, false},  // administrator rights without being "Admin"
      {u"JON", true, false, false},
  };
  for (const auto& c : cases) {
    database->UserId = c.user;
    EXPECT_EQ(database->ValidUserType(K::_cbAllUsers), c.all) << ToUtf8(c.user);
    EXPECT_EQ(database->ValidUserType(K::_cbUserWithAdminRights), c.withAdminRights)
        << ToUtf8(c.user);
    EXPECT_EQ(database->ValidUserType(K::_cbUserAdmin), c.admin) << ToUtf8(c.user);
    EXPECT_FALSE(database->ValidUserType(static_cast<K>(3))) << ToUtf8(c.user);
  }
}

TEST_F(Logins, TheActionLogIsWrittenOnlyThroughItsOwnDatabase) {
  test_support::PinnedClock clock(EncodeDate(2026, 12, 17) + EncodeTime(9, 30, 0, 0));
  TvqDefaultDatabase other;
  database->CreateGeActionLogg(1, 2, 3, 4, 5, u"annað", &other, u"R");
  database->CreateGeActionLogg(1, 2, 3, 4, 5, u"annað", nullptr, u"R");
  EXPECT_EQ(RowCount<TTableGeActionLogg>(), 0);

  database->CreateGeActionLogg(10, 20, 30, 40, 50, u"Breytt verð", database.get(), u"Tilv-1");
  auto log = database->Factory<TTableGeActionLogg>();
  log->First();
  ASSERT_FALSE(log->Eof());
  auto number = [&](const char16_t* name) { return log->vqFieldByName(name)->GetAsInteger(); };
  EXPECT_EQ(number(u"LinkType"), 10);
  EXPECT_EQ(number(u"LinkId"), 20);
  EXPECT_EQ(number(u"LinkLineId"), 30);
  EXPECT_EQ(number(u"ActionType"), 40);
  EXPECT_EQ(number(u"ActionSubType"), 50);
  EXPECT_EQ(number(u"Count"), 0);
  EXPECT_DOUBLE_EQ(log->vqFieldByName(u"ActionDate")->GetAsDateTime(), Now());
  EXPECT_EQ(log->vqFieldByName(u"User")->GetAsString(), u"Admin");
  EXPECT_EQ(log->vqFieldByName(u"Detail")->GetAsString(), u"Breytt verð");
  EXPECT_EQ(log->vqFieldByName(u"Reference")->GetAsString(), u"Tilv-1");
  log->Next();
  EXPECT_TRUE(log->Eof());
}

}  // namespace
}  // namespace brennic
