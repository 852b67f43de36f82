/*
 * Tests one row against a rule of code and name fields, collecting the failures in a single
 * TValidationMessages that is raised once, at the end.
 */
#include "tables/system/code_and_name_rule.h"

#include "db/field/field.h"
#include "foundation/text_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

bool IsBlank(const TvqField& field) { return RemoveChar(field.GetAsString(), u' ').empty(); }

}  // namespace

void ValidateCodeAndName(TvqTable& table, const CodeAndNameRule& rule) {
  TValidationMessages messages(table);
  TvqField* code = table.vqFieldByName(rule.codeField);
  if (IsBlank(*code)) messages.Fail(rule.codeMessage, rule.codeMessageId, code);
  if (rule.nameFields[0] != nullptr) {
    TvqField* firstName = table.vqFieldByName(rule.nameFields[0]);
    bool nameMissing = IsBlank(*firstName);
    if (nameMissing && rule.nameFields[1] != nullptr) {
      nameMissing = IsBlank(*table.vqFieldByName(rule.nameFields[1]));
    }
    // The first name field carries the error even when both were tested: a country with a blank
    // LocalName but EnglishName "Iceland" passes.
    if (nameMissing) messages.Fail(rule.nameMessage, rule.nameMessageId, firstName);
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
