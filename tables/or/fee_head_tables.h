// The subscriptions of the member fees (ORFEEHEA.DAT, index 1 by number) with their issue numbers
// YYYYNN, the issues of a subscription (ORFEEHIS.DAT, index 1 by fee head and issue), whose post
// makes the sales-order head group of the issue, and the pairs of payment mode and member fee
// type (ORMEMSET.DAT). Whether a company charges by period or by issue is its control number
// "OR-SUBSCRIPTIONBUILDTYPE": 0 (or none) by period.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableORFeeHead : public TBoundTable<ORFeeHeaObject> {
 public:
  TTableORFeeHead();
  void Validate(StringList* warningMessage) override;
  // A fee head that member fees name stays.
  using TvqTable::CanDelete;
  bool CanDelete(String& errorText) override;

 protected:
  void DoCreateFields() override;
  // The fee head's member fees and issues, each asked first, then the fee head: one
  // transaction that the first refusal rolls back whole.
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableORFeeHead"; }
};

class TTableORFeeHeadIssue : public TBoundTable<ORFeeHeadIssueObject> {
 public:
  TTableORFeeHeadIssue();
  void Validate(StringList* warningMessage) override;
  using TvqTable::CanDelete;
  bool CanDelete(String&) override { return true; }

 protected:
  void DoCreateFields() override;
  // The issue's group and the issue in one transaction.
  void InternalPost() override;
  String ClassName() const override { return u"_TTableORFeeHeadIssue"; }
};

class TTableORMemberFeeSetup : public TBoundTable<ORMemberFeeSetupObject> {
 public:
  TTableORMemberFeeSetup();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableORMemberFeeSetup"; }
};

}  // namespace brennic
