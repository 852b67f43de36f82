// The payables line one source line of a received document gives: its tax and amount, the
// vendor's item mapping that fits it, and the account, text, reference and departments that
// follow from the mapping or, without one, from the vendor.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/lookups/expense_accounts.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "documents/edoc/ap_invoice_helper.h"
#include "documents/edoc/ap_invoice_line_merger.h"
#include "documents/edoc/bdocs_shared_values.h"
#include "documents/edoc/document_dates.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

// What the model reads of one invoice or credit-note line.
struct TAPInvoiceLineMergeModel::SourceLine {
  TDocPart<IvqDocumentLine> line;
  String sellersItemId, taxCategoryId;
  // A credit note line without an item gives -1 here too, so 0 stays a percent of its own: a line
  // stated to be free of tax.
  double taxPercent;  // -1 when not given
  double quantity;
  // The line reference; of a credit note, the credit note's reference text.
  String reference;
};

namespace {

// PERSISTENT: the control keys the lines read.
constexpr char16_t kReferenceSwitch[] = u"AP-IRREFERENCE";
// Looked for anywhere in the customization id, and decides which of the two department codes
// DocumentDepartment reads.
constexpr char16_t kPeppol2017[] = u"peppol.eu:2017";
// The document's references are cut to this length before the comparison but the mapping's
// conditions are not, so a trimmed condition longer than 30 characters matches no document.
constexpr int kConditionLength = 30;
// Longer seller's item ids keep their last 20 characters: of a 25-character id the first five are
// dropped before the mappings are looked up.
constexpr int kItemKeyLength = 20;
// Unix time 0: a due date there is none.
constexpr double kUnixEpochDay = 25569;
// Percents are doubles, so they are compared with a margin: 24 and 24.00001 count as the same, 24
// and 25.5 do not.
constexpr double kTaxPercentTolerance = 0.0001;

// A blank condition sets no demand and holds for any value, an empty one included. Otherwise the
// whole texts must be equal, apart from case and outer blanks: " inv-7" holds for "INV-7" but not
// for "INV-70".
bool ConditionHolds(const String& condition, const String& value) {
  const String wanted = Trim(condition);
  return wanted.empty() || LowerCase(wanted) == LowerCase(Trim(value));
}

// The first mapping whose three conditions all hold wins, so the order of the list matters: one
// with all three blank hides those after it. The result points into the list, which the caller
// must keep alive while using it; nullptr means that none fits.
const TInvoiceLineMapping* ChosenMapping(const TInvoiceLineMappingList& mappings,
                                         const String& reference, const String& lineReference,
                                         const String& currency) {
  for (const auto& mapping : mappings) {
    if (ConditionHolds(mapping->InvoiceReferenceFrom, reference.substr(0, kConditionLength)) &&
        ConditionHolds(mapping->InvoiceLineReferenceFrom,
                       lineReference.substr(0, kConditionLength)) &&
        ConditionHolds(mapping->CurrencyCodeFrom, currency)) {
      return mapping.get();
    }
  }
  return nullptr;
}

bool SkipVat(TvqDefaultDatabase& database) {
  return database.CurrentGeCompanyObject().SkipVATIncompany()->GetAsBoolean();
}

// Compares with the account's percent on the given date, so the same account can fit an older
// invoice and not a newer one.
bool OtherTaxPercent(TvqDefaultDatabase& database, const String& account, TDateTime date,
                     double percent) {
  return std::fabs(database.GetTaxPercent(account, DateTimeToDateRec(date), String()) - percent) >=
         kTaxPercentTolerance;
}

// The first of the vendor's expense accounts with the percent (any, in a company without VAT).
String VendorExpenseAccountFor(TvqDefaultDatabase& database, const String& vendor, double percent,
                               TDateTime date) {
  // The vendor table is read below without naming a vendor, so this check has to come first; an
  // unknown vendor gives no account.
  if (!database.VendorExists(vendor, false)) return String();
  TvqTable& vendors = tables::APVendorTable(database);
  std::vector<String> accounts;
  for (const char16_t* field : {u"ExpenceAccount", u"ExpenceAccountVAT2", u"ExpenceAccountVAT3"}) {
    accounts.push_back(lookups::FieldText(vendors, field));
  }
  const bool skipVat = SkipVat(database);
  // Without VAT the lookup is answered with the very percent it seeks, so an account is not turned
  // down for its tax.
  return lookups::FirstAccountOfTaxPercent(accounts, percent, [&](const String& account) {
    return skipVat ? percent
                   : database.GetTaxPercent(account, DateTimeToDateRec(date), String());
  });
}

// The document's department, when it names one the company has.
String DocumentDepartment(TvqDefaultDatabase& database, const IvqBDocsDocument& document) {
  // Empty when the document has no accounting reference, gives no code or gives one the company
  // lacks. Callers count on that: an empty Dim1 lets SetFromLine fall back on the vendor's
  // department.
  const TDocPart<IvqAccountingReference> accounting = document.GetAccountingReference();
  if (!accounting) return String();
  const String code = document.GetCustomizationId().find(kPeppol2017) != String::npos
                          ? Trim(accounting->GetPeppolDepartmentCode())
                          : accounting->GetDepartmentCode();
  return !code.empty() && database.Dim1Exists(code, false) ? code : String();
}

}  // namespace

