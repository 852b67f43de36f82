/*
 * Builds blank date and time masks and finds a typed separator, asking TheLocaleManager on each
 * call where the locale decides.
 */
#include "foundation/date_mask_texts.h"

#include "foundation/locale_manager.h"

namespace brennic {

// The first hit wins, so "05-03.2024" gives '-'; a letter counts as a separator too.
char DateSeparatorOfText(const String& text) {
  for (char16_t c : text)
    if (c != u' ' && !(c >= u'0' && c <= u'9')) return static_cast<char>(c & 0xFF);
  return static_cast<char>(TheLocaleManager.vqDateSeparator() & 0xFF);
}

AnsiStr BlankDateText(bool dayAndMonth) {
  const AnsiStr sep(1, static_cast<char>(TheLocaleManager.vqDateSeparator() & 0xFF));
  if (dayAndMonth) return "  " + sep + "  ";
  if (TheLocaleManager.vqShortDateFormat() == _sdfYYYYMMDD) return "    " + sep + "  " + sep + "  ";
  return "  " + sep + "  " + sep + "    ";
}

AnsiStr BlankTimeText(bool isShort) { return isShort ? "  :  " : "  :  :  "; }

}  // namespace brennic
