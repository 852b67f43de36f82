#include "vocabulary/value_text_entry.h"

#include "db/table_registry.h"
#include "foundation/messages.h"
#include "vocabulary/value_list_table.h"

namespace brennic {

String ValueTextOfEntry(const ValueTextEntry& entry, int32_t value, bool shortText) {
  if (shortText && !entry.shortIsLong) return String(entry.shortText);
  const String text(entry.longText);
  switch (entry.source) {
    case TextSource::kFixed:
      return text;
    case TextSource::kCatalogue:
      return FormatCatalogMessage(text, FormatArgs(), entry.messageId);
    case TextSource::kCatalogueLineFeed:
      return FormatCatalogMessage(text, {String(u"\n")}, entry.messageId);
    case TextSource::kSafeFormatCarriageReturn:
      return SafeFormat(text, {String(u"\r")});
    case TextSource::kPlainFormat:
      // The patterns have no arguments and always format; SafeFormat keeps a lookup from raising.
      return SafeFormat(text, FormatArgs());
    case TextSource::kTableFileName:
      return value == 0 ? String() : IdTableConsToFileName(value, String());
  }
  return String();
}

}  // namespace brennic
