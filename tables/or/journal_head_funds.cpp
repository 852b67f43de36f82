// The ten fund slots of a remittance journal head: which fields they are, which slot carries a
// fund, and how a new head fills them from the fund settings.
#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/base/scope_guards.h"
#include "tables/or/fund_table.h"
#include "tables/or/journal_head_table.h"

namespace brennic {
namespace {

// PERSISTENT: the fund settings of the slots (control strings 24704 + 2(i-1) and 24705 + 2(i-1)).
constexpr int32_t kFirstSlotFundCode = 24704, kFirstSlotHeading = 24705;
// At 1, LoadFunds takes the slots from the fund table instead of filtering the ones in the
// settings.
constexpr int32_t kUseMembershipCompanyInFunds = 25917;
constexpr int32_t kJournalFundsByCode = 1;

// Slots count from 1, so 0 is refused just like a number above the last slot.
bool SlotInRange(int32_t index) { return index >= 1 && index <= kJournalFundSlots; }

}  // namespace

// Finds the field by its position in the record, so the range check must come first: a wrong index
// would otherwise reach a field that is no fund slot.
TvqField* TTableORJournalHead::GetFundId(int32_t index) const {
  if (!SlotInRange(index)) {
    RaiseDatabaseError(u"Index \"%d\" out of range for field FundId", {index}, kErrRangeError,
                       Obj()->FundId1());
  }
  // The slots' fields alternate code, heading from FundId1 on.
  return vqFields(FieldNumber(Obj()->FundId1()) + 2 * (index - 1));
}

TvqField* TTableORJournalHead::GetFundHeadText(int32_t index) const {
  if (!SlotInRange(index)) {
    RaiseDatabaseError(u"Index \"%d\" out of range for field FundHeadText", {index}, kErrRangeError,
                       Obj()->FundId1());
  }
  // Headings have the same stride of two, counted from their own first field: slot 3 lies four
  // fields after FundHeadText1.
  return vqFields(FieldNumber(Obj()->FundHeadText1()) + 2 * (index - 1));
}

// Gives the first matching slot, or -1 when none matches. With stopAtEmptySlot the search ends at
// the first gap, so a fund standing behind an empty slot is not found; without it all slots are
// compared.
int32_t TTableORJournalHead::FundSlot(const String& fundCode, bool stopAtEmptySlot) const {
  for (int32_t slot = 1; slot <= kJournalFundSlots; ++slot) {
    const String slotFund = GetFundId(slot)->GetAsString();
    if (stopAtEmptySlot && slotFund.empty()) return -1;
    if (CompareTextIcelandic(slotFund, fundCode) == 0) return slot;
  }
  return -1;
}

// Throws where FundSlot would give -1, so a caller can use the result as a slot number at once.
// Empty slots do not end this search.
int32_t TTableORJournalHead::FundIndex(const String& fundCode) const {
  const int32_t slot = FundSlot(fundCode, false);
  if (slot > 0) return slot;
  throw Exception(FormatCatalogMessage(u"Finn ekki sjóð %s í skilagreina %s",
                                       {fundCode, IntToStr(Obj()->BatchId()->GetAsInteger())},
                                       3039562));
}

void TTableORJournalHead::ClearFunds() {
  for (int32_t slot = 1; slot <= kJournalFundSlots; ++slot) {
    GetFundId(slot)->SetAsString(String());
    GetFundHeadText(slot)->SetAsString(String());
  }
}

void TTableORJournalHead::LoadFunds(TvqDefaultDatabase* database) {
  if (database == nullptr) {
    ClearFunds();
    return;
  }
  TvqDefaultDatabase& company = *database;
  const String membershipCompany = Obj()->MembershipCompany()->GetAsString();
  // In a booking center the funds depend on the membership company, so the slots stay empty until
  // one is chosen.
  if (membershipCompany.empty() && company.CompanyIsBookingCenter()) {
    ClearFunds();
    return;
  }
  for (int32_t slot = 1; slot <= kJournalFundSlots; ++slot) {
    // Slot 3 reads its code from setting 24708 and its heading from 24709.
    GetFundId(slot)->SetAsString(company.GetGeCtrlString(kFirstSlotFundCode + 2 * (slot - 1)));
    GetFundHeadText(slot)->SetAsString(company.GetGeCtrlString(kFirstSlotHeading + 2 * (slot - 1)));
  }
  // Without a membership company and with this setting off, the slots keep the funds of the
  // settings unfiltered.
  if (company.GetGeCtrlNumber(kUseMembershipCompanyInFunds) == 1) {
    FundsFromFundTable(company);
  } else if (!membershipCompany.empty()) {
    FilterFundsForMembershipCompany(company);
  }
}

void TTableORJournalHead::FundsFromFundTable(TvqDefaultDatabase& company) {
  // The loop below writes only as many slots as there are valid funds, so the values LoadFunds has
  // just put in must go first or they would remain in the rest.
  ClearFunds();
  const String membershipCompany = Obj()->MembershipCompany()->GetAsString();
  const auto funds = company.Factory<TTableOrFund>();
  funds->SetIndexNumber(kJournalFundsByCode);
  int32_t slot = 1;
  // Valid funds beyond the last slot are left out.
  for (funds->First(); !funds->Eof() && slot <= kJournalFundSlots; funds->Next()) {
    const String code = funds->Obj()->FundCode()->GetAsString();
    // The slot number advances only for an accepted fund, so the filled slots have no gaps between
    // them.
    if (!company.ORDoFundValidInJournal(code, membershipCompany)) continue;
    GetFundId(slot)->SetAsString(code);
    GetFundHeadText(slot)->SetAsString(funds->Obj()->Name()->GetAsString());
    ++slot;
  }
}

void TTableORJournalHead::FilterFundsForMembershipCompany(TvqDefaultDatabase& company) {
  const String membershipCompany = Obj()->MembershipCompany()->GetAsString();
  // Runs from the last slot down, so that what moves into a freed slot has already been checked.
  // With A, B, C in slots 1 to 3 and B refused, C moves to slot 2 and the loop goes on with slot
  // 1.
  for (int32_t slot = kJournalFundSlots; slot >= 1; --slot) {
    const String code = GetFundId(slot)->GetAsString();
    if (code.empty() || company.ORDoFundValidInJournal(code, membershipCompany)) continue;
    for (int32_t later = slot; later < kJournalFundSlots; ++later) {
      GetFundId(later)->SetAsString(GetFundId(later + 1)->GetAsString());
      GetFundHeadText(later)->SetAsString(GetFundHeadText(later + 1)->GetAsString());
    }
    // The last slot has no follower to copy from; uncleared, its fund would stand twice after the
    // shift.
    GetFundId(kJournalFundSlots)->SetAsString(String());
    GetFundHeadText(kJournalFundSlots)->SetAsString(String());
  }
}

}  // namespace brennic
