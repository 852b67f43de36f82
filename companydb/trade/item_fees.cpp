// The duties an item carries from the customs tariff: the excise fee per kilogram or unit, the
// alcohol fee per litre of alcohol, the hotel-stay fee per night and the container deposit, with
// the customers that a permit or a customer number link exempts.
#include "companydb/default_database.h"
#include "companydb/trade/item_fee_rows.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_lookup_manager.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "platform/string_functions.h"
#include "tables/ar/customer_table.h"
#include "tables/ar/customer_number_links_table.h"

namespace brennic {
namespace {

constexpr int32_t kItemExtraFee = 25736;  // INITEMEXTRAFEE
constexpr int32_t kCustomerTableId = 8448;
// Item classes (TComboBox_ItemClass).
constexpr int32_t kExtraFeeItem = 5, kHotelStayFeeItem = 7, kAlcoholFeeItem = 8;
// Fee code payment types.
constexpr int32_t kPerKilogram = 1, kAlcohol = 3;
// Percentage points of alcohol that carry no fee; they are taken off the item's percentage before
// the rate is applied.
constexpr double kAlcoholThreshold = 2.25;
constexpr int32_t kFirstYearOfHotelStayFee = 2012;

// Items that are themselves fees. InExtraFeeAmount answers 0 for them, so a fee never carries a
// further fee.
bool IsFeeClass(int32_t itemClass) {
  return itemClass == kExtraFeeItem || itemClass == kHotelStayFeeItem ||
         itemClass == kAlcoholFeeItem;
}

// The first rate row of the customs code whose code is a fee code of one of the payment types.
struct TariffRate {
  // The defaults mean that no rate was found; payment type 0 matches none of the types the callers
  // test for.
  String custCode;
  double rate = 0;
  int32_t paymentType = 0;
};
// Key order decides when several rows would fit, since the search ends at the first. In the
// visitor, true means go on to the next row and false means stop.
TariffRate FirstTariffRate(TvqDefaultDatabase& database, const String& customsCode,
                           bool alcoholOnly) {
  TariffRate found;
  fees::ForEachRateRow(database, customsCode, [&](const fees::RateRow& row) {
    fees::FeeCode code;
    if (!fees::FindFeeCode(database, row.custCode, code) || !code.IsFee()) return true;
    // Alcohol rates fit in both modes; rates per kilogram only when alcoholOnly is off.
    const bool typeFits = code.paymentType == kAlcohol ||
                          (!alcoholOnly && code.paymentType == kPerKilogram);
    if (!typeFits) return true;
    found = {row.custCode, row.rateAmount, code.paymentType};
    return false;
  });
  return found;
}

String FeeText(double fee) { return FromAnsi(FormatFloatText(0, false, true, fee)); }

}  // namespace

// The full code is tried first, then its heading: for 22030010 a link on 2203 is enough. A code of
// four characters or fewer is simply looked up twice.
bool TvqDefaultDatabase::ARCustomNumberLinkExists(int32_t linkTableId, const String& arCustNumber,
                                                  const String& importCode) {
  TvqTable& links = ReturnTable<TTableARCustomNumberLink>();
  links.SetIndexNumber(1);
  auto exists = [&](const String& code) {
    return links.Findkey(
        {Variant::Integer(linkTableId), Variant::Str(arCustNumber), Variant::Str(code)});
  };
  return exists(importCode) || exists(importCode.substr(0, 4));
}

// The blank codes and the control number are tested first, so the link table is moved only when
// the answer depends on it.
bool TvqDefaultDatabase::CreateExtraFeeForInItemCode(int32_t linkTableId,
                                                     const String& arCustNumber,
                                                     const String& importCode,
                                                     const String& extraFeeItemCode) {
  if (Trim(extraFeeItemCode).empty() || Trim(importCode).empty()) return false;
  if (GetGeCtrlNumber(kItemExtraFee) != 1) return false;
  return !ARCustomNumberLinkExists(linkTableId, arCustNumber, importCode);
}

bool TvqDefaultDatabase::ExtraFeeForCustomer(const String& customerNumber, int32_t invoiceDate) {
  TvqTable& customers = ReturnTable<TTableARCustomer>();
  customers.SetIndexNumber(1);
  if (!customers.Findkey({Variant::Str(customerNumber)})) return true;
  if (customers.vqFieldByName(u"ExtraFeeLicence")->GetAsString().empty()) return true;
  // The comparison is strict, so a permit still holds on its last day.
  return customers.vqFieldByName(u"ExtraFeeValidTo")->GetAsInteger() < invoiceDate;
}

// The class of the item's fee item, not of the item itself, chooses the kind of fee, the setting
// that must be on and the total line added to the detail text. The text is appended to, never
// cleared here; InExtraFeeDetailInfo clears it first.
double TvqDefaultDatabase::InExtraFeeAmount(const String& itemCode, const String& customerNumber,
                                            int32_t compareDate) {
  fees::ItemFeeFields item;
  if (!fees::ReadItem(*this, itemCode, item) || IsFeeClass(item.itemClass)) return 0;
  fees::ItemFeeFields feeItem;
  // Without a fee item the class is 0: the tariff branch is then taken under the alcohol setting,
  // and no total line is added.
  const int32_t feeClass =
      fees::ReadItem(*this, item.extraFeeItemCode, feeItem) ? feeItem.itemClass : 0;
  double fee = 0;
  if (feeClass == kHotelStayFeeItem) {
    if (InHotelStayFeeVisible()) {
      fee = RoundToDecimals(static_cast<int16_t>(CompanyDecimals()), feeItem.unitPrice1);
      // The year sits in the upper 16 bits of a packed date. A date in 2011 gives no hotel-stay
      // fee, one in 2012 does, and date 0 means no date and keeps the fee.
      const int32_t year = static_cast<int32_t>(static_cast<uint32_t>(compareDate) >> 16);
      if (compareDate != 0 && year < kFirstYearOfHotelStayFee) fee = 0;
    }
  } else if (feeClass == kExtraFeeItem ? InItemExtraFeeVisible() : InItemAcloholFeeVisible()) {
    if (ExtraFeeForCustomer(customerNumber, compareDate) ||
        CreateExtraFeeForInItemCode(kCustomerTableId, customerNumber, item.importCode,
                                    item.extraFeeItemCode)) {
      const TariffRate rate = FirstTariffRate(*this, item.importCode, false);
      if (rate.paymentType == kPerKilogram) {
        // With a rate of 30 and a net weight of 0.5 the fee is 15; an item without a weight pays
        // the plain rate of 30.
        fee = IsNonZeroAmount(item.netWeight) ? rate.rate * item.netWeight : rate.rate;
      } else if (rate.paymentType == kAlcohol) {
        // At 5 percent, 0.5 litres and a rate of 100 the fee is (5 - 2.25) * 0.5 * 100 = 137.5. If
        // the percentage or the litres are missing, the plain rate is charged.
        fee = IsNonZeroAmount(item.alcoholPercent) && IsNonZeroAmount(item.liters)
                  ? rate.rate * (item.alcoholPercent - kAlcoholThreshold) * item.liters
                  : rate.rate;
      }
    }
    fInExtraFeeDetailText += u"\n";
  }
  if (feeClass == kExtraFeeItem) {
    fInExtraFeeDetailText += FormatCatalogMessage(u"Samtals vörugjald: %s", {FeeText(fee)}, 3030782);
  } else if (feeClass == kHotelStayFeeItem) {
    fInExtraFeeDetailText +=
        FormatCatalogMessage(u"Samtals gistináttagjald: %s", {FeeText(fee)}, 3031986);
  } else if (feeClass == kAlcoholFeeItem) {
    fInExtraFeeDetailText +=
        FormatCatalogMessage(u"Samtals áfengisgjald: %s", {FeeText(fee)}, 3044568);
  }
  return fee;
}

// Works from the item and the tariff alone: neither customer permits and links nor the visibility
// settings are asked here, unlike in InExtraFeeAmount.
double TvqDefaultDatabase::INAlcoholTaxAmount(const String& itemCode) {
  fees::ItemFeeFields item;
  if (!fees::ReadItem(*this, itemCode, item)) return 0;
  const TariffRate rate = FirstTariffRate(*this, item.importCode, true);
  if (rate.paymentType != kAlcohol || rate.rate == 0) return 0;
  // Under code VZ the whole percentage is charged. For 12 percent, 0.75 litres and a rate of 100
  // that makes 900, against 731.25 under another alcohol code.
  const double threshold = UpperCase(rate.custCode) == u"VZ" ? 0 : kAlcoholThreshold;
  if (!IsNonZeroAmount(item.liters) || !IsNonZeroAmount(item.alcoholPercent)) return rate.rate;
  return item.liters * (item.alcoholPercent - threshold) * rate.rate;
}

double TvqDefaultDatabase::INDepositTaxAmount(const String& itemCode) {
  fees::ItemFeeFields item;
  if (!fees::ReadItem(*this, itemCode, item)) return 0;
  const String depositCodes = u"GC-GE-GD-GF-GG-GB-";
  double deposit = 0;
  // The first row with a deposit code decides, in either letter case; with no such row the deposit
  // stays 0.
  fees::ForEachRateRow(*this, item.importCode, [&](const fees::RateRow& row) {
    if (depositCodes.find(UpperCase(row.custCode) + u"-") == String::npos) return true;
    deposit = row.rateAmount;
    return false;
  });
  return deposit;
}

bool TvqDefaultDatabase::ItemCodeHasExtraFee(const String& itemCode) {
  fees::ItemFeeFields item;
  // The setting is tested first, so the items table is not moved while extra fees are off.
  return InItemExtraFeeVisible() && fees::ReadItem(*this, itemCode, item) &&
         !item.extraFeeItemCode.empty();
}

// Tells whether the given tariff code is a fee by weight or alcohol for an item that has a fee
// item. No rate is read, so true does not promise an amount above zero.
bool TvqDefaultDatabase::HasInExtraFee(const String& itemCode, const String& tollGjoldCode) {
  if (!InItemExtraFeeVisible() && !InItemAcloholFeeVisible()) return false;
  fees::ItemFeeFields item;
  if (!fees::ReadItem(*this, itemCode, item) || item.extraFeeItemCode.empty()) return false;
  fees::FeeCode code;
  return fees::FindFeeCode(*this, tollGjoldCode, code) && code.IsFee() &&
         (code.paymentType == kPerKilogram || code.paymentType == kAlcohol);
}

String TvqDefaultDatabase::InExtraFeeDetailInfo(const String& itemCode) {
  fInExtraFeeDetailText.clear();
  // Called for the text it leaves in the member; the amount is dropped. The empty customer number
  // and date 0 stand for no particular sale, so the hotel-stay year limit does not apply.
  InExtraFeeAmount(itemCode, String(), 0);
  return fInExtraFeeDetailText;
}

}  // namespace brennic
