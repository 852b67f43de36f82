// The line and VAT decisions of the AP invoice helper.
#include "documents/edoc/ap_invoice_helper.h"

#include <algorithm>
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "documents/edoc/document_figures.h"
#include "documents/edoc/owned_tables.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ap/invoice_line_mapping_table.h"
#include "tables/ap/vendor_table.h"
#include "tables/ge/tax_code_tables.h"

namespace brennic {
namespace {

// Decides whether a received line counts, what it is worth with tax and which percent its tax
// category stands for. The line check asks for the amount with tax, which turns to the percent
// lookup only when the line brings no tax total of its own. That lookup builds a sorted list of
// the percents in force from the tax code table and keeps it until another tax type or day is
// asked for. The helper's methods share the open tables and their current row, so a walk sets its
// own index and leaves the row moved.
constexpr double kZeroAmount = 0.0001;
constexpr double kSamePercent = 1e-16;
constexpr size_t kItemCodeLength = 20;
constexpr int32_t kTaxCodesIndex = 0;

// Keeps the end of the text: with a count of 20, a code of 23 characters loses its first three.
String LastCharacters(const String& text, size_t count) {
  return text.size() <= count ? text : text.substr(text.size() - count);
}

String AsciiLower(String text) {
  for (char16_t& c : text) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return text;
}

double PriceAmount(const IvqDocumentLine& line) {
  const auto price = line.GetPrice();
  return price ? price->GetPriceAmount() : 0;
}

}  // namespace

TBDocsApInvoiceHelper::TBDocsApInvoiceHelper(TvqDefaultDatabase* database)
    : fPinnedDatabase(database) {}

TBDocsApInvoiceHelper::~TBDocsApInvoiceHelper() {
  FreeOwnTable(fTaxCodesTable);
  FreeOwnTable(fVendorTable);
  FreeOwnTable(fInvoiceLineMappingTable);
}

TvqDefaultDatabase& TBDocsApInvoiceHelper::Database() {
  // Without a pinned database the thread's one is looked up on each call, so the accessors below
  // hand the current database over every time along with the table already held.
  return fPinnedDatabase != nullptr ? *fPinnedDatabase : ThreadDatabase();
}

TTableGETaxCodes& TBDocsApInvoiceHelper::TaxCodes() {
  return *OpenTableForDatabase<TTableGETaxCodes>(&Database(), fTaxCodesTable, false);
}

TTableAPVendor& TBDocsApInvoiceHelper::Vendors() {
  return *OpenTableForDatabase<TTableAPVendor>(&Database(), fVendorTable, false);
}

TTableAPInvoiceLineMapping& TBDocsApInvoiceHelper::Mappings() {
  return *OpenTableForDatabase<TTableAPInvoiceLineMapping>(&Database(), fInvoiceLineMappingTable,
                                                           false);
}

bool TBDocsApInvoiceHelper::LegalInvoiceLine(const IvqBDocsInvoiceLine& line,
                                             TDateTime invoiceDate) {
  // The item code is tested first, so a line that names an item counts without any tax lookup. The
  // lookup raises on an unknown category, and that can therefore only happen here for lines
  // without an item code.
  return !LastCharacters(line.GetSellersItemId(), kItemCodeLength).empty() ||
         !IsZero(GetInvoiceLineNettoAmountWithTax(line, invoiceDate));
}

bool TBDocsApInvoiceHelper::LegalInvoiceLine(const IvqCreditNoteLine& line, TDateTime invoiceDate) {
  const auto item = line.GetItem();
  const String sellersItemId = item ? item->GetSellersItemId() : String();
  return !LastCharacters(sellersItemId, kItemCodeLength).empty() ||
         !IsZero(GetCreditNoteLineNettoAmountWithTax(line, invoiceDate));
}

namespace {

// Nothing is rounded: the caller books the amount as it comes.
template <class PercentOf>
double NettoWithTax(const IvqDocumentLine& line, const String& taxCategory, PercentOf percentOf) {
  // The line's own tax total wins over the percent, and only the first total is read. Without one,
  // 1000 in a category of 24 percent gives 1000 * 0.24 + 1000 = 1240. The percent comes through a
  // callback so that the lookup, which can raise, runs only when it is needed.
  const double amount = line.GetLineExtensionAmount();
  if (line.GetTaxTotalCount() > 0) return amount + line.GetTaxTotal(0)->GetTaxAmount();
  if (taxCategory.empty()) return amount;
  const double percent = percentOf(taxCategory);
  return amount * (percent / 100) + amount;
}

}  // namespace

double TBDocsApInvoiceHelper::GetInvoiceLineNettoAmountWithTax(const IvqBDocsInvoiceLine& line,
                                                               TDateTime invoiceDate) {
  return NettoWithTax(line, line.GetTaxCategoryId(), [&](const String& code) {
    return GetTaxPercentByTaxCode(code, TComboBox_TaxType::_cbIn, invoiceDate);
  });
}

double TBDocsApInvoiceHelper::GetCreditNoteLineNettoAmountWithTax(const IvqCreditNoteLine& line,
                                                                  TDateTime invoiceDate) {
  const auto item = line.GetItem();
  return NettoWithTax(line, item ? item->GetTaxCategoryId() : String(), [&](const String& code) {
    return GetTaxPercentByTaxCode(code, TComboBox_TaxType::_cbIn, invoiceDate);
  });
}

String TBDocsApInvoiceHelper::GetEmptyItemDefaultText(const IvqBDocsInvoiceLine& line) {
  return GetEmptyItemDefaultText(line.GetSellersItemId(), line.GetTaxCategoryId(),
                                 PriceAmount(line));
}

String TBDocsApInvoiceHelper::GetEmptyItemDefaultText(const IvqCreditNoteLine& line) {
  const auto item = line.GetItem();
  return GetEmptyItemDefaultText(item ? item->GetSellersItemId() : String(),
                                 item ? item->GetTaxCategoryId() : String(), PriceAmount(line));
}

String TBDocsApInvoiceHelper::GetEmptyItemDefaultText(const String& sellersItemId,
                                                      const String& itemClassifiedTaxCat,
                                                      double priceAmount) {
  const String code = LastCharacters(sellersItemId, kItemCodeLength);
  // A real code is returned whatever the price, and a price of zero returns the empty code, so a
  // placeholder means a priced line without an item. A category other than S or Z, such as AA or
  // an empty one, gives kNoItemCode.
  if (!code.empty() || IsZero(priceAmount)) return code;
  const String category = AsciiLower(itemClassifiedTaxCat);
  if (category == u"s") return kDefaultItemSCode;
  if (category == u"z") return kDefaultItemZCode;
  return kNoItemCode;
}

bool TBDocsApInvoiceHelper::CodeInForce(TComboBox_TaxType taxType, uint32_t date) {
  // Judges the row the table stands on, so the caller must have placed it first. Both end days
  // belong to the period, and a ValidTo of 0 means that it has no end.
  const GETaxObject& code = *TaxCodes().Obj();
  const uint32_t validTo = code.ValidToDate()->GetAsDate();
  return code.TaxType()->GetAsInteger() == static_cast<int32_t>(taxType) &&
         code.InUse()->GetAsBoolean() && code.ValidFromDate()->GetAsDate() <= date &&
         (validTo == 0 || date <= validTo);
}

void TBDocsApInvoiceHelper::BuildTaxPercentList(TComboBox_TaxType taxType, TDateTime date) {
  // The empty list has to exist before the walk, because TaxPercentListed reads it for each
  // candidate row.
  fTaxPercentList.emplace();
  fListTaxType = taxType;
  fListDate = DateTimeToDateRec(date);
  TTableGETaxCodes& codes = TaxCodes();
  codes.SetIndexNumber(kTaxCodesIndex);
  for (codes.First(); !codes.Eof(); codes.Next()) {
    const double percent = codes.Obj()->Percent()->GetAsFloat();
    // Rows in force with 24, 11, 24 and 0 percent leave 11 and 24 in the list. Zero is left out
    // because the zero-rated categories are answered without the list, and it would otherwise
    // count as one of the two percents the lookup requires.
    if (CodeInForce(taxType, fListDate) && !TaxPercentListed(percent) && !IsZero(percent)) {
      fTaxPercentList->push_back(percent);
    }
  }
  std::sort(fTaxPercentList->begin(), fTaxPercentList->end());
}

bool TBDocsApInvoiceHelper::TaxPercentListed(double percent) const {
  return std::any_of(fTaxPercentList->begin(), fTaxPercentList->end(), [percent](double listed) {
    // Percents closer than 0.0001 are one and the same. If two codes of 24 percent were both
    // listed, the second highest entry would be 24 again and AA would get the percent of S.
    return std::fabs(listed - percent) < kZeroAmount;
  });
}

double TBDocsApInvoiceHelper::GetTaxPercentByTaxCode(const String& bDocsTaxCode,
                                                     TComboBox_TaxType taxType,
                                                     TDateTime invoiceDate) {
  // A list kept for the helper's life would give documents dated after a rate change the old
  // percents.
  if (!fTaxPercentList || fListTaxType != taxType || fListDate != DateTimeToDateRec(invoiceDate)) {
    BuildTaxPercentList(taxType, invoiceDate);
  }
  const std::vector<double>& percents = *fTaxPercentList;
  // AA needs a second highest entry. The check stands before the category is looked at, so even a
  // zero-rated category raises when fewer than two percents are in force.
  if (percents.size() < 2) {
    throw Exception(FormatCatalogMessage(u"Finn ekki virðisaukaskattsflokka í gildi fyrir %s",
                                         {FormatArg(DateToStr(invoiceDate))}, 3043186));
  }
  const String code = AsciiLower(Trim(bDocsTaxCode));
  // The list is in ascending order: with 11 and 24 in it, S gives 24 and AA gives 11.
  if (code == u"s") return percents.back();
  if (code == u"aa") return percents[percents.size() - 2];
  // Exempt and zero-rated categories.
  for (const char16_t* zeroRated : {u"z", u"e", u"ae", u"k", u"g", u"o"}) {
    if (code == zeroRated) return 0;
  }
  // A line is never booked with a guessed percent.
  throw Exception(u"Óþekktur virðisaukaskattsflokkur <" + Trim(bDocsTaxCode) +
                  u"> á reikningi dags. " + DateToStr(invoiceDate));
}

int32_t TBDocsApInvoiceHelper::GetTaxClassByPercent(double percent, TComboBox_TaxType taxType,
                                                    TDateTime invoiceDate) {
  const uint32_t date = DateTimeToDateRec(invoiceDate);
  TTableGETaxCodes& codes = TaxCodes();
  codes.SetIndexNumber(kTaxCodesIndex);
  int32_t taxClass = 0;
  // Walks the table and not fTaxPercentList, since the list leaves out zero percents and does not
  // keep the codes they came from.
  for (codes.First(); !codes.Eof(); codes.Next()) {
    if (std::fabs(codes.Obj()->Percent()->GetAsFloat() - percent) <= kSamePercent &&
        CodeInForce(taxType, date)) {
      taxClass = codes.Obj()->TaxType()->GetAsInteger();
    }
  }
  return taxClass;
}

}  // namespace brennic
