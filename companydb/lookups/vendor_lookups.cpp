// The payables lookups that no row of the lookup data describes: the publisher's vendor, the
// invoice searches by date and over both heads, the duplicate test of invoice entry, payment
// lines, e-invoice line mappings, the vendor's expense accounts and the vendor's price list.
#include <algorithm>
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/lookups/expense_accounts.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/not_found_captions.h"
#include "companydb/lookups/range_walks.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/packed_dates.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

constexpr int32_t kInvoiceIndex = 5;  // invoice number, vendor
constexpr int32_t kCaptionInvoice = 3040792;

String InvoiceCaption() { return lookups::CatalogueCaption(u"Lánardrottnareikingur", kCaptionInvoice); }

// The invoice of the number and vendor dated invoiceDate whose own row passes keep.
bool InvoiceOfDate(TvqTable& heads, const String& invoiceNumber, const String& vendor,
                   int32_t invoiceDate, const std::function<bool()>& keep) {
  return lookups::FindInRange(
      heads, kInvoiceIndex, {Variant::Str(invoiceNumber), Variant::Str(vendor)}, [&] {
        return lookups::FieldInteger(heads, u"InvoiceDate") == invoiceDate && keep();
      });
}

bool Anyone() { return true; }

// The codes an e-invoice line is mapped by, in the order they are tried: the line's own item code,
// then the vendor's mappings for lines without one and its two defaults.
std::vector<String> MappingCodes(const String& vendorItemCode) {
  return {vendorItemCode, u"<NO ITEM>", u"<DEFAULT ITEM S>", u"<DEFAULT ITEM Z>"};
}

// The first of the ranges that holds a row; the table stays on it with its range set.
bool FirstMappingRange(TvqTable& mappings, int32_t indexNumber,
                       const std::vector<lookups::Key>& ranges) {
  mappings.SetIndexNumber(indexNumber);
  for (const lookups::Key& range : ranges) {
    mappings.SetRange(range, range);
    mappings.First();
    if (!mappings.Eof()) return true;
  }
  mappings.CancelRange();
  return false;
}

const char16_t* const kExpenseAccountFields[] = {u"ExpenceAccount", u"ExpenceAccountVAT2",
                                                 u"ExpenceAccountVAT3"};

}  // namespace

namespace lookups {

bool SameTaxPercent(double p, double t) {
  const double tolerance = std::max(std::min(std::fabs(p), std::fabs(t)) * 1e-12, 1e-12);
  return std::fabs(p - t) <= tolerance;
}

String FirstAccountOfTaxPercent(const std::vector<String>& accounts, double taxPercent,
                                const std::function<double(const String&)>& percentOf) {
  for (const String& account : accounts) {
    if (Trim(account).empty()) continue;
    if (SameTaxPercent(percentOf(account), taxPercent)) return account;
  }
  return String();
}

}  // namespace lookups

bool TvqDefaultDatabase::VendorExistsForPublisher(const String& number, bool raiseIfNot) {
  const bool found = APPublisherExists(number, false) &&
                     VendorExists(lookups::FieldText(tables::APPublisherTable(*this), u"Vendor"), false);
  return ExistsAnswer(found, raiseIfNot, [] {
    return lookups::CatalogueCaption(u"Birgi er ekki tengdur útgefanda.", 3041441);
  }, number);
}

bool TvqDefaultDatabase::APInvoicePostedExists(const String& invoiceNumber, const String& vendor,
                                               int32_t invoiceDate, bool raiseIfNot) {
  const bool found = InvoiceOfDate(tables::APInvoicePostedHeadTable(*this), invoiceNumber, vendor,
                                   invoiceDate, Anyone);
  return ExistsAnswer(found, raiseIfNot, InvoiceCaption, invoiceNumber);
}

bool TvqDefaultDatabase::APInvoiceExistsForDate(const String& invoiceNumber, const String& vendor,
                                                int32_t invoiceDate, bool raiseIfNot) {
  const bool found =
      InvoiceOfDate(tables::APInvoiceHeadTable(*this), invoiceNumber, vendor, invoiceDate, Anyone);
  return ExistsAnswer(found, raiseIfNot, InvoiceCaption, invoiceNumber);
}

bool TvqDefaultDatabase::APInvoiceExists(const String& invoiceNumber, const String& vendor,
                                         bool raiseIfNot) {
  const lookups::Key key{Variant::Str(invoiceNumber), Variant::Str(vendor)};
  const bool found = lookups::FindExact(tables::APInvoiceHeadTable(*this), kInvoiceIndex, key) ||
                     lookups::FindExact(tables::APInvoicePostedHeadTable(*this), kInvoiceIndex, key);
  return ExistsAnswer(found, raiseIfNot, InvoiceCaption, invoiceNumber);
}

