// Small rules several business modules share: which tables belong to the sales and to the
// purchasing side, the quality notes printed on orders, price origins that skip discounts, the
// split of an amount at a ceiling, font setting texts, job invoice file names and two tests on
// internal field type codes.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

// The customer table and the sales tables.
bool IsCustomerTableId(int32_t tableId);
// The vendor table and the purchasing and customs tables.
bool IsVendorTableId(int32_t tableId);
// The English note of a note type for the side the table belongs to; empty where there is none.
String PurchaseQualityNoteText(int32_t noteType, int32_t tableId);

// The price computation applies no further discount to a price of such an origin (with the
// BySetting form, only when the company's control number 170 is set).
bool PriceOriginSkipsDiscount(int32_t code);
bool PriceOriginSkipsDiscountBySetting(int32_t code);
// The price-discount origins (6, 14 to 16): those the BySetting form skips.
inline bool PriceOriginIsDiscount(int32_t code) { return PriceOriginSkipsDiscountBySetting(code); }

struct TAmountSplit {
  double ceiling = 0;
  double first = 0;
  double second = 0;
  double partOut = 0;
  double secondPart = 0;
  double y1 = 0;
  double y2 = 0;
};
// Splits amount at the ceiling q * unitValue (its size, with the amount's sign) with the
// percentage percent. With percent or q zero only ceiling is set (to 0); the other members keep
// what the caller put in them.
void SplitAmountAtCeiling(double q, double unitValue, double amount, double part, double percent,
                          double x1, double x2, TAmountSplit& out);

// A line's amounts after the VAT-exempt part of exemptPerUnit per unit is taken out of the net
// amount with VAT.
struct TExemptTaxSplit {
  double netAmount = 0;
  double tax = 0;
  double curTaxAmount = 0;
  double netCurAmount = 0;
  double exemptTotal = 0;
};
// With percent or exemptPerUnit a zero amount nothing is written and the answer is false. A line
// whose amount is no larger in size than the exempt total is exempt as a whole; the exempt total
// takes the amount's sign whatever the quantity's.
// amountWithTax is the net amount with VAT, curAmount the gross amount in the line's currency;
// the discounts are scaled in place.
bool SplitExemptTaxAmount(double exemptPerUnit, double quantity, double percent,
                          double amountWithTax, double curAmount, double& discount,
                          double& curDiscount, TExemptTaxSplit& out);

// "<name>; [<styles>]; <size>": styles "Bold" (bit 0), "Italic" (bit 1), "Regular" when no bit is
// set.
AnsiStr FontDescription(const String& fontName, uint32_t styles, int size);

// "Job-<text with invalid file-name characters as _>-Iv-<number>.PDF".
String JobInvoicePdfName(const String& text, int32_t number);

bool IsZStringFieldType(int32_t code);
// Zero-terminated strings and the text types 1020 and 1024: their filters compare with a table's
// alternate collating sequence.
bool IsCollatedTextFieldType(int32_t code);

}  // namespace brennic
