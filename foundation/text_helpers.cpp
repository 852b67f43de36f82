#include "foundation/text_helpers.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace brennic {
namespace {

template <typename S, typename C>
S RemoveAll(S text, C ch) {
  text.erase(std::remove(text.begin(), text.end(), ch), text.end());
  return text;
}

template <typename S, typename C>
S TrimRight(S text, C ch) {
  size_t n = text.size();
  while (n > 0 && text[n - 1] == ch) --n;
  text.resize(n);
  return text;
}

template <typename S, typename C>
S TrimLeft(S text, C ch) {
  size_t i = 0;
  while (i < text.size() && text[i] == ch) ++i;
  return text.substr(i);
}

AnsiStr Short(std::string_view text) { return AnsiStr(text.substr(0, kShortStringMax)); }

size_t ClampWidth(int width) {
  return static_cast<size_t>(std::clamp(width, 0, static_cast<int>(kShortStringMax)));
}

AnsiStr ZeroFill(std::string_view text, int width, bool inFront) {
  AnsiStr digits = RemoveAll(Short(text), ' ');
  const size_t w = ClampWidth(width);
  if (w <= digits.size()) return digits;
  const AnsiStr zeros(w - digits.size(), '0');
  return inFront ? zeros + digits : digits + zeros;
}

}  // namespace

String RemoveChar(const String& text, char16_t ch) { return RemoveAll(text, ch); }
String TrimRightChar(const String& text, char16_t ch) { return TrimRight(text, ch); }
String TrimLeftChar(const String& text, char16_t ch) { return TrimLeft(text, ch); }
String TrimLeftControls(const String& text) {
  size_t first = 0;
  while (first < text.size() && text[first] <= u' ') ++first;
  return text.substr(first);
}
String TrimChar(const String& text, char16_t ch) { return TrimLeft(TrimRight(text, ch), ch); }

AnsiStr RemoveCharShort(std::string_view text, char ch) { return RemoveAll(Short(text), ch); }
AnsiStr TrimRightCharShort(std::string_view text, char ch) { return TrimRight(Short(text), ch); }
AnsiStr TrimLeftCharShort(std::string_view text, char ch) { return TrimLeft(Short(text), ch); }
AnsiStr TrimCharShort(std::string_view text, char ch) {
  return TrimLeft(TrimRight(Short(text), ch), ch);
}

AnsiStr ZeroPadShort(std::string_view text, int width) { return ZeroFill(text, width, true); }
AnsiStr ZeroPad(std::string_view text, int width) { return ZeroPadShort(text, width); }
AnsiStr ZeroPadRightShort(std::string_view text, int width) { return ZeroFill(text, width, false); }

AnsiStr IntToZeroPadded(int32_t value, int width) {
  return ZeroPadShort(std::to_string(value), width);
}
AnsiStr IntToZeroPad(int32_t value, int width) { return IntToZeroPadded(value, width); }

AnsiStr LeftAlignShort(std::string_view text, int width) {
  return PadRightCharShort(text, width, ' ');
}

AnsiStr PadRightCharShort(std::string_view text, int width, char fill) {
  AnsiStr out = Short(text);
  out.resize(ClampWidth(width), fill);
  return out;
}

AnsiStr RightAlignShort(std::string_view text, int width) {
  AnsiStr out = TrimRight(Short(text), ' ');
  const size_t w = ClampWidth(width);
  if (out.size() > w) return out.substr(out.size() - w);
  return AnsiStr(w - out.size(), ' ') + out;
}

AnsiStr StringOfCharShort(char ch, int count) { return AnsiStr(ClampWidth(count), ch); }

AnsiStr ReverseShort(std::string_view text) {
  AnsiStr out = Short(text);
  std::reverse(out.begin(), out.end());
  return out;
}

String RightStr(const String& text, int n) {
  if (n <= 0) return {};
  const size_t k = static_cast<size_t>(n);
  return text.size() <= k ? text : text.substr(text.size() - k);
}

int CountChar(const String& text, char16_t ch) {
  return static_cast<int>(std::count(text.begin(), text.end(), ch));
}

bool ContainsDigit(const String& text) {
  return std::any_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

AnsiStr IfThenShortStr(bool condition, std::string_view a, std::string_view b) {
  return Short(condition ? a : b);
}
int IfThenInt(bool condition, int a, int b) { return condition ? a : b; }

AnsiStr BoolToShortStr(bool flag) { return flag ? "true" : "false"; }

AnsiStr ExtractDecimalPart(std::string_view text) {
  const AnsiStr trimmed = TrimLeft(TrimRight(Short(text), ' '), ' ');
  const size_t sep = trimmed.find_last_of(",.");
  return sep == AnsiStr::npos ? trimmed : trimmed.substr(sep + 1);
}

AnsiStr ExtractFilePathShort(std::string_view text) {
  const AnsiStr s = Short(text);
  const size_t delim = s.find_last_of("\\/");
  return delim == AnsiStr::npos ? AnsiStr() : s.substr(0, delim + 1);
}

void ShortToCharArray(std::string_view text, char* buffer, size_t size) {
  if (size == 0) return;
  std::memset(buffer, 0, size);
  const size_t n = std::min(text.size(), size - 1);
  std::memcpy(buffer, text.data(), n);
}

AnsiStr CharArrayToShort(const char* text) {
  return AnsiStr(text, ::strnlen(text, kShortStringMax));
}

void AnsiStringToBytes(std::string_view text, std::vector<uint8_t>& bytes) {
  bytes.assign(text.begin(), text.end());
}

}  // namespace brennic
