// The members' career history: ORMEMCAH.DAT in the company folder, one employment period a row,
// index 1 by (member, date from). The look-up view reads it without calculated fields; the full
// class shows the member's person and workplace, checks a row against the members, employers and
// workplaces, and makes the member's cached look-ups be read afresh after each change.
#pragma once

#include <memory>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TCRMPerson;
class TMemberWorkplace;
class TTableARWorkPlaceDivision;

// PERSISTENT: the installation setting naming the organisation whose missing workplaces a career
// row makes on its post (a national id); empty: none.
inline constexpr char16_t kPlaceholderWorkplaceCompanySetting[] = u"PlaceholderWorkplaceCompany";

class TTableORMemCareerLookup : public TBoundTable<ORMemberCareerHistoryObject> {
 public:
  TTableORMemCareerLookup();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableORMemCareerLookup"; }
};

class TTableORMemCareer : public TTableORMemCareerLookup {
 public:
  TTableORMemCareer();
  ~TTableORMemCareer() override;

  TCRMPerson& CRMPerson() { return *fCRMPerson; }
  TMemberWorkplace& MemberWorkplace() { return *fMemberWorkplace; }
  TvqField* WorkplaceDivisionName() const { return fWorkplaceDivisionName; }
  TvqField* LastORDateTo() const { return fLastORDateTo; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  void InternalDelete() override;
  void InternalPost() override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORMemCareer"; }

 private:
  void ForgetCachedMember();

  std::unique_ptr<TCRMPerson> fCRMPerson;
  std::unique_ptr<TMemberWorkplace> fMemberWorkplace;
  TvqField* fWorkplaceDivisionName = nullptr;
  TvqField* fLastORDateTo = nullptr;
  // Opened on first use; freed with this table unless its database is freeing its tables.
  TTableARWorkPlaceDivision* fDivisions = nullptr;
};

}  // namespace brennic
