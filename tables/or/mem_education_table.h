// The members' education history: ORMEMEDU.DAT in the company folder, index 1 by (member, date
// from). A row shows the member's person data, the descriptions of its course, graduation and
// school and the end of the member's latest remittance; it is checked against the members,
// courses and graduations, and takes its misc values along when it is deleted.
#pragma once

#include <memory>

#include "db/table/table.h"

namespace brennic {

class ORMemberEducationHistoryObject;
class TCRMPerson;
class TTableGeMisc;
class TTableORCourse;
class TTableORGraduation;
class TTableORInstitution;

class TTableORMemEducation : public TvqTable {
 public:
  TTableORMemEducation();
  ~TTableORMemEducation() override;
  ORMemberEducationHistoryObject* Obj() const { return fObj; }
  TCRMPerson& CRMPerson() { return *fCRMPerson; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoOnCalcFields() override;
  void InternalDelete() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORMemEducation"; }

 private:
  ORMemberEducationHistoryObject* fObj = nullptr;
  std::unique_ptr<TCRMPerson> fCRMPerson;
  TvqField* fCourseDesc = nullptr;
  TvqField* fGraduationDesc = nullptr;
  TvqField* fGraduationAlias = nullptr;
  TvqField* fInstitutionDesc = nullptr;
  TvqField* fInstitutionCountry = nullptr;
  TvqField* fInstitutionAddress1 = nullptr;
  TvqField* fInstitutionConnection = nullptr;
  TvqField* fLastORDateTo = nullptr;
  // Opened on first use; freed with this table unless its database is freeing its tables.
  TTableORCourse* fCourses = nullptr;
  TTableORGraduation* fGraduations = nullptr;
  TTableORInstitution* fInstitutions = nullptr;
  TTableGeMisc* fMiscValues = nullptr;
};

}  // namespace brennic
