// The members' education history: ORMEMEDU.DAT in the company folder, index 1 by (member, date
// from). Binds ORMemberEducationHistoryObject; the rules come with the member-organisation module.
#pragma once

#include "db/table/table.h"

namespace brennic {

class ORMemberEducationHistoryObject;

class TTableORMemEducation : public TvqTable {
 public:
  TTableORMemEducation();
  ORMemberEducationHistoryObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableORMemEducation"; }

 private:
  ORMemberEducationHistoryObject* fObj = nullptr;
};

}  // namespace brennic
