/*
 * Turns the outcome of a lookup into its answer: the found flag is handed back, unless the value
 * is missing and raiseIfNot is set, in which case an exception names the caption and the value.
 */
#include "companydb/exists_lookup.h"

#include "foundation/messages.h"
#include "foundation/stock_messages.h"
#include "platform/exception.h"

namespace brennic {

void RaiseNotFound(const String& caption, const String& value) {
  throw Exception(FormatNotExistsMessage(caption, value));
}

bool ExistsAnswer(bool found, bool raiseIfNot, const String& caption, int32_t captionId,
                  const String& value) {
  if (!found && raiseIfNot) RaiseNotFound(FormatCatalogMessage(caption, {}, captionId), value);
  return found;
}

bool ExistsAnswer(bool found, bool raiseIfNot, const std::function<String()>& caption,
                  const String& value) {
  // The caption function runs only when the exception is about to be raised, so a successful
  // lookup never pays for building the text.
  if (!found && raiseIfNot) RaiseNotFound(caption(), value);
  return found;
}

}  // namespace brennic
