// Whether a person meets the membership rules of a fund, the amount a grant suggests for an
// application, and whether the company's dues journals are made into general-ledger journals. The
// rules themselves are checked by the dues-journal utilities of the member-organisation
// subsystem, unless a factory set on the database makes another object.
#include "companydb/default_database.h"
#include "companydb/generated/do_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/or_journal_utils.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"
#include "foundation/paths_manager.h"
#include "foundation/token_texts.h"
#include "platform/ini_file.h"
#include "platform/string_functions.h"
#include "tables/or/journal_utils.h"

namespace brennic {
namespace {

constexpr int32_t kSkipGLBooking = 24690;  // "OR-SKIPGLBOOKING"
// The installation's booking-center companies whose dues journals become general-ledger
// journals: company ids separated by commas; none by default.
constexpr const char16_t* kBookingCenterSection = u"MEMBERJOURNALS";
constexpr const char16_t* kBookingCenterGLCompanies = u"BookingCenterGLCompanies";

bool InstallationListsCompany(const String& company) {
  String ids = IniFile(ThePathsManager().IniFileName)
                   .ReadString(kBookingCenterSection, kBookingCenterGLCompanies, String());
  while (!ids.empty()) {
    String id;
    ExtractTrimmedToken(ids, u',', id);
    id = Trim(id);
    if (!id.empty() && CompareTextIcelandic(id, company) == 0) return true;
  }
  return false;
}

// The dates between which the posted remittances count: the fund's grant period, or when that
// is open the months of its rules back from the first day of this month.
void RuleDates(const TvqTable& fund, int32_t& dateFrom, int32_t& dateTo) {
  dateFrom = lookups::FieldDate(fund, u"GrantPeriodFrom");
  dateTo = lookups::FieldDate(fund, u"GrantPeriodTo");
  if (dateFrom != 0 && dateTo != 0) return;
  const uint32_t monthStart = FirstDayOfMonthRec(UtcTodayRec());
  const int32_t inSequence = lookups::FieldInteger(fund, u"MembershipMonthPayedInSequence");
  const int32_t total = lookups::FieldInteger(fund, u"MembershipMonthPayedTotal");
  const int32_t variation = lookups::FieldInteger(fund, u"MembershipVariation");
  dateFrom = (inSequence != 0 || total != 0) && inSequence == total
                 ? static_cast<int32_t>(DecMonths(monthStart, total + variation))
                 : 0;
  dateTo = static_cast<int32_t>(monthStart);
}

}  // namespace

void TvqDefaultDatabase::SetOrJournalUtilsFactory(OrJournalUtilsFactory factory) {
  fOrJournalUtilsFactory = std::move(factory);
}

std::unique_ptr<TOrJournalUtils> TvqDefaultDatabase::CreateOrJournalUtils() {
  if (!fOrJournalUtilsFactory) return std::make_unique<TDuesJournalUtils>();
  return fOrJournalUtilsFactory();
}

bool TvqDefaultDatabase::ORCheckMembershipRules(const String& ssNumber, const String& fundCode) {
  // A union registered as a membership company meets every fund's rules.
  if (IsMembershipCompany(ssNumber)) return true;
  if (!ORFundExists(fundCode, false)) return false;
  const TvqTable& fund = tables::DoFundTable(*this);
  int32_t dateFrom = 0, dateTo = 0;
  RuleDates(fund, dateFrom, dateTo);
  String fundCodes = fundCode;
  const String aliases = lookups::FieldText(fund, u"AliasFundCodes");
  if (!aliases.empty()) fundCodes += u"," + aliases;
  const std::unique_ptr<TOrJournalUtils> utils = CreateOrJournalUtils();
  utils->Init(*this);
  return utils->CheckORMembershipRules(ssNumber, fundCodes, dateFrom, dateTo);
}

double TvqDefaultDatabase::GetORGrantSuggestedAmount(const String& fundCode, const String& grant,
                                                     double applicationAmount) {
  if (!ORGrantExists(fundCode, grant, false)) return 0;
  const TvqTable& grants = tables::ORGrantTable(*this);
  const double ratio = lookups::FieldFloat(grants, u"GrantAmountRestrictionRatio");
  const double above =
      applicationAmount - lookups::FieldFloat(grants, u"GrantAmountRestrictionMin");
  double amount = 0;
  switch (lookups::FieldInteger(grants, u"GrantAmountRestrictions")) {
    case 0:  // no restriction
      amount = applicationAmount;
      break;
    case 1:  // a ratio of the applied amount, once it reaches the minimum
      amount = above >= 0 ? applicationAmount * ratio / 100 : 0;
      break;
    case 2:  // a ratio of what the application is above the minimum
      amount = above >= 0 ? above * ratio / 100 : 0;
      break;
    default:
      break;
  }
  const double maximum = lookups::FieldFloat(grants, u"GrantMaxAmount");
  if (IsNonZeroAmount(maximum) && amount > maximum) amount = maximum;
  return RoundToDecimals(static_cast<int16_t>(CompanyDecimals()), amount);
}

bool TvqDefaultDatabase::OrJournalBookToGLJounral() {
  if (GetGeCtrlNumber(kSkipGLBooking) == 0 &&
      OrMemberSystemType() != TOrMemberSystemType::_mtBookingCenter) {
    return true;
  }
  return OrMakeGLJournalForBookingCenter();
}

bool TvqDefaultDatabase::OrMakeGLJournalForBookingCenter() {
  return GetGeCtrlNumber(kSkipGLBooking) == 0 &&
         OrMemberSystemType() == TOrMemberSystemType::_mtBookingCenter &&
         InstallationListsCompany(Company());
}

}  // namespace brennic
