// The texts of membership applications, the state of an election ballot by the network clock,
// the moderator of the last meeting and the booking-centre switch.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "foundation/network_time.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

using lookups::FieldDateTime;
using lookups::FieldInteger;
using lookups::FieldText;
using lookups::FindExact;

constexpr int32_t kGroupsByCode = 1;
constexpr int32_t kMeetingsInCreationOrder = 0;
// GetGeMemo finds a text by this table id, the group row's RecordId and one of the two memo
// numbers below, so a changed value would look for stored texts under another key.
constexpr int32_t kApplicationGroupTableId = 10640;
constexpr int32_t kAcceptTextMemo = 101;
constexpr int32_t kDenialTextMemo = 102;
constexpr int32_t kBallotOpen = 1;

}  // namespace

TDateTime TvqDefaultDatabase::BallotClock() {
  return NtpServerList.empty() ? Now() : GetNetworkTime(NtpServerList);
}

String TvqDefaultDatabase::GetORMemberShipApplicationTypeDescription(
    const String& applicationGroup) {
  TvqTable& groups = tables::ORMemberApplicationGroupTable(*this);
  // The row must be found before Description is read, because FieldText takes it from the table's
  // current row. An unknown group gives an empty text.
  return FindExact(groups, kGroupsByCode, {Variant::Str(applicationGroup)})
             ? FieldText(groups, u"Description")
             : String();
}

// The texts are the group row's memos, as the group table's own accept and denial fields read them.
String TvqDefaultDatabase::GetORMembershipApplicationMemoText(const String& applicationGroup,
                                                              int32_t status) {
  // Memo 0 means that the status has no text. It is tested before the search below, so status 1,
  // for example, returns empty without moving the group table.
  const int32_t memo = status == 3 || status == 5 ? kAcceptTextMemo
                       : status == 4              ? kDenialTextMemo
                                                  : 0;
  TvqTable& groups = tables::ORMemberApplicationGroupTable(*this);
  if (memo == 0 || !FindExact(groups, kGroupsByCode, {Variant::Str(applicationGroup)})) {
    return String();
  }
  return GetGeMemo(kApplicationGroupTableId, FieldInteger(groups, u"RecordId"), memo, 0);
}

String TvqDefaultDatabase::GetORMembershipApplicationResultString(
    const std::map<int32_t, String>* apptypes, const String& /*member*/) {
  // A null map gives an empty string, while an empty map goes on to the switch and gets the
  // message of case 0.
  if (apptypes == nullptr) return String();
  std::vector<String> pairs;
  // Each application adds two entries, its number and then its description, so the cases below are
  // twice the number of applications: {7: A, 9: B} gives four entries and reaches case 4. An
  // unknown group still adds an empty description, which keeps the pairs aligned.
  for (const auto& [number, group] : *apptypes) {
    pairs.push_back(IntToStr(number));
    pairs.push_back(GetORMemberShipApplicationTypeDescription(group));
  }
  switch (pairs.size()) {
    case 0:
      return FormatCatalogMessage(u"Engin tegund umsóknar", {}, 3044161);
    case 2:
      return FormatCatalogMessage(u"Umsókn númer %s: %s hefur verið móttekin",
                                  {pairs[0], pairs[1]}, 3044162);
    case 4:
      return FormatCatalogMessage(u"Umsóknir númer %s: %s og %s: %s hafa verið mótteknar",
                                  {pairs[0], pairs[1], pairs[2], pairs[3]}, 3044163);
    default:
      // Three or more applications still get a receipt.
      return FormatCatalogMessage(u"Umsóknir hafa verið mótteknar", {}, 3044165);
  }
}

bool TvqDefaultDatabase::BallotIsOpen(const String& ballotId, TDateTime checkDate) {
  // This call comes first because Status and the dates are then read from the ballot table's
  // current row, with no search here.
  if (!ORElectionBallotExists(ballotId, false)) return false;
  TvqTable& ballots = tables::ORElectionBallotTable(*this);
  if (FieldInteger(ballots, u"Status") != kBallotOpen) return false;
  const TDateTime time = std::fabs(checkDate) <= 1e-12 ? BallotClock() : checkDate;
  // DateFrom is inside the period and DateTo is outside: a ballot from 09:00 to 17:00 is open at
  // exactly 09:00 and closed at exactly 17:00.
  return FieldDateTime(ballots, u"DateFrom") <= time && time < FieldDateTime(ballots, u"DateTo");
}

// Looser than BallotIsOpen: a status other than 0 will do and DateTo is not read, so a ballot
// whose period has ended still counts as started.
bool TvqDefaultDatabase::BallotHasStarted(const String& ballotId) {
  if (!ORElectionBallotExists(ballotId, false)) return false;
  TvqTable& ballots = tables::ORElectionBallotTable(*this);
  if (FieldInteger(ballots, u"Status") == 0) return false;
  return FieldDateTime(ballots, u"DateFrom") <= BallotClock();
}

String TvqDefaultDatabase::GetLastORMeetingModerator() {
  TvqTable& meetings = tables::ORMeetingHeadTable(*this);
  meetings.SetIndexNumber(kMeetingsInCreationOrder);
  // Last() follows the index in use, so the index has to be set before it.
  meetings.Last();
  // Both flags together mean an empty table; after a move to the last row, Eof alone would not
  // prove that.
  if (meetings.Eof() && meetings.Bof()) return String();
  return FieldText(meetings, u"Moderator");
}

bool TvqDefaultDatabase::UseMembershipCompanyForBooking() { return CompanyIsBookingCenter(); }

}  // namespace brennic
