/*
 * Resolves a text entry to its display string, using the message catalogue for nonzero ids.
 */
#include "tables/or/group_type_texts.h"

#include "foundation/messages.h"

namespace brennic {

String GroupTypeTextOf(const GroupTypeText& text) {
  if (text.messageId == 0) return String(text.text);
  return FormatCatalogMessage(text.text, {}, text.messageId);
}

}  // namespace brennic
