// The rules purchase invoice heads and lines share: the numbered validation texts, and the
// checks of dimensions 2 and 3 against the posting rule of a general-ledger account.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

class StringList;
class TValidationMessages;
class TvqDefaultDatabase;
class TvqField;
class TvqTable;

namespace ap_invoice_rules {

// The text of a validation code, refused on field.
void Refuse(TValidationMessages& messages, int32_t code, TvqField* field);
// The text of a warning code, for the caller's list.
void Warn(TValidationMessages& messages, int32_t code, StringList* warnings, TvqField* field);
// A text field left blank, or a figure left 0.
bool NotSet(const TvqField& field);
// The account period of an invoice date: none (73), closed (74) or its month closed (75), on
// field. The id of the period found, empty when none.
String CheckInvoiceDatePeriod(TValidationMessages& messages, TvqDefaultDatabase& company,
                              uint32_t date, TvqField* field);
// Dimension 2 or 3 of value against the rule of account (the general-ledger table on the
// account's row), each failure refused on messageField.
void CheckDimensionOfAccount(TValidationMessages& messages, TvqDefaultDatabase& company,
                             int dimension, const TvqTable& account, const String& value,
                             TvqField* messageField);

}  // namespace ap_invoice_rules
}  // namespace brennic
