/*
 * Converts bytes to Base64 text in lines and back. The encoder packs three bytes into a 24-bit
 * group and emits four characters; the decoder drops line breaks, rebuilds the groups and stops at
 * the first fault. DecodeBase64 wraps TryDecodeBase64 and turns its false into an exception.
 */
#include "foundation/base64.h"

#include "platform/exception.h"

namespace brennic {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kLineLength = 76;

int SextetOf(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c - u'A';
  if (c >= u'a' && c <= u'z') return c - u'a' + 26;
  if (c >= u'0' && c <= u'9') return c - u'0' + 52;
  if (c == u'+') return 62;
  if (c == u'/') return 63;
  return -1;
}

}  // namespace

String EncodeBase64Lines(std::string_view bytes) {
  String out;
  int column = 0;
  auto put = [&](char c) {
    out += static_cast<char16_t>(c);
    if (++column == kLineLength) {
      out += u"\r\n";
      column = 0;
    }
  };
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t left = bytes.size() - i;
    // The cast to an unsigned byte keeps a char above 0x7F from spreading its sign bits over the
    // group. The single byte 0x41 gives 0x410000 and so QQ==.
    uint32_t group = static_cast<uint8_t>(bytes[i]) << 16;
    if (left > 1) group |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    if (left > 2) group |= static_cast<uint8_t>(bytes[i + 2]);
    put(kAlphabet[(group >> 18) & 63]);
    put(kAlphabet[(group >> 12) & 63]);
    put(left > 1 ? kAlphabet[(group >> 6) & 63] : '=');
    put(left > 2 ? kAlphabet[group & 63] : '=');
  }
  return out;
}

bool TryDecodeBase64(const String& text, AnsiStr& bytes) {
  String body;
  for (char16_t c : text) {
    if (c != u'\r' && c != u'\n') body += c;
  }
  bytes.clear();
  if (body.size() % 4 != 0) return false;
  for (size_t i = 0; i < body.size(); i += 4) {
    const bool last = i + 4 == body.size();
    int padding = 0;
    // Only the last group may be padded; an equals sign elsewhere reaches SextetOf, which answers
    // -1.
    if (last && body[i + 3] == u'=') padding = body[i + 2] == u'=' ? 2 : 1;
    uint32_t group = 0;
    for (int k = 0; k < 4 - padding; ++k) {
      const int sextet = SextetOf(body[i + k]);
      if (sextet < 0) return false;
      group |= static_cast<uint32_t>(sextet) << (18 - 6 * k);
    }
    // Bits that no byte carries must be zero, so that one byte string has one text.
    if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0)) {
      return false;
    }
    bytes += static_cast<char>(group >> 16);
    if (padding < 2) bytes += static_cast<char>((group >> 8) & 0xFF);
    if (padding < 1) bytes += static_cast<char>(group & 0xFF);
  }
  return true;
}

AnsiStr DecodeBase64(const String& text) {
  AnsiStr bytes;
  if (!TryDecodeBase64(text, bytes)) throw EConvertError(u"Invalid Base64 text.");
  return bytes;
}

}  // namespace brennic
