#include "foundation/stock_messages.h"

#include "foundation/message_bridge.h"

namespace brennic {

String FormatNotExistsMessage(const String& kind, const String& value) {
  return bridge::CatalogMessage(u"%s \"%s\" er ekki til.", {kind, value}, 3018191);
}

String FormatInactiveMessage(const String& kind, const String& value) {
  return bridge::GuardedFormat(u"%s \"%s\" óvirk", {kind, value});
}

String FormatClosedMessage(const String& kind, const String& value) {
  return bridge::GuardedFormat(u"%s \"%s\" lokaður", {kind, value});
}

}  // namespace brennic
