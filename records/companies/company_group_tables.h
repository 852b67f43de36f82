// Company groups, all in the SYSTEM folder: a head (COGRHEAD) with its companies as lines
// (COGRLINE), its users as links (COGRLINK) and its group codes (COGRCODE).
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/system_records.h"

namespace brennic {

class TTableCompanyGroupHead : public TBoundTable<CompanyGroupHeadObject> {
 public:
  TTableCompanyGroupHead();

 protected:
  String ClassName() const override { return u"_TTableCompanyGroupHead"; }
};

// ItemType 0 marks a line whose ItemId is a company id.
class TTableCompanyGroupLine : public TBoundTable<CompanyGroupLineObject> {
 public:
  TTableCompanyGroupLine();

 protected:
  String ClassName() const override { return u"_TTableCompanyGroupLine"; }
};

// ItemId is a user id.
class TTableCompanyGroupLink : public TBoundTable<CompanyGroupLinkObject> {
 public:
  TTableCompanyGroupLink();

 protected:
  String ClassName() const override { return u"_TTableCompanyGroupLink"; }
};

class TTableCompanyGroupCode : public TBoundTable<CompanyGroupCodeObject> {
 public:
  TTableCompanyGroupCode();

 protected:
  String ClassName() const override { return u"_TTableCompanyGroupCode"; }
};

}  // namespace brennic
