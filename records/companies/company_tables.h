// The installation's companies (COMPANY.DAT) and the membership companies of a member
// organisation (MEMBCOMP.DAT), both in the SYSTEM folder.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/system_records.h"

namespace brennic {

class TTableCompany : public TBoundTable<CompanyObject> {
 public:
  TTableCompany();

 protected:
  String ClassName() const override { return u"_TTableCompany"; }
};

class TTableMembershipCompany : public TBoundTable<MembershipCompanyObject> {
 public:
  TTableMembershipCompany();

 protected:
  String ClassName() const override { return u"_TTableMembershipCompany"; }
};

}  // namespace brennic
