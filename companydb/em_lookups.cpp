// The event-management existence tests of the company database.
#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "foundation/stock_messages.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// Shared by both overloads, so a missing group is reported with the same catalog text whichever
// key was used.
constexpr int32_t kMsgResourceGroup = 3024555;

}  // namespace

// Index 1 takes the number together with its owner, so a number found under one owner does not
// count for another. On success the table stays on the group's row.
bool TvqDefaultDatabase::EMResourceGroupExists(const String& number, int32_t ownerRecordId,
                                               bool raiseIfNot) {
  TvqTable& table = tables::EMResourceGroupTable(*this);
  table.SetIndexNumber(1);
  const bool found = table.Findkey({Variant::Str(number), Variant::Integer(ownerRecordId)});
  if (found || !raiseIfNot) return found;
  throw Exception(
      FormatNotExistsMessage(FormatCatalogMessage(u"Flokkur forða", {}, kMsgResourceGroup), number));
}

// Searches by record id alone, through index 0; the error then shows the id in decimal where the
// other overload shows the number.
bool TvqDefaultDatabase::EMResourceGroupExists(int32_t recordId, bool raiseIfNot) {
  TvqTable& table = tables::EMResourceGroupTable(*this);
  table.SetIndexNumber(0);
  const bool found = table.Findkey({Variant::Integer(recordId)});
  if (found || !raiseIfNot) return found;
  throw Exception(FormatNotExistsMessage(
      FormatCatalogMessage(u"Flokkur forða", {}, kMsgResourceGroup), IntToStr(recordId)));
}

}  // namespace brennic