bool TvqDefaultDatabase::APInvoiceExists(const String& invoiceNumber, const String& vendor,
                                         int32_t recordId, int32_t invoiceDate, bool raiseIfNot,
                                         double* pAmount) {
  TvqTable& open = tables::APInvoiceHeadTable(*this);
  TvqTable* duplicate = &open;
  // The caller's own open invoice is no duplicate of itself; a posted one always is.
  bool found = InvoiceOfDate(open, invoiceNumber, vendor, invoiceDate, [&] {
    return lookups::FieldInteger(open, u"RecordId") != recordId;
  });
  if (!found) {
    duplicate = &tables::APInvoicePostedHeadTable(*this);
    found = InvoiceOfDate(*duplicate, invoiceNumber, vendor, invoiceDate, Anyone);
  }
  if (found && pAmount != nullptr) {
    const double amount = lookups::FieldFloat(*duplicate, u"CurAmount");
    *pAmount = lookups::FieldInteger(*duplicate, u"DebCred") == 1 ? -amount : amount;
  }
  return ExistsAnswer(found, raiseIfNot, InvoiceCaption, invoiceNumber);
}

bool TvqDefaultDatabase::APInvoicePaymentLineExists(int32_t originType, int32_t originId,
                                                    int32_t headId, int32_t sequenceNumber,
                                                    bool raiseIfNot) {
  static_cast<void>(raiseIfNot);
  TvqTable& lines = tables::APInvoicePaymentLineTable(*this);
  if (!lookups::FindExact(lines, 6, {Variant::Integer(originType), Variant::Integer(originId)})) {
    return false;
  }
  if (headId == 0 || sequenceNumber == 0) return true;
  // Only another row's line is a clash: the caller's own line is found again when it edits it.
  return lookups::FieldInteger(lines, u"HeadId") != headId ||
         lookups::FieldInteger(lines, u"SequenceNumber") != sequenceNumber;
}

bool TvqDefaultDatabase::APInvoiceLineMappingExists(TComboBox_GeUBLDocumentDestination destinationType,
                                                    const String& vendorNumber,
                                                    const String& vendorItemCode) {
  const Variant destination = Variant::Integer(static_cast<int32_t>(destinationType));
  std::vector<lookups::Key> ranges;
  for (const String& code : MappingCodes(vendorItemCode)) {
    ranges.push_back({destination, Variant::Str(code), Variant::Str(vendorNumber)});
  }
  return FirstMappingRange(tables::APInvoiceLineMappingTable(*this), 4, ranges);
}

bool TvqDefaultDatabase::APInvoiceLineMappingExists(const String& vendorNumber,
                                                    const String& vendorItemCode) {
  std::vector<lookups::Key> ranges;
  for (const String& code : MappingCodes(vendorItemCode)) {
    ranges.push_back({Variant::Str(code), Variant::Str(vendorNumber)});
  }
  return FirstMappingRange(tables::APInvoiceLineMappingTable(*this), 1, ranges);
}

String TvqDefaultDatabase::GetExpenceAccountFromVendorFirstValue(const String& vendorNumber) {
  if (!VendorExists(vendorNumber, false)) return String();
  TvqTable& vendors = tables::APVendorTable(*this);
  for (const char16_t* field : kExpenseAccountFields) {
    const String account = lookups::FieldText(vendors, field);
    if (!account.empty()) return account;
  }
  return String();
}

String TvqDefaultDatabase::GetExpenceAccountFromVendor(const String& vendorNumber,
                                                       double taxPercent, TDateTime invoiceDate) {
  if (!VendorExists(vendorNumber, false)) return String();
  TvqTable& vendors = tables::APVendorTable(*this);
  std::vector<String> accounts;
  for (const char16_t* field : kExpenseAccountFields) {
    accounts.push_back(lookups::FieldText(vendors, field));
  }
  const uint32_t date = DateTimeToDateRec(invoiceDate);
  return lookups::FirstAccountOfTaxPercent(accounts, taxPercent, [&](const String& account) {
    return GetTaxPercent(account, date, String());
  });
}

void TvqDefaultDatabase::VendorUpdateInsertItem(const String& vendor, const String& item,
                                                const String& itemDescription, double listPrice,
                                                double taxRate) {
  TvqTable& prices = tables::APVendorInventoryTable(*this);
  if (VendorInventoryItemExists(vendor, item, false)) {
    prices.Edit();
  } else {
    prices.Insert();
    prices.vqFieldByName(u"Vendor")->SetAsString(vendor);
    prices.vqFieldByName(u"ItemCode")->SetAsString(item);
  }
  prices.vqFieldByName(u"ItemDescription")->SetAsString(itemDescription);
  prices.vqFieldByName(u"ItemListPrice")->SetAsFloat(listPrice);
  prices.vqFieldByName(u"ItemTaxRate")->SetAsFloat(taxRate);
  prices.Post();
}

}  // namespace brennic
