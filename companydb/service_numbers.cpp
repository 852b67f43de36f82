// Numbers for outside and member services kept in named company settings, and the payment-card
// references of members' fees and virtual cards. Every counter is read, checked and written
// under a waiting record lock on its settings row, so two callers never get the same number.
#include "companydb/check_digits.h"
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

// PERSISTENT: the setting keys and the tables' index numbers.
constexpr const char16_t* kBarcodeCounterKey = u"WS-CARGO-BARCODECOUNTER-";
constexpr const char16_t* kBarcodePrefixKey = u"WS-CARGO-BARCODEPREFIX-";
constexpr const char16_t* kBarcodeSuffixKey = u"WS-CARGO-BARCODESUFFIX-";
constexpr const char16_t* kTransportCounterKey = u"WS-CARGO-TRANSPORTREFID-";
constexpr const char16_t* kTransportLimitKey = u"WS-CARGO-TRANSPORTREFID-LAST-";
constexpr const char16_t* kCreditCardCounterKey = u"WS-CARD-AUTHENTYCODECOUNTER";
constexpr const char16_t* kDebitCardCounterKey = u"WS-DEBETCARD-AUTHENTYCODECOUNTER";
constexpr const char16_t* kBacsSerialKey = u"BACS-STANDARD-18-SERIAL";
constexpr const char16_t* kVirtualCardPrefix = u"vcard_";
constexpr size_t kLongestPlainCardValue = 16;
constexpr int32_t kRecordIdIndex = 0;
constexpr int32_t kVirtualCardNumberIndex = 1;
constexpr int32_t kDelivererNumberIndex = 1;
constexpr int32_t kMemberFeeMemberIndex = 1;

int32_t NoFirstNumber() { return 0; }

// Takes its text by value, so the caller's string is unchanged. Only the space character goes:
// "123456 7890" becomes "1234567890", while a tab would stay.
String WithoutBlanks(String text) {
  std::erase(text, u' ');
  return text;
}

// The range stays on the fee table after the call. Both walks below rely on it: their First, Last,
// Next and Prior then keep to this member's rows.
void SetMemberRange(TvqTable& fees, const String& ssNumber) {
  fees.SetIndexNumber(kMemberFeeMemberIndex);
  fees.SetRange({Variant::Str(WithoutBlanks(ssNumber))});
}

}  // namespace

// Joins prefix, counter and ending. Prefix "AB", number 17 and suffix "X" give "AB17X"; the number
// is not padded. A suffix of *MOD10 or *MOD11 is replaced by a check character worked out over
// "AB17", prefix included. Just the all-upper and all-lower spellings are recognised; another one
// is appended as plain text.
String TvqDefaultDatabase::GenerateCargoDeliveryBarcode(const String& deliverer) {
  const int32_t number =
      NextGeCtrlNumberOfKey(kBarcodeCounterKey + deliverer, NoFirstNumber, false);
  const String suffix = Trim(GetGeCtrlStringEx(kBarcodeSuffixKey + deliverer));
  const String prefix = Trim(GetGeCtrlStringEx(kBarcodePrefixKey + deliverer));
  const String base = prefix + IntToStr(number);
  if (suffix == u"*MOD10" || suffix == u"*mod10") return base + Modulus10CheckDigit(base);
  if (suffix == u"*MOD11" || suffix == u"*mod11") return base + Modulus11CheckCharacter(base);
  return base + suffix;
}

String TvqDefaultDatabase::GenerateCargoTransportNumber(const String& deliverer) {
  // A limit of 0 means no limit.
  const int32_t limit = GetGeCtrlNumberEx(kTransportLimitKey + deliverer);
  bool usedUp = false;
  // The callback judges the candidate number: with a limit of 500 it accepts 500 and refuses 501.
  // Its verdict is also kept in usedUp, which is tested before the returned number is used.
  const int32_t next = NextGeCtrlNumberOfKey(kTransportCounterKey + deliverer, NoFirstNumber, false,
                                             [limit, &usedUp](int32_t n) {
                                               usedUp = limit != 0 && limit < n;
                                               return !usedUp;
                                             });
  // The exhausted series is told by this text in place of a number, not by an error, so a caller
  // has to look for it.
  if (usedUp) return u"Sprungið";
  // The number given out is one below the counter value returned: 8 gives "7".
  return IntToStr(next - 1);
}

