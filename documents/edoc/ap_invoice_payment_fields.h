// The payment fields and the due date a received invoice gives its payables head: from the
// payment means (an Icelandic giro slip or bank transfer), else from the vendor's bank account.
#pragma once

#include "documents/edoc/invoice_interfaces.h"
#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

class APInvoiceHeadObject;
class TvqDefaultDatabase;
class TvqField;

void SetInvoicePaymentFields(APInvoiceHeadObject& row, const IvqBDocsInvoice& invoice,
                             TvqDefaultDatabase& database, const String& vendorNumber,
                             TDateTime invoiceDate);
void SetInvoiceDueDate(APInvoiceHeadObject& row, const IvqBDocsInvoice& invoice);

// A packed date field takes 0 for no date.
void SetStoredDate(TvqField& field, TDateTime value);

}  // namespace brennic
