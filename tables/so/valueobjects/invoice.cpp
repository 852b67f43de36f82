/*
 * Implements the ownership rules of the in-memory invoice and its access by property name. The
 * line, payment and tax members are three copies of one pattern and pass through the same small
 * templates, which check that the collection exists, check the item's class and hand over
 * ownership. The health-insurance information lives in two forms, a JSON text and an object, and
 * is converted when one of them is asked for. The by-name members put that text after the
 * properties of the base class and leave the other indexes to the base.
 */
#include "tables/so/valueobjects/invoice.h"

#include "platform/exception.h"
#include "tables/so/si/si_json.h"
#include "tables/so/si/si_models.h"

namespace brennic {

namespace {

// Called before the collection is dereferenced, since SetLines and its siblings accept null and so
// leave an invoice without one.
template <class Collection>
void RequireCollection(const std::unique_ptr<Collection>& collection, const char16_t* name) {
  if (collection == nullptr) throw Exception(String(name) + u" is not assigned");
}

// The object behind an interface, refused unless it is of the invoice's own class.
template <class Item, class Face>
Item* ItemBehind(Face* value, const char16_t* itemName) {
  // Null is refused before the cast, because dynamic_cast also gives null for a wrong class and
  // the two cases raise different errors.
  if (value == nullptr) throw Exception(String(itemName) + u" is not assigned");
  Item* item = dynamic_cast<Item*>(value);
  if (item == nullptr) throw EInvalidCast(u"Invalid class typecast");
  return item;
}

// An absent collection gives null for whatever index; the index is checked only by an existing
// collection.
template <class Item>
Item* ItemOrNull(const std::unique_ptr<TInvoiceCollection<Item>>& collection, int index) {
  return collection == nullptr ? nullptr : &collection->Items(index);
}

template <class Item>
int CountOf(const std::unique_ptr<TInvoiceCollection<Item>>& collection) {
  return collection == nullptr ? 0 : collection->Count();
}

// An item that a collection holds belongs to the collection, not to the pointer given: it goes
// the interface's way. A standalone item passes to the collection only once it has its place.
template <class Item>
void ReplaceOwned(TInvoiceCollection<Item>& collection, int index, std::unique_ptr<Item> item,
                  const char16_t* itemName) {
  // The holding collection still owns this item, so the unique_ptr must let go before the call;
  // otherwise a raised error would delete an item that the collection still points to.
  if (item != nullptr && item->Collection() != nullptr) {
    collection.Replace(index, item.release(), itemName);
    return;
  }
  // The pointer is lent first and released after Replace has returned: if Replace raises, the
  // unique_ptr still owns the item and deletes it.
  collection.Replace(index, item.get(), itemName);
  item.release();
}

// Resetting to the pointer already held would delete the collection and keep a dangling pointer,
// hence the early return. Otherwise the old collection is deleted, and null leaves none.
template <class Collection>
void TakeOver(std::unique_ptr<Collection>& held, Collection* given) {
  if (given == held.get()) return;
  held.reset(given);
}

}  // namespace

// A new invoice starts with three empty collections, so the setters by index find one until null
// is given to SetLines, SetPayments or SetTaxes.
TvqInvoice::TvqInvoice()
    : fInvoiceLines(std::make_unique<TInvoiceLineCollection>()),
      fInvoicePayments(std::make_unique<TInvoicePaymentCollection>()),
      fInvoiceTaxes(std::make_unique<TInvoiceTaxCollection>()) {}

// Defined here, where si_models.h is included, because deleting the information object needs its
// complete type.
TvqInvoice::~TvqInvoice() = default;

TvqInvoiceLine* TvqInvoice::GetLine(int index) const { return ItemOrNull(fInvoiceLines, index); }

void TvqInvoice::SetLine(int index, std::unique_ptr<TvqInvoiceLine> line) {
  RequireCollection(fInvoiceLines, u"InvoiceLines");
  ReplaceOwned(*fInvoiceLines, index, std::move(line), u"Line");
}

void TvqInvoice::SetLine(int index, IvqInvoiceLine* line) {
  RequireCollection(fInvoiceLines, u"InvoiceLines");
  fInvoiceLines->Replace(index, ItemBehind<TvqInvoiceLine>(line, u"Line"), u"Line");
}

void TvqInvoice::SetLines(std::unique_ptr<TInvoiceLineCollection> lines) {
  TakeOver(fInvoiceLines, lines.release());
}

void TvqInvoice::SetLines(TInvoiceLineCollection* lines) { TakeOver(fInvoiceLines, lines); }

int32_t TvqInvoice::LineCount() const { return CountOf(fInvoiceLines); }

TvqInvoicePayment* TvqInvoice::GetPayment(int index) const {
  return ItemOrNull(fInvoicePayments, index);
}

void TvqInvoice::SetPayment(int index, std::unique_ptr<TvqInvoicePayment> payment) {
  RequireCollection(fInvoicePayments, u"InvoicePayments");
  ReplaceOwned(*fInvoicePayments, index, std::move(payment), u"Payment");
}

void TvqInvoice::SetPayment(int index, IvqInvoicePayment* payment) {
  RequireCollection(fInvoicePayments, u"InvoicePayments");
  fInvoicePayments->Replace(index, ItemBehind<TvqInvoicePayment>(payment, u"Payment"),
                            u"Payment");
}

void TvqInvoice::SetPayments(std::unique_ptr<TInvoicePaymentCollection> payments) {
  TakeOver(fInvoicePayments, payments.release());
}

void TvqInvoice::SetPayments(TInvoicePaymentCollection* payments) {
  TakeOver(fInvoicePayments, payments);
}

int32_t TvqInvoice::PaymentCount() const { return CountOf(fInvoicePayments); }

TvqInvoiceTax* TvqInvoice::GetTax(int index) const { return ItemOrNull(fInvoiceTaxes, index); }

void TvqInvoice::SetTax(int index, std::unique_ptr<TvqInvoiceTax> tax) {
  RequireCollection(fInvoiceTaxes, u"InvoiceTaxes");
  ReplaceOwned(*fInvoiceTaxes, index, std::move(tax), u"Tax");
}

void TvqInvoice::SetTax(int index, IvqInvoiceTax* tax) {
  RequireCollection(fInvoiceTaxes, u"InvoiceTaxes");
  fInvoiceTaxes->Replace(index, ItemBehind<TvqInvoiceTax>(tax, u"Tax"), u"Tax");
}

void TvqInvoice::SetTaxes(std::unique_ptr<TInvoiceTaxCollection> taxes) {
  TakeOver(fInvoiceTaxes, taxes.release());
}

void TvqInvoice::SetTaxes(TInvoiceTaxCollection* taxes) { TakeOver(fInvoiceTaxes, taxes); }

int32_t TvqInvoice::TaxCount() const { return CountOf(fInvoiceTaxes); }

String TvqInvoice::SIInformation() const {
  // Written anew at each read while an object is held, so changes made through the pointer from
  // GetInvoiceSIInformation show up in the text.
  if (fInvoiceSIInformation != nullptr) {
    fSIInformation = ObjectToJsonString(*fInvoiceSIInformation);
  }
  return fSIInformation;
}

TInvoiceSIInformation* TvqInvoice::GetInvoiceSIInformation() {
  // The text is parsed on the first request and the object kept. It stays owned by the invoice,
  // and the pointer is good until SetInvoiceSIInformation replaces the object.
  if (fInvoiceSIInformation == nullptr && !fSIInformation.empty()) {
    try {
      fInvoiceSIInformation = JsonToObject<TInvoiceSIInformation>(fSIInformation);
    } catch (const Exception&) {
      // An unreadable text gives no object; the next read tries again.
    }
  }
  return fInvoiceSIInformation.get();
}

void TvqInvoice::SetInvoiceSIInformation(const TInvoiceSIInformation* value) {
  // The null test matters when no object is held: without it null would equal the empty pointer,
  // and the text would survive a call meant to remove the information.
  if (value != nullptr && value == fInvoiceSIInformation.get()) return;
  // The copy first, so that a failing copy changes nothing.
  std::unique_ptr<TInvoiceSIInformation> copy = CloneOf(value);
  fInvoiceSIInformation = std::move(copy);
  // A text left behind would be parsed into an object again by the next GetInvoiceSIInformation
  // after null was set.
  fSIInformation.clear();
}

// The extra property sits just past the base's last: with 100 base properties it has index 100.
// The call is qualified because the virtual PropertyCount already counts it, and the comparison
// would then point one place too far.
bool TvqInvoice::IsSIInformationIndex(int index) const {
  return index == SOHeadValueObject::PropertyCount();
}

int TvqInvoice::PropertyCount() const { return SOHeadValueObject::PropertyCount() + 1; }

String TvqInvoice::PropertyName(int index) const {
  return IsSIInformationIndex(index) ? String(u"SIInformation")
                                     : SOHeadValueObject::PropertyName(index);
}

PropertyKind TvqInvoice::PropertyKindOf(int index) const {
  return IsSIInformationIndex(index) ? PropertyKind::kText
                                     : SOHeadValueObject::PropertyKindOf(index);
}

Variant TvqInvoice::GetProperty(int index) const {
  return IsSIInformationIndex(index) ? Variant::Str(SIInformation())
                                     : SOHeadValueObject::GetProperty(index);
}

void TvqInvoice::SetProperty(int index, const Variant& value) {
  if (IsSIInformationIndex(index)) {
    SetSIInformation(value.AsString());
  } else {
    SOHeadValueObject::SetProperty(index, value);
  }
}

TTimeStamp TvqInvoice::GetTimeStamp(int index) const {
  // The extra property is a text and has no time stamp, so it reads as an empty one, and
  // SetTimeStamp ignores it.
  return IsSIInformationIndex(index) ? TTimeStamp{} : SOHeadValueObject::GetTimeStamp(index);
}

void TvqInvoice::SetTimeStamp(int index, const TTimeStamp& value) {
  if (!IsSIInformationIndex(index)) SOHeadValueObject::SetTimeStamp(index, value);
}

}  // namespace brennic
