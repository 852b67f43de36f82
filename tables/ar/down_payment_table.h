// Customers' down payments taken at a till (ARDPAYM.DAT). The receipt and the payment texts are
// hidden look-up fields kept as two memo pages of 2000 characters each: the receipt under the
// down payment, the payment under its payment authorisation, which a delete leaves alone.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableArDownPayments : public TBoundTable<ArCustDownPaymentObject> {
 public:
  TTableArDownPayments();

  TvqField* ReceiptXML() const { return fReceiptXML; }
  TvqField* PaymentXML() const { return fPaymentXML; }

  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableArDownPayments"; }

 private:
  TvqField *fReceiptXML = nullptr, *fPaymentXML = nullptr;
};

}  // namespace brennic
