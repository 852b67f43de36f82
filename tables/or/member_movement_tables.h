// Four small company tables of the member module. Member movements (ORMEMMOV.DAT): a member's
// dated history entries, one per member and start date (index 1), each with a kind and a group
// of the general groups. The import log of the outside membership system (ORJKLOG.DAT): one row
// per record taken over into a dues journal line; a deleted line takes its rows along (index 6).
// Report samples (ORREPSAM.DAT): which customer a report sample printed, when and how often.
// Salary statements (ORRSK201.DAT): a member's yearly statement in the tax authority's layout.
#pragma once

#include <memory>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TCRMPerson;

class TTableORMemberMovements : public TBoundTable<ORMemberMovementsObject> {
 public:
  TTableORMemberMovements();
  ~TTableORMemberMovements() override;

  TCRMPerson& CRMPerson() const { return *fCRMPerson; }
  // The rows name customers instead of members; set before the table is opened.
  bool UseCustomers() const { return fUseCustomers; }
  void SetUseCustomers(bool value) { fUseCustomers = value; }
  TvqField* ATypeDesc() const { return fATypeDesc; }
  TvqField* GroupDesc() const { return fGroupDesc; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORMemberMovements"; }

 private:
  std::unique_ptr<TCRMPerson> fCRMPerson;
  bool fUseCustomers = false;
  TvqField* fATypeDesc = nullptr;
  TvqField* fGroupDesc = nullptr;
};

class TTableORVornakLog : public TBoundTable<ORMervikLogObject> {
 public:
  TTableORVornakLog();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableORVornakLog"; }
};

class TTableORReportSample : public TBoundTable<ORReportSampleObject> {
 public:
  TTableORReportSample();
  ~TTableORReportSample() override;

  TCRMPerson& CRMPerson() const { return *fCRMPerson; }

 protected:
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORReportSample"; }

 private:
  std::unique_ptr<TCRMPerson> fCRMPerson;
};

class TTableORRsk201 : public TBoundTable<ORRSK201Object> {
 public:
  TTableORRsk201();
  ~TTableORRsk201() override;

  TCRMPerson& CRMPerson() const { return *fCRMPerson; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORRsk201"; }

 private:
  std::unique_ptr<TCRMPerson> fCRMPerson;
};

}  // namespace brennic
