#include "vocabulary/validation_messages.h"

#include <algorithm>

#include "foundation/messages.h"
#include "vocabulary/validation_message_table.h"

namespace brennic {

void ValidationErrorText(int32_t code, String& text) {
  text.clear();
  const auto messages = ValidationMessages();
  const auto it = std::lower_bound(
      messages.begin(), messages.end(), code,
      [](const ValidationMessage& message, int32_t c) { return message.code < c; });
  if (it == messages.end() || it->code != code) return;
  const String pattern(it->pattern);
  text = it->messageId != 0 ? FormatCatalogMessage(pattern, FormatArgs(), it->messageId)
                            : SafeFormat(pattern, FormatArgs());
}

}  // namespace brennic
