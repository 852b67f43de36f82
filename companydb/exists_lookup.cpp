#include "companydb/exists_lookup.h"

#include "foundation/messages.h"
#include "foundation/stock_messages.h"
#include "platform/exception.h"

namespace brennic {

bool ExistsAnswer(bool found, bool raiseIfNot, const String& caption, int32_t captionId,
                  const String& value) {
  if (!found && raiseIfNot) {
    throw Exception(FormatNotExistsMessage(FormatCatalogMessage(caption, {}, captionId), value));
  }
  return found;
}

}  // namespace brennic
