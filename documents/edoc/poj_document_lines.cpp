// The goods-receipt line of one document line: its item or line type, its discount from the
// line's or its price's allowance (a credit note also from its totals), and the VAT check
// against the percent the line takes from its type or item.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "documents/edoc/ap_document_source.h"
#include "documents/edoc/ap_invoice_helper.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/bdocs_order_helper.h"
#include "documents/edoc/document_figures.h"
#include "documents/edoc/poj_document_insert.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/po/journal_head_table.h"
#include "tables/po/journal_line_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the log's message type of a line problem, the message ids and the line kinds.
constexpr int32_t kLogError = 2;
constexpr int32_t kInvoiceChargeIndicatorId = 3041603;
constexpr int32_t kInvoiceDiscountNotWorkedOutId = 3054126;
constexpr int32_t kCreditNoteDiscountNotWorkedOutId = 3054125;
constexpr int32_t kInvoiceTaxMismatchId = 3054780;
constexpr int32_t kCreditNoteTaxMismatchId = 3054779;
constexpr int32_t kByItem = 0;
constexpr int32_t kByType = 1;
constexpr int kVendorItemCodeLength = 20;
// The tolerance also serves the VAT comparison, in percentage points: 24.00005 against 24 counts
// as equal, 24.01 does not.
constexpr double kZeroAmount = 0.0001;
constexpr char16_t kPeppol2017[] = u"peppol.eu:2017";

bool IsZeroAmount(double value) { return std::fabs(value) < kZeroAmount; }

// Answers 0 for a missing price, so a count above 0 also proves that the price may be
// dereferenced.
int32_t ChargeCount(const TDocPart<IvqPrice>& price) {
  return price ? price->GetAllowanceChargeCount() : 0;
}

}  // namespace

// A line without a price counts as a price of 0 without allowances; a zero divisor gives no
// discount (logged) instead of an infinite or undefined one.
double TPOJDocumentInsert::DiscountFraction(const TAPSourceLineReading& line, int32_t index,
                                            bool& netLine) {
  // The price's own allowance wins: the line's is used only when the price has none. netLine is
  // only ever set to true here, so the caller must start it at false; it tells WriteLine to work
  // the unit amount out from the line's total instead of taking the price.
  const TDocPart<IvqPrice> price = line.line->GetPrice();
  const double priceAmount = price ? price->GetPriceAmount() : 0;
  if (line.line->GetAllowanceChargeCount() > 0 && ChargeCount(price) == 0) {
    netLine = true;
    const TDocPart<IvqAllowanceCharge> charge = line.line->GetAllowanceCharge(0);
    // An amount of 50 on a base of 500 gives 0.1.
    if (!IsZeroAmount(charge->GetBaseAmount())) return charge->GetAmount() / charge->GetBaseAmount();
    if (!IsZeroAmount(priceAmount)) {
      // Without a base the allowance is spread over the quantity and compared with the unit price:
      // 50 on 10 units is 5 each, which at a price of 50 gives 0.1. A zero quantity gives 0
      // without a log entry.
      const double perUnit = IsZeroAmount(line.quantity) ? 0 : charge->GetAmount() / line.quantity;
      return perUnit / priceAmount;
    }
    LogDiscountNotWorkedOut(index);
    return 0;
  }
  if (ChargeCount(price) > 0) return PriceDiscountFraction(line, index, netLine);
  if (!fSource.IsCreditNote()) return 0;
  // A credit note without allowances shows its discount only in its totals.
  const double gross = line.quantity * priceAmount;
  const double net = line.line->GetLineExtensionAmount();
  // When the totals agree there is no discount and netLine stays false, so the price itself is
  // used; the second test keeps the division below from a zero gross.
  if (IsZeroAmount(gross - net) || IsZeroAmount(gross)) return 0;
  netLine = true;
  // 10 units at 100 with a line total of 900 give 1 - 900 / 1000 = 0.1.
  return 1 - net / gross;
}

void TPOJDocumentInsert::LogDiscountNotWorkedOut(int32_t index) {
  Log(FormatCatalogMessage(u"Gat ekki reiknað afslátt á línu %s fyrir rafrænan reikning með "
                           u"MessageLedgerRecId %s, lánardrottinn %s ",
                           {IntToStr(index), IntToStr(fLedgerRecId),
                            fHead->Obj()->VendorName()->GetAsString()},
                           fSource.IsCreditNote() ? kCreditNoteDiscountNotWorkedOutId
                                                  : kInvoiceDiscountNotWorkedOutId),
      kLogError);
}

