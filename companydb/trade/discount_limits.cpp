// The check of a sales discount against the customer's standard and maximum discount.
#include "companydb/default_database.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/text_helpers.h"

namespace brennic {
namespace {

// Two decimals with digit grouping and no blanks.
String PercentText(double percent) {
  return RemoveChar(FromAnsi(FormatFloatFixed(17, 2, false, percent)), u' ');
}

}  // namespace

// Either limit is enough to call for the check. A customer with a standard discount of 5 and a
// maximum of 0 is checked, and any positive discount is then measured against a maximum of 0. A
// sales discount of zero needs no check whatever the limits are.
bool TvqDefaultDatabase::ARAdvancedDiscountCheckNeeded(double aRStandardDiscountPercent,
                                                       double aRMaximumDiscountPercent,
                                                       double sODiscountPercent) {
  if (!AdvancedDiscountVisible() || IsZeroWithin(-12, sODiscountPercent)) return false;
  return !(IsZeroWithin(-12, aRStandardDiscountPercent) &&
           IsZeroWithin(-12, aRMaximumDiscountPercent));
}

// Answers true when there is something to tell the user, not when the discount is allowed. Exactly
// one of isError and isWarning is then set and sMessage is filled; on false both flags are off and
// the message is empty.
bool TvqDefaultDatabase::CheckARAdvancedDiscount(const String& custNumber, const String& custName,
                                                 bool& isError, bool& isWarning, String& sMessage,
                                                 double aRStandardDiscountPercent,
                                                 double aRMaximumDiscountPercent,
                                                 double sODiscountPercent) {
  isError = false;
  isWarning = false;
  sMessage.clear();
  if (!ARAdvancedDiscountCheckNeeded(aRStandardDiscountPercent, aRMaximumDiscountPercent,
                                     sODiscountPercent)) {
    return false;
  }
  // With a maximum of 10, a discount of 12 gives -2 and the error, 10 gives 0 and the warning, and
  // 8 gives 2, which passes without a message.
  const double margin = aRMaximumDiscountPercent - sODiscountPercent;
  // Both messages open with this line, joined to their own text by the newline argument.
  const String firstLine = FormatCatalogMessage(
      u"Samkv. uppsetningu er hámarksafsláttur fyrir skuldunaut %s %s %s.",
      {TrimLeftChar(custNumber, u' '), custName, PercentText(aRMaximumDiscountPercent)}, 3050532);
  if (margin <= -kAmountTolerance) {
    isError = true;
    sMessage = FormatCatalogMessage(u"%s%sAfsláttur %s er ekki leyfilegur.",
                                    {firstLine, String(u"\n"), PercentText(sODiscountPercent)},
                                    3050533);
    return true;
  }
  if (IsZeroWithin(-16, margin)) {
    isWarning = true;
    sMessage = FormatCatalogMessage(u"%s%sAfsláttur %s er hámarksafsláttur.",
                                    {firstLine, String(u"\n"), PercentText(sODiscountPercent)},
                                    3050534);
    return true;
  }
  return false;
}

}  // namespace brennic
