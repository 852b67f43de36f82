// What a posted dues-remittance line tells the member register: the Supporter made a member, the
// journal's log groups and subgroups, the career and membership here and in the main company, an
// inactive member re-activated and the line's membership company. The line and its member updates
// are stored together: this company commits first, so that a save rolled back here never leaves
// member updates in the main company.
#include <optional>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "foundation/amounts.h"
#include "foundation/date_texts.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ar_records.h"
#include "tables/ar/customer_lookup_table.h"
#include "tables/or/fund_table.h"
#include "tables/or/journal_head_table.h"
#include "tables/or/journal_line_table.h"
#include "tables/or/member_table.h"

namespace brennic {
namespace {

// PERSISTENT: the settings of the re-activation and the member table's number index.
constexpr int32_t kActiveMinAmount = 24753;      // "OR-ACTIVEMINAMOUNT"
constexpr int32_t kMinAmountComparesTo = 24754;  // "OR-MINAMOUNTCOMPARESTO"
constexpr int32_t kComparesToXmlFundSlot = 0;
constexpr int32_t kComparesToAllSlots = 1;
constexpr int32_t kMembersByNumber = 1;
constexpr int32_t kFundsByCode = 1;
constexpr int32_t kMemberFeeXmlFund = 1;

constexpr int32_t kPostedLineMemoPage = 101;
constexpr int32_t kPostedLineMemoAction = 1;
// PERSISTENT: the log groups' type and the head made by updating a journal.
constexpr int32_t kLogGroupType = 11;
constexpr int32_t kJournalCreatedByUpdate = 3;

bool IsMemberType(int32_t recType) { return recType == 1 || recType == 2; }

bool IsBlank(const String& text) { return Trim(text).empty(); }

// The sub-group of the setup log: the year and the full month name of the head's period end.
String PeriodMonthText(uint32_t dateTo) {
  const TDateTypeRec parts = DateRecParts(dateTo);
  return IntToStr(parts.Year) + u"-" + FromAnsi(IcelandicMonthName(parts.Month, false));
}

// A log link's text: the code without its leading blanks, then the head's period end.
String DatedDescription(const String& code, uint32_t dateTo) {
  const String date = FromAnsi(DateRecToStr(dateTo));
  const String trimmed = TrimLeftChar(code, u' ');
  return trimmed.empty() ? date : trimmed + u" " + date;
}

// The career of the remittance's period and the membership of its membership company.
void LogCareerAndMembership(TvqDefaultDatabase& company, const String& member,
                            ORJournalHeadObject& head, double jobRatio) {
  const auto dateFrom = static_cast<int32_t>(head.DateFrom()->GetAsDate());
  const auto dateTo = static_cast<int32_t>(head.DateTo()->GetAsDate());
  const String membership = head.MembershipCompany()->GetAsString();
  company.ORLoggMemberCareer(member, head.Customer()->GetAsString(),
                             head.WorkplaceId()->GetAsString(), String(), dateFrom, dateTo,
                             jobRatio, membership, String());
  company.ORLoggMemberMemberShip(member, dateFrom, dateTo, membership);
}

}  // namespace

void TTableORJournalLine::InternalPost() {
  fMainCompanyNotUpdated.clear();
  if (InFixMode) {
    TBoundTable::InternalPost();
    return;
  }
  TvqDefaultDatabase* main = IsPostedTable() ? fParentDatabase.get() : nullptr;
  // Declared in this order, a failure rolls the main company back first.
  TransactionScope own(*Database());
  std::optional<TransactionScope> mainTransaction;
  // The member store writes the main company's copy of a member made here through the same
  // object, inside this transaction, and not in a session and transaction of its own.
  std::optional<TvqDefaultDatabase::MainCompanyLoan> loan;
  if (main != nullptr) {
    mainTransaction.emplace(*main);
    loan.emplace(DefaultDatabase(*this), *main);
  }
  if (fHead != nullptr && IsPostedTable()) UpdateMemberRegister(main);
  if (fHead != nullptr && !DoSkipLookupAndCalcFields) {
    fHead->EditFromLine();
    fHead->Obj()->Status()->SetAsInteger(0);
    fHead->PostFromLine();
  }
  const bool memoModified = fMemoText->Modified();
  const String memo = fMemoText->GetAsString();
  TBoundTable::InternalPost();
  if (memoModified) {
    DefaultDatabase(*this).InsertUpdateGeMemo(
        TableID(), Obj()->HeadId()->GetAsInteger(), Obj()->LineId()->GetAsInteger(),
        kPostedLineMemoPage, memo, kPostedLineMemoAction, Database());
  }
  own.Commit();
  if (!mainTransaction) return;
  try {
    mainTransaction->Commit();
  } catch (const Exception& error) {
    // The line is stored: raised once the table stands on it (DoAfterPost), so that the failed
    // save cannot be posted again as a second line.
    fMainCompanyNotUpdated =
        u"The remittance line of member " + TrimLeftChar(Obj()->Supporter()->GetAsString(), u' ') +
        u" was stored in company " + DefaultDatabase(*this).Company() +
        u", but the main company " + main->Company() +
        u" was not updated; save the line again to update it: " + error.Message();
  }
}

void TTableORJournalLine::DoAfterPost() {
  TBoundTable::DoAfterPost();
  if (fMainCompanyNotUpdated.empty()) return;
  const String message = std::move(fMainCompanyNotUpdated);
  fMainCompanyNotUpdated.clear();
  throw Exception(message);
}

// Steps of a posted line's save on its linked head, inside the save's transactions.
void TTableORJournalLine::UpdateMemberRegister(TvqDefaultDatabase* main) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ORJournalLineObject& line = *Obj();
  ORJournalHeadObject& head = *fHead->Obj();
  const String supporter = line.Supporter()->GetAsString();
  const String lineMembership = line.MervikMembershipCompany()->GetAsString();
  const String headMembership = head.MembershipCompany()->GetAsString();
  const auto dateTo = static_cast<uint32_t>(head.DateTo()->GetAsDate());
  const String month = PeriodMonthText(dateTo);

