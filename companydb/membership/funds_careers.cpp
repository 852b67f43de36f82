// The dues funds of the fund slots and the funds that serve a membership company, the main
// company of a sub-company and its loan to a save, and a member's career rows, workplaces and
// latest education.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/do_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/membership/group_row_values.h"
#include "companydb/membership/membership_number_list.h"
#include "db/database_error.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/text_helpers.h"
#include "platform/string_functions.h"
#include "records/base/scope_guards.h"
#include "tables/ar/generated/least_tables.h"
#include "tables/ar/workplace_tables.h"
#include "tables/or/career_tables.h"
#include "tables/or/generated/least_tables.h"

namespace brennic {
namespace {

using lookups::FieldDate;
using lookups::FieldText;
using lookups::FindExact;

// Upper bound both for the slot indexes GetFundSetup accepts and for the slots GetORFundHeading
// searches.
constexpr int32_t kFundSlots = 10;
// Slots take two consecutive control numbers each, code then heading: slot 1 uses 24704 and 24705,
// slot 10 uses 24722 and 24723.
constexpr int32_t kFirstFundSlot = 24704;                // "OR-FUND1NUMBER", its heading next
constexpr int32_t kUseMembershipCompanyInFunds = 25917;  // "OR-USEMEMBERSHIPCOMPANYINFUNDS"
constexpr int32_t kMainCompany = 24726;                  // "OR-MAINCOMPANY"
constexpr int32_t kFundSetupIndexError = 10013;

constexpr int32_t kFundsByCode = 1;
constexpr int32_t kCareersByMemberAndDate = 1;
constexpr int32_t kWorkPlacesByCustomerAndNumber = 1;
constexpr int32_t kEducationByMemberAndDate = 1;

using membership::S;
using membership::SameMember;

// The member's last career row on key 1 (the last at or before the member), or null.
TvqTable* CurrentCareer(TvqDefaultDatabase& database, const String& member) {
  // This is the database's shared career table, so the returned pointer stands on the member's row
  // only until something else moves that table.
  TvqTable& careers = tables::ORMemCareerTable(database);
  careers.SetIndexNumber(kCareersByMemberAndDate);
  careers.FindNearest({S(member)}, false);
  if (careers.IsEmpty()) return nullptr;
  // A nearest search can stop on another member's row when this member has none, so the row found
  // must be checked before it is used.
  return SameMember(FieldText(careers, u"Member"), member) ? &careers : nullptr;
}

// Joins the career's Company and Workplace to the workplace table. The career row is only read, so
// a caller may be in the middle of a loop over the careers. Null means no workplace row matches
// exactly.
ARWorkPlaceObject* WorkPlaceOf(TvqDefaultDatabase& database, const TvqTable& career) {
  TvqTable& workPlaces = tables::ARWorkPlaceTable(database);
  if (!FindExact(workPlaces, kWorkPlacesByCustomerAndNumber,
                 {S(FieldText(career, u"Company")), S(FieldText(career, u"Workplace"))})) {
    return nullptr;
  }
  return dynamic_cast<TTableARWorkPlace&>(workPlaces).Obj();
}

}  // namespace

String TvqDefaultDatabase::GetFundSetup(int32_t index) {
  // Indexes are one-based; 0 and 11 both raise the error instead of reading a neighbouring control
  // number.
  if (index < 1 || index > kFundSlots) {
    RaiseDatabaseError(u"Index \"%d\" out of range for field FundSetup", {index},
                       kFundSetupIndexError);
  }
  // Index 3 gives 24704 + 2 * 2 = 24708; the odd offsets in between hold the headings.
  return GetGeCtrlString(kFirstFundSlot + 2 * (index - 1));
}

String TvqDefaultDatabase::ORMemberShipFundSetup(int32_t index, const String& memberShipCompany) {
  // Without a company, or with the setting at 0, the index is a slot number and a bad one raises.
  // Otherwise it is a position among the funds serving the company, and a position that is not
  // reached gives an empty string.
  if (memberShipCompany.empty() || GetGeCtrlNumber(kUseMembershipCompanyInFunds) == 0) {
    return GetFundSetup(index);
  }
  TvqTable& funds = tables::DoFundTable(*this);
  funds.SetIndexNumber(kFundsByCode);
  int32_t count = 0;
  // The current row is the fund itself, so its list is read here rather than searched again.
  for (funds.First(); !funds.Eof() && count <= kFundSlots; funds.Next()) {
    if (!MembershipListServes(FieldText(funds, u"MembershipNumber"), memberShipCompany)) continue;
    // Only serving funds are counted. If the first, third and fourth funds in code order serve the
    // company, index 2 returns the code of the third.
    if (++count == index) return FieldText(funds, u"FundCode");
  }
  return String();
}

String TvqDefaultDatabase::GetORFundHeading(const String& fund) {
  String heading;
  // The search stops at the first non-empty heading, so a slot that matches the fund but has no
  // heading does not end it. An empty result means no matching slot has a heading.
  for (int32_t slot = 0; slot < kFundSlots && heading.empty(); ++slot) {
    if (GetGeCtrlString(kFirstFundSlot + 2 * slot) == fund) {
      heading = GetGeCtrlString(kFirstFundSlot + 2 * slot + 1);
    }
  }
  return heading;
}

bool TvqDefaultDatabase::ORDoFundValidInJournal(const String& fund,
                                                const String& membershipNumber) {
  // The existence check comes first because it also leaves the fund table on the fund whose
  // MembershipNumber list is read next.
  if (!DoFundExists(fund, false)) return false;
  return MembershipListServes(FieldText(tables::DoFundTable(*this), u"MembershipNumber"),
                              membershipNumber);
}

// Gives the caller ownership of a separate database for the main company. Null means there is none
// to use: this is not a sub-company, the setting names this company itself, or the main company is
// a booking center.
std::unique_ptr<TvqDefaultDatabase> TvqDefaultDatabase::ORMainCompanyDatabase() {
  if (OrMemberSystemType() != TOrMemberSystemType::_mtSubCompany) return nullptr;
  const String mainCompany = GetGeCtrlString(kMainCompany);
  if (CompareTextIcelandic(mainCompany, Company()) == 0) return nullptr;
  // The id comes from data: OtherCompanyDatabase refuses one that leaves the company folder.
  std::unique_ptr<TvqDefaultDatabase> main = OtherCompanyDatabase(mainCompany);
  // This can only be asked of the opened database; returning null here also destroys it.
  if (main->CompanyIsBookingCenter()) return nullptr;
  return main;
}

// Keeps the previous loan before replacing it, so loans can be nested as long as they end in
// reverse order. The loan does not own the main database, which must stay alive for as long as it
// is lent.
TvqDefaultDatabase::MainCompanyLoan::MainCompanyLoan(TvqDefaultDatabase& company,
                                                     TvqDefaultDatabase& main)
    : fCompany(company), fEarlier(company.fLentMainCompany) {
  company.fLentMainCompany = &main;
}

TvqDefaultDatabase::MainCompanyLoan::~MainCompanyLoan() { fCompany.fLentMainCompany = fEarlier; }

// The object belongs to the shared career table and follows its current row, so read what is
// needed before another career look-up.
ORMemberCareerHistoryObject* TvqDefaultDatabase::ORMemberCurrentMemberCareer(
    const String& member) {
  TvqTable* career = CurrentCareer(*this, member);
  return career == nullptr ? nullptr : dynamic_cast<TTableORMemCareer&>(*career).Obj();
}

ARWorkPlaceObject* TvqDefaultDatabase::ORMemberCurrentWorkPlace(const String& member) {
  TvqTable* career = CurrentCareer(*this, member);
  return career == nullptr ? nullptr : WorkPlaceOf(*this, *career);
}

// The first career in key order that covers the date decides; if its workplace is not found the
// result is null and later careers are not tried.
ARWorkPlaceObject* TvqDefaultDatabase::ORMemberWorkPlaceAtSpecificDate(const String& member,
                                                                       int32_t aDate) {
  TvqTable& careers = tables::ORMemCareerTable(*this);
  careers.SetIndexNumber(kCareersByMemberAndDate);
  careers.SetRange({S(member)}, {S(member)});
  // The table is shared, so the range must be lifted on the early return as well as at the end.
  RestoreOnExit cancel([&careers] { careers.CancelRange(); });
  for (careers.First(); !careers.Eof(); careers.Next()) {
    const int32_t dateTo = FieldDate(careers, u"DateTo");
    // Both ends are inclusive and a DateTo of 0 means still open. For day 150, a career from 100
    // to 0 matches, and so does one from 100 to 150, but one from 100 to 149 does not.
    if (FieldDate(careers, u"DateFrom") <= aDate && (dateTo == 0 || dateTo >= aDate)) {
      return WorkPlaceOf(*this, careers);
    }
  }
  return nullptr;
}

String TvqDefaultDatabase::ORGetLatestEducationDescription(const String& member) {
  TvqTable& education = tables::ORMemEducationTable(*this);
  education.SetIndexNumber(kEducationByMemberAndDate);
  education.SetRange({S(member)}, {S(member)});
  RestoreOnExit cancel([&education] { education.CancelRange(); });
  education.Last();
  // Both ends true at once means the range holds no rows, so there is no field to read.
  if (education.Eof() && education.Bof()) return String();
  int32_t bestTo = FieldDate(education, u"DateTo");
  int32_t bestFrom = FieldDate(education, u"DateFrom");
  String best = FieldText(education, u"Description");
  // The walk starts on the row already taken as best; the strict comparisons below keep it from
  // replacing itself.
  for (; !education.Bof(); education.Prior()) {
    const int32_t dateTo = FieldDate(education, u"DateTo");
    const int32_t dateFrom = FieldDate(education, u"DateFrom");
    // An education still in progress beats one that started before it.
    if ((dateTo == 0 && dateFrom > bestFrom) || (dateTo != 0 && bestTo != 0 && dateTo > bestTo)) {
      bestTo = dateTo;
      bestFrom = dateFrom;
      best = FieldText(education, u"Description");
    }
  }
  return best;
}

}  // namespace brennic
