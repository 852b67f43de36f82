// The goods-receipt journal services (their types' account, VAT percent and price flag, the
// delete guard, the fixed number and the posting voucher), the purchase price of an item for a
// vendor and currency, the produced-item test of a bill of material, and the booking ids of the
// event module's channel manager.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/po_tables.h"
#include "companydb/row_fields.h"
#include "companydb/trade/stock_read_scope.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/keys/control_keys.h"

namespace brennic {
namespace {

// Key numbers of settings in the GeCtrl store. Stored settings are found by these values, so
// changing one makes the code read or count under another setting.
constexpr int32_t kPOJournalFixedNumber = 24628;     // POJOURNALFIXEDNUMBER
constexpr int32_t kSpecialSeriesOnBooking = 24993;   // AP-ONBOOKINGPOJOURNALSPECIALSERIES
constexpr int32_t kInvoiceNumberOnBooking = 24994;   // AP-ONBOOKINGPOJOURNALINVOICENO
constexpr int32_t kSpecialSeries = 24926;            // its special voucher series
constexpr int32_t kVoucherPrefix = 24927;            // AP-ONBOOKINGPOJOURNALINVOICENO
// The value in a bill's BOMType field that makes it a produced bill; every other value fails the
// test below.
constexpr int32_t kProducedBill = 0;

// True for a produced bill (the bills table stands on it); else false, or with raiseIfNot the
// not-found text of the caption with the bill's number.
bool ProducedBillAnswer(TvqTable& bills, bool raiseIfNot, const char16_t* caption,
                        int32_t captionId) {
  // Reads the current row without searching, so the caller must have found the bill first.
  if (bills.vqFieldByName(u"BOMType")->GetAsInteger() == kProducedBill) return true;
  if (raiseIfNot) {
    // The error names the bill by its own Number field, so a search by item code also reports the
    // bill and not the item.
    RaiseNotFound(FormatCatalogMessage(caption, {}, captionId), TextOf(bills, u"Number"));
  }
  return false;
}

}  // namespace

// The Exists call does the positioning: it leaves the types table on the row that the field is
// then read from. An unknown type gives an empty account and raises nothing.
String TvqDefaultDatabase::PojTypesGLAccount(const String& number) {
  if (!POjTypesExists(number, false)) return String();
  return TextOf(tables::POjTypesTable(*this), u"GLAccount");
}

// An unknown type answers false, the same as a type whose flag is off, so a caller cannot tell the
// two apart here.
bool TvqDefaultDatabase::PojTypesInPriceCalc(const String& number) {
  if (!POjTypesExists(number, false)) return false;
  return tables::POjTypesTable(*this).vqFieldByName(u"IncludeInPriceCalc")->GetAsBoolean();
}

// The percent comes either from the type's ledger account or from the type's own tax code. Country
// is tested first, then the account's flag. An unknown type, and outside Iceland an unknown
// account, gives 0 and not an error.
double TvqDefaultDatabase::PojTypesTaxPercent(const String& number, int32_t aDate) {
  if (!POjTypesExists(number, false)) return 0;
  TvqTable& types = tables::POjTypesTable(*this);
  // Both texts are taken while the types table stands on the found row, before the lookups in
  // other tables begin.
  const String account = TextOf(types, u"GLAccount");
  const String taxCode = TextOf(types, u"TaxCode");
  const auto date = static_cast<uint32_t>(aDate);
  if (SystemCountryIsIceLand()) return GetTaxPercent(account, date, String());
  if (!AccountExists(account, false)) return 0;
  // Outside Iceland the account decides: with the flag off its own percent holds, with the flag on
  // the type's tax code takes over. AccountExists has to come first, as it puts the account table
  // on the row read here.
  if (!tables::GLAccountTable(*this).vqFieldByName(u"GLJournalVATChanges")->GetAsBoolean()) {
    return GetTaxPercent(account, date, String());
  }
  // A tax code of blanks alone counts as none. Without a usable code the answer is 0, with no fall
  // back to the account's percent.
  if (Trim(taxCode).empty() || !GeTaxCodeExists(taxCode)) return 0;
  return GetPurchaseVatPercent(taxCode, date);
}

// Returning normally means the receipt may be deleted; a refusal is an exception. A receipt
// without lines passes, since the walk then finds nothing booked.
void TvqDefaultDatabase::PojCanDelete(int32_t recordId) {
  TvqTable& lines = tables::POrderJournalLineTable(*this);
  bool booked = false;
  {
    // The inner block ends the range scope before the heads are searched and before anything is
    // thrown.
    const RangeScope range(lines);
    lines.SetIndexNumber(0);
    lines.SetRange({Variant::Integer(recordId)});
    // One booked line is enough, so the walk stops there. Next still runs once after the hit,
    // which leaves the table past the booked line; nothing below reads that row.
    for (lines.First(); !lines.Eof() && !booked; lines.Next()) {
      booked = lines.vqFieldByName(u"BookedToIntrans")->GetAsBoolean();
    }
  }
  if (!booked) return;
  TvqTable& heads = tables::POrderJournalHeadTable(*this);
  heads.SetIndexNumber(0);
  // A missing head only leaves the number in the message empty; the deletion is still refused.
  const String fixedNumber = heads.Findkey({Variant::Integer(recordId)})
                                 ? TextOf(heads, u"POJournalFixedNumber")
                                 : String();
  throw Exception(FormatCatalogMessage(
      u"Vörumóttaka með auðkenni \"%s\" inniheldur línur skráðar inn á lager. Ekki má fella hana.",
      {fixedNumber}, 3019346));
}

int32_t TvqDefaultDatabase::PojGetPOJournalFixedNumber() {
  // Made and drawn under the counter row's lock, so two processes never share a number.
  return NextGeCtrlNumberOfKey(GetGeCtrlNumberKey(kPOJournalFixedNumber), [] { return 1; },
                               true);
}

int32_t TvqDefaultDatabase::PojPoJournalFixedNumber(int32_t /*recordId*/) { return 0; }

// The two settings are tried in order and only the value 1 switches one on. With both on, the
// special series wins and the invoice number is not used. With only the second on, a prefix "V"
// and invoice number "120" give "V120". With neither, the voucher number is empty.
String TvqDefaultDatabase::PojNextVoucherNumber(const String& currentInvoiceNumber) {
  if (GetGeCtrlNumber(kSpecialSeriesOnBooking) == 1) {
    return NextSpecialVoucherNumber(kSpecialSeries, true);
  }
  if (GetGeCtrlNumber(kInvoiceNumberOnBooking) == 1) {
    return GetGeCtrlString(kVoucherPrefix) + currentInvoiceNumber;
  }
  return String();
}

// The vendor's last price comes first, if it can be used as it stands; otherwise the item's own
// price is the basis. An unknown item costs 0.
double TvqDefaultDatabase::GetPurchasePrice(const String& itemCode, const String& vendor,
                                            const String& currencyCode, int32_t aDate) {
  if (!ItemCodeExists(itemCode, false)) return 0;
  TvqTable& items = tables::InItemsTable(*this);
  const double purchasePrice = items.vqFieldByName(u"PurchasePrice")->GetAsFloat();
  const String itemCurrency = TextOf(items, u"CurrencyCode");
  // The last price is considered only when both vendor and currency are given.
  // ItemCodeVendorExists also puts the item-vendor table on the row that is read next.
  if (!vendor.empty() && !currencyCode.empty() && ItemCodeVendorExists(itemCode, vendor, false)) {
    const double lastPrice =
        tables::InItemVendorTable(*this).vqFieldByName(u"LastPurchasePrice")->GetAsFloat();
    // The last price is returned unconverted, so the vendor's currency must equal the one asked
    // for. Amounts under 0.0001 either way count as no price: 0.00005 is passed over, while -5 is
    // accepted because the absolute value is tested.
    if (VendorExists(vendor, false) &&
        CompareTextIcelandic(TextOf(tables::APVendorTable(*this), u"CurrencyCode"),
                             currencyCode) == 0 &&
        std::fabs(lastPrice) >= 0.0001) {
      return lastPrice;
    }
  }
  // An empty currency code means the item's own currency, so the price is returned unchanged.
  if (!currencyCode.empty() && CompareTextIcelandic(currencyCode, itemCurrency) != 0) {
    // Date 0 stands for today, taken in UTC and not in local time.
    const uint32_t date = aDate == 0 ? UtcTodayRec() : static_cast<uint32_t>(aDate);
    return purchasePrice * CurrencyRateBuy(currencyCode, date);
  }
  return purchasePrice;
}

// The flag goes to both steps, so with raiseIfNot a missing bill and a bill of another type both
// raise, each with its own text.
bool TvqDefaultDatabase::InBOMIsProduceItem(const String& number, bool raiseIfNot) {
  if (!InBOMExists(number, raiseIfNot)) return false;
  return ProducedBillAnswer(tables::InBOMHeadTable(*this), raiseIfNot,
                            u"Uppskrift er ekki framleiðsluvara", 3019079);
}

// Differs from the test above only in the search, which goes by item code; the type test then
// reads the bill that search found.
bool TvqDefaultDatabase::InBOMItemCodeIsProduceItem(const String& number, bool raiseIfNot) {
  if (!InBOMItemCodeExists(number, raiseIfNot)) return false;
  return ProducedBillAnswer(tables::InBOMHeadTable(*this), raiseIfNot,
                            u"Uppskrift er ekki framleiðsluvara", 3019080);
}

bool TvqDefaultDatabase::EMChannelManagerBookIdExists(const String& channelManagerBookId) {
  TvqTable& bookings = tables::EMResourceBookingTable(*this);
  bookings.SetIndexNumber(25);
  return bookings.Findkey({Variant::Str(channelManagerBookId)});
}

}  // namespace brennic