  const bool isNew = CreateMemberIfNotExists();
  if (!IsBlank(lineMembership) &&
      head.JournalCreateType()->GetAsInteger() == kJournalCreatedByUpdate) {
    company.ORLoggMemberToGroupFromSetup(
        supporter, month, lineMembership, isNew,
        FormatCatalogMessage(u"Uppfærsla skilagreinar", {}, 3024127),
        DatedDescription(lineMembership, dateTo));
  } else if (company.OrMemberSystemType() != TOrMemberSystemType::_mtBookingCenter) {
    company.ORLoggMemberToGroupFromSetup(
        supporter, month, IsBlank(lineMembership) ? headMembership : lineMembership, isNew,
        FormatCatalogMessage(u"Uppfærsla skilagreinar", {}, 3024128),
        DatedDescription(headMembership, dateTo));
  }
  // A member made just now was written through another table: this one is read again on it, so
  // that the re-activation judges that member and never the row the failed search left.
  DoMemberActiveStatusChange(true, isNew);
  for (const auto& [subGroup, group] :
       {std::pair{line.SubGroup1(), head.Group1()}, std::pair{line.SubGroup2(), head.Group2()}}) {
    if (IsBlank(subGroup->GetAsString())) continue;
    company.ORLoggMemberToGroup(kLogGroupType, supporter, group->GetAsString(),
                                subGroup->GetAsString(), String(), String(), String(), false);
  }
  const double jobRatio = line.JobRatio()->GetAsFloat();
  if (line.Fund1Amount()->GetAsFloat() > 0 || !company.OROnlyCreateCareerFromFelagsgjald()) {
    LogCareerAndMembership(company, supporter, head, jobRatio);
  }
  if (main != nullptr) LogCareerAndMembership(*main, supporter, head, jobRatio);
  if (IsBlank(lineMembership)) {
    line.MervikMembershipCompany()->SetAsString(
        IsBlank(headMembership) ? company.OrMembershipFromMembershipCompanyGroupHeadSetup(supporter)
                                : headMembership);
  }
}

// The member table in normal open mode: a re-activation writes the member row through the
// customer's and the member's own rules, its main-company copy among them.
TTableARCustomerLookup& TTableORJournalLine::MemberTable() {
  if (fTableORMember == nullptr) {
    auto* members = new TTableORMember();
    members->SetOpenMode(omNORMAL);
    fTableORMember = members;
  }
  return *OpenTableForDatabase(Database(), fTableORMember, false);
}

bool TTableORJournalLine::CreateMemberIfNotExists() {
  TTableARCustomerLookup& members = MemberTable();
  const String supporter = Obj()->Supporter()->GetAsString();
  members.SetIndexNumber(kMembersByNumber);
  if (members.Findkey({Variant::Str(supporter)}) &&
      IsMemberType(members.Obj()->RecType()->GetAsInteger())) {
    return false;
  }
  DefaultDatabase(*this).ORCreateMemberFromJournal(supporter);
  return true;
}

bool TTableORJournalLine::DoMemberActiveStatusChange(bool changeIt, bool readOrMember) {
  TTableARCustomerLookup& members = MemberTable();
  if (readOrMember) {
    members.SetIndexNumber(kMembersByNumber);
    if (!members.Findkey({Variant::Str(Obj()->Supporter()->GetAsString())})) return false;
  } else if (members.IsEmpty()) {
    return false;
  }
  ARCustomerObject& member = *members.Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (!member.Blocked()->GetAsBoolean() ||
      company.OrMemberIsInManualActiveUnactiveGroup(member.Number()->GetAsString())) {
    return false;
  }
  const uint32_t windowStart =
      FirstDayOfMonthRec(DecMonths(UtcTodayRec(), company.ORActiveUnactiveDefaultMonths()));
  if (Obj()->DateFrom()->GetAsDate() < windowStart) return false;
  double minimum = company.GetGeCtrlNumber(kActiveMinAmount);
  if (IsZeroAmount(minimum)) minimum = 1;
  if (ReactivationAmount(company) < minimum) return false;
  if (changeIt) {
    members.Edit();
    member.Blocked()->SetAsBoolean(false);
    members.Post();
  }
  return true;
}

// The amount the minimum is compared with: the slot of the member-fee fund (XMLFundID 1) among
// the head's slots before the first empty one, or the sum of all ten; 0 for another setting.
double TTableORJournalLine::ReactivationAmount(TvqDefaultDatabase& company) {
  const int32_t comparesTo = company.GetGeCtrlNumber(kMinAmountComparesTo);
  if (comparesTo == kComparesToAllSlots) {
    double sum = 0;
    for (int32_t slot = 1; slot <= kJournalFundSlots; ++slot) sum += GetFundsAmount(slot);
    return sum;
  }
  if (comparesTo != kComparesToXmlFundSlot) return 0;
  TTableORJournalHead& head = HeadMaster();
  TTableOrFund& funds = Funds();
  funds.SetIndexNumber(kFundsByCode);
  for (int32_t slot = 1; slot <= kJournalFundSlots; ++slot) {
    const String code = head.GetFundId(slot)->GetAsString();
    if (Trim(code).empty()) break;
    if (funds.Findkey({Variant::Str(code)}) &&
        funds.Obj()->XMLFundID()->GetAsInteger() == kMemberFeeXmlFund) {
      return GetFundsAmount(slot);
    }
  }
  return 0;
}

}  // namespace brennic
