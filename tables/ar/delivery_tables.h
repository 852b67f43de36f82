// The deliverers (ARDLVRER.DAT), the item receivers of customers (ARITMRCV) and the virtual
// cards that stand for long card numbers and tokens (ARVCARD.DAT). An item receiver is a
// delivery address with its own EAN and electronic card numbers; it is deleted with its
// warehouse locations.
#pragma once

#include <utility>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TValidationMessages;

class TTableARDeliverer : public TBoundTable<ARDelivererObject> {
 public:
  TTableARDeliverer();

 protected:
  String ClassName() const override { return u"_TTableARDeliverer"; }
};

class TTableARItemReceiver : public TBoundTable<ARItemReceiverObject> {
 public:
  TTableARItemReceiver();
  // The number, the EAN and card numbers another receiver must not share, the look-ups and
  // the dimensions that are switched on.
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableARItemReceiver"; }
  void DoCreateFields() override;
  void InternalOpen() override;
  // The receiver's warehouse-location heads and their lines go with it, all or nothing.
  void InternalDelete() override;

 private:
  // EANNumber and ElectronicCardNumber as read before the edit; empty for a new row.
  std::pair<String, String> NumbersBeforeEdit();
  void ValidateSharedNumbers(TValidationMessages& messages);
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
