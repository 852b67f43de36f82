// Company groups, all in the SYSTEM folder: a head (COGRHEAD) with its companies as lines
// (COGRLINE), its users as links (COGRLINK) and its group codes (COGRCODE).
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/system_records.h"

namespace brennic {

// Deleting a head deletes its lines and links with it, all or nothing.
class TTableCompanyGroupHead : public TBoundTable<CompanyGroupHeadObject> {
 public:
  TTableCompanyGroupHead();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableCompanyGroupHead"; }
};

// ItemType 0 marks a line whose ItemId is a company id.
class TTableCompanyGroupLine : public TBoundTable<CompanyGroupLineObject> {
 public:
  TTableCompanyGroupLine();
  void Validate(StringList* warningMessage) override;
  // The name of the company ItemId; computed while active.
  TvqField* Name() const { return fName; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableCompanyGroupLine"; }

 private:
  TvqField* fName = nullptr;
};

// ItemId is a user id.
class TTableCompanyGroupLink : public TBoundTable<CompanyGroupLinkObject> {
 public:
  TTableCompanyGroupLink();
  void Validate(StringList* warningMessage) override;
  // The group's description and the user's name; computed while active.
  TvqField* Description() const { return fDescription; }
  TvqField* UserName() const { return fUserName; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableCompanyGroupLink"; }

 private:
  TvqField* fDescription = nullptr;
  TvqField* fUserName = nullptr;
};

class TTableCompanyGroupCode : public TBoundTable<CompanyGroupCodeObject> {
 public:
  TTableCompanyGroupCode();

 protected:
  String ClassName() const override { return u"_TTableCompanyGroupCode"; }
};

}  // namespace brennic
