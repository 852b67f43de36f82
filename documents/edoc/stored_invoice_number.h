// The invoice number a received document's id is stored as on the head it becomes: trimmed, its
// last 12 characters. The duplicate checks compare this form, so a longer id is found again.
#pragma once

#include "foundation/text_helpers.h"
#include "platform/string_functions.h"

namespace brennic {

inline constexpr int kStoredInvoiceNumberLength = 12;

inline String StoredInvoiceNumber(const String& documentId) {
  return RightStr(Trim(documentId), kStoredInvoiceNumberLength);
}

}  // namespace brennic
