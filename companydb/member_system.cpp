// The member-organisation settings of the company: its kind of member company and its link to a
// booking center, from the company's control numbers and strings.
#include "companydb/default_database.h"

namespace brennic {
namespace {

// These are the keys the settings are read by, so a changed number reads another setting. The
// booking center company, the membership company group and the two subgroup settings are read as
// strings, the others as numbers.
constexpr int32_t kMemberSystemType = 24695;           // "ORMEMBERSYSTEMTYPE"
constexpr int32_t kIsBookingCenter = 24720;            // "OR-MEMBERSYSTEMISBOOKINGCENTER"
constexpr int32_t kUsesBookingCenterJournals = 24767;  // "OR-USEORJOURNALSFROMBOOKINGCENTER"
constexpr int32_t kBookingCenterCompany = 24727;       // "OR-BOOKINGCENTERCOMPANY"
constexpr int32_t kCheckMembersSIDNumber = 24878;      // "OR-CHECKMEMBERSSIDNUMBERINORINPUT"
constexpr int32_t kMembershipCompanyGroup = 24728;     // "OR-MEMBERSHIPCOMPANYGROUP"
constexpr int32_t kSubgroupsFromGroup1 = 24755;        // "OR-SUBGROUPSFROMGROUPINMEMBER_1"
constexpr int32_t kSubgroupsFromGroup2 = 24756;        // "OR-SUBGROUPSFROMGROUPINMEMBER_2"

}  // namespace

// The stored number is cast unchecked; a value that matches no kind simply fails the comparisons
// below.
TOrMemberSystemType TvqDefaultDatabase::OrMemberSystemType() {
  return static_cast<TOrMemberSystemType>(GetGeCtrlNumber(kMemberSystemType));
}

bool TvqDefaultDatabase::CompanyIsSubCompany() {
  return OrMemberSystemType() == TOrMemberSystemType::_mtSubCompany;
}

// Either source is enough, so a company whose kind is sub company still counts as a booking center
// when the separate setting is 1.
bool TvqDefaultDatabase::CompanyIsBookingCenter() {
  return OrMemberSystemType() == TOrMemberSystemType::_mtBookingCenter ||
         GetGeCtrlNumber(kIsBookingCenter) == 1;
}

bool TvqDefaultDatabase::CompanyIsLinkToBookingCenter() {
  return GetGeCtrlNumber(kUsesBookingCenterJournals) == 1;
}

// Empty when the link is off and also when the configured company does not exist, so a caller
// cannot tell the two apart. A code that is returned has passed CompanyExists.
String TvqDefaultDatabase::GetCompanyIfLinkToBookingCenter() {
  if (!CompanyIsLinkToBookingCenter()) return String();
  const String center = GetGeCtrlString(kBookingCenterCompany);
  return CompanyExists(center, false) ? center : String();
}

bool TvqDefaultDatabase::CheckMembersSIDNumberinInput() {
  return GetGeCtrlNumber(kCheckMembersSIDNumber) == 1;
}

String TvqDefaultDatabase::ORMembershipCompanyGroupHead() {
  return GetGeCtrlString(kMembershipCompanyGroup);
}

// Only 1 selects the first setting; 2 and every other number read the second.
String TvqDefaultDatabase::ORSubgroupsFromGroupInMember(int32_t n) {
  return GetGeCtrlString(n == 1 ? kSubgroupsFromGroup1 : kSubgroupsFromGroup2);
}

}  // namespace brennic
