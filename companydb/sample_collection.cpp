/*
 * Adds parties to an ordered list while merging repeats. An add builds a key item from the parts
 * it names, scans the list for the first equal item and, when there is none, appends a copy of the
 * key. The add then fills or sums the remaining fields on the item it got back, with a found flag
 * to separate a new item from an old one. Items sit behind unique pointers, so a reference handed
 * out stays valid when the vector grows.
 */
#include "companydb/sample_collection.h"

#include "foundation/icelandic_collation.h"
#include "foundation/list_error.h"

namespace brennic {
namespace {

bool SameText(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

// The match fields not set here stay empty or zero and are compared all the same. A party stored
// with a name is therefore not found by an add of number and type alone; that add appends a second
// item.
TSampleItem Key(const String& number, uint8_t numberType) {
  TSampleItem key;
  key.Number = number;
  key.NumberType = numberType;
  return key;
}

}  // namespace

// Being const protects the list, not the items: the caller gets a reference it can write through.
// The index is checked before the subscript, which has no check of its own.
TSampleItem& TSampleCollection::GetSampleItem(int index) const {
  CheckListIndex(index, Count());
  return *fItems[static_cast<size_t>(index)];
}

// Replaces the whole item, match fields included, so later adds find it under its new values. The
// object stays in place, and references to it now see the new content.
void TSampleCollection::SetSampleItem(int index, const TSampleItem& item) {
  GetSampleItem(index) = item;
}

TSampleItem* TSampleCollection::Find(const TSampleItem& key) const {
  // A linear scan with text collation, so the cost of an add grows with the list.
  for (const auto& item : fItems) {
    if (SameText(item->Number, key.Number) && SameText(item->Fund, key.Fund) &&
        SameText(item->Grant, key.Grant) && SameText(item->Customer, key.Customer) &&
        SameText(item->Name, key.Name) && item->NumberType == key.NumberType &&
        item->ApplicationNumber == key.ApplicationNumber &&
        item->ActualPaymentDate == key.ActualPaymentDate) {
      return item.get();
    }
  }
  return nullptr;
}

TSampleItem& TSampleCollection::FindOrAdd(const TSampleItem& key, bool& found) {
  TSampleItem* item = Find(key);
  found = item != nullptr;
  if (found) return *item;
  // Copies the whole key, also fields that Find does not compare, such as dates and comment.
  fItems.push_back(std::make_unique<TSampleItem>(key));
  return *fItems.back();
}

TSampleItem& TSampleCollection::AddSampleItem(const String& number, uint8_t numberType) {
  bool found = false;
  return FindOrAdd(Key(number, numberType), found);
}

TSampleItem& TSampleCollection::AddSampleItem(const String& number, int32_t numberType) {
  // The cast keeps the low eight bits: 257 is matched and stored as 1.
  return AddSampleItem(number, static_cast<uint8_t>(numberType));
}

TSampleItem& TSampleCollection::AddSampleItem(const String& number, const String& comment,
                                              uint8_t numberType) {
  bool found = false;
  TSampleItem& item = FindOrAdd(Key(number, numberType), found);
  // A repeated add leaves the first comment in place.
  if (!found) {
    item.Comment = comment;
    item.CommentIsEmail = true;
  }
  return item;
}

TSampleItem& TSampleCollection::AddSampleItem(const String& number, const String& comment,
                                              const String& name, uint8_t numberType) {
  TSampleItem key = Key(number, numberType);
  key.Name = name;
  bool found = false;
  TSampleItem& item = FindOrAdd(key, found);
  if (!found) {
    item.Comment = comment;
    item.CommentIsEmail = true;
  }
  return item;
}

TSampleItem& TSampleCollection::AddSampleItem(const String& number, const String& comment,
                                              int32_t applicationNumber, uint8_t numberType) {
  bool found = false;
  TSampleItem& item = FindOrAdd(Key(number, numberType), found);
  if (!found) {
    item.ApplicationNumber = applicationNumber;
    item.Comment = comment;
    item.CommentIsEmail = true;
  }
  return item;
}

TSampleItem& TSampleCollection::AddSampleItem(const String& number, uint8_t numberType,
                                              double turnOver, double calcAmount) {
  bool found = false;
  TSampleItem& item = FindOrAdd(Key(number, numberType), found);
  // No test of found is needed, since a new item starts at zero: adds of 100 and 50 leave 150.
  item.TurnOver += turnOver;
  item.CalcAmount += calcAmount;
  return item;
}

TSampleItem& TSampleCollection::AddSampleItem(
    const String& number, uint8_t numberType, const String& fund, const String& grant,
    int32_t applicationNumber, int32_t actualPaymentDate, double grantAmount, double taxAmount,
    double personalAllowanceAmount, double unusedPersonalAllowanceAmount, double paymentAmount,
    double advancePaid, double membershipFee, int32_t dateFrom, int32_t dateTo,
    const String& comment) {
  TSampleItem key = Key(number, numberType);
  key.Fund = fund;
  key.Grant = grant;
  key.ApplicationNumber = applicationNumber;
  key.ActualPaymentDate = actualPaymentDate;
  // Dates and comment travel with the key but take no part in the match, so a merged payment keeps
  // those of the first one.
  key.DateFrom = dateFrom;
  key.DateTo = dateTo;
  key.Comment = comment;
  // A new item starts from the key with zero amounts, so adding fills it.
  bool found = false;
  TSampleItem& item = FindOrAdd(key, found);
  item.GrantAmount += grantAmount;
  item.TaxAmount += taxAmount;
  item.PersonalAllowanceAmount += personalAllowanceAmount;
  item.PaymentAmount += paymentAmount;
  item.AdvancePaid += advancePaid;
  item.MembershipFee += membershipFee;
  // Assigned, not summed: after 300 and then 200 the item holds 200, where the amounts above would
  // hold 500.
  item.UnusedPersonalAllowanceAmount = unusedPersonalAllowanceAmount;
  return item;
}

TSampleItem& TSampleCollection::AddSampleItem(const String& number, uint8_t numberType,
                                              TComboBox_CRMSampleLineLinkType linkType,
                                              const String& linkNumber, int32_t dateFrom,
                                              int32_t dateTo) {
  bool found = false;
  TSampleItem& item = FindOrAdd(Key(number, numberType), found);
  if (!found) {
    item.LinkType = linkType;
    item.LinkNumber = linkNumber;
    item.DateFrom = dateFrom;
    item.DateTo = dateTo;
  }
  return item;
}

TSampleItem& TSampleCollection::AddSampleItemCustomer(const String& number, uint8_t numberType,
                                                      const String& customer) {
  // With the customer in the key, one number can stand once for each customer.
  TSampleItem key = Key(number, numberType);
  key.Customer = customer;
  bool found = false;
  return FindOrAdd(key, found);
}

}  // namespace brennic
