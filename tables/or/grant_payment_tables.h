// The members' system's payments through the banks: the grant payment heads, open (ORGRPAHE.DAT)
// and posted (ORGRPPAH.DAT), and the bank-transfer records (ORBATRAN.DAT). Their rules come with
// the grants module.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableORGrantPaymentHead : public TBoundTable<ORGrantPaymentHeadObject> {
 public:
  TTableORGrantPaymentHead();

 protected:
  String ClassName() const override { return u"_TTableORGrantPaymentHead"; }
};

class TTableORGrantPostedPaymentHead : public TBoundTable<ORGrantPostedPaymentHeadObject> {
 public:
  TTableORGrantPostedPaymentHead();

 protected:
  String ClassName() const override { return u"_TTableORGrantPostedPaymentHead"; }
};

class TTableORBankTransactionsRecords : public TBoundTable<ORBankTransactionsRecordsObject> {
 public:
  TTableORBankTransactionsRecords();

 protected:
  String ClassName() const override { return u"_TTableORBankTransactionsRecords"; }
};

}  // namespace brennic
