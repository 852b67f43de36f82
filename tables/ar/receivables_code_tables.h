// Receivables code tables with rules of their own: delivery terms and modes (a code and a
// description), the dated interest rates of interest terms (ARINTDAT.DAT), whose dates are
// checked against the other rows of the term, and the payment modes of customers (ARCUSTPM.DAT).
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableARDeliveryTerms : public TBoundTable<ARDeliveryTermsObject> {
 public:
  TTableARDeliveryTerms();
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableARDeliveryTerms"; }
};

class TTableARDeliveryModes : public TBoundTable<ARDeliveryModesObject> {
 public:
  TTableARDeliveryModes();
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableARDeliveryModes"; }
};

// A row's own dates do not count as taken by another row, so a row saved again unchanged passes.
class TTableARInterestTermDate : public TBoundTable<ARInterestTermDateObject> {
 public:
  TTableARInterestTermDate();
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableARInterestTermDate"; }

 private:
  // Another row of the code holds the date on the index (1 dates from, 2 dates to).
  bool OtherRowHolds(int32_t indexNumber, uint32_t date);
};

// The payment mode and ledger code a customer uses, with its sending preferences.
class TTableArCustomersPaymentModes : public TBoundTable<ArCustomersPaymentModesObject> {
 public:
  TTableArCustomersPaymentModes();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableArCustomersPaymentModes"; }
};

}  // namespace brennic
