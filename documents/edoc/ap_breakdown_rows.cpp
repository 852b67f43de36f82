// The breakdown row of one source line: the line as the vendor sent it, with its discount and
// tax worked out from the line's or its price's allowance and its tax category.
#include <cmath>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "documents/edoc/ap_document_insert.h"
#include "documents/edoc/ap_document_source.h"
#include "documents/edoc/ap_invoice_helper.h"
#include "documents/edoc/document_figures.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_breakdown_table.h"
#include "tables/ap/invoice_line_table.h"

namespace brennic {
namespace {

// PERSISTENT: the log's message type of a line problem, and the message ids.
constexpr int32_t kLogError = 2;
constexpr int32_t kTaxMismatchId = 3041961;
constexpr int32_t kDiscountNotWorkedOutId = 3054126;
constexpr int kVendorItemCodeLength = 20;

// A null price counts as having no allowance, so a count above zero also proves that the price may
// be dereferenced.
int32_t PriceChargeCount(const TDocPart<IvqPrice>& price) {
  return price ? price->GetAllowanceChargeCount() : 0;
}

// What the breakdown row stores of one line.
struct Figures {
  // The discount figures stay zero for a line without a discount; only the price figures are then
  // filled.
  double unitPrice = 0, unitPriceWithTax = 0, listPrice = 0, listPriceWithTax = 0;
  double discountPercent = 0, discount = 0, discountWithTax = 0;
};

}  // namespace

void TAPDocumentInsert::LogChargeIndicator() {
  Log(FormatCatalogMessage(u"AllowanceChargeIndicator in UBL document is set to true. "
                           u"MessageLedgerRecId:%s ",
                           {IntToStr(fLedgerRecId)}, fSource.ChargeIndicatorMessageId()),
      kLogError);
}

// Writes nothing for a credit note. The line number logged is the position in the source document,
// which WriteMergedLine puts in fLineIndex before each breakdown row.
void TAPDocumentInsert::LogDiscountNotWorkedOut(int32_t lineIndex) {
  if (fSource.IsCreditNote()) return;
  Log(FormatCatalogMessage(u"Gat ekki reiknað afslátt á línu %s fyrir rafrænan reikning með "
                           u"MessageLedgerRecId %s, lánardrottinn %s ",
                           {IntToStr(lineIndex), IntToStr(fLedgerRecId),
                            fHead->Obj()->VendorName()->GetAsString()},
                           kDiscountNotWorkedOutId),
      kLogError);
}

// A zero divisor gives no discount (logged) instead of an infinite or undefined one.
double TAPDocumentInsert::InvoiceDiscountFraction(const TAPSourceLineReading& line,
                                                  bool& fromAmount) {
  const TDocPart<IvqPrice> price = line.line->GetPrice();
  // The line's own allowance counts only when the price carries none. fromAmount tells
  // WriteBreakdownRow that the price is still the one before discount, so the unit price has to
  // come from the line total.
  if (line.line->GetAllowanceChargeCount() > 0 && PriceChargeCount(price) == 0) {
    fromAmount = true;
    const TDocPart<IvqAllowanceCharge> charge = line.line->GetAllowanceCharge(0);
    if (IsZero(charge->GetBaseAmount())) {
      LogDiscountNotWorkedOut(fLineIndex);
      return 0;
    }
    // An allowance of 200 on a base of 1000 gives 0.2; fractions are used throughout and become
    // percents only when the row is filled.
    return charge->GetAmount() / charge->GetBaseAmount();
  }
  if (PriceChargeCount(price) == 0) return 0;
  const TDocPart<IvqAllowanceCharge> charge = price->GetAllowanceCharge(0);
  double fraction = charge->GetMultiplierFactor();
  // The amount is used only when both the factor and the base are zero. Amount 50 on 5 pieces at
  // 100 gives 50 / 500 = 0.1. A zero factor with a base present leaves the fraction at 0 and
  // fromAmount false.
  if (IsZero(fraction) && IsZero(charge->GetBaseAmount())) {
    fromAmount = true;
    if (!IsZero(charge->GetAmount())) {
      const double divisor = line.quantity * price->GetPriceAmount();
      if (IsZero(divisor)) {
        LogDiscountNotWorkedOut(fLineIndex);
        fraction = 0;
      } else {
        fraction = charge->GetAmount() / divisor;
      }
    }
  }
  // A set charge indicator is only logged; the fraction is returned unchanged.
  if (charge->GetChargeIndicator()) LogChargeIndicator();
  return fraction;
}

// Follows the same order as the invoice reading, with two differences: a zero divisor gives 0
// without a log entry, and the price allowance's base amount has no say in whether the factor or
// the amount is used.
double TAPDocumentInsert::CreditNoteDiscountFraction(const TAPSourceLineReading& line,
                                                     bool& fromAmount) {
  const TDocPart<IvqPrice> price = line.line->GetPrice();
  const double priceAmount = price ? price->GetPriceAmount() : 0;
  if (line.line->GetAllowanceChargeCount() > 0 && PriceChargeCount(price) == 0) {
    fromAmount = true;
    return IsZero(priceAmount) ? 0 : line.line->GetAllowanceCharge(0)->GetAmount() / priceAmount;
  }
  if (PriceChargeCount(price) == 0) return 0;
  const TDocPart<IvqAllowanceCharge> charge = price->GetAllowanceCharge(0);
  double fraction = charge->GetMultiplierFactor();
  if (IsZero(fraction)) {
    fromAmount = true;
    const double divisor = line.quantity * priceAmount;
    fraction = IsZero(divisor) ? 0 : charge->GetAmount() / divisor;
  }
  if (charge->GetChargeIndicator()) LogChargeIndicator();
  return fraction;
}

double TAPDocumentInsert::DiscountFraction(const TAPSourceLineReading& line, bool& fromAmount) {
  return fSource.IsCreditNote() ? CreditNoteDiscountFraction(line, fromAmount)
                                : InvoiceDiscountFraction(line, fromAmount);
}

// Gathers up to three rates: the first tax subtotal's, the one the helper finds for the tax code
// on the invoice date, and the line's own percent. The result is a fraction, so 24 percent is
// 0.24.
double TAPDocumentInsert::TaxFraction(const TAPSourceLineReading& line) {
  double subtotalFraction = 0;
  bool fromSubtotal = false;
  if (line.line->GetTaxTotalCount() > 0) {
    const TDocPart<IvqTaxTotal> total = line.line->GetTaxTotal(0);
    if (total && total->GetTaxSubtotalCount() > 0) {
      const TDocPart<IvqTaxCategory> category = total->GetTaxSubtotal(0)->GetTaxCategory();
      // A subtotal without a category counts as 0 percent and still takes part in the comparison
      // below.
      subtotalFraction = (category ? category->GetPercent() : 0) / 100;
      fromSubtotal = true;
    }
  }
  const APInvoiceLineObject& apLine = *fLines->Obj();
  double fraction = 0;
  if (!line.taxCategoryId.empty()) {
    fraction = fHelper->GetTaxPercentByTaxCode(line.taxCategoryId, TComboBox_TaxType::_cbIn,
                                               apLine.InvoiceDate()->GetAsDateTime()) /
               100;
  }
  if (fromSubtotal) {
    // The tolerance is so small that the two rates must in effect be equal: 24 against 24 passes,
    // 24 against 25.5 throws. Without a tax code the second rate is 0, so only a zero subtotal
    // passes. The exception travels up to Run, which cancels the open rows and raises it again.
    if (std::fabs(subtotalFraction - fraction) > 1e-16) {
      throw Exception(FormatCatalogMessage(u"Error: tax percent mismatch, InvoiceNumber: %s",
                                           {apLine.InvoiceNumber()->GetAsString()},
                                           kTaxMismatchId));
    }
    fraction = subtotalFraction;
  }
  // The line's own percent has the last word, 0 included; -1 or less stands for none given. It is
  // applied after the comparison, so it does not spare a document from the mismatch error.
  if (!line.taxCategoryId.empty() && line.taxPercent > -1) fraction = line.taxPercent / 100;
  return fraction;
}

// Expects fLines to stand on the merged line this source line went into, already posted, because
// the key values are copied from it. Both fractions are worked out before Insert, so a tax
// mismatch is thrown before a breakdown row has been started.
void TAPDocumentInsert::WriteBreakdownRow(const TAPSourceLineReading& line, int32_t decimals) {
  bool fromAmount = false;
  const double d = DiscountFraction(line, fromAmount);
  const bool discounted = !IsZero(d);
  const double t = TaxFraction(line);
  const TDocPart<IvqPrice> price = line.line->GetPrice();
  const double priceAmount = price ? price->GetPriceAmount() : 0;
  const double quantity = line.quantity;

  Figures f;
  // With a discount known only as an amount, the price excludes it, so the net unit price is the
  // line total over the quantity: 900 for 10 pieces gives 90. A zero quantity falls back on the
  // price to avoid the division.
  if (!price || fromAmount) {
    f.unitPrice = IsZero(quantity) ? priceAmount : line.line->GetLineExtensionAmount() / quantity;
  } else {
    f.unitPrice = priceAmount;
  }
  f.unitPriceWithTax = f.unitPrice * (1 + t);
  // With price 90, allowance base 100, factor 0.1, quantity 10 and tax 0.24, the list price is
  // 100, the discount 10 * 100 * 0.1 = 100 and 124 with tax. When the fraction came from an
  // amount, the price itself is the list price.
  if (discounted && price) {
    f.listPrice = !fromAmount && PriceChargeCount(price) > 0
                      ? price->GetAllowanceCharge(0)->GetBaseAmount()
                      : priceAmount;
    f.listPriceWithTax = f.listPrice * (1 + t);
    f.discountPercent = d * 100;
    f.discount = quantity * f.listPrice * d;
    f.discountWithTax = f.discount * (1 + t);
  } else {
    // Without a discount, or without a price to set it against, list and unit price are the same,
    // so the gross and net amounts agree.
    f.listPrice = f.unitPrice;
    f.listPriceWithTax = f.unitPriceWithTax;
  }
  const double net = quantity * f.unitPrice;
  const double netWithTax = net * (1 + t);
  // Net amounts, discount and tax are stored as calculated; the amounts that include tax go
  // through this rounding to the currency's decimals.
  const auto rounded = [decimals](double value) {
    return RoundToDecimals(static_cast<int16_t>(decimals), value);
  };

  const APInvoiceLineObject& apLine = *fLines->Obj();
  APInvoiceLineBreakdownObject& row = *fBreakdown->Obj();
  fBreakdown->Insert();
  // A line id that is not a whole number is stored as 0. For a credit note the field is left as
  // Insert made it.
  if (!fSource.IsCreditNote()) row.LineId()->SetAsInteger(StrToIntDef(Trim(line.lineId), 0));
  row.VendorNumber()->SetAsString(apLine.Vendor()->GetAsString());
  row.InvoiceNumber()->SetAsString(apLine.InvoiceNumber()->GetAsString());
  row.InvoiceDate()->SetAsVariant(apLine.InvoiceDate()->GetAsVariant());
  row.InvoiceLineSequenceNumber()->SetAsInteger(apLine.SequenceNumber()->GetAsInteger());
  // An item code longer than 20 characters keeps its last 20, not its first.
  row.VendorItemCode()->SetAsString(RightStr(line.sellersItemId, kVendorItemCodeLength));
  row.InvoiceLineDescription()->SetAsString(line.itemName);
  row.Quantity()->SetAsFloat(quantity);
  row.UnitPrice()->SetAsFloat(f.unitPrice);
  row.UnitPriceWithTax()->SetAsFloat(rounded(f.unitPriceWithTax));
  row.ListPrice()->SetAsFloat(f.listPrice);
  row.ListPriceWithTax()->SetAsFloat(rounded(f.listPriceWithTax));
  row.DiscountPercent()->SetAsFloat(f.discountPercent);
  row.Discount()->SetAsFloat(f.discount);
  row.DiscountWithTax()->SetAsFloat(rounded(f.discountWithTax));
  row.NetAmount()->SetAsFloat(net);
  row.NetAmountWithTax()->SetAsFloat(rounded(netWithTax));
  row.BruttoAmount()->SetAsFloat(quantity * f.listPrice);
  row.BruttoAmountWithTax()->SetAsFloat(rounded(quantity * f.listPriceWithTax));
  row.TaxPercent()->SetAsFloat(rounded(t * 100));
  // Taken from the unrounded amounts: net 900 at 0.24 gives 1116 - 900 = 216.
  row.Tax()->SetAsFloat(netWithTax - net);
  fBreakdown->Post();
}

}  // namespace brennic