void TAPInvoiceLineMergeModel::SetData(const String& vendorNumber,
                                       const IvqBDocsInvoice& theBDocInvoice,
                                       const TDocPart<IvqBDocsInvoiceLine>& theInvLine,
                                       const String& headReference, bool& invLineBreakdown) {
  // The number and the vendor must be in place before SetFromLine, which reads both for the
  // reference, the texts and the mapping lookup.
  InvoiceNumber = theBDocInvoice.GetInvoiceId();
  VendorNumber = vendorNumber;
  if (const TDocPart<IvqPaymentTerms> terms = theBDocInvoice.GetPaymentTerms()) {
    DueDate = DocumentDateToDateTime(terms->GetPaymentDueDate());
    // The floor drops the time of day, so 25569.5 is taken as no date as well. Without payment
    // terms DueDate is left as it was, 0 in a new model.
    if (std::floor(DueDate) == kUnixEpochDay) DueDate = 0;
  }
  SetFromLine(theBDocInvoice,
              {theInvLine, theInvLine->GetSellersItemId(), theInvLine->GetTaxCategoryId(),
               theInvLine->GetTaxPercent(), theInvLine->GetInvoicedQuantity(),
               theInvLine->GetLineReference()},
              headReference, invLineBreakdown);
}

// Unlike the invoice's overload this leaves DueDate alone. The line reference is the credit note's
// own reference text, the same for each of its lines, so a mapping's document and line reference
// conditions are both tested against that text.
void TAPInvoiceLineMergeModel::SetData(const String& vendorNumber,
                                       const IvqBDocsCreditNote& theBDocCreditNote,
                                       const TDocPart<IvqCreditNoteLine>& theCredNoteLine,
                                       const String& headReference, bool& invLineBreakdown) {
  InvoiceNumber = theBDocCreditNote.GetCreditNoteId();
  VendorNumber = vendorNumber;
  const TDocPart<IvqItem> item = theCredNoteLine->GetItem();
  // The item may be absent; the line then goes on with no item id, no tax category and a percent
  // of -1, which SetTaxAndAmount takes as not given.
  SetFromLine(theBDocCreditNote,
              {theCredNoteLine, item ? item->GetSellersItemId() : String(),
               item ? item->GetTaxCategoryId() : String(), item ? item->GetTaxPercent() : -1,
               theCredNoteLine->GetCreditedQuantity(), theBDocCreditNote.GetReferenceText()},
              headReference, invLineBreakdown);
}

