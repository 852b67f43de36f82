// The deliverers (ARDLVRER.DAT), the item receivers of customers (ARITMRCV) and the virtual
// cards that stand for long card numbers and tokens (ARVCARD.DAT). The rules come with the
// receivables module.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableARDeliverer : public TBoundTable<ARDelivererObject> {
 public:
  TTableARDeliverer();

 protected:
  String ClassName() const override { return u"_TTableARDeliverer"; }
};

class TTableARItemReceiver : public TBoundTable<ARItemReceiverObject> {
 public:
  TTableARItemReceiver();

 protected:
  String ClassName() const override { return u"_TTableARItemReceiver"; }
};

class TTableArVirtualCard : public TBoundTable<ArVirtualCardObject> {
 public:
  TTableArVirtualCard();
  // "vcard_" and the card's RecordId.
  void RecNumber(String& number) const;

 protected:
  String ClassName() const override { return u"_TTableArVirtualCard"; }
};

}  // namespace brennic
