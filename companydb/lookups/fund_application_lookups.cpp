// The fund, grant-application and election lookups that walk or test more than one search: a
// fund by its kind, an application by number with its member, fund or another record, a member's
// applications since a date, and a ballot given as text.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/do_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/not_found_captions.h"
#include "companydb/lookups/range_walks.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// Finds funds, applications and ballots where a key search alone does not settle the answer. The
// three application tests by number share FindApplication, which narrows the table to one number
// and lets a lambda judge each row through the same table reference. Their order of arguments
// picks the overload: number and member, fund and number, or record id to skip and number. On a
// hit the application table stays on the matching row.
constexpr int32_t kFundSALTypeValueList = 417;
constexpr int32_t kApplicationsByNumber = 1;
constexpr int32_t kApplicationsByMemberAndFund = 8;

// Walks the applications of one number, the range left set, up to the first that passes.
bool FindApplication(TvqTable& applications, int32_t applicationNumber,
                     const std::function<bool()>& test) {
  // The index has to be chosen before the range, because the range value is matched against the
  // key of the current index.
  applications.SetIndexNumber(kApplicationsByNumber);
  applications.SetRange({Variant::Integer(applicationNumber)});
  for (applications.First(); !applications.Eof(); applications.Next()) {
    if (test()) return true;
  }
  // After a miss the table stands at the end of the range, so there is no row for a caller to
  // read.
  return false;
}

void RaiseApplicationNotFound(int32_t applicationNumber) {
  RaiseNotFound(lookups::CatalogueCaption(u"Umsókn", 3028835), IntToStr(applicationNumber));
}

}  // namespace

bool TvqDefaultDatabase::ORFundExists(TComboBox_PrFundSALTypeType fundSALType, bool raiseIfNot) {
  TvqTable& funds = tables::DoFundTable(*this);
  funds.SetIndexNumber(0);
  // No index is searched by XMLFundID, so the funds are read one by one and the first match wins.
  // The table is left on that fund.
  for (funds.First(); !funds.Eof(); funds.Next()) {
    if (lookups::FieldInteger(funds, u"XMLFundID") == static_cast<int32_t>(fundSALType)) {
      return true;
    }
  }
  if (raiseIfNot) {
    throw Exception(FormatCatalogMessage(
        u"Sjóður af tegundinni %s er ekki til",
        {lookups::ValueListCaption(kFundSALTypeValueList, static_cast<int32_t>(fundSALType))},
        3037262));
  }
  return false;
}

bool TvqDefaultDatabase::ORApplicationExists(int32_t applicationNumber, const String& member,
                                             bool raiseIfNot) {
  TvqTable& applications = tables::ORApplicationHeadTable(*this);
  // The wanted member is converted once, outside the walk. Both sides go through ToAnsi so that
  // CompareTrimmedShort sees them in the same form.
  const AnsiStr wanted = ToAnsi(member);
  const bool found = FindApplication(applications, applicationNumber, [&] {
    return CompareTrimmedShort(ToAnsi(lookups::FieldText(applications, u"Member")), wanted) == 0;
  });
  if (!found && raiseIfNot) {
    throw Exception(FormatCatalogMessage(u"Umsókn nr. %s fyrir félagsmanninn %s finnst ekki",
                                         {IntToStr(applicationNumber), TrimLeftChar(member, u' ')},
                                         3037691));
  }
  return found;
}

bool TvqDefaultDatabase::ORApplicationExists(const String& fundCode, int32_t applicationNumber,
                                             bool raiseIfNot) {
  TvqTable& applications = tables::ORApplicationHeadTable(*this);
  const bool found = FindApplication(applications, applicationNumber, [&] {
    // Fund codes are compared by the Icelandic text rules and not byte by byte.
    return CompareTextIcelandic(lookups::FieldText(applications, u"FundCode"), fundCode) == 0;
  });
  // The error names the application number only, not the fund that failed to match.
  if (!found && raiseIfNot) RaiseApplicationNotFound(applicationNumber);
  return found;
}

bool TvqDefaultDatabase::ORApplicationExists(int32_t skipRecordid, int32_t applicationNumber,
                                             bool raiseIfNot) {
  TvqTable& applications = tables::ORApplicationHeadTable(*this);
  // Another application with the same number than the caller's own row.
  const bool found = FindApplication(applications, applicationNumber, [&] {
    // If records 10 and 12 both have number 500, skipping 10 finds 12 and answers true. If 10 is
    // the only one, the answer is false.
    return lookups::FieldInteger(applications, u"RecordId") != skipRecordid;
  });
  if (!found && raiseIfNot) RaiseApplicationNotFound(applicationNumber);
  return found;
}

bool TvqDefaultDatabase::MemberHasORApplication(const String& member, const String& fundCode,
                                                int32_t datePeriodFrom) {
  TvqTable& applications = tables::ORApplicationHeadTable(*this);
  // The comparison is strict: an application dated exactly datePeriodFrom does not count. Unlike
  // FindApplication, this walk does not leave its range set.
  return lookups::FindInRange(
      applications, kApplicationsByMemberAndFund, {Variant::Str(member), Variant::Str(fundCode)},
      [&] { return lookups::FieldDate(applications, u"ApplicationDate") > datePeriodFrom; });
}

bool TvqDefaultDatabase::ORElectionBallotExists(const String& number, bool raiseIfNot) {
  int32_t ballot = 0;
  // A text that is no whole number names no ballot: nothing is searched.
  const bool found = IsNumericShort(ToAnsi(number)) && TryStrToInt(number, ballot) &&
                     ORElectionBallotExists(ballot, false);
  // The inner ballot search is told not to raise, so a malformed text and an unknown ballot end in
  // the same error, which shows the text as given.
  return ExistsAnswer(found, raiseIfNot, u"Kosning", 3038974, number);
}

}  // namespace brennic
