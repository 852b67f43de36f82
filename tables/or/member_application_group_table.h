// The application groups of members: ORMEAPGR.DAT in the company folder. Binds
// ORMemberApplicationGroupObject; the rules come with the membership module.
#pragma once

#include "db/table/table.h"

namespace brennic {

class ORMemberApplicationGroupObject;

class TTableORMemberApplicationGroup : public TvqTable {
 public:
  TTableORMemberApplicationGroup();
  ORMemberApplicationGroupObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableORMemberApplicationGroup"; }

 private:
  ORMemberApplicationGroupObject* fObj = nullptr;
};

}  // namespace brennic
