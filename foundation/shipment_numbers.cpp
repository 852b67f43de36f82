/*
 * Formats shipment numbers and computes and tests their check character. Both formatting and
 * checking first strip the hyphens, so grouped and plain input give the same result.
 * CheckShipmentNumber then either compares the nineteenth character or, when completing, supplies
 * it.
 */
#include "foundation/shipment_numbers.h"

#include "foundation/message_dialogs.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"

namespace brennic {
namespace {

constexpr size_t kNumberLength = 18;
// The widths add up to 19, the number and its check character; seven hyphens between the eight
// groups make 26.
constexpr int kGroupWidths[8] = {1, 3, 4, 1, 2, 3, 4, 1};

}  // namespace

AnsiStr RemoveDashesShort(const AnsiStr& text) { return RemoveCharShort(text, '-'); }

AnsiStr FormatShipmentNumber(const AnsiStr& text) {
  const AnsiStr plain = RemoveDashesShort(text);
  AnsiStr result;
  size_t position = 0;
  for (int width : kGroupWidths) {
    if (!result.empty()) result += '-';
    // substr throws when the position lies past the end, so groups beyond a short text start out
    // empty and are then padded.
    const AnsiStr group = position < plain.size() ? plain.substr(position, width) : AnsiStr();
    result += LeftAlignShort(group, width);
    position += width;
  }
  return result;
}

char ShipmentNumberCheckChar(const AnsiStr& text) {
  if (text.size() < kNumberLength) return '\0';
  int sum = 0;
  for (size_t i = 0; i < kNumberLength; ++i) {
    const char c = text[i];
    // Weights run from 1 to 18 by position. Seventeen zeros followed by "A" give 18 * 10 = 180,
    // and 180 % 37 = 32 yields 'W'. A blank adds 36 whatever its position, and other characters
    // add nothing.
    const int weight = static_cast<int>(i) + 1;
    if (c >= '0' && c <= '9')
      sum += weight * (c - '0');
    else if (c >= 'A' && c <= 'Z')
      sum += weight * (c - 'A' + 10);
    else if (c == ' ')
      sum += 36;
  }
  const int r = sum % 37;
  if (r < 10) return static_cast<char>('0' + r);
  if (r < 36) return static_cast<char>('A' + r - 10);
  return static_cast<char>(198);
}

bool CheckShipmentNumber(AnsiStr& text, size_t maxLength, bool showErrors, bool complete) {
  AnsiStr plain = RemoveDashesShort(text.substr(0, 50));
  if (plain.empty()) return true;
  // When completing, 18 characters are enough; otherwise the check character must be there too,
  // which also makes the read of plain[kNumberLength] in the message below valid.
  if (plain.size() < (complete ? kNumberLength : kNumberLength + 1)) {
    if (showErrors) {
      ShowErrorText(
          FormatCatalogMessage(u"Sendingarnúmerið verður að fylla út að fullu.", {}, 3013062));
    }
    return false;
  }
  const char check = ShipmentNumberCheckChar(plain);
  // A match leaves the caller's text untouched, hyphens included; characters after the nineteenth
  // are not looked at.
  if (plain.size() > kNumberLength && plain[kNumberLength] == check) return true;
  if (complete) {
    // A wrong check character is replaced here rather than reported, and anything after it is
    // dropped.
    plain = plain.substr(0, kNumberLength) + check;
    text = plain.substr(0, maxLength);
    return true;
  }
  if (showErrors) {
    ShowErrorText(FormatCatalogMessage(
        u"Samkvæmt vartölu sendingarnúmers er innslegið sendingarnúmer %s.%sRétt vartala ætti að "
        u"vera %s",
        {FromAnsi(AnsiStr(1, plain[kNumberLength])), String(u"\n"), FromAnsi(AnsiStr(1, check))},
        3030617));
  }
  return false;
}

}  // namespace brennic
