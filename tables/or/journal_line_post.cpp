// What a posted dues-remittance line tells the member register: whether its Supporter must be
// made a member, and whether the remittance re-activates an inactive one.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/packed_dates.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/definitions/generated/ar_records.h"
#include "tables/ar/customer_lookup_table.h"
#include "tables/or/fund_table.h"
#include "tables/or/journal_head_table.h"
#include "tables/or/journal_line_table.h"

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

bool IsMemberType(int32_t recType) { return recType == 1 || recType == 2; }

}  // namespace

void TTableORJournalLine::InternalPost() {
  if (InFixMode) {
    TBoundTable::InternalPost();
    return;
  }
  RunInTransaction(*Database(), [&] {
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
  });
}

// The customer look-up in normal open mode: a re-activation writes the member row.
TTableARCustomerLookup& TTableORJournalLine::MemberTable() {
  if (fTableORMember == nullptr) {
    auto* members = new TTableARCustomerLookup();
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
