// The customer groups (ARGROUPS) and payer groups (ARPAYERG) a customer belongs to, and the
// customers' registered IP addresses (ARCUSTIP) and users (ARUsers).
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableARGroup : public TBoundTable<ARGroupObject> {
 public:
  TTableARGroup();
  // The leading fields by field number.
  TvqField* GroupId() const { return vqFields(6); }
  TvqField* Description() const { return vqFields(7); }
  TvqField* SOInvoiceIndex() const { return vqFields(8); }
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableARGroup"; }
  void DoCreateFields() override;
};

class TTableARPayerGroup : public TBoundTable<ARPayerGroupObject> {
 public:
  TTableARPayerGroup();
  // The leading fields by field number.
  TvqField* GroupId() const { return vqFields(6); }
  TvqField* Description() const { return vqFields(7); }
  TvqField* PayerSharePercent() const { return vqFields(8); }
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableARPayerGroup"; }
};

class TTableARCustIP : public TBoundTable<ArCustIPObject> {
 public:
  TTableARCustIP();
  // Calculated from the customer CustomerNumber: empty when there is none.
  TvqField* CustName() const { return fCustName; }
  TvqField* CustAddress1() const { return fCustAddress1; }
  TvqField* CustZipCode() const { return fCustZipCode; }

 protected:
  String ClassName() const override { return u"_TTableARCustIP"; }
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoOnCalcFields() override;

 private:
  TvqField *fCustName = nullptr, *fCustAddress1 = nullptr, *fCustZipCode = nullptr;
};

class TTableARUsers : public TBoundTable<ARUserObject> {
 public:
  TTableARUsers();

 protected:
  String ClassName() const override { return u"_TTableARUsers"; }
  void DoCreateFields() override;
};

}  // namespace brennic