// InvoiceDate must be set before this, as the percent of a tax code is looked up by date, and the
// account choice afterwards depends on the ItemTaxPercent found here. InputAmount comes out with
// tax: a net 1000 gives 1240 either from a category at 24 percent or from a stated tax total of
// 240.
void TAPInvoiceLineMergeModel::SetTaxAndAmount(const SourceLine& source,
                                               TBDocsApInvoiceHelper& helper) {
  const IvqDocumentLine& line = *source.line;
  const double amount = line.GetLineExtensionAmount();
  if (line.GetTaxTotalCount() == 0) {
    // The category is asked first even when the line gives its own percent: without two VAT
    // percents in force the line is refused either way.
    ItemTaxPercent =
        helper.GetTaxPercentByTaxCode(source.taxCategoryId, TComboBox_TaxType::_cbIn, InvoiceDate);
    // A given 0 also replaces the category's percent; only -1 leaves it standing.
    if (source.taxPercent > -1) ItemTaxPercent = source.taxPercent;
    // Without a tax category nothing is added, even if the line states a percent: 1000 stays 1000,
    // while ItemTaxPercent still steers the choice of account.
    InputAmount =
        source.taxCategoryId.empty() ? amount : amount + amount * ItemTaxPercent / 100;
  } else {
    // The stated tax amount is added as it is, not worked out from a percent. The percent is then
    // needed only for choosing the account, and comes from the first subtotal's category or,
    // without one, from the tax code.
    const TDocPart<IvqTaxTotal> tax = line.GetTaxTotal(0);
    InputAmount = amount + tax->GetTaxAmount();
    const TDocPart<IvqTaxCategory> category =
        tax->GetTaxSubtotalCount() > 0 ? tax->GetTaxSubtotal(0)->GetTaxCategory() : nullptr;
    ItemTaxPercent = category ? category->GetPercent()
                              : helper.GetTaxPercentByTaxCode(source.taxCategoryId,
                                                              TComboBox_TaxType::_cbIn, InvoiceDate);
  }
}

void TAPInvoiceLineMergeModel::SetFromMapping(TvqDefaultDatabase& database,
                                              const TInvoiceLineMapping& mapping,
                                              const IvqBDocsDocument& document,
                                              const String& reference,
                                              const String& expenseText) {
  const bool skipVat = SkipVat(database);
  const bool dim1InUse = database.Dim1Visible();
  // An account named by the mapping is taken without comparing its tax percent; only one found
  // through the vendor is checked.
  if (!mapping.MapToAccount.empty()) {
    Account = mapping.MapToAccount;
  } else {
    Account = VendorExpenseAccountFor(database, VendorNumber, ItemTaxPercent, InvoiceDate);
    // A line at 11 percent is not booked on an account at 24: the account is left empty instead.
    if (!skipVat && OtherTaxPercent(database, Account, InvoiceDate, ItemTaxPercent)) {
      Account.clear();
    }
  }
  SubAccount = Account;
  Text = !mapping.MapToDescription.empty() ? mapping.MapToDescription : expenseText;
  // A breakdown mapping with no reference of its own passes on the source line's reference.
  // Otherwise the mapping's reference is used, and when neither is there, the one SetFromLine
  // chose by the control key stays.
  if (mapping.InvoiceLineBreakdown && !reference.empty() &&
      Trim(mapping.MapToReference).empty()) {
    Reference = reference;
  } else if (!mapping.MapToReference.empty()) {
    Reference = mapping.MapToReference;
  }
  if (dim1InUse) {
    // Dim1 is assigned even when the result is empty, which SetFromLine then fills from the
    // vendor. Dim2 and Dim3 have no such fallback and change only when the mapping names them.
    Dim1 = !mapping.MapToDim1.empty() ? mapping.MapToDim1 : DocumentDepartment(database, document);
    if (!mapping.MapToDim2.empty()) Dim2 = mapping.MapToDim2;
    if (!mapping.MapToDim3.empty()) Dim3 = mapping.MapToDim3;
  }
}

