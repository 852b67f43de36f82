// The item existence test of the company database.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "foundation/stock_messages.h"

namespace brennic {
namespace {

constexpr int32_t kMsgItem = 3018205;

}  // namespace

bool TvqDefaultDatabase::ItemCodeExists(const String& number, bool raiseIfNot) {
  TvqTable& table = tables::InItemsTable(*this);
  table.SetIndexNumber(1);
  const bool found = table.Findkey({Variant::Str(number)});
  if (found || !raiseIfNot) return found;
  throw Exception(FormatNotExistsMessage(FormatCatalogMessage(u"Vara", {}, kMsgItem), number));
}

}  // namespace brennic
