// The line of a variation head (the values and heads themselves are rows of the lookup data).
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "foundation/stock_messages.h"
#include "platform/exception.h"

namespace brennic {
namespace {

constexpr int32_t kMsgVariationLine = 3021411;      // "Eiginleiki", of a head's line
constexpr int32_t kMsgVariationLineHead = 3021412;  // " fyrir afbrigði "%s""

}  // namespace

int32_t TvqDefaultDatabase::INVariationLineExists(const String& headCode, const String& lineCode,
                                                  bool raiseIfNot) {
  if (!INVariationHeadExists(headCode, raiseIfNot)) return 0;
  const int32_t headId =
      tables::INVariationHeadTable(*this).vqFieldByName(u"RecordId")->GetAsInteger();
  TvqTable& lines = tables::INVariationLineTable(*this);
  lines.SetIndexNumber(1);
  int32_t sequenceNumber = 0;
  if (lines.Findkey({Variant::Integer(headId), Variant::Str(lineCode)})) {
    sequenceNumber = lines.vqFieldByName(u"SequenceNumber")->GetAsInteger();
  }
  if (sequenceNumber == 0 && raiseIfNot) {
    throw Exception(
        FormatNotExistsMessage(FormatCatalogMessage(u"Eiginleiki", {}, kMsgVariationLine),
                               lineCode) +
        FormatCatalogMessage(u" fyrir afbrigði \"%s\"", {headCode}, kMsgVariationLineHead));
  }
  return sequenceNumber;
}

}  // namespace brennic
