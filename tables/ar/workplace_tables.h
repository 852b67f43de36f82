// The workplaces of member companies (ARWORKPL.DAT, a workplace belongs to the employer's customer
// row), their divisions (ARWORKPD), the workplace groups (ARWORKGR) and the yearly member counts
// per customer (ARCMCOUNT). The full workplace class can count the members working at each
// workplace from the open member careers.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

// The workplaces as every reader of ARWORKPL.DAT sees them: read-only, without calculated fields.
class TTableARWorkPlaceLookup : public TBoundTable<ARWorkPlaceObject> {
 public:
  TTableARWorkPlaceLookup();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableARWorkPlaceLookup"; }
};

class TTableARWorkPlace : public TTableARWorkPlaceLookup {
 public:
  TTableARWorkPlace();

  // Counts the open member careers (key 0 on the careers' index 6) by employer and workplace.
  // The counts start again on every call, so a second call gives the same counts.
  void ActivateMemberCount();
  void Validate(StringList* warningMessage) override;

  // The calculated fields; null until the first open builds the fields.
  TvqField* CustomerName() const { return fCustomerName; }
  TvqField* City() const { return fCity; }
  TvqField* MemberCount() const { return fMemberCount; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  // The divisions and memos of the workplace go with it, in one transaction.
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableARWorkPlace"; }

 private:
  // Display text of the employer, a tab, display text of the workplace number.
  std::unordered_map<String, int32_t> fCountMap;
  TvqField* fCustomerName = nullptr;
  TvqField* fCity = nullptr;
  TvqField* fMemberCount = nullptr;
};

class TTableARWorkPlaceDivision : public TBoundTable<ARWorkPlaceDivisionObject> {
 public:
  TTableARWorkPlaceDivision();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  String ClassName() const override { return u"_TTableARWorkPlaceDivision"; }

 private:
  TvqField* fCustomerName = nullptr;
  TvqField* fWorkplaceName = nullptr;
  TvqField* fCity = nullptr;
};

class TTableARWorkPlaceGroup : public TBoundTable<ARWorkplaceGroupObject> {
 public:
  TTableARWorkPlaceGroup();

 protected:
  String ClassName() const override { return u"_TTableARWorkPlaceGroup"; }
};

class TTableARCustMemCount : public TBoundTable<ARCustMemCountObject> {
 public:
  TTableARCustMemCount();

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  String ClassName() const override { return u"_TTableARCustMemCount"; }

 private:
  TvqField* fPaying = nullptr;
  TvqField* fNonPaying = nullptr;
  TvqField* fTotal = nullptr;
  TvqField* fGroupName = nullptr;
};

}  // namespace brennic