// Needs a price with at least one allowance, which DiscountFraction has checked; only the first
// allowance is read.
double TPOJDocumentInsert::PriceDiscountFraction(const TAPSourceLineReading& line, int32_t index,
                                                 bool& netLine) {
  const TDocPart<IvqPrice> price = line.line->GetPrice();
  const TDocPart<IvqAllowanceCharge> charge = price->GetAllowanceCharge(0);
  // The factor is taken as a fraction, not a percent: 0.1 reaches the row as a discount of 10.
  double fraction = charge->GetMultiplierFactor();
  if (IsZero(fraction) && charge->GetBaseAmount() == 0) {
    // Without a base amount WriteLine would store 0 as the vendor's price; netLine makes it take
    // the price amount instead.
    netLine = true;
    if (charge->GetAmount() != 0) {
      // The allowance is measured against the whole line here: 50 on 10 units at 100 gives 50 /
      // 1000 = 0.05.
      const double divisor = line.quantity * price->GetPriceAmount();
      if (IsZero(divisor)) {
        LogDiscountNotWorkedOut(index);
      } else {
        fraction = charge->GetAmount() / divisor;
      }
    }
  }
  if (charge->GetChargeIndicator()) {
    Log(FormatCatalogMessage(u"AllowanceChargeIndicator in UBL document is set to true. "
                             u"MessageLedgerRecId:%s ",
                             {IntToStr(fLedgerRecId)}, kInvoiceChargeIndicatorId),
        kLogError);
  }
  // Reached with a fraction of 0 when a base is given but no factor; the branch above cannot have
  // run then, since it needs a base of 0.
  if (charge->GetAmount() > 0 && charge->GetBaseAmount() > 0 && fraction == 0) {
    fraction = charge->GetAmount() / charge->GetBaseAmount();
  }
  return fraction;
}

// Three sources in rising precedence: the first tax subtotal's percent, the percent of the tax
// code when that gives 0, and last the line's own percent, which replaces either. The result is a
// fraction, 0.24 for 24 percent.
double TPOJDocumentInsert::DocumentTaxFraction(const TAPSourceLineReading& line) {
  double fraction = 0;
  if (line.line->GetTaxTotalCount() > 0) {
    const TDocPart<IvqTaxTotal> total = line.line->GetTaxTotal(0);
    if (total && total->GetTaxSubtotalCount() > 0) {
      const TDocPart<IvqTaxCategory> category = total->GetTaxSubtotal(0)->GetTaxCategory();
      fraction = (category ? category->GetPercent() : 0) / 100;
    }
  }
  // A subtotal that really states 0 percent is looked up as well, since it can't be told from a
  // missing one; the invoice date is passed along with the code.
  if (IsZero(fraction) && !line.taxCategoryId.empty()) {
    fraction = fHelper->GetTaxPercentByTaxCode(line.taxCategoryId, TComboBox_TaxType::_cbIn,
                                               fInvoiceDate) /
               100;
  }
  // A percent of 0 counts as given and overrides the steps above; -1 or less leaves their result
  // standing.
  if (!line.taxCategoryId.empty() && line.taxPercent > -1) fraction = line.taxPercent / 100;
  return fraction;
}

// Must run after WriteLine has set the line's type or item, because WriteLine never writes the
// percent it compares. A row at 24 passes with a fraction of 0.24 and throws with 0.11.
void TPOJDocumentInsert::CheckTaxPercent(double fraction) {
  const POrderJournalLineObject& row = *fLines->Obj();
  if (IsZeroAmount(row.TaxPercent()->GetAsFloat() - fraction * 100)) return;
  const POrderJournalHeadObject& head = *fHead->Obj();
  throw Exception(FormatCatalogMessage(
      u"Vörunúmer \"%s\" í rafræna reikningnum númer %s frá %s er með VSK prósentu %s en "
      u"vörunúmerið sjálft er með %s",
      {row.InputCode()->GetText(true), head.InvoiceNumber()->GetAsString(),
       head.VendorName()->GetAsString(), FromAnsi(FormatFloatText(2, false, true, fraction * 100)),
       row.TaxPercent()->GetText(true)},
      fSource.IsCreditNote() ? kCreditNoteTaxMismatchId : kInvoiceTaxMismatchId));
}

// Fills in what it can and never refuses the line: a missing reference, an empty code or an
// unknown department leaves the row as it was.
void TPOJDocumentInsert::SetLineDepartment() {
  if (!fDatabase.Dim1Visible()) return;
  const IvqBDocsDocument& document = fSource.Document();
  const TDocPart<IvqAccountingReference> reference = document.GetAccountingReference();
  if (!reference) return;
  String department = Trim(reference->GetDepartmentCode());
  // The customization id is lower-cased to match the constant in any case; for such a document the
  // Peppol code replaces the other one even when it is empty.
  if (LowerCase(document.GetCustomizationId()).find(kPeppol2017) != String::npos) {
    department = Trim(reference->GetPeppolDepartmentCode());
  }
  if (department.empty() || !fDatabase.Dim1Exists(department, false)) return;
  POrderJournalLineObject& row = *fLines->Obj();
  if (fDatabase.InWarehouseVisible()) {
    const String warehouse = fDatabase.WarehouseForDim1(department);
    if (!warehouse.empty()) row.Warehouse()->SetAsString(warehouse);
  }
  row.Dim1()->SetAsString(department);
}