bool TvqDefaultDatabase::isWebserviceCargoDeliverer(const String& deliverer) {
  TvqTable& deliverers = tables::ARDelivererTable(*this);
  deliverers.SetIndexNumber(kDelivererNumberIndex);
  if (!deliverers.Findkey({Variant::Str(deliverer)})) return false;
  // Read as a number, so a value above zero counts as yes, not just 1.
  return deliverers.vqFieldByName(u"isWebservice")->GetAsInteger() > 0;
}

// The card and BACS counters have a settings key each, so their series advance independently.
int32_t TvqDefaultDatabase::NextCreditCardAuthenticateNumber() {
  return NextGeCtrlNumberOfKey(kCreditCardCounterKey, NoFirstNumber, false);
}

int32_t TvqDefaultDatabase::NextDebetCardAuthenticateNumber() {
  return NextGeCtrlNumberOfKey(kDebitCardCounterKey, NoFirstNumber, false);
}

int32_t TvqDefaultDatabase::GenerateBacsSerialNumber() {
  return NextGeCtrlNumberOfKey(kBacsSerialKey, NoFirstNumber, false);
}

String TvqDefaultDatabase::GetLatestCreditCardNumberFromORMemFee(const String& ssNumber) {
  TvqTable& fees = tables::ORMemberFeeTable(*this);
  SetMemberRange(fees, ssNumber);
  // Walks backwards from the member's last row in index order and stops at the first row with a
  // card. Later rows without one are passed over, and a member with none gets an empty string.
  for (fees.Last(); !fees.Bof(); fees.Prior()) {
    const String card = fees.vqFieldByName(u"CreditCardNumber")->GetAsString();
    if (!card.empty()) return card;
  }
  return String();
}

void TvqDefaultDatabase::UpdateAllORMemFeeCreditCardNumbersForMember(const String& ssNumber,
                                                                     const String& cardNumber) {
  TvqTable& fees = tables::ORMemberFeeTable(*this);
  SetMemberRange(fees, ssNumber);
  // Overwrites the card on all the member's rows, whatever they held; an empty cardNumber clears
  // them. Rows are posted one by one with no transaction opened here, so an error halfway leaves
  // the earlier rows posted unless the caller's transaction undoes them.
  for (fees.First(); !fees.Eof(); fees.Next()) {
    fees.Edit();
    fees.vqFieldByName(u"CreditCardNumber")->SetAsString(cardNumber);
    fees.Post();
  }
}

// The way back from VirtualCardRecId: "vcard_17" looks up record 17 and gives its stored value. A
// value without the prefix, or a reference to a record that is not there, comes back unchanged.
String TvqDefaultDatabase::VirtualCardNumber(const String& value) {
  const String prefix = kVirtualCardPrefix;
  if (!value.starts_with(prefix)) return value;
  // A conversion error names only the text after the prefix, never a card number.
  const int32_t recordId = StrToInt(Trim(value.substr(prefix.size())));
  TvqTable& cards = tables::TableArVirtualCard(*this);
  cards.SetIndexNumber(kRecordIdIndex);
  if (!cards.Findkey({Variant::Integer(recordId)})) return value;
  return cards.vqFieldByName(u"VirtualCardnumber")->GetAsString();
}

String TvqDefaultDatabase::VirtualCardRecId(const String& value, bool forceVirtualCard) {
  // A value of 16 characters passes through and one of 17 is exchanged for a reference;
  // forceVirtualCard exchanges the short ones too.
  if (value.size() <= kLongestPlainCardValue && !forceVirtualCard) return value;
  TvqTable& cards = tables::TableArVirtualCard(*this);
  // A longer value would be cut on its way in, and its reference would stand for another value.
  // The error tells lengths only, never the value.
  const int32_t room = cards.vqFieldByName(u"VirtualCardnumber")->GetDataSize() - 1;
  if (value.size() > static_cast<size_t>(room)) {
    throw Exception(Format(u"A card value of %d characters does not fit the virtual cards' %d.",
                           {static_cast<int32_t>(value.size()), room}));
  }
  cards.SetIndexNumber(kVirtualCardNumberIndex);
  // A value already stored reuses its row and so keeps its reference. Either way the table then
  // stands on the right row, from which RecordId is read below.
  if (!cards.Findkey({Variant::Str(value)})) {
    cards.Insert();
    cards.vqFieldByName(u"VirtualCardnumber")->SetAsString(value);
    cards.Post();
  }
  return kVirtualCardPrefix + IntToStr(cards.vqFieldByName(u"RecordId")->GetAsInteger());
}

}  // namespace brennic
