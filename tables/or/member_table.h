// The members: rows of the customer file (ARCUST.DAT) seen as members of the organisation. On top
// of the customer's rules a new member is filled in from the national registry, bank codes are
// padded, a dead member is blocked; a post mirrors the row into the organisation's main company,
// logs blocking and group changes, disables the fees of a member who became inactive and may
// block the members he pays for; a delete takes the member's action log along.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "tables/ar/customer_table.h"
#include "tables/cr/crm_person.h"

namespace brennic {

class TMemberWorkplace;
class TTableGeActionLogg;
class TvqDefaultDatabase;

// The computed columns of a member list (age, membership and career years, the sub-groups in
// the two configured groups, ...): the expensive ones only for active fields, kept per member in
// the company's member cache until a group-link post or delete, a career or membership change
// or a newly activated cached field clears them (tables/or/member_lookup_fields.cpp).
class TTableORMember : public TTableARCustomer, public TCrmMemberExtras {
 public:
  // (member number, fund code) -> whether the member complies with the fund's rules. Nothing in
  // this system assigns it, so by default there are no fund columns.
  static std::function<bool(const String&, const String&)> OnGetActiveInFund;
  static constexpr int32_t kMaxActiveInFund = 20;

  TTableORMember();
  ~TTableORMember() override;

  // Packed date the membership and career years count open periods to; 0: today.
  uint32_t CompareAgeDate = 0;
  // The company filter of the workplace look-ups.
  String MemberWorkplaceCompany;
  // With OnGetActiveInFund assigned when the fields are made: the fund columns.
  bool LoadGetActiveInFund = false;
  int32_t ActiveInFoundCount() const;
  // Index 0 .. ActiveInFoundCount() - 1; any other raises error 10013.
  TvqField* GetActiveInFund(int32_t index) const;
  String GetActiveInFundNumber(int32_t index) const;
  void FieldActivation(TvqField& field, bool& active) override;

  // The member extras the CRM person object reads.
  void ActivateMemberExtras() override;
  TvqField* MembershipNumberField() override;
  TvqField* MemberStartYearField() override;
  TvqField* WorkplaceNumberField() override;
  TvqField* WorkplaceNameField() override;

  // Asked whether another member whose fees this member pays is to be blocked; the text is the
  // member's name, ";" and number. Unassigned: nobody else is blocked.
  std::function<bool(const String&)> OnShowQuestionBox;
  // The action log's text of a change of Blocked.
  String BlockChangeDesc;

  TMemberWorkplace& MemberWorkplace() { return *fMemberWorkplace; }
  // The negation of Blocked; null until the first open builds the fields.
  TvqField* IsActive() const { return fIsActive; }

  // The member rules alone: no transactions and no registered activities.
  bool CanDelete(String& errorText) override;
  // The table's OnDoInsteadOfDelete, when assigned, may do the work instead of the delete.
  bool CanDelete(String& errorText, bool& isWarning) override;

 protected:
  void InternalDelete() override;
  void InternalPost() override;
  void DoFieldChange(TvqField& field) override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  String ClassName() const override { return u"_TTableORMember"; }

 private:
  struct TLookups;
  struct PostChanges;
  void CopyFromNationalRegistry();
  void PadBankField(TvqField& field, size_t width);
  PostChanges ReadChanges() const;
  void MirrorToMainCompany(TvqDefaultDatabase& main);
  void WriteActionLog(int32_t type, int32_t subType, const String& detail);
  void DisableFees();
  void AskAboutPayees();

  TTableGeActionLogg& ActionLog();
  TTableARCustomerLookup& OtherMembers();

  std::unique_ptr<TMemberWorkplace> fMemberWorkplace;
  std::unique_ptr<TLookups> fLookups;
  TvqField* fIsActive = nullptr;
  // Opened on first use; freed with this table unless its database is freeing its tables.
  TTableGeActionLogg* fActionLog = nullptr;
  TTableORMemberFee* fFees = nullptr;
  TTableARCustomerLookup* fOtherMembers = nullptr;
};

}  // namespace brennic
