// The members: rows of the customer file (ARCUST.DAT) seen as members of the organisation. On top
// of the customer's rules a new member is filled in from the national registry, bank codes are
// padded, a dead member is blocked; a post mirrors the row into the organisation's main company,
// logs blocking and group changes, disables the fees of a member who became inactive and may
// block the members he pays for; a delete takes the member's action log along.
#pragma once

#include <functional>
#include <memory>

#include "tables/ar/customer_table.h"

namespace brennic {

class TMemberWorkplace;
class TTableGeActionLogg;
class TvqDefaultDatabase;

class TTableORMember : public TTableARCustomer {
 public:
  TTableORMember();
  ~TTableORMember() override;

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
  String ClassName() const override { return u"_TTableORMember"; }

 private:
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
  TvqField* fIsActive = nullptr;
  // Opened on first use; freed with this table unless its database is freeing its tables.
  TTableGeActionLogg* fActionLog = nullptr;
  TTableORMemberFee* fFees = nullptr;
  TTableARCustomerLookup* fOtherMembers = nullptr;
};

}  // namespace brennic
