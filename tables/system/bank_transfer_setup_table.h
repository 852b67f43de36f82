// The bank-transfer set-up of member payments (BATRSET in the company folder). When an edited
// row leaves every transfer of its payment paid, the posted payment head is closed
// (JournalStatus 3) in the same transaction as the row, so that a failure leaves both as they
// were.
#pragma once

#include "records/base_tables/register_base_tables.h"

namespace brennic {

class BATransSetupObject;
class TTableMEPostedPaymentHead;

class TTableBATransSetup : public TBaseTableBATransSetup {
 public:
  ~TTableBATransSetup() override;
  BATransSetupObject* Obj() const { return fObj; }
  // Opened on demand on this table's database.
  TTableBATransSetup* TableBATransSetupLookup();
  TTableMEPostedPaymentHead* TableMEPostedPaymentHead();

 protected:
  void DoCreateFields() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableBATransSetup"; }

 private:
  void ClosePaymentWhenAllPaid(int32_t paymentHeadRecordId);

  BATransSetupObject* fObj = nullptr;
  TTableBATransSetup* fLookup = nullptr;
  TTableMEPostedPaymentHead* fPaymentHead = nullptr;
};

}  // namespace brennic
