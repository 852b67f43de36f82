// The small decisions every import of a received invoice or credit note needs: which lines
// count, what a line is worth with tax, the VAT percent of a UBL tax category, the placeholder
// item code of a line without one, the mappings of a vendor's item, the expense text of a
// payables line and the vendor made from a document. Tables are opened on the calling thread's
// company database (or the one given at creation) and kept open between calls.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "documents/edoc/invoice_interfaces.h"
#include "documents/edoc/invoice_line_mapping.h"
#include "platform/datetime.h"
#include "platform/text.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class TTableAPInvoiceLineMapping;
class TTableAPVendor;
class TTableGETaxCodes;
class TvqDefaultDatabase;

class TBDocsApInvoiceHelper {
 public:
  using Destination = TComboBox_GeUBLDocumentDestination;

  explicit TBDocsApInvoiceHelper(TvqDefaultDatabase* database = nullptr);
  ~TBDocsApInvoiceHelper();
  TBDocsApInvoiceHelper(const TBDocsApInvoiceHelper&) = delete;
  TBDocsApInvoiceHelper& operator=(const TBDocsApInvoiceHelper&) = delete;

  // A line counts when it names the seller's item or is worth something with tax.
  bool LegalInvoiceLine(const IvqBDocsInvoiceLine& line, TDateTime invoiceDate);
  bool LegalInvoiceLine(const IvqCreditNoteLine& line, TDateTime invoiceDate);
  // The line amount with its first tax total, or with the percent of its tax category.
  double GetInvoiceLineNettoAmountWithTax(const IvqBDocsInvoiceLine& line, TDateTime invoiceDate);
  double GetCreditNoteLineNettoAmountWithTax(const IvqCreditNoteLine& line, TDateTime invoiceDate);
  // The seller's item code (its last 20 characters); without one a placeholder by the tax
  // category when the price is not zero; empty otherwise. A line without a price has price 0.
  String GetEmptyItemDefaultText(const IvqBDocsInvoiceLine& line);
  String GetEmptyItemDefaultText(const IvqCreditNoteLine& line);
  String GetEmptyItemDefaultText(const String& sellersItemId, const String& itemClassifiedTaxCat,
                                 double priceAmount);

  // S: the highest percent in force, AA the second, Z, E and the zero-rated AE, K, G and O: 0.
  // Raises when fewer than two percents are in force or for any other category.
  double GetTaxPercentByTaxCode(const String& bDocsTaxCode, TComboBox_TaxType taxType,
                                TDateTime invoiceDate);
  // The TaxType of the last code in force with the percent; 0 when none.
  int32_t GetTaxClassByPercent(double percent, TComboBox_TaxType taxType, TDateTime invoiceDate);

  String GetInvoiceLinePOjType(Destination destination, const String& vendorItemCode,
                               const String& vendorNumber);
  // Null when both codes are empty or nothing is found.
  std::unique_ptr<TInvoiceLineMapping> GetInvoiceLineMapping(Destination destination,
                                                             const String& vendorItemCode,
                                                             const String& vendorNumber);
  // Raises when both codes are empty; null when nothing is found.
  std::unique_ptr<TInvoiceLineMapping> GetInvoiceLineMapping(const String& vendorItemCode,
                                                             const String& vendorNumber);
  // The item's mappings, else the vendor's "<NO ITEM>" ones, most specific first. Raises when
  // both codes are empty.
  TInvoiceLineMappingList GetInvoiceLineMappings(const String& vendorItemCode,
                                                 const String& vendorNumber);

  // The company's expense-text template with the tokens filled; at most 255 characters.
  String GetAPExpensesText(const String& theVendorName, const String& theVendorId,
                           const String& theInvoiceNumber, const String& theInvoiceHeadText,
                           const String& theItemText);
  // An Icelandic vendor (no country or "is") needs a valid id number. An existing vendor takes
  // the currency given.
  bool CreateVendorIfNotExists(const String& vendorId, const String& vendorName,
                               const String& currencyCode, const String& vendorCountryCode);
  bool CreateVendorFromBDoc(const IvqBDocsInvoice& invoice, const String& vendorNumber);
  bool CreateVendorFromBDoc(const IvqBDocsCreditNote& creditNote, const String& vendorNumber);

 private:
  TvqDefaultDatabase& Database();
  TTableGETaxCodes& TaxCodes();
  TTableAPVendor& Vendors();
  TTableAPInvoiceLineMapping& Mappings();
  void BuildTaxPercentList(TComboBox_TaxType taxType, TDateTime date);
  bool TaxPercentListed(double percent) const;
  bool CodeInForce(TComboBox_TaxType taxType, uint32_t date);
  bool CreateVendorFromDocument(const IvqBDocsDocument& document, const String& vendorNumber,
                                bool withCountry);

  TvqDefaultDatabase* fPinnedDatabase = nullptr;
  TTableGETaxCodes* fTaxCodesTable = nullptr;
  TTableAPVendor* fVendorTable = nullptr;
  TTableAPInvoiceLineMapping* fInvoiceLineMappingTable = nullptr;
  std::optional<std::vector<double>> fTaxPercentList;
  // What the list was built for: a call for another type or day builds it again.
  TComboBox_TaxType fListTaxType = TComboBox_TaxType::_cbIn;
  uint32_t fListDate = 0;
};

}  // namespace brennic
