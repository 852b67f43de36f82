/*
 * Checks three dimension codes with one loop over a small table that pairs each field with its
 * visibility flag, existence lookup and message. Failures are only added to the caller's messages,
 * so the caller must raise them.
 */
#include "tables/ap/dimension_checks.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "tables/validation_messages.h"

namespace brennic {

void FailUnknownDimensions(TValidationMessages& messages, TvqDefaultDatabase& company,
                           TvqField* dim1, TvqField* dim2, TvqField* dim3) {
  const struct {
    bool inUse;
    TvqField* field;
    bool (TvqDefaultDatabase::*exists)(const String&, bool);
    const char16_t* text;
    int32_t id;
  } dimensions[] = {
      {company.Dim1Visible(), dim1, &TvqDefaultDatabase::Dim1Exists, u"Deildin %s er ekki til.",
       3037062},
      {company.Dim2Visible(), dim2, &TvqDefaultDatabase::Dim2Exists, u"Verkefnið %s er ekki til.",
       3037063},
      {company.Dim3Visible(), dim3, &TvqDefaultDatabase::Dim3Exists,
       u"Viðfangsefnið %s er ekki til.", 3037064},
  };
  for (const auto& d : dimensions) {
    // Read before the inUse test, so all three fields must be given, even for a dimension that is
    // switched off.
    const String value = d.field->GetAsString();
    if (d.inUse && !OnlySpaces(value) && !(company.*d.exists)(value, false)) {
      messages.Fail(d.text, {value}, d.id, d.field);
    }
  }
}

}  // namespace brennic