// Leaves Reference, Dim2 and Dim3 untouched, so the reference chosen by the control key stands.
void TAPInvoiceLineMergeModel::SetWithoutMapping(TvqDefaultDatabase& database,
                                                 const IvqBDocsDocument& document,
                                                 const String& expenseText) {
  if (SkipVat(database)) {
    Account = database.GetExpenceAccountFromVendorFirstValue(VendorNumber);
  } else {
    Account = database.VendorDefaultExpenceAccount(VendorNumber);
    // The vendor's default is the one candidate here; if its percent differs from the line's,
    // Account and SubAccount both end up empty.
    if (OtherTaxPercent(database, Account, InvoiceDate, ItemTaxPercent)) Account.clear();
  }
  SubAccount = Account;
  Text = expenseText;
  if (database.Dim1Visible()) Dim1 = DocumentDepartment(database, document);
}

// The order of steps matters: the invoice date comes before the tax, the tax percent before the
// account, and the default reference before the mapping that may replace it.
void TAPInvoiceLineMergeModel::SetFromLine(const IvqBDocsDocument& document,
                                           const SourceLine& source, const String& headReference,
                                           bool& invLineBreakdown) {
  TvqDefaultDatabase& database = ThreadDatabase();
  TBDocsApInvoiceHelper helper;
  const IvqDocumentLine& line = *source.line;
  // The vendor number without its leading padding goes into texts and the reference; lookups use
  // VendorNumber as it was given.
  const String vendor = TrimLeftControls(VendorNumber);
  VendorName = Trim(document.GetSupplierParty()->GetName());
  InvoiceDate = DocumentDateToDateTime(document.GetIssueDate());
  InvoiceLineType = 0;
  switch (static_cast<uint8_t>(database.GetGeCtrlNumberEx(kReferenceSwitch))) {
    case 1: Reference = vendor; break;
    case 2: Reference = InvoiceNumber; break;
    case 3: Reference = headReference; break;
    default: Reference.clear(); break;
  }
  SetTaxAndAmount(source, helper);
  Quantity = source.quantity;
  const TDocPart<IvqPrice> price = line.GetPrice();
  // A default text stands in as the key only when the seller gave no item id. If that is empty
  // too, the mappings are looked up with an empty key.
  String itemKey = source.sellersItemId.empty()
                       ? helper.GetEmptyItemDefaultText(String(), source.taxCategoryId,
                                                        price ? price->GetPriceAmount() : 0)
                       : String();
  if (itemKey.empty()) itemKey = RightStr(source.sellersItemId, kItemKeyLength);
  // Held in a local to the end of the method because the chosen mapping is a pointer into it.
  const TInvoiceLineMappingList mappings = helper.GetInvoiceLineMappings(itemKey, VendorNumber);
  const TInvoiceLineMapping* mapping = ChosenMapping(mappings, document.GetReferenceText(),
                                                     source.reference,
                                                     document.GetDocumentCurrencyCode());
  invLineBreakdown = mapping != nullptr && mapping->InvoiceLineBreakdown;
  const bool dim1InUse = database.Dim1Visible();
  const String expenseText = helper.GetAPExpensesText(
      VendorName, vendor, InvoiceNumber,
      database.ReplaceStringToken(vendor, InvoiceNumber, String(),
                                  database.GetGeCtrlStringEx(kHeadTextTemplate)),
      String());
  if (mapping != nullptr) {
    SetFromMapping(database, *mapping, document, source.reference, expenseText);
  } else {
    SetWithoutMapping(database, document, expenseText);
  }
  // The last resort for the department, after the mapping and the document.
  if (dim1InUse && Dim1.empty() && database.VendorExists(VendorNumber, false)) {
    Dim1 = lookups::FieldText(tables::APVendorTable(database), u"Dim1");
  }
  // Each call adds one source line, so a model is meant to be set once; the merger later moves the
  // entry out.
  fInvoiceLineList.push_back(source.line);
}

}  // namespace brennic
