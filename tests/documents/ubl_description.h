// Every value a reader gives of a document, as one text: each getter by name with its value,
// or the message it raises, the parts below in the order the getters give them. Two readings
// that agree on the text agree on every field.
#pragma once

#include <string>

#include "documents/edoc/invoice_interfaces.h"
#include "documents/edoc/order_interfaces.h"

namespace brennic::test {

std::string DescribeInvoice(const IvqBDocsInvoice& invoice);
std::string DescribeCreditNote(const IvqBDocsCreditNote& creditNote);
std::string DescribeOrder(const IvqBDocsOrder& order);

// What the service's walkers give of the text: its number, whether it has attachments, and
// every field of each attachment (or the message each raises).
std::string DescribeWalks(const String& xml);
// What the walks that write files give of the text in a folder of their own: the first embedded
// document's place and bytes, the external references' URIs (or the message each raises), and
// the place of every file written.
std::string DescribeFileWalks(const String& xml);

}  // namespace brennic::test
