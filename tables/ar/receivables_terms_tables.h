// The code tables a customer row points to besides the payment terms: interest terms
// (ARINTRST), terms of collection, the steps of dunning (ARCOTERM), and payment modes (ARPMODE).
// Each checks its row before it is stored.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableARInterestTerm : public TBoundTable<ARInterestTermObject> {
 public:
  TTableARInterestTerm();
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableARInterestTerm"; }
};

class TTableARTermsOfCollection : public TBoundTable<ARTermsOfCollectionObject> {
 public:
  TTableARTermsOfCollection();
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableARTermsOfCollection"; }
  void DoCreateFields() override;
};

class TTableARPaymentModes : public TBoundTable<ARPaymentModesObject> {
 public:
  TTableARPaymentModes();
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableARPaymentModes"; }
  // The cheque and virtual-card kinds are shown only in Great Britain.
  void InternalOpen() override;
};

}  // namespace brennic
