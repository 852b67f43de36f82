// The plain copy of one line-mapping row (APILMAP.DAT): how a received invoice line of a vendor's
// item is booked.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/text.h"

namespace brennic {

// The vendor item codes that stand for lines without an item code.
inline constexpr char16_t kNoItemCode[] = u"<NO ITEM>";
inline constexpr char16_t kDefaultItemSCode[] = u"<DEFAULT ITEM S>";
inline constexpr char16_t kDefaultItemZCode[] = u"<DEFAULT ITEM Z>";

class TInvoiceLineMapping {
 public:
  int32_t RecordId = 0;
  String VendorNumber;
  String VendorItemCode;
  int32_t InvoiceType = 0;
  String InvoiceReferenceFrom;
  String CurrencyCodeFrom;
  String InvoiceLineReferenceFrom;
  int32_t MapToInvoiceType = 0;
  String MapToAccount;
  String MapToDescription;
  String MapToReference;
  String MapToDim1;
  String MapToDim2;
  String MapToDim3;
  String MapToPOjType;
  bool InvoiceLineBreakdown = false;
};

using TInvoiceLineMappingList = std::vector<std::unique_ptr<TInvoiceLineMapping>>;

// From the most to the least specific: the mappings narrowed by invoice reference, line
// reference and currency first, the general ones last (eight passes; within a pass the order
// of the list is reversed).
void SortMappingsBySpecificity(TInvoiceLineMappingList& mappings);

}  // namespace brennic
