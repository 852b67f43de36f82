// The smaller tables of the fund area: the fund transactions (DOTRANS.DAT, which the donations
// share) with the names of their fund, grant, batch customer and workplace, and the code tables of
// fund groups and of the reasons a grant application is refused.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/me_records.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableARCustomerLookup;
class TTableARWorkPlaceLookup;
class TTableORGrant;
class TTableOrFund;

class TTableOrFundTrans : public TBoundTable<DoTransObject> {
 public:
  TTableOrFundTrans();
  ~TTableOrFundTrans() override;
  // A transaction is stored as it is entered: nothing is checked.
  void Validate(StringList* warningMessage) override;
  // Null until the first open builds the fields.
  TvqField* FundName() const { return fFundName; }
  TvqField* GrantName() const { return fGrantName; }
  TvqField* BatchCustomerName() const { return fBatchCustomerName; }
  TvqField* BatchWorkplaceIdName() const { return fBatchWorkplaceIdName; }

 protected:
  void InternalOpen() override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableOrFundTrans"; }

 private:
  TvqField* fFundName = nullptr;
  TvqField* fGrantName = nullptr;
  TvqField* fBatchCustomerName = nullptr;
  TvqField* fBatchWorkplaceIdName = nullptr;
  // Opened with the table; freed with it unless its database is freeing its tables.
  TTableORGrant* fGrants = nullptr;
  TTableOrFund* fFunds = nullptr;
  TTableARCustomerLookup* fCustomers = nullptr;
  TTableARWorkPlaceLookup* fWorkplaces = nullptr;
};

class TTableOrFundGroup : public TBoundTable<DoFundGroupObject> {
 public:
  TTableOrFundGroup();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableOrFundGroup"; }
};

class TTableOrGrantDenial : public TBoundTable<ORGrantDenialCodeObject> {
 public:
  TTableOrGrantDenial();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableOrGrantDenial"; }
};

}  // namespace brennic
