#include "foundation/business_rules.h"

#include <cmath>

#include "foundation/amounts.h"
#include "foundation/path_parts.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// Table ids of the registry (persistent): the customer and vendor tables and the id ranges of
// the sales (sales head to posted prescription lines) and the purchasing and customs tables.
constexpr int32_t kCustomerTableId = 8448;
constexpr int32_t kFirstSalesTableId = 8960;
constexpr int32_t kLastSalesTableId = 9001;
constexpr int32_t kVendorTableId = 8704;
constexpr int32_t kFirstPurchaseTableId = 9472;
constexpr int32_t kLastPurchaseTableId = 9498;

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

struct QualityNote {
  const char16_t* sales;
  const char16_t* purchasing;
};

// By note type 1 to 8; types 7 and 8 read the same on every table.
constexpr QualityNote kQualityNotes[] = {
    {u"Goods to be inspected prior to despatch", u"Inspection required (QA2 /QA3)"},
    {u"Material check via PMI", u"Heightened inspection required"},
    {u"Signed CofC required with goods",
     u"Quality documentation to be approved prior to bulk delivery receipt"},
    {u"Quality documentation to be approved prior to bulk supply",
     u"Quality documentation required with goods"},
    {u"Quality documentation despatch with goods", u"Specific packaging required"},
    {u"Specific packaging required", u""},
    {u"Miscellaneous", u"Miscellaneous"},
    {u"Quality", u"Quality"},
};

}  // namespace

bool IsCustomerTableId(int32_t tableId) {
  return tableId == kCustomerTableId || InRange(tableId, kFirstSalesTableId, kLastSalesTableId);
}

bool IsVendorTableId(int32_t tableId) {
  return tableId == kVendorTableId || InRange(tableId, kFirstPurchaseTableId, kLastPurchaseTableId);
}

String PurchaseQualityNoteText(int32_t noteType, int32_t tableId) {
  if (!InRange(noteType, 1, 8)) return String();
  const QualityNote& note = kQualityNotes[noteType - 1];
  if (noteType >= 7) return note.sales;
  if (IsCustomerTableId(tableId)) return note.sales;
  if (IsVendorTableId(tableId)) return note.purchasing;
  return String();
}

bool PriceOriginSkipsDiscount(int32_t code) { return code == 5 || InRange(code, 11, 13); }

bool PriceOriginSkipsDiscountBySetting(int32_t code) { return code == 6 || InRange(code, 14, 16); }

void SplitAmountAtCeiling(double q, double unitValue, double amount, double part, double percent,
                          double x1, double x2, TAmountSplit& out) {
  const double k = 1 + percent / 100;
  out.ceiling = 0;
  if (IsZeroAmount(percent) || IsZeroAmount(q)) return;
  // The ceiling takes the amount's sign whatever the quantity's, so that a credit with a negative
  // quantity mirrors its sale as one with a positive quantity does.
  out.ceiling = std::fabs(q * unitValue);
  if (amount < 0) out.ceiling = -out.ceiling;
  // By size, so that a credit mirrors its sale (with signs, every credit under the ceiling split).
  if (std::fabs(out.ceiling) >= std::fabs(amount)) {
    out.first = amount;
    out.second = 0;
    out.partOut = part;
    out.secondPart = 0;
    out.ceiling = amount;
    out.y1 = k * x1;
    out.y2 = k * x2;
    return;
  }
  const double t = (amount - out.ceiling) - (amount - out.ceiling) / k;
  const double s = IsZeroAmount(t) ? 1 : (amount - amount / k) / t;
  out.second = t;
  out.first = amount - t;
  out.y1 = x1 * s;
  const double v = !IsZeroAmount(amount - part) && !IsZeroAmount(amount) ? part / amount : 1;
  out.secondPart = t * v;
  out.partOut = part - out.secondPart;
  out.y2 = out.y1 * v;
}

bool SplitExemptTaxAmount(double exemptPerUnit, double quantity, double percent,
                          double amountWithTax, double curAmount, double& discount,
                          double& curDiscount, TExemptTaxSplit& out) {
  if (IsZeroAmount(percent) || IsZeroAmount(exemptPerUnit)) return false;
  const double f = 1 + percent / 100;
  const double g = amountWithTax;
  // The exempt total takes the line's sign whatever the quantity's (a credit line may carry a
  // negative quantity or a positive one).
  double m = std::fabs(exemptPerUnit * quantity);
  if (g < 0) m = -m;
  // By size, so that a credit line mirrors its sale (with signs, every credit would be exempt).
  if (std::fabs(g) <= std::fabs(m)) {
    out = {g, 0, 0, curAmount, g};
    discount *= f;
    curDiscount *= f;
    return true;
  }
  const double r = (g - m) - (g - m) / f;
  discount *= IsZeroAmount(r) ? 1 : (g - g / f) / r;
  const double v = IsZeroAmount(g - curAmount) || IsZeroAmount(g) ? 1 : curAmount / g;
  out = {g - r, r, r * v, curAmount - r * v, m};
  curDiscount = discount * v;
  return true;
}

AnsiStr FontDescription(const String& fontName, uint32_t styles, int size) {
  AnsiStr styleText;
  if (styles & 1u) styleText = "Bold";
  if (styles & 2u) styleText += styleText.empty() ? "Italic" : ",Italic";
  if (styles == 0) styleText = "Regular";
  const AnsiStr text =
      ToAnsi(TrimChar(fontName, u' ')) + "; [" + styleText + "]; " + ToAnsi(IntToStr(size));
  return text.substr(0, kShortStringMax);
}

String JobInvoicePdfName(const String& text, int32_t number) {
  return u"Job-" + ReplaceInvalidFileNameChars(text) + u"-Iv-" + IntToStr(number) + u".PDF";
}

bool IsZStringFieldType(int32_t code) {
  return code == 1018 || code == 1025 || InRange(code, 1030, 1033) || InRange(code, 1037, 1039) ||
         code == 1041 || InRange(code, 1043, 1045) || InRange(code, 1047, 1051);
}

bool IsCollatedTextFieldType(int32_t code) {
  return IsZStringFieldType(code) || code == 1020 || code == 1024;
}

}  // namespace brennic
