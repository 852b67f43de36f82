/*
 * Puts a record's kind and value into Icelandic sentences; the text for a missing record goes
 * through the message catalogue, the other two straight through SafeFormat.
 */
#include "foundation/stock_messages.h"

#include "foundation/messages.h"

namespace brennic {

String FormatNotExistsMessage(const String& kind, const String& value) {
  return FormatCatalogMessage(u"%s \"%s\" er ekki til.", {kind, value}, 3018191);
}

String FormatInactiveMessage(const String& kind, const String& value) {
  return SafeFormat(u"%s \"%s\" óvirk", {kind, value});
}

String FormatClosedMessage(const String& kind, const String& value) {
  return SafeFormat(u"%s \"%s\" lokaður", {kind, value});
}

}  // namespace brennic
