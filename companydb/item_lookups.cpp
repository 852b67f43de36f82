// The item existence test of the company database.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "foundation/stock_messages.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

constexpr int32_t kMsgItem = 3018205;
constexpr int32_t kMsgItemCode = 3018204;
constexpr int32_t kMsgItemRecordId = 3040510;

// The items table on index, positioned on key when found.
bool FindItem(TvqDefaultDatabase& database, int32_t index, const Variant& key) {
  // Callers rely on the position left here: after ItemExists they read fields such as
  // ImageSubFolder straight from this table. Another item look-up in between would change the row
  // they read.
  TvqTable& table = tables::InItemsTable(database);
  // Index 1 is keyed by the item code and index 0 by the record id, so the type of key must fit
  // the index.
  table.SetIndexNumber(index);
  return table.Findkey({key});
}

}  // namespace

bool TvqDefaultDatabase::ItemCodeExists(const String& number, bool raiseIfNot) {
  const bool found = FindItem(*this, 1, Variant::Str(number));
  if (found || !raiseIfNot) return found;
  throw Exception(FormatNotExistsMessage(FormatCatalogMessage(u"Vara", {}, kMsgItem), number));
}

// The same search as ItemCodeExists; the two differ only in the label that the error text puts
// before the code.
bool TvqDefaultDatabase::ItemExists(const String& itemCode, bool raiseIfNot) {
  const bool found = FindItem(*this, 1, Variant::Str(itemCode));
  if (found || !raiseIfNot) return found;
  throw Exception(
      FormatNotExistsMessage(FormatCatalogMessage(u"Vörunúmer", {}, kMsgItemCode), itemCode));
}

bool TvqDefaultDatabase::ItemExists(int32_t recordId, bool raiseIfNot) {
  const bool found = FindItem(*this, 0, Variant::Integer(recordId));
  if (found || !raiseIfNot) return found;
  // The id is turned into text because the message takes the missing key as a string.
  throw Exception(FormatNotExistsMessage(
      FormatCatalogMessage(u"Vöru auðkenni", {}, kMsgItemRecordId), IntToStr(recordId)));
}

}  // namespace brennic
