/*
 * Holds the invoice checks on account periods and on dimensions 2 and 3, each reporting by a
 * validation code that Refuse or Warn turns into text. The checks add to the caller's messages and
 * do not raise them. Both read columns from the company's shared tables right after a lookup has
 * positioned them, so the lookup and the read must stay together.
 */
#include "tables/ap/invoice_account_rules.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "tables/ap/tolerant_figures.h"
#include "tables/validation_messages.h"
#include "vocabulary/validation_messages.h"

namespace brennic::ap_invoice_rules {
namespace {

// PERSISTENT: the validation codes of dimensions 2 and 3, and the account's posting rules.
struct DimensionCodes {
  // Filled by position in the constants below, and all five are plain integers, so a changed order
  // would compile and report wrong codes. In kDimension2, for example, closed is 89 and required
  // is 80.
  int32_t missing, closed, required, notTheAccounts, mustBeEmpty;
};
constexpr DimensionCodes kDimension2 = {81, 89, 80, 82, 83};
constexpr DimensionCodes kDimension3 = {85, 90, 84, 86, 87};
constexpr int32_t kNoPeriod = 73, kPeriodClosed = 74, kMonthClosed = 75;
// The values of the account's Dim2AllowPosting and Dim3AllowPosting, as read in
// CheckDimensionOfAccount.
constexpr int32_t kOptional = 0, kRequired = 1, kTheAccounts = 2, kNotAllowed = 3;

}  // namespace

void Refuse(TValidationMessages& messages, int32_t code, TvqField* field) {
  String text;
  ValidationErrorText(code, text);
  messages.FailFormatted(text, field);
}

void Warn(TValidationMessages& messages, int32_t code, StringList* warnings, TvqField* field) {
  String text;
  ValidationErrorText(code, text);
  messages.Warn(text, warnings, field);
}

// A text is unset when blank, another type when its figure is zero. A text field holding "0"
// therefore counts as set, while a numeric field holding 0 does not.
bool NotSet(const TvqField& field) {
  if (field.DataType() == ftString) return OnlySpaces(field.GetAsString());
  return FigureOf(field) == 0;
}

// Returns the period's id even when the period or month is closed and has been refused; the result
// is empty only when no period covers the date.
String CheckInvoiceDatePeriod(TValidationMessages& messages, TvqDefaultDatabase& company,
                              uint32_t date, TvqField* field) {
  if (company.AccountPeriodIdForDate(date, false) == 0) {
    Refuse(messages, kNoPeriod, field);
    return String();
  }
  TvqTable& periods = tables::GeAccountPeriodTable(company);
  const String id = lookups::FieldText(periods, u"PeriodId");
  if (lookups::FieldBoolean(periods, u"PeriodClosed")) {
    // A closed period hides the month test, so a date gives at most one refusal.
    Refuse(messages, kPeriodClosed, field);
  } else if (company.MonthClosedInAccountPeriod(id, date)) {
    Refuse(messages, kMonthClosed, field);
  }
  return id;
}

// A dimension other than 2 is treated as 3. The account must already stand on the row whose rules
// apply.
void CheckDimensionOfAccount(TValidationMessages& messages, TvqDefaultDatabase& company,
                             int dimension, const TvqTable& account, const String& value,
                             TvqField* messageField) {
  const bool second = dimension == 2;
  const DimensionCodes& codes = second ? kDimension2 : kDimension3;
  const int32_t rule = lookups::FieldInteger(account, second ? u"Dim2AllowPosting" : u"Dim3AllowPosting");
  const String own = lookups::FieldText(account, second ? u"Dim2" : u"Dim3");
  const bool blank = OnlySpaces(value);
  const auto existsAndOpen = [&] {
    const bool exists = second ? company.Dim2Exists(value, false) : company.Dim3Exists(value, false);
    if (!exists) {
      Refuse(messages, codes.missing, messageField);
      return;
    }
    // Closed is read from the row the existence call just found, hence the return above when there
    // is none.
    TvqTable& codesTable = second ? tables::GEDim2Table(company) : tables::GEDim3Table(company);
    if (lookups::FieldBoolean(codesTable, u"Closed")) Refuse(messages, codes.closed, messageField);
  };
  switch (rule) {
    case kOptional:
      if (!blank) existsAndOpen();
      break;
    case kRequired:
    case kTheAccounts:
      if (blank) {
        Refuse(messages, codes.required, messageField);
        break;
      }
      // Does not stop the next check: under rule 2 with own code "100", an unknown "200" in
      // dimension 2 gives code 82 and then 81.
      if (rule == kTheAccounts && CompareTextIcelandic(value, own) != 0) {
        Refuse(messages, codes.notTheAccounts, messageField);
      }
      existsAndOpen();
      break;
    case kNotAllowed:
      if (!blank) Refuse(messages, codes.mustBeEmpty, messageField);
      break;
    // An unlisted rule value checks nothing.
    default:
      break;
  }
}

}  // namespace brennic::ap_invoice_rules
