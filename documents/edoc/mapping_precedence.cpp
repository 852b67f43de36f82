/*
 * Orders mappings by which criteria they have set: each pass moves one combination to the result,
 * so a line reference outranks an invoice reference alone.
 */
#include "documents/edoc/invoice_line_mapping.h"

namespace brennic {
namespace {

// Which of invoice reference, line reference and currency each pass wants set.
struct SpecificityPass {
  bool invoiceReference;
  bool lineReference;
  bool currency;
};
// Holds each of the eight combinations once, so a mapping matches exactly one pass and none is
// lost.
constexpr SpecificityPass kPasses[] = {
    {true, true, true},  {true, true, false},  {false, true, true},  {false, true, false},
    {true, false, true}, {true, false, false}, {false, false, true}, {false, false, false},
};

bool Matches(const TInvoiceLineMapping& mapping, const SpecificityPass& pass) {
  return !mapping.InvoiceReferenceFrom.empty() == pass.invoiceReference &&
         !mapping.InvoiceLineReferenceFrom.empty() == pass.lineReference &&
         !mapping.CurrencyCodeFrom.empty() == pass.currency;
}

}  // namespace

void SortMappingsBySpecificity(TInvoiceLineMappingList& mappings) {
  TInvoiceLineMappingList sorted;
  sorted.reserve(mappings.size());
  for (const SpecificityPass& pass : kPasses) {
    for (size_t i = mappings.size(); i-- > 0;) {
      // Mappings moved out by earlier passes leave null slots, which must be skipped.
      if (mappings[i] && Matches(*mappings[i], pass)) sorted.push_back(std::move(mappings[i]));
    }
  }
  mappings = std::move(sorted);
}

}  // namespace brennic