// Reads the discount, VAT, item code and line type before Insert, so a failure in those steps
// leaves no row begun. After that the row is filled, checked and posted.
void TPOJDocumentInsert::WriteLine(const TAPSourceLineReading& line, int32_t index) {
  bool netLine = false;
  const double d = DiscountFraction(line, index, netLine);
  const double taxFraction = DocumentTaxFraction(line);
  const String code = ItemCodeOf(line);
  String lookupCode = code;
  if (!fSource.IsCreditNote() && line.sellersItemId.empty()) {
    // The cast result is dereferenced at once, so the lines of a source that is no credit note
    // must be IvqBDocsInvoiceLine objects.
    const String placeholder = fHelper->GetEmptyItemDefaultText(
        *std::dynamic_pointer_cast<const IvqBDocsInvoiceLine>(line.line));
    // The placeholder serves only to find a line type; the vendor's item code and the unit lookup
    // below still get the line's own code.
    if (!placeholder.empty()) lookupCode = placeholder;
  }
  const String lineType = fHelper->GetInvoiceLinePOjType(
      TComboBox_GeUBLDocumentDestination::_cbUBLDePOPurchaseOrders, lookupCode, fVendorNumber);

  const POrderJournalHeadObject& head = *fHead->Obj();
  POrderJournalLineObject& row = *fLines->Obj();
  fLines->Insert();
  row.HeadId()->SetAsInteger(fHeadRecId);
  row.Vendor()->SetAsString(head.Vendor()->GetAsString());
  row.InvoiceDate()->SetAsVariant(head.InvoiceDate()->GetAsVariant());
  // A line type found for the code takes precedence over the item.
  if (!lineType.empty()) {
    row.LineInputType()->SetAsInteger(kByType);
    row.InputCode()->SetAsString(lineType);
  } else {
    row.LineInputType()->SetAsInteger(kByItem);
    row.VendorItemCode()->SetAsString(code);
  }
  row.UnitCode()->SetAsString(
      fService.OrderHelper().GetUnitCodeFromUBLUnitCode(line.line->GetUnitCode(), code));
  row.PUnitQuantity()->SetAsFloat(line.quantity);
  const TDocPart<IvqPrice> price = line.line->GetPrice();
  if (price) {
    // An allowance's base is the price before discount: with a base of 100, an allowance of 10 and
    // a price of 90, the row gets a vendor price of 100, a discount of 10 and an amount of 90.
    row.VendorPriceInput()->SetAsFloat(ChargeCount(price) > 0 && !netLine
                                           ? price->GetAllowanceCharge(0)->GetBaseAmount()
                                           : price->GetPriceAmount());
  }
  if (!IsZero(d)) row.VendorDiscount()->SetAsFloat(d * 100);
  if (!netLine && price) {
    row.AmountInput()->SetAsFloat(price->GetPriceAmount());
  } else {
    // A net line's unit amount already has the discount in it: a total of 900 for 10 units gives
    // 90. A line without a price comes here too, and a zero quantity gives 0 instead of a division
    // by zero.
    row.AmountInput()->SetAsFloat(
        IsZero(line.quantity) ? 0 : line.line->GetLineExtensionAmount() / line.quantity);
  }
  // A mismatch throws before Post, so this call does not post the line.
  CheckTaxPercent(taxFraction);
  row.Text()->SetAsString(line.itemName);
  SetLineDepartment();
  fLines->Post();
}

// The vendor's code of the line's item; on a credit note a company bar code stands for its item.
String TPOJDocumentInsert::ItemCodeOf(const TAPSourceLineReading& line) {
  // A longer code keeps its end: of 24 characters the first 4 are dropped.
  const String code = RightStr(line.sellersItemId, kVendorItemCodeLength);
  if (!fSource.IsCreditNote() || (code.size() != 12 && code.size() != 13)) return code;
  if (!fDatabase.BarCodeExists(code, false)) return code;
  // Reads the row that BarCodeExists has just found, so nothing may move the bar code table
  // between the two calls.
  return tables::InBarCodeTable(fDatabase).vqFieldByName(u"ItemCode")->GetAsString();
}

}  // namespace brennic
