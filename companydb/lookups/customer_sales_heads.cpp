// Two questions about a customer's sales documents: the open sales order or invoice that carries
// a reference, and whether the customer has a posted invoice.
#include "companydb/default_database.h"
#include "companydb/generated/so_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/range_walks.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/text_helpers.h"

namespace brennic {
namespace {

constexpr int32_t kBySalesTypeAndCustomer = 1;
constexpr int32_t kOrdinarySales = 0;  // sales type of an ordinary sales order or invoice
constexpr int kCustomerWidth = 12;     // customer numbers stand right-aligned in the heads

}  // namespace

int32_t TvqDefaultDatabase::ARCustomerUseInvoiceReference(const String& customer,
                                                          const String& reference) {
  TvqTable& heads = tables::SoHeadTable(*this);
  const bool found = lookups::FindInRange(
      heads, kBySalesTypeAndCustomer, {Variant::Integer(kOrdinarySales), Variant::Str(customer)},
      [&] { return lookups::FieldText(heads, u"Reference") == reference; });
  return found ? lookups::FieldInteger(heads, u"RecordId") : 0;
}

bool TvqDefaultDatabase::ARCustomerHasPostedInvoice(const String& customer) {
  TvqTable& heads = tables::SoHeadPostedTable(*this);
  heads.SetIndexNumber(kBySalesTypeAndCustomer);
  heads.FindNearest({Variant::Integer(kOrdinarySales), Variant::Str(customer)}, true);
  if (heads.Eof()) return false;
  return lookups::FieldInteger(heads, u"SalesType") == kOrdinarySales &&
         CompareTextIcelandic(lookups::FieldText(heads, u"Customer"),
                              FromAnsi(RightAlignShort(ToAnsi(customer), kCustomerWidth))) == 0;
}

}  // namespace brennic
