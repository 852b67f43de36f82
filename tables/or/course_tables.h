// The small registers of the members' education and points: graduations, institutions (with a
// comment and an activity text kept as memos of the row), points transactions, the rules by
// which members earn points, work organisations with their officers, and the kinds of member fee.
#pragma once

#include <functional>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableORGraduation : public TBoundTable<ORGraduationObject> {
 public:
  TTableORGraduation();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableORGraduation"; }
};

class TTableORInstitution : public TBoundTable<ORInstitutionObject> {
 public:
  TTableORInstitution();
  // Null until the first open builds the fields.
  TvqField* City() const { return fCity; }
  TvqField* CommentText() const { return fCommentText; }
  TvqField* InfoText() const { return fInfoText; }

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  // The row and its memo pages are written and deleted together in one transaction, so that a
  // failure loses neither.
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableORInstitution"; }

 private:
  TvqField* fCity = nullptr;
  TvqField* fCommentText = nullptr;
  TvqField* fInfoText = nullptr;
};

class TTableORMemberPointsTrans : public TBoundTable<ORMemberPointsTransObject> {
 public:
  TTableORMemberPointsTrans();

 protected:
  String ClassName() const override { return u"_TTableORMemberPointsTrans"; }
};

class TTableORMemberPointCalcRules : public TBoundTable<ORMemberPointCalcRulesObject> {
 public:
  TTableORMemberPointCalcRules();
  // Asked, with the sub-group's id, whether deleting a sub-group rule takes its points back from
  // the sub-group's members. Empty (a console run): nothing is asked and no points change.
  std::function<bool(const String&)> OnShowQuestionBox;
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  // The rule's memo pages, the points given back and the rule in one transaction.
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableORMemberPointCalcRules"; }
};

class TTableORWorkOrganisation : public TBoundTable<ORWorkOrganisationObject> {
 public:
  TTableORWorkOrganisation();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableORWorkOrganisation"; }
};

class TTableORFeeType : public TBoundTable<ORFeeTypeObject> {
 public:
  TTableORFeeType();

 protected:
  String ClassName() const override { return u"_TTableORFeeType"; }
};

}  // namespace brennic
