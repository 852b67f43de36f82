// The members' membership periods: ORMEMSHP.DAT in the company folder, index 1 by (member, date
// from), index 6 by membership number. The look-up view reads it without calculated fields; the
// full class shows the member's person, first career start and application group, checks dates
// and numbers, and on a post adds the follow-up period of an accepted application and logs the
// status change, all in one transaction.
#pragma once

#include <memory>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TCRMPerson;
class TTableGeActionLogg;
class TTableORMemCareer;
class TTableORMeetingHead;
class TTableORMeetingLine;

class TTableORMemberShipLookup : public TBoundTable<ORMembershipPeriodObject> {
 public:
  TTableORMemberShipLookup();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableORMemberShipLookup"; }
};

class TTableORMemberShip : public TTableORMemberShipLookup {
 public:
  TTableORMemberShip();
  ~TTableORMemberShip() override;

  TCRMPerson& CRMPerson() { return *fCRMPerson; }
  TvqField* CareerDateFrom() const { return fCareerDateFrom; }
  TvqField* ApplicationTypeDescription() const { return fApplicationTypeDescription; }
  TvqField* IsJobTitleApplication() const { return fTitleApplication; }
  void Validate(StringList* warningMessage) override;

 protected:
  void InternalDelete() override;
  void InternalPost() override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORMemberShip"; }

 private:
  void AddFollowUpPeriod();
  void LogStatusChange(int32_t oldStatus);
  void DeleteMeetingLines();

  std::unique_ptr<TCRMPerson> fCRMPerson;
  TvqField* fCareerDateFrom = nullptr;
  TvqField* fTitleApplication = nullptr;
  TvqField* fApplicationTypeDescription = nullptr;
  // Opened on first use; freed with this table unless its database is freeing its tables.
  TTableORMemCareer* fCareers = nullptr;
  TTableGeActionLogg* fActionLog = nullptr;
  TTableORMeetingLine* fMeetingLines = nullptr;
  TTableORMeetingHead* fMeetingHeads = nullptr;
  TTableORMemberShip* fFollowUps = nullptr;
};

}  // namespace brennic
