// The line mappings of the e-document data service: the best mapping for a received line, and
// their upkeep.
#include <array>
#include <initializer_list>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "documents/edoc/bdocs_data_service.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "tables/ap/invoice_line_mapping_table.h"

namespace brennic {
namespace {

// Index numbers of the mapping table. Key values must be given in the order of the index: item and
// vendor for 1, destination, item and vendor for 4.
constexpr int32_t kByRecordId = 0;
constexpr int32_t kByItemAndVendor = 1;
constexpr int32_t kByDestinationItemAndVendor = 4;

// Folds only A to Z, so " EUR " becomes "eur" while a letter such as "Þ" keeps its case and
// matches only itself.
String AsciiFolded(const String& text) {
  String folded = Trim(text);
  for (char16_t& c : folded) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return folded;
}

// The comparison is exact: a placeholder in other case or with blanks around it counts as an
// ordinary item code.
bool IsPlaceholder(const String& itemCode) {
  return itemCode == kNoItemCode || itemCode == kDefaultItemSCode || itemCode == kDefaultItemZCode;
}

// Copies the row's values, so the mapping stays valid when the table moves on to the next row.
std::unique_ptr<TInvoiceLineMapping> ReadCandidate(const APInvoiceLineMappingObject& row) {
  auto mapping = std::make_unique<TInvoiceLineMapping>();
  mapping->RecordId = row.RecordId()->GetAsInteger();
  mapping->VendorNumber = row.VendorNumber()->GetAsString();
  mapping->VendorItemCode = row.VendorItemCode()->GetAsString();
  mapping->InvoiceType = row.InvoiceType()->GetAsInteger();
  mapping->InvoiceReferenceFrom = row.InvoiceReferenceFrom()->GetAsString();
  mapping->CurrencyCodeFrom = row.CurrencyCodeFrom()->GetAsString();
  mapping->InvoiceLineReferenceFrom = row.InvoiceLineReferenceFrom()->GetAsString();
  mapping->MapToInvoiceType = row.MapToInvoiceType()->GetAsInteger();
  mapping->MapToAccount = row.MapToAccount()->GetAsString();
  mapping->MapToDescription = row.MapToDescription()->GetAsString();
  mapping->MapToReference = row.MapToReference()->GetAsString();
  mapping->MapToDim1 = row.MapToDim1()->GetAsString();
  mapping->MapToDim2 = row.MapToDim2()->GetAsString();
  mapping->MapToDim3 = row.MapToDim3()->GetAsString();
  mapping->MapToPOjType = row.MapToPOjType()->GetAsString();
  return mapping;
}

// Appends to the candidates rather than replacing them, and lifts the range afterwards so that the
// same table can be given another index and key.
void ReadRange(TTableAPInvoiceLineMapping& table, int32_t index, const std::vector<Variant>& key,
               TInvoiceLineMappingList& candidates) {
  table.SetIndexNumber(index);
  table.SetRange(key);
  for (table.First(); !table.Eof(); table.Next()) candidates.push_back(ReadCandidate(*table.Obj()));
  table.CancelRange();
}

Variant DestinationKey(TComboBox_GeUBLDocumentDestination destination) {
  return Variant::Integer(static_cast<int32_t>(destination));
}

}  // namespace

// Works in three stages: collect the rows for the item and vendor, order them from specific to
// general, then pick by invoice reference, line reference and currency. The caller owns the
// result; null means that no mapping fits.
std::unique_ptr<TInvoiceLineMapping> TBDOCvqDataService::GetInvoiceLineMapping(
    Destination destination, const String& vendorNumber, const String& vendorItemCode,
    const String& invoiceReference, const String& lineReference, const String& currency) {
  // One empty value is allowed: an empty item code with a vendor still reaches the placeholder
  // search below.
  if (vendorItemCode.empty() && vendorNumber.empty()) return nullptr;
  auto table = Database().Factory<TTableAPInvoiceLineMapping>();
  TInvoiceLineMappingList candidates;
  // A known destination narrows the rows; an unknown one uses the index without a destination, so
  // mappings of every destination come in.
  if (destination != Destination::_cbUBLDeUnknown) {
    ReadRange(
        *table, kByDestinationItemAndVendor,
        {DestinationKey(destination), Variant::Str(vendorItemCode), Variant::Str(vendorNumber)},
        candidates);
  } else {
    ReadRange(*table, kByItemAndVendor, {Variant::Str(vendorItemCode), Variant::Str(vendorNumber)},
              candidates);
  }
  // Only a line without an item code of its own falls back on the placeholders; an ordinary code
  // without rows ends with null.
  if (vendorItemCode.empty() || IsPlaceholder(vendorItemCode)) {
    for (const char16_t* placeholder : {kNoItemCode, kDefaultItemSCode, kDefaultItemZCode}) {
      // The first placeholder that has rows ends the search, so rows of two placeholders are never
      // mixed. If the range above found rows, none is read here.
      if (!candidates.empty()) break;
      ReadRange(
          *table, kByDestinationItemAndVendor,
          {DestinationKey(destination), Variant::Str(placeholder), Variant::Str(vendorNumber)},
          candidates);
    }
  }
  if (candidates.empty()) return nullptr;
  // The second round below takes the first mapping that fits, so the most specific must come
  // first.
  SortMappingsBySpecificity(candidates);
  const String wanted[] = {AsciiFolded(invoiceReference), AsciiFolded(lineReference),
                           AsciiFolded(currency)};
  auto criteria = [](const TInvoiceLineMapping& m) {
    return std::array<String, 3>{AsciiFolded(m.InvoiceReferenceFrom),
                                 AsciiFolded(m.InvoiceLineReferenceFrom),
                                 AsciiFolded(m.CurrencyCodeFrom)};
  };
  // The first round wants all three criteria equal, empty ones included: a request with just the
  // currency EUR does not take a mapping without a currency here.
  for (auto& candidate : candidates) {
    const auto own = criteria(*candidate);
    if (own[0] == wanted[0] && own[1] == wanted[1] && own[2] == wanted[2]) {
      // Moves the mapping out of the list; the other candidates are freed on return.
      return std::move(candidate);
    }
  }
  // In the second round an empty criterion of the mapping accepts any value, but a set one must
  // match. For invoice reference A1 and currency ISK, a mapping with A1 and EUR is passed over and
  // a later one with only ISK is taken.
  for (auto& candidate : candidates) {
    const auto own = criteria(*candidate);
    bool fits = true;
    for (size_t i = 0; i < own.size(); ++i) fits = fits && (own[i].empty() || own[i] == wanted[i]);
    if (fits) return std::move(candidate);
  }
  // Reached when each candidate has at least one set criterion that the request does not meet.
  return nullptr;
}

// Passes only the vendor and item to the database, so destination, references and currency have no
// part in the answer.
bool TBDOCvqDataService::InvoiceLineMappingExists(const String& vendorNumber,
                                                  const String& vendorItemCode) {
  return Database().APInvoiceLineMappingExists(vendorNumber, vendorItemCode);
}

// Empty references and currency mean that only a mapping without criteria of its own can fit; one
// bound to an invoice reference gives false here.
bool TBDOCvqDataService::InvoiceLineMappingExists(Destination destination,
                                                  const String& vendorNumber,
                                                  const String& vendorItemCode) {
  String ignored;
  return InvoiceLineMappingExists(destination, vendorNumber, vendorItemCode, String(), String(),
                                  String(), ignored);
}

bool TBDOCvqDataService::InvoiceLineMappingExists(Destination destination,
                                                  const String& vendorNumber,
                                                  const String& vendorItemCode,
                                                  const String& invoiceReference,
                                                  const String& lineReference,
                                                  const String& currency, String& mapToPOjType) {
  // Cleared first, so that a false answer never leaves the caller's earlier value in place.
  mapToPOjType.clear();
  auto mapping = GetInvoiceLineMapping(destination, vendorNumber, vendorItemCode, invoiceReference,
                                       lineReference, currency);
  if (!mapping) return false;
  mapToPOjType = mapping->MapToPOjType;
  return true;
}

bool TBDOCvqDataService::InvoiceLineMappingExists(
    Destination destination, const String& vendorNumber, const String& vendorItemCode,
    const String& invoiceReference, const String& lineReference, const String& currency) {
  return GetInvoiceLineMapping(destination, vendorNumber, vendorItemCode, invoiceReference,
                               lineReference, currency) != nullptr;
}

// Adds a general mapping, one without invoice or line reference, and returns false if the
// destination, item and vendor already have one. Currency is not part of that test: a general EUR
// row also keeps out one for ISK.
bool TBDOCvqDataService::InsertInvoiceLineMapping(
    Destination destination, const String& vendorNumber, const String& vendorItemCode,
    const String& vendorItemDescription, const String& currencyCode, const String& mapToAccount,
    const String& mapToDescription, const String& mapToReference, const String& mapToDim1,
    const String& mapToDim2, const String& mapToDim3, const String& mapToPOjType) {
  TTableAPInvoiceLineMapping& table = Mappings();
  // The reference follows the table's current row: it reads each row of the scan and later fills
  // the inserted one.
  APInvoiceLineMappingObject& row = *table.Obj();
  table.SetIndexNumber(kByDestinationItemAndVendor);
  table.SetRange(
      {DestinationKey(destination), Variant::Str(vendorItemCode), Variant::Str(vendorNumber)});
  bool generalExists = false;
  for (table.First(); !table.Eof() && !generalExists; table.Next()) {
    generalExists = row.InvoiceReferenceFrom()->GetAsString().empty() &&
                    row.InvoiceLineReferenceFrom()->GetAsString().empty();
  }
  // Lifted before the early return as well, because the delete methods use the same table and
  // would otherwise find it narrowed.
  table.CancelRange();
  if (generalExists) return false;
  table.Insert();
  try {
    row.DestinationType()->SetAsInteger(static_cast<int32_t>(destination));
    row.VendorNumber()->SetAsString(vendorNumber);
    row.VendorItemCode()->SetAsString(vendorItemCode);
    row.CurrencyCodeFrom()->SetAsString(currencyCode);
    row.VendorItemDescription()->SetAsString(vendorItemDescription);
    row.MapToAccount()->SetAsString(mapToAccount);
    row.MapToDescription()->SetAsString(mapToDescription);
    row.MapToReference()->SetAsString(mapToReference);
    row.MapToDim1()->SetAsString(mapToDim1);
    row.MapToDim2()->SetAsString(mapToDim2);
    row.MapToDim3()->SetAsString(mapToDim3);
    row.MapToPOjType()->SetAsString(mapToPOjType);
    table.Post();
  } catch (...) {
    // Ends the started insert, so a failed field or post does not leave the table in insert state
    // for the next caller.
    table.Cancel();
    throw;
  }
  return true;
}

// Removes one row per call, the one Findkey stops on; further rows with the same key but other
// references stay. False means there was none.
bool TBDOCvqDataService::DeleteInvoiceLineMapping(Destination destination,
                                                  const String& vendorNumber,
                                                  const String& vendorItemCode) {
  TTableAPInvoiceLineMapping& table = Mappings();
  table.SetIndexNumber(kByDestinationItemAndVendor);
  if (!table.Findkey({DestinationKey(destination), Variant::Str(vendorItemCode),
                      Variant::Str(vendorNumber)})) {
    return false;
  }
  table.Delete();
  return true;
}

// The record id names one exact row, which the key of destination, item and vendor cannot do when
// several rows share it.
bool TBDOCvqDataService::DeleteInvoiceLineMapping(int32_t mappingRecordId) {
  TTableAPInvoiceLineMapping& table = Mappings();
  table.SetIndexNumber(kByRecordId);
  if (!table.Findkey({Variant::Integer(mappingRecordId)})) return false;
  table.Delete();
  return true;
}

// Nothing is broken down here.
void TBDOCvqDataService::CreateAPInvoiceBreakDown(int32_t) {}

}  // namespace brennic
