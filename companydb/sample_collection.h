// A sample: a named selection of parties with, per party, the figures a mailing, a CRM sample or
// a grant-payment statement needs. Items keep the order they were added in; a party is matched
// on its number, type, fund, grant, customer, name (Icelandic text, case ignored), application
// number and payment date, the parts an add does not name being empty or zero.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/text.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

struct TSampleItem {
  String Number;
  String Name;
  uint8_t NumberType = 0;
  String Customer;
  double TurnOver = 0;
  double CalcAmount = 0;
  String Fund;
  String Grant;
  double GrantAmount = 0;
  double TaxAmount = 0;
  double PersonalAllowanceAmount = 0;
  double UnusedPersonalAllowanceAmount = 0;
  double PaymentAmount = 0;
  int32_t ActualPaymentDate = 0;  // packed date
  int32_t ApplicationNumber = 0;
  double AdvancePaid = 0;
  int32_t DateFrom = 0;  // packed dates
  int32_t DateTo = 0;
  String Comment;
  bool CommentIsEmail = false;
  double MembershipFee = 0;
  TComboBox_CRMSampleLineLinkType LinkType = TComboBox_CRMSampleLineLinkType::_cbCRLNone;
  String LinkNumber;
};

class TSampleCollection {
 public:
  String SampleName;
  String SampleDescription;

  int Count() const { return static_cast<int>(fItems.size()); }
  // Throw EListError outside 0..Count()-1.
  TSampleItem& GetSampleItem(int index) const;
  void SetSampleItem(int index, const TSampleItem& item);

  // Each returns the item of its key, or appends one filled from its arguments.
  TSampleItem& AddSampleItem(const String& number, uint8_t numberType);
  TSampleItem& AddSampleItem(const String& number, int32_t numberType);
  // A new item's comment is an e-mail text.
  TSampleItem& AddSampleItem(const String& number, const String& comment, uint8_t numberType);
  TSampleItem& AddSampleItem(const String& number, const String& comment, const String& name,
                             uint8_t numberType);
  TSampleItem& AddSampleItem(const String& number, const String& comment,
                             int32_t applicationNumber, uint8_t numberType);
  // A matching item has the amounts added to its own.
  TSampleItem& AddSampleItem(const String& number, uint8_t numberType, double turnOver,
                             double calcAmount);
  // A grant payment: a matching item has the amounts added and the allowance left replaced.
  TSampleItem& AddSampleItem(const String& number, uint8_t numberType, const String& fund,
                             const String& grant, int32_t applicationNumber,
                             int32_t actualPaymentDate, double grantAmount, double taxAmount,
                             double personalAllowanceAmount, double unusedPersonalAllowanceAmount,
                             double paymentAmount, double advancePaid, double membershipFee,
                             int32_t dateFrom, int32_t dateTo, const String& comment);
  TSampleItem& AddSampleItem(const String& number, uint8_t numberType,
                             TComboBox_CRMSampleLineLinkType linkType, const String& linkNumber,
                             int32_t dateFrom, int32_t dateTo);
  TSampleItem& AddSampleItemCustomer(const String& number, uint8_t numberType,
                                     const String& customer);

 private:
  // The first item matching the key's number, type, fund, grant, customer, name, application
  // number and payment date; null when none.
  TSampleItem* Find(const TSampleItem& key) const;
  // The item matching the key, or the key appended as a new item; found tells which.
  TSampleItem& FindOrAdd(const TSampleItem& key, bool& found);

  std::vector<std::unique_ptr<TSampleItem>> fItems;
};

}  // namespace brennic
