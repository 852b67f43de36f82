// Existence tests on the company's payables tables.
#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "platform/exception.h"

namespace brennic {
namespace {

constexpr int32_t kMsgNoSuchVendor = 3021243;

}  // namespace

// An empty number counts as missing without a search of the table. When raiseIfNot is set, a
// missing vendor ends in an exception, so false comes back only to callers that pass raiseIfNot as
// false.
bool TvqDefaultDatabase::VendorExists(const String& number, bool raiseIfNot) {
  TvqTable& vendors = tables::APVendorTable(*this);
  vendors.SetIndexNumber(1);
  const bool found = !number.empty() && vendors.Findkey({Variant::Str(number)});
  if (found || !raiseIfNot) return found;
  throw Exception(FormatCatalogMessage(u"Lánardrottinn er ekki til.", {}, kMsgNoSuchVendor));
}

}  // namespace brennic
