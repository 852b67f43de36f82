// The supplier or customer of a received document in the company's data: by national id and
// currency, by the document's supplier party (creating the vendor when the company asks for it),
// and the customer behind an order's custom id.
#include <typeinfo>

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/passed_over_failure.h"
#include "db/table/table.h"
#include "documents/edoc/ap_invoice_helper.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/edocument_settings.h"
#include "foundation/icelandic_collation.h"
#include "foundation/id_numbers.h"
#include "foundation/token_texts.h"
#include "platform/string_functions.h"
#include "records/base/scope_guards.h"

namespace brennic {
namespace {

// PERSISTENT: the customers' and vendors' keys.
constexpr int32_t kByNumber = 1;
constexpr int32_t kByIdNumber = 4;
// Both the number of leading characters cut from a custom id and the length that cut must reach to
// count as an id number.
constexpr int kIdNumberLength = 10;
// PERSISTENT: the log's message type of a vendor not made.
constexpr int32_t kAttention = 1;

// A blank currency on either side agrees with everything: a party stored without a currency serves
// a document in EUR, and a document without a currency takes a party in ISK. Two filled texts must
// be equal under the Icelandic comparison.
bool SameCurrency(const String& stored, const String& wanted) {
  return stored.empty() || wanted.empty() || CompareTextIcelandic(stored, wanted) == 0;
}

// The row with the id number and the currency, else the row whose Number is the id itself.
bool PartyExists(TvqTable& parties, const String& idNumber, const String& currencyCode,
                 String& number, bool trimNumber) {
  // Reads the row the table stands on at the moment of the call, so it may be called only right
  // after a row has been found.
  const auto numberOf = [&] {
    const String found = lookups::FieldText(parties, u"Number");
    return trimNumber ? Trim(found) : found;
  };
  {
    lookups::ShowAllRows(parties, kByIdNumber);
    parties.SetRange(Variant::Str(idNumber));
    // The guard cancels the range when the inner block is left, by the return, by an exception or
    // at its end. The search by Number below needs that, as it must see rows outside this id
    // number.
    RestoreOnExit cancelRange([&parties] { parties.CancelRange(); });
    // The first agreeing row in key order wins. With rows of currencies USD, blank and EUR and a
    // wanted EUR, the blank one is taken, because it comes before the exact match.
    for (parties.First(); !parties.Eof(); parties.Next()) {
      if (SameCurrency(lookups::FieldText(parties, u"CurrencyCode"), currencyCode)) {
        number = numberOf();
        return true;
      }
    }
  }
  // The currency plays no part in this second search. When it fails too, number keeps the value it
  // came in with, so a caller that reads it after a false must have set it beforehand.
  if (!lookups::FindExact(parties, kByNumber, {Variant::Str(idNumber)})) return false;
  number = numberOf();
  return true;
}

}  // namespace

// Removes every dash wherever it stands, so "123456-7890" becomes "1234567890".
String TBDOCvqDataService::WithoutDashes(const String& text) {
  return ReplaceAllText(text, u"-", String());
}

// The customer's number is handed back exactly as stored, blanks included, whereas VendorExists
// trims the vendor's.
bool TBDOCvqDataService::CustomerExists(const String& customerSSNumber,
                                        const String& currencyCode, String& customerNumber) {
  return PartyExists(tables::ARCustomerTable(Database()), customerSSNumber, currencyCode,
                     customerNumber, false);
}

bool TBDOCvqDataService::CustomerExists(const String& customerSSNumber,
                                        const String& currencyCode) {
  String unused;
  return CustomerExists(customerSSNumber, currencyCode, unused);
}

bool TBDOCvqDataService::VendorExists(const String& vendorSSNumber, const String& currencyCode,
                                      String& vendorNumber) {
  // Without this an empty id would be searched as a value of its own and could match a vendor that
  // has no id number. DocumentVendorExists relies on the refusal to move on from a missing party
  // id to the legal id.
  if (vendorSSNumber.empty()) return false;
  return PartyExists(tables::APVendorTable(Database()), vendorSSNumber, currencyCode,
                     vendorNumber, true);
}

bool TBDOCvqDataService::VendorExists(const String& vendorSSNumber, const String& currencyCode) {
  String unused;
  return VendorExists(vendorSSNumber, currencyCode, unused);
}

// A party whose country is "is", in either case, or blank has the dashes taken out of both ids.
// For another country the dashes may belong to the id and stay: "12-34" from "DE" is searched as
// "12-34", from "IS" as "1234".
void TBDOCvqDataService::SupplierAndLegalId(const IvqBDocsDocument& document, String& supplierId,
                                            String& supplierLegalId) {
  const TDocPart<IvqParty> party = document.GetSupplierParty();
  const String country = LowerCase(Trim(party->GetCountryCode()));
  if (country == u"is" || country.empty()) {
    supplierId = Trim(WithoutDashes(party->GetPartyId()));
    supplierLegalId = WithoutDashes(party->GetLegalId());
  } else {
    supplierId = Trim(party->GetPartyId());
    supplierLegalId = Trim(party->GetLegalId());
  }
}

void TBDOCvqDataService::GetSupplierAndLegalId(const Invoice& theBDocInvoice, String& supplierId,
                                               String& supplierLegalId) {
  SupplierAndLegalId(*theBDocInvoice, supplierId, supplierLegalId);
}

void TBDOCvqDataService::GetSupplierAndLegalId(const CreditNote& theBDocCreditNote,
                                               String& supplierId, String& supplierLegalId) {
  SupplierAndLegalId(*theBDocCreditNote, supplierId, supplierLegalId);
}

// Searches by party id, then by legal id, and makes a vendor only when both fail and
// createIfNotExist is set. A null document answers false and leaves vendorNumber untouched.
bool TBDOCvqDataService::DocumentVendorExists(const IvqBDocsDocument* document,
                                              bool createIfNotExist, int32_t messageLedgerRecId,
                                              String& vendorNumber) {
  if (document == nullptr) return false;
  String supplierId;
  String supplierLegalId;
  SupplierAndLegalId(*document, supplierId, supplierLegalId);
  // The searches write the number only on success, so a value left by the caller would otherwise
  // survive a failed search.
  vendorNumber.clear();
  const String currency = document->GetDocumentCurrencyCode();
  // The party id takes precedence: once it finds a vendor, the legal id is not searched and cannot
  // overwrite the number.
  bool result = VendorExists(supplierId, currency, vendorNumber) ||
                VendorExists(supplierLegalId, currency, vendorNumber);
  if (result || !createIfNotExist) return result;
  // The legal id becomes the new vendor's number only when it is a valid id number and the party
  // id is not. If both are valid, or neither is, the party id is used.
  vendorNumber = !IsValidIdNumber(ToAnsi(supplierId)) && IsValidIdNumber(ToAnsi(supplierLegalId))
                     ? supplierLegalId
                     : supplierId;
  // Null for a credit note, which is how the steps below tell the two kinds apart. The country
  // code is passed on for an invoice only.
  const auto* invoice = dynamic_cast<const IvqBDocsInvoice*>(document);
  const TDocPart<IvqParty> party = document->GetSupplierParty();
  // A vendor that cannot be made is logged and passed over only when its rollback discards
  // what the making wrote: inside a caller's transaction the failure leaves for the caller.
  WriteOrPassOver(
      Database(),
      [&] {
        TBDocsApInvoiceHelper& helper = BDocInvoiceHelper();
        result = helper.CreateVendorIfNotExists(
            vendorNumber, party->GetName(), currency,
            invoice != nullptr ? party->GetCountryCode() : String());
        if (!result) {
          if (invoice != nullptr) {
            helper.CreateVendorFromBDoc(*invoice, vendorNumber);
          } else if (const auto* note = dynamic_cast<const IvqBDocsCreditNote*>(document)) {
            helper.CreateVendorFromBDoc(*note, vendorNumber);
          }
        }
      },
      [&](const std::exception& e) {
        Log(FromUtf8(e.what()), kAttention, messageLedgerRecId, String());
        // The making may have set result to true before a later step threw, so it is put back to
        // false here.
        result = false;
      });
  return result;
}

// Cuts a custom id down to the id number it starts with, provided that number is valid and listed
// in CustomIdCustomers. If "1234567890-77" passes both tests, it answers "1234567890"; otherwise
// the caller gets its own text back unchanged, untrimmed.
String TBDOCvqDataService::GetCustomerFromCustomId(const String& customerId) {
  const String leading = Trim(customerId).substr(0, kIdNumberLength);
  // substr gives back fewer characters for a short text, so the length is tested before the id
  // number check.
  if (leading.size() != kIdNumberLength || !IsValidIdNumber(ToAnsi(leading))) return customerId;
  for (const String& listed : CustomIdCustomers()) {
    if (listed == leading) return leading;
  }
  return customerId;
}

}  // namespace brennic
