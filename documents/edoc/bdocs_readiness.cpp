// Whether a received document can be booked, and where: every line of an order must name an item;
// every counted line of an invoice or credit note must map to payables or be bookable on a
// purchase order, and the destination follows from the ledger, the order reference or the checks.
#include <functional>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "documents/edoc/ap_invoice_helper.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/bdocs_shared_values.h"
#include "documents/edoc/document_dates.h"
#include "foundation/number_texts.h"
#include "platform/numbers.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/ubl_message_tables.h"

namespace brennic {

// What the checks read of one line of an invoice or a credit note.
struct BDocReadinessLine {
  // The helper's LegalInvoiceLine answer for the document's issue date. DocumentReadyForInsert
  // passes over lines where it is false.
  bool counted;
  String vendorItemCode;  // the seller's item (last 20) or the helper's placeholder
  String lineReference;
};

namespace {

using Destination = TComboBox_GeUBLDocumentDestination;

// PERSISTENT: control number "UBL-AUTOCREATEITEMS".
constexpr int32_t kMappingMakesItem = 25047;
// The document's reference and the line's are both cut to this length before the mapping is
// searched, so texts that differ only from the 31st character on are treated alike.
constexpr int kReferenceLength = 30;

// Copies what the checks need into plain rows, so that invoices and credit notes, whose line types
// differ, can share DocumentReadyForInsert.
std::vector<BDocReadinessLine> LinesOf(const IvqBDocsInvoice& invoice, TBDocsApInvoiceHelper& helper,
                                   TDateTime invoiceDate) {
  std::vector<BDocReadinessLine> lines;
  for (int32_t i = 0; i < invoice.GetInvoiceLineCount(); ++i) {
    const TDocPart<IvqBDocsInvoiceLine> line = invoice.GetInvoiceLine(i);
    lines.push_back({helper.LegalInvoiceLine(*line, invoiceDate),
                     helper.GetEmptyItemDefaultText(*line), line->GetLineReference()});
  }
  return lines;
}

// A credit note's lines give no line reference to the mapping.
std::vector<BDocReadinessLine> LinesOf(const IvqBDocsCreditNote& note, TBDocsApInvoiceHelper& helper,
                                   TDateTime invoiceDate) {
  std::vector<BDocReadinessLine> lines;
  for (int32_t i = 0; i < note.GetCreditNoteLineCount(); ++i) {
    const TDocPart<IvqCreditNoteLine> line = note.GetCreditNoteLine(i);
    lines.push_back({helper.LegalInvoiceLine(*line, invoiceDate),
                     helper.GetEmptyItemDefaultText(*line), String()});
  }
  return lines;
}

// The length is tested first, so codes of other lengths cost no database search. On success
// LinePassesForOrders reads the bar code table's current row, so the two calls belong together.
bool IsBarCode(TvqDefaultDatabase& database, const String& code) {
  return (code.size() == 12 || code.size() == 13) && database.BarCodeExists(code, false);
}

}  // namespace

// Stops at the first line whose item is unknown and hands back its code. An order without lines
// also answers false, but with notExistItemCode left empty.
bool TBDOCvqDataService::BDocSOOrderReadyForInsert(const TDocPart<IvqBDocsOrder>& theBDocOrder,
                                                   String& notExistItemCode) {
  notExistItemCode.clear();
  const int32_t count = theBDocOrder->GetLineCount();
  for (int32_t i = 0; i < count; ++i) {
    const String item = theBDocOrder->GetLine(i)->GetSellersItemId();
    if (!Database().ItemExists(item, false)) {
      notExistItemCode = item;
      return false;
    }
  }
  return count > 0;
}

// The reference must convert to a whole number before the database is asked: "4711" is searched as
// order 4711, while "PO-4711" or an empty text answers false at once.
bool TBDOCvqDataService::OpenPurchaseOrderExists(const String& vendorNumber,
                                                 const String& orderReference) {
  int32_t orderNumber = 0;
  // A number too long for an order number names no order.
  return TryStrToInt(orderReference, orderNumber) &&
         Database().PoPurchaseOrderExist(vendorNumber, orderNumber, false, false);
}

// Each line needs two steps to succeed: the vendor's code must translate to an item code, and that
// item must exist. All lines are tested, those with counted false as well, and an empty list
// answers true.
bool TBDOCvqDataService::LinesBookOnOrder(const std::vector<BDocReadinessLine>& lines,
                                          const String& vendorNumber) {
  for (const BDocReadinessLine& line : lines) {
    String itemCode;
    if (!VendorItemCodeExists(vendorNumber, line.vendorItemCode, itemCode) ||
        !Database().ItemExists(itemCode, false)) {
      return false;
    }
  }
  return true;
}

// Tries the ways a line can pass in order of precedence: a mapping when items are made
// automatically, the vendor's item code, the bar code, and last the purchase-journal type that the
// mapping search gave.
bool TBDOCvqDataService::LinePassesForOrders(const BDocReadinessLine& line, const String& vendorNumber,
                                             bool mapped, const String& poJType) {
  TvqDefaultDatabase& database = Database();
  // A mapping is enough by itself only while this control number is 1. With another value a mapped
  // line still has to pass the tests below.
  if (mapped && database.GetGeCtrlNumber(kMappingMakesItem) == 1) return true;
  String itemCode;
  bool found = VendorItemCodeExists(vendorNumber, line.vendorItemCode, itemCode);
  if (!found && IsBarCode(database, line.vendorItemCode)) {
    // Reads the row on which BarCodeExists has left the bar code table, so no other search in that
    // table may come between the two.
    const String barCodeItem = lookups::FieldText(tables::InBarCodeTable(database), u"ItemCode");
    // The bar code's item is not accepted directly: it is searched once more as one of this
    // vendor's item codes, and that result fills itemCode.
    found = VendorItemCodeExists(vendorNumber, barCodeItem, itemCode);
  }
  // A translated code is decided by the item alone: if the item does not exist the line fails,
  // even when poJType is filled. The type helps only a line for which no code was found.
  if (found) return database.ItemExists(itemCode, false);
  return !poJType.empty();
}

// Shared by invoices and credit notes. The vendor comes first, since both the order search and the
// line mappings are made under its number; then an open purchase order, and last the mappings line
// by line.
bool TBDOCvqDataService::DocumentReadyForInsert(const IvqBDocsDocument& document,
                                                const std::vector<BDocReadinessLine>& lines,
                                                Destination destinationType,
                                                int32_t messageLedgerRecId) {
  String vendorNumber;
  // With the control number at 1 this check can write: a missing vendor is made here, before it is
  // known whether the lines pass.
  if (!DocumentVendorExists(&document, Database().GetGeCtrlNumber(kAutoCreateVendorsId) == 1,
                            messageLedgerRecId, vendorNumber)) {
    return false;
  }
  const String orderReference = document.GetOrderReferenceId();
  // When the reference names an open order of this vendor, the lines are judged against items
  // alone and the mappings are not searched. If one of these conditions fails, the document falls
  // through to the line checks below.
  if (destinationType == Destination::_cbUBLDePOPurchaseOrders && !orderReference.empty() &&
      IsNumericShort(ToAnsi(orderReference)) &&
      OpenPurchaseOrderExists(vendorNumber, orderReference)) {
    return LinesBookOnOrder(lines, vendorNumber);
  }
  // Needed because the loop below would let a document without lines through as ready.
  if (lines.empty()) return false;
  const String reference = document.GetReferenceText().substr(0, kReferenceLength);
  const String currency = document.GetDocumentCurrencyCode();
  // Lines that do not count are passed over; true when none of the rest fails.
  for (const BDocReadinessLine& line : lines) {
    if (!line.counted) continue;
    // Declared inside the loop so that a type found for one line cannot let the next one pass.
    String poJType;
    const bool mapped = InvoiceLineMappingExists(destinationType, vendorNumber,
                                                 line.vendorItemCode, reference,
                                                 line.lineReference.substr(0, kReferenceLength),
                                                 currency, poJType);
    // Payables needs the mapping and nothing else. Every other destination value, not just
    // purchase orders, goes through the order rules.
    const bool passes = destinationType == Destination::_cbUBLDeAPAccountsPayable
                            ? mapped
                            : LinePassesForOrders(line, vendorNumber, mapped, poJType);
    if (!passes) return false;
  }
  return true;
}

// The invoice must be set, as it is read at once. Its issue date is the date LegalInvoiceLine
// judges each line by.
bool TBDOCvqDataService::BDocInvoiceReadyForInsert(const Invoice& theBDocInvoice,
                                                   Destination destinationType,
                                                   int32_t messageLedgerRecId) {
  const TDateTime invoiceDate = DocumentDateToDateTime(theBDocInvoice->GetIssueDate());
  return DocumentReadyForInsert(*theBDocInvoice,
                                LinesOf(*theBDocInvoice, BDocInvoiceHelper(), invoiceDate),
                                destinationType, messageLedgerRecId);
}

// Overload for credit notes under the invoice's name. Their rows carry an empty line reference, so
// the mapping is searched without one.
bool TBDOCvqDataService::BDocInvoiceReadyForInsert(const CreditNote& theBDocCreditNote,
                                                   Destination destinationType,
                                                   int32_t messageLedgerRecId) {
  const TDateTime invoiceDate = DocumentDateToDateTime(theBDocCreditNote->GetIssueDate());
  return DocumentReadyForInsert(*theBDocCreditNote,
                                LinesOf(*theBDocCreditNote, BDocInvoiceHelper(), invoiceDate),
                                destinationType, messageLedgerRecId);
}

// Settles the destination by the first rule that answers: no vendor gives unknown, then the choice
// stored in the ledger, then an open purchase order, and last the two readiness checks. The
// callback runs only in that last step.
Destination TBDOCvqDataService::DocumentDestination(const IvqBDocsDocument* document,
                                                    int32_t messageLedgerRecId,
                                                    const std::function<bool(Destination)>& ready) {
  String vendorNumber;
  if (document == nullptr ||
      !DocumentVendorExists(document, Database().GetGeCtrlNumber(kAutoCreateVendorsId) == 1,
                            messageLedgerRecId, vendorNumber)) {
    return Destination::_cbUBLDeUnknown;
  }
  // FindHead places Heads() on the row that the next line reads, so the two must stay together. A
  // stored 0 means no choice yet and lets the later rules decide.
  if (messageLedgerRecId != kNoLedgerRow && FindHead(messageLedgerRecId)) {
    const int32_t stored = Heads().Obj()->MessageDestination()->GetAsInteger();
    if (stored != 0) return static_cast<Destination>(stored);
  }
  // An open order settles the destination without a look at the lines, so this answer does not say
  // that the document is ready.
  if (OpenPurchaseOrderExists(vendorNumber, document->GetOrderReferenceId())) {
    return Destination::_cbUBLDePOPurchaseOrders;
  }
  // Both checks are run because the answer depends on how they compare: true and false gives
  // payables, false and true gives purchase orders, and two equal answers, including both false,
  // give unknown.
  const bool payables = ready(Destination::_cbUBLDeAPAccountsPayable);
  const bool orders = ready(Destination::_cbUBLDePOPurchaseOrders);
  // Both possible: the user decides.
  if (payables == orders) return Destination::_cbUBLDeUnknown;
  return payables ? Destination::_cbUBLDeAPAccountsPayable : Destination::_cbUBLDePOPurchaseOrders;
}

// An unset invoice reaches DocumentDestination as a null pointer and comes back as unknown before
// the callback, which would read the invoice, is called.
Destination TBDOCvqDataService::GetInvoiceDestination(const Invoice& theBDocInvoice,
                                                      int32_t messageLedgerRecId) {
  return DocumentDestination(theBDocInvoice.get(), messageLedgerRecId, [&](Destination to) {
    return BDocInvoiceReadyForInsert(theBDocInvoice, to, messageLedgerRecId);
  });
}

// The callback picks the credit note overload of BDocInvoiceReadyForInsert by its argument's type.
Destination TBDOCvqDataService::GetInvoiceDestination(const CreditNote& theBDocCreditNote,
                                                      int32_t messageLedgerRecId) {
  return DocumentDestination(theBDocCreditNote.get(), messageLedgerRecId, [&](Destination to) {
    return BDocInvoiceReadyForInsert(theBDocCreditNote, to, messageLedgerRecId);
  });
}

}  // namespace brennic
