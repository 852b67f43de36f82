// Log-ins of the installation's programs, the log-in history and attempts, the closed-user and
// user-kind checks, and the action log. A log-in row is live while its owner holds a record
// lock on it; the counts here are snapshots that may be out of date at once.
#include <unordered_set>

#include "companydb/company_rows.h"
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/adapter_address.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/process_identity.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "records/values/generated/value_objects.h"

namespace brennic {
namespace {

constexpr int32_t kMsgUser = 3030137;        // "Notandi"
constexpr int32_t kMsgUserClosed = 3033359;  // "Notandi %s er óvirkur."
// Longer computer names are cut to this many characters before they go into an attempt row.
constexpr size_t kComputerNameMax = 16;
// The system of the attempt rows this program writes.
constexpr const char16_t* kAttemptSystem = u"vq";

bool SameUser(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

struct LiveLogIns {
  int32_t count = 0;
  String lastUser, lastCompany;  // of the last log-in counted
};

// Counts the rows that have a live lock, for one company or, with an empty companyId, for all of
// them. Index 4 starts with CompanyId, which is what the range is set on. With skipCurrentUser,
// every log-in of the database's current user is left out, not just this session's.
LiveLogIns CountLiveLogIns(TvqDefaultDatabase& database, const String& companyId,
                           bool skipCurrentUser) {
  TvqTable& table = tables::LoggedInTable(database);
  table.SetIndexNumber(4);
  if (!companyId.empty()) table.SetRange({Variant::Str(companyId)}, {Variant::Str(companyId)});
  LiveLogIns live;
  try {
    for (table.First(); !table.Eof(); table.Next()) {
      const String user = RowText(table, u"UserId");
      if (skipCurrentUser && SameUser(user, database.UserId)) continue;
      // The owner's own session may hold the lock: a probe that sees every session.
      if (!database.RecordLocked(table, false)) continue;
      ++live.count;
      live.lastUser = user;
      live.lastCompany = RowText(table, u"CompanyId");
    }
  } catch (...) {
    // The range has to go on the failing path too: other methods search this same log-in table and
    // would see only the one company's rows.
    table.CancelRange();
    throw;
  }
  table.CancelRange();
  return live;
}

// Walks the table's current range from the last row to the first while visit answers true.
template <class Visit>
void WalkBackwards(TvqTable& table, Visit visit) {
  // Both tests come before the first visit, so an empty range never calls visit, which may
  // therefore read the current row without checking.
  for (table.Last(); !table.Bof() && !table.IsEmpty(); table.Prior()) {
    if (!visit()) return;
  }
}

}  // namespace

// A hit leaves the log-in table on the row found, and IsOkToLogIn relies on that position.
bool TvqDefaultDatabase::UserLoggedInExists(int32_t recordType, const String& userId,
                                            const String& system) {
  TvqTable& table = tables::LoggedInTable(*this);
  table.SetIndexNumber(2);
  return table.Findkey({Variant::Integer(recordType), Variant::Str(userId), Variant::Str(system)});
}

bool TvqDefaultDatabase::IsOkToLogIn(int32_t recordType, const String& userId,
                                     const String& system) {
  if (!UserLoggedInExists(recordType, userId, system)) return true;
  // Tests the lock of the row that UserLoggedInExists has just found, so nothing may move the
  // table in between. A row whose lock is gone was left by a session that has ended and does not
  // stop a new log-in; a row still locked does.
  return !RecordLocked(tables::LoggedInTable(*this), false);
}

// Answers from the row alone, without the lock test that IsOkToLogIn and the counts make, so a row
// that nobody holds any more still gives true.
bool TvqDefaultDatabase::UserIsLoggedIn(const String& userId) {
  TvqTable& table = tables::LoggedInTable(*this);
  table.SetIndexNumber(1);
  return table.Findkey({Variant::Str(userId)});
}

int32_t TvqDefaultDatabase::NumberOfLoggedInUsersInCompany(const String& companyId,
                                                           bool skipCurrentUser) {
  return CountLiveLogIns(*this, companyId, skipCurrentUser).count;
}

bool TvqDefaultDatabase::UserIsLoggedInCompany(const String& companyId) {
  // The current user is skipped, so true means that somebody else is logged in to the company.
  return NumberOfLoggedInUsersInCompany(companyId, true) > 0;
}

bool TvqDefaultDatabase::UserIsLoggedInCompany(const String& companyId, String& message) {
  // The message names a log-in that was counted, not whatever row the walk ended on.
  const LiveLogIns live = CountLiveLogIns(*this, companyId, true);
  // When nobody else is logged in, message keeps whatever the caller had in it.
  if (live.count == 0) return false;
  message = u"User: " + live.lastUser + u" Logged in: " + live.lastCompany;
  return true;
}

// Takes at most one line per company, the newest, by walking the user's heads backwards and the
// lines of each head backwards. With maxItems 2 and lines that read A, A, B, C from the newest,
// the list becomes A, B and the walk stops before C.
LoggedInHistoryList TvqDefaultDatabase::GetLoggedInHistoryForUser(const String& userId,
                                                                  int32_t maxItems) {
  LoggedInHistoryList list;
  std::unordered_set<String> taken;
  TvqTable& heads = tables::LoggedInHistoryHeadTable(*this);
  TvqTable& lines = tables::LoggedInHistoryLineTable(*this);
  heads.SetIndexNumber(2);
  lines.SetIndexNumber(0);
  // Carries the stop from the inner walk to the outer one: a false from the line visit ends only
  // the current head's lines, and the head visit then returns the same answer to end the heads.
  bool full = false;
  WithinRange(heads, {Variant::Str(userId)}, [&] {
    WalkBackwards(heads, [&] {
      const int32_t headId = heads.vqFieldByName(u"RecordId")->GetAsInteger();
      WithinRange(lines, {Variant::Integer(headId)}, [&] {
        WalkBackwards(lines, [&] {
          const String company = RowText(lines, u"CompanyId");
          // The set is tested first, so a company already taken costs no lookup. A company that
          // does not exist is passed over and uses up none of maxItems.
          if (taken.count(company) == 0 && CompanyExists(company, false)) {
            auto line = std::make_unique<LoggedInHistoryLineValueObject>();
            // The values have to be copied now, as the walk moves the table to another row next.
            lines.AssignFields(*line);
            list.push_back(std::move(line));
            taken.insert(company);
          }
          // Tested after the line, so a limit of 0 or less still takes the first line's company.
          full = static_cast<int32_t>(list.size()) >= maxItems;
          return !full;
        });
      });
      return !full;
    });
  });
  return list;
}

void TvqDefaultDatabase::AttemptsLogInTable(const String& user, uint8_t errorCode) {
  TvqTable& table = tables::AttemptsTable(*this);
  table.Insert();
  table.vqFieldByName(u"System")->SetAsString(kAttemptSystem);
  table.vqFieldByName(u"UserId")->SetAsString(user);
  table.vqFieldByName(u"MACAddress")->SetAsString(GetMACAddress());
  // Date and time are kept in UTC as two packed integers.
  table.vqFieldByName(u"AttemptDate")->SetAsInteger(static_cast<int32_t>(UtcTodayRec()));
  table.vqFieldByName(u"AttemptTime")->SetAsInteger(static_cast<int32_t>(UtcNowTimeRec()));
  table.vqFieldByName(u"ComputerName")->SetAsString(GetLocalComputerName().substr(0, kComputerNameMax));
  table.vqFieldByName(u"TerminalName")->SetAsString(GetTerminalClientName());
  table.vqFieldByName(u"ErrorCode")->SetAsInteger(errorCode);
  table.Post();
}

// With raiseIfNot a closed user raises instead of giving true, so for a user who is found the call
// then returns only if the user is open.
bool TvqDefaultDatabase::UserIsClosed(const String& userId, bool raiseIfNot) {
  // A missing user reads nothing from whatever row the table stood on.
  if (!SeekUserById(userId)) {
    return ExistsAnswer(false, raiseIfNot, u"Notandi", kMsgUser, userId);
  }
  // Reads the row on which SeekUserById left the users table.
  const bool closed = tables::UsersTable(*this).vqFieldByName(u"Closed")->GetAsBoolean();
  if (closed && raiseIfNot) {
    throw Exception(FormatCatalogMessage(u"Notandi %s er óvirkur.", {userId}, kMsgUserClosed));
  }
  return closed;
}

bool TvqDefaultDatabase::ValidUserType(TComboBox_AllowedUsers allowedUsers) {
  switch (allowedUsers) {
    case TComboBox_AllowedUsers::_cbAllUsers:
      return true;
    case TComboBox_AllowedUsers::_cbUserWithAdminRights:
      return UserHasAdminRights(UserId);
    case TComboBox_AllowedUsers::_cbUserAdmin:
      return UserIsAdmin(UserId);
  }
  // Reached only by a value outside the three kinds, such as one cast from a stored number; it is
  // refused.
  return false;
}

void TvqDefaultDatabase::CreateGeActionLogg(int32_t linkType, int32_t linkId, int32_t linkLineId,
                                            int32_t actionType, int32_t actionSubType,
                                            const String& detail, TvqDatabase* database,
                                            const String& reference) {
  // Compares the objects themselves: a call made for another database, or with null, writes no row
  // and reports nothing.
  if (database != this) return;
  TvqTable& table = tables::GeActionLoggTable(*this);
  table.Insert();
  table.vqFieldByName(u"LinkType")->SetAsInteger(linkType);
  table.vqFieldByName(u"LinkId")->SetAsInteger(linkId);
  table.vqFieldByName(u"LinkLineId")->SetAsInteger(linkLineId);
  table.vqFieldByName(u"ActionDate")->SetAsDateTime(Now());
  table.vqFieldByName(u"ActionType")->SetAsInteger(actionType);
  table.vqFieldByName(u"ActionSubType")->SetAsInteger(actionSubType);
  // The user is the one this database is logged in as; the caller has no say in it.
  table.vqFieldByName(u"User")->SetAsString(UserId);
  table.vqFieldByName(u"Detail")->SetAsString(detail);
  table.vqFieldByName(u"Reference")->SetAsString(reference);
  table.Post();
}

}  // namespace brennic
