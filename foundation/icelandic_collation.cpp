#include "foundation/icelandic_collation.h"

#include <array>
#include <cstring>

namespace brennic {
namespace {

// The letters in Icelandic alphabet order, capital and small form; weights run from 65 on, then
// the six characters that follow Z in the character table. Persistent: keys and sort orders of
// stored data depend on it.
constexpr struct {
  char16_t upper, lower;
} kAlphabet[] = {
    {u'A', u'a'}, {u'Á', u'á'},   {u'B', u'b'}, {u'C', u'c'}, {u'D', u'd'}, {u'Ð', u'ð'},
    {u'E', u'e'}, {u'É', u'é'},   {u'F', u'f'}, {u'G', u'g'}, {u'H', u'h'}, {u'I', u'i'},
    {u'Í', u'í'}, {u'J', u'j'},   {u'K', u'k'}, {u'L', u'l'}, {u'M', u'm'}, {u'N', u'n'},
    {u'O', u'o'}, {u'Ó', u'ó'},   {u'P', u'p'}, {u'Q', u'q'}, {u'R', u'r'}, {u'S', u's'},
    {u'T', u't'}, {u'U', u'u'},   {u'Ú', u'ú'}, {u'V', u'v'}, {u'W', u'w'}, {u'X', u'x'},
    {u'Y', u'y'}, {u'Ý', u'ý'},   {u'Z', u'z'}, {u'Þ', u'þ'}, {u'Æ', u'æ'}, {u'Ö', u'ö'},
    {u'[', u'['}, {u'\\', u'\\'}, {u']', u']'}, {u'^', u'^'}, {u'_', u'_'}, {u'`', u'`'}};
static_assert(65 + std::size(kAlphabet) - 1 == 106);

// Every table character lies in Latin-1, where cp1252 bytes and UTF-16 codes agree, so one
// 256-entry table serves both forms; above 0xFF a character weighs its own code.
constexpr std::array<uint8_t, 256> BuildWeights() {
  std::array<uint8_t, 256> w{};
  for (int i = 0; i < 256; ++i) w[i] = static_cast<uint8_t>(i);
  uint8_t weight = 65;
  for (const auto& letter : kAlphabet) {
    w[letter.upper] = weight;
    w[letter.lower] = weight;
    ++weight;
  }
  return w;
}
constexpr std::array<uint8_t, 256> kWeights = BuildWeights();

template <typename Text, typename WeightFn>
int16_t CompareByWeight(const Text& a, const Text& b, WeightFn weight) {
  // Full lengths: no limit on how long the texts may be.
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const auto wa = weight(a[i]);
    const auto wb = weight(b[i]);
    if (wa != wb) return wa < wb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::string_view TrimSpaces(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = s.find_last_not_of(' ');
  return s.substr(first, last - first + 1);
}

}  // namespace

uint8_t IcelandicSortWeight(uint8_t ch) { return kWeights[ch]; }

uint16_t IcelandicSortWeightW(char16_t ch) { return ch < 256 ? kWeights[ch] : ch; }

int16_t CompareTextIcelandic(std::u16string_view a, std::u16string_view b) {
  return CompareByWeight(a, b, IcelandicSortWeightW);
}

int16_t CompareTextIcelandicShort(std::string_view a, std::string_view b) {
  return CompareByWeight(a, b, [](char c) { return IcelandicSortWeight(static_cast<uint8_t>(c)); });
}

int16_t CompareTrimmedShort(std::string_view a, std::string_view b) {
  return CompareTextIcelandicShort(TrimSpaces(a), TrimSpaces(b));
}

int16_t StrLCompIcelandic(const char* a, const char* b, int n) {
  for (int i = 0; i <= n; ++i) {
    const uint8_t ca = static_cast<uint8_t>(a[i]);
    const uint8_t cb = static_cast<uint8_t>(b[i]);
    const uint8_t wa = IcelandicSortWeight(ca);
    const uint8_t wb = IcelandicSortWeight(cb);
    if (wa != wb) return wa < wb ? -1 : 1;
    if (ca == 0) return 0;  // both ended here (equal weights: only 0 weighs 0)
  }
  return 0;
}

uint8_t UpCaseIcelandic(uint8_t ch) {
  // á ä å æ é í ð ó ö ø ú ý þ: their capitals lie 32 below in cp1252.
  static constexpr std::string_view kSmallWithCapital =
      "\xE1\xE4\xE5\xE6\xE9\xED\xF0\xF3\xF6\xF8\xFA\xFD\xFE";
  if ((ch >= 'a' && ch <= 'z') ||
      kSmallWithCapital.find(static_cast<char>(ch)) != std::string_view::npos)
    return static_cast<uint8_t>(ch - 32);
  return ch;
}

AnsiStr UpperCaseShort(std::string_view text) {
  AnsiStr out(text.substr(0, kShortStringMax));
  for (char& c : out) c = static_cast<char>(UpCaseIcelandic(static_cast<uint8_t>(c)));
  return out;
}

AnsiStr IcelandicSortKeyShort(std::string_view text) {
  AnsiStr out(text.substr(0, kShortStringMax));
  for (char& c : out) c = static_cast<char>(IcelandicSortWeight(static_cast<uint8_t>(c)));
  return out;
}

}  // namespace brennic
