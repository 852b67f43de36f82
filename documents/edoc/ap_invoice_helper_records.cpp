// The mappings, texts and vendors of the AP invoice helper.
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "documents/edoc/ap_invoice_helper.h"
#include "foundation/id_numbers.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ap/invoice_line_mapping_table.h"
#include "tables/ap/vendor_table.h"

namespace brennic {
namespace {

// Finds the mappings of a vendor's item, fills the expense text and makes vendors from received
// documents. The mapping searches share one open table, so each clears the range and sets its
// index before it looks, and copies the row found into an object that later searches do not
// change. The expense text comes from a company setting whose tokens are replaced one after
// another. A vendor is made in one of two ways: through the shared vendor table, where an existing
// one is updated, or through a table opened for that one insert.
constexpr int32_t kByItemAndVendor = 1;
constexpr int32_t kByDestinationVendorAndItem = 5;
constexpr int32_t kVendorsByNumber = 1;
constexpr int32_t kExpensesTextIndex = 4;  // "AP-IREXPENSESTEXT"
constexpr size_t kShortStringLength = 255;
constexpr int32_t kGenderCompany = 2;
constexpr int32_t kGenderNone = 3;
constexpr char16_t kBothCodesEmpty[] =
    u"Cannot get item invoice mapping with VendorItemCode or VendorNumber empty";

// Leaves CurrencyCodeFrom, InvoiceLineReferenceFrom and InvoiceLineBreakdown as the new object has
// them. Only ReadFullMapping fills those, so a caller that needs them must use
// GetInvoiceLineMappings and not the searches for a single mapping.
void ReadMapping(const APInvoiceLineMappingObject& row, TInvoiceLineMapping& mapping) {
  mapping.RecordId = row.RecordId()->GetAsInteger();
  mapping.VendorNumber = row.VendorNumber()->GetAsString();
  mapping.VendorItemCode = row.VendorItemCode()->GetAsString();
  mapping.InvoiceType = row.InvoiceType()->GetAsInteger();
  mapping.MapToInvoiceType = row.MapToInvoiceType()->GetAsInteger();
  mapping.MapToAccount = row.MapToAccount()->GetAsString();
  mapping.MapToDescription = row.MapToDescription()->GetAsString();
  mapping.MapToReference = row.MapToReference()->GetAsString();
  mapping.MapToDim1 = row.MapToDim1()->GetAsString();
  mapping.MapToDim2 = row.MapToDim2()->GetAsString();
  mapping.MapToDim3 = row.MapToDim3()->GetAsString();
  mapping.MapToPOjType = row.MapToPOjType()->GetAsString();
  mapping.InvoiceReferenceFrom = row.InvoiceReferenceFrom()->GetAsString();
}

std::unique_ptr<TInvoiceLineMapping> ReadFullMapping(const APInvoiceLineMappingObject& row) {
  auto mapping = std::make_unique<TInvoiceLineMapping>();
  ReadMapping(row, *mapping);
  mapping->CurrencyCodeFrom = row.CurrencyCodeFrom()->GetAsString();
  mapping->InvoiceLineReferenceFrom = row.InvoiceLineReferenceFrom()->GetAsString();
  mapping->InvoiceLineBreakdown = row.InvoiceLineBreakdown()->GetAsBoolean();
  return mapping;
}

bool FindByDestination(TTableAPInvoiceLineMapping& table,
                       TComboBox_GeUBLDocumentDestination destination, const String& vendorNumber,
                       const String& vendorItemCode) {
  // Range and index are state of the shared table and may be left over from another search, so
  // both are set again before the key is looked up.
  table.CancelRange();
  table.SetIndexNumber(kByDestinationVendorAndItem);
  // The key values go in the order of the index: destination, vendor, item. The public methods
  // take the item before the vendor, so the two texts are easily swapped here without an error.
  return table.Findkey({Variant::Integer(static_cast<int32_t>(destination)),
                        Variant::Str(vendorNumber), Variant::Str(vendorItemCode)});
}

// Every occurrence of token, letters compared without ASCII case.
String ReplaceIgnoringCase(const String& text, const String& token, const String& value) {
  // Only a to z are changed, one character for one, so the folded text keeps its length and a
  // position found in it is valid in the original. A case conversion that could alter the length
  // would cut the text in the wrong place.
  auto fold = [](String s) {
    for (char16_t& c : s) {
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    }
    return s;
  };
  const String folded = fold(text);
  const String foldedToken = fold(token);
  String result;
  size_t from = 0;
  for (size_t at = folded.find(foldedToken); at != String::npos;
       at = folded.find(foldedToken, from)) {
    // The unfolded text is copied, so its own letter case survives. The search goes on behind the
    // token in the source text, so a value that contains the token is not expanded again in this
    // pass. The token must not be empty, or the loop would never move forward.
    result += text.substr(from, at - from) + value;
    from = at + token.size();
  }
  return result + text.substr(from);
}

String Short(const String& text) { return text.substr(0, kShortStringLength); }

}  // namespace

String TBDocsApInvoiceHelper::GetInvoiceLinePOjType(Destination destination,
                                                    const String& vendorItemCode,
                                                    const String& vendorNumber) {
  if (vendorItemCode.empty() && vendorNumber.empty()) return String();
  TTableAPInvoiceLineMapping& table = Mappings();
  if (!FindByDestination(table, destination, vendorNumber, vendorItemCode)) return String();
  return table.Obj()->MapToPOjType()->GetAsString();
}

std::unique_ptr<TInvoiceLineMapping> TBDocsApInvoiceHelper::GetInvoiceLineMapping(
    Destination destination, const String& vendorItemCode, const String& vendorNumber) {
  // It takes both codes being empty to stop here; with only one of them empty the search still
  // runs, with the empty text as part of the key.
  if (vendorItemCode.empty() && vendorNumber.empty()) return nullptr;
  TTableAPInvoiceLineMapping& table = Mappings();
  if (!FindByDestination(table, destination, vendorNumber, vendorItemCode)) return nullptr;
  auto mapping = std::make_unique<TInvoiceLineMapping>();
  ReadMapping(*table.Obj(), *mapping);
  return mapping;
}

std::unique_ptr<TInvoiceLineMapping> TBDocsApInvoiceHelper::GetInvoiceLineMapping(
    const String& vendorItemCode, const String& vendorNumber) {
  if (vendorItemCode.empty() && vendorNumber.empty()) throw Exception(kBothCodesEmpty);
  TTableAPInvoiceLineMapping& table = Mappings();
  table.CancelRange();
  table.SetIndexNumber(kByItemAndVendor);
  if (!table.Findkey({Variant::Str(vendorItemCode), Variant::Str(vendorNumber)})) return nullptr;
  auto mapping = std::make_unique<TInvoiceLineMapping>();
  ReadMapping(*table.Obj(), *mapping);
  return mapping;
}

TInvoiceLineMappingList TBDocsApInvoiceHelper::GetInvoiceLineMappings(const String& vendorItemCode,
                                                                      const String& vendorNumber) {
  if (vendorItemCode.empty() && vendorNumber.empty()) throw Exception(kBothCodesEmpty);
  TTableAPInvoiceLineMapping& table = Mappings();
  TInvoiceLineMappingList list;
  // The second round runs only when the item itself has no mapping, so the vendor's general
  // mappings never mix with the item's own.
  for (const String& item : {vendorItemCode, String(kNoItemCode)}) {
    if (!list.empty()) break;
    table.CancelRange();
    table.SetIndexNumber(kByItemAndVendor);
    table.SetRange({Variant::Str(item), Variant::Str(vendorNumber)});
    // The rows are copied while the range is still set, and the range is then cancelled so that it
    // does not limit the next user of the table.
    for (table.First(); !table.Eof(); table.Next()) list.push_back(ReadFullMapping(*table.Obj()));
    table.CancelRange();
  }
  if (!list.empty()) SortMappingsBySpecificity(list);
  return list;
}

String TBDocsApInvoiceHelper::GetAPExpensesText(const String& theVendorName,
                                                const String& theVendorId,
                                                const String& theInvoiceNumber,
                                                const String& theInvoiceHeadText,
                                                const String& theItemText) {
  String text = Short(Database().GetGeCtrlString(kExpensesTextIndex));
  const std::pair<const char16_t*, const String*> tokens[] = {{u"<N>", &theVendorName},
                                                              {u"<L>", &theVendorId},
                                                              {u"<ITEM>", &theItemText},
                                                              {u"<R>", &theInvoiceNumber},
                                                              {u"<TXT>", &theInvoiceHeadText}};
  // The order of the tokens matters. A value put in early is searched for the later tokens, so an
  // item text containing <R> gets the invoice number in its place. The text is cut to 255
  // characters after each replacement, and a long name can push a later token off the end before
  // its turn comes.
  for (const auto& [token, value] : tokens) text = Short(ReplaceIgnoringCase(text, token, *value));
  return text;
}

bool TBDocsApInvoiceHelper::CreateVendorIfNotExists(const String& vendorId,
                                                    const String& vendorName,
                                                    const String& currencyCode,
                                                    const String& vendorCountryCode) {
  const String country = Trim(vendorCountryCode);
  if (country.empty() || LowerCase(country) == u"is") {
    // The id number is checked before anything is written, and also for a vendor that already
    // exists. A foreign country code skips both this check and the call below.
    if (!IsValidIdNumber(ToAnsi(vendorId))) {
      throw Exception(FormatCatalogMessage(
          u"Gat ekki stofnað sjálfkrafa lánadrottinn. <%s> er ekki lögleg kennitala",
          {FormatArg(vendorId)}, 3043041));
    }
    Database().CreateFromNationVendor(vendorId);
  }
  TTableAPVendor& vendors = Vendors();
  APVendorObject& vendor = *vendors.Obj();
  vendors.SetIndexNumber(kVendorsByNumber);
  // Kept as it always was: an existing vendor takes the document's currency.
  if (vendors.Findkey({Variant::Str(vendorId)})) {
    vendors.Edit();
  } else {
    vendors.Insert();
    vendor.Number()->SetAsString(vendorId);
    vendor.SSNumber()->SetAsString(vendorId);
    vendor.Name()->SetAsString(vendorName);
    vendor.CountryCode()->SetAsString(vendorCountryCode);
  }
  try {
    vendor.CurrencyCode()->SetAsString(currencyCode);
    vendors.Post();
  } catch (...) {
    // The vendor table stays open for the helper's next call, so a failed write is cancelled
    // before the error goes on to the caller.
    vendors.Cancel();
    throw;
  }
  return true;
}

bool TBDocsApInvoiceHelper::CreateVendorFromDocument(const IvqBDocsDocument& document,
                                                     const String& vendorNumber, bool withCountry) {
  try {
    // Uses a table of its own and not the shared one, and inserts without looking for the number
    // first, so the caller must know that the vendor is not there yet.
    auto vendors = Database().Factory<TTableAPVendor>();
    APVendorObject& vendor = *vendors->Obj();
    const auto party = document.GetSupplierParty();
    vendors->Insert();
    vendor.Number()->SetAsString(vendorNumber);
    // A number that is not a valid id number is still used as the vendor's number, but it is not
    // put into the id number field.
    if (IsValidIdNumber(ToAnsi(vendorNumber))) vendor.SSNumber()->SetAsString(vendorNumber);
    const String ssNumber = vendor.SSNumber()->GetAsString();
    // A document may come without a supplier party. The vendor then gets no name or address from
    // it, but still its number and the document's currency.
    if (party) vendor.Name()->SetAsString(Trim(party->GetName()));
    vendor.Gender()->SetAsInteger(!ssNumber.empty() && ssNumber[0] > u'4' ? kGenderCompany
                                                                          : kGenderNone);
    if (party) {
      vendor.Address1()->SetAsString(party->GetStreetName());
      vendor.ZipCode()->SetAsString(party->GetPostalZone());
    }
    vendor.CurrencyCode()->SetAsString(document.GetDocumentCurrencyCode());
    if (withCountry && party) vendor.CountryCode()->SetAsString(Trim(party->GetCountryCode()));
    vendors->Post();
  } catch (const Exception& e) {
    throw Exception(
        FormatCatalogMessage(u"Gat ekki stofnað lánadrottinn út frá rafrænum reikningi. Villa: %s ",
                             {FormatArg(e.Message())}, 3043040));
  }
  return true;
}

bool TBDocsApInvoiceHelper::CreateVendorFromBDoc(const IvqBDocsInvoice& invoice,
                                                 const String& vendorNumber) {
  // An invoice hands the supplier's country on to the new vendor.
  return CreateVendorFromDocument(invoice, vendorNumber, true);
}

bool TBDocsApInvoiceHelper::CreateVendorFromBDoc(const IvqBDocsCreditNote& creditNote,
                                                 const String& vendorNumber) {
  // With false the country code is not set, so a vendor made from a credit note does not get the
  // supplier's country even when the document gives one.
  return CreateVendorFromDocument(creditNote, vendorNumber, false);
}

}  // namespace brennic
