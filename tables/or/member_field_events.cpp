#include "tables/or/member_field_events.h"

#include "db/field/date_variants.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "foundation/installation_secrets.h"
#include "foundation/password_helper.h"
#include "platform/exception.h"
#include "platform/variant.h"

namespace brennic {
namespace {

// An empty date field gives the date variant 0; a packed date handed over as a number is 0.
bool NoDate(const Variant& value) {
  if (value.IsEmptyOrNull()) return true;
  return (value.IsInteger() || value.IsFloat() || value.Type() == varDate) && value.AsDouble() == 0;
}

// Two date variants by their date-time; otherwise both as packed dates, so that a field's date
// variant and a packed date handed over as a number sort by their day.
int CompareDates(const Variant& first, const Variant& second) {
  const bool bothDateVariants = first.Type() == varDate && second.Type() == varDate;
  const double a = bothDateVariants ? first.AsDouble() : DateRecOfVariant(first);
  const double b = bothDateVariants ? second.AsDouble() : DateRecOfVariant(second);
  if (a == b) return 0;
  return a < b ? -1 : 1;
}

}  // namespace

String OptionalInstallationSetting(const String& name) {
  try {
    return InstallationSecret(name);
  } catch (const Exception&) {
    return String();
  }
}

String CalcMD5Hash(const String& input) { return MD5HexText(ToAnsi(input)); }

String MembershipCompanyDisplayText(const TvqField& field, const Variant& value) {
  const String code = OptionalInstallationSetting(kMembershipCompanyCodeSetting);
  const String name = OptionalInstallationSetting(kMembershipCompanyNameSetting);
  if (!code.empty() && !name.empty() && !value.IsEmptyOrNull() &&
      CompareTextIcelandic(value.AsString(), code) == 0) {
    return name;
  }
  // The handler is unassigned while it runs: this is the field's own text.
  return field.GetDisplayTextForValue(value);
}

int CompareDateToValues(const Variant& first, const Variant& second) {
  const bool firstMissing = NoDate(first), secondMissing = NoDate(second);
  if (firstMissing && secondMissing) return 0;
  if (firstMissing || secondMissing) return firstMissing ? 1 : -1;
  return CompareDates(first, second);
}

}  // namespace brennic
