/*
 * Converts the bytes of a file to lines and back, with the encoding carried in the list between
 * the two. Reading picks the decoder from the byte-order mark, removes the mark and splits the
 * text; writing joins the lines and puts the mark back. The original line endings are not
 * remembered, so a file with bare LF is written with CR LF.
 */
#include "tables/gl/property_tax/csv_text_lines.h"

namespace brennic {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

String FromUtf16(std::string_view bytes, bool bigEndian) {
  String text;
  text.reserve(bytes.size() / 2);
  // An odd byte at the end has no partner and is dropped: five bytes give two characters.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    // The cast to unsigned keeps bytes of 0x80 and above from being sign-extended and spilling
    // into the other half of the character.
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    text.push_back(static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a));
  }
  return text;
}

std::string ToUtf16(const String& text, bool bigEndian) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes.push_back(bigEndian ? high : low);
    bytes.push_back(bigEndian ? low : high);
  }
  return bytes;
}

// CR LF, LF and CR each end a line; a last line without an ending still counts.
std::vector<String> SplitLines(const String& text) {
  std::vector<String> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    lines.push_back(text.substr(start, i - start));
    // Skips the LF of a CR LF pair; otherwise each such ending would add an empty line.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  // Text that ends with a line ending adds nothing here, so "a\r\nb\r\n" gives two lines, not
  // three.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

TCsvStringList CsvLinesFromBytes(std::string_view bytes) {
  TCsvStringList list;
  String text;
  if (bytes.starts_with(kUtf8Mark)) {
    list.Encoding = TCsvEncoding::Utf8;
    text = FromUtf8(bytes.substr(kUtf8Mark.size()));
  } else if (bytes.starts_with(kUtf16LEMark)) {
    list.Encoding = TCsvEncoding::Utf16LE;
    text = FromUtf16(bytes.substr(kUtf16LEMark.size()), false);
  } else if (bytes.starts_with(kUtf16BEMark)) {
    list.Encoding = TCsvEncoding::Utf16BE;
    text = FromUtf16(bytes.substr(kUtf16BEMark.size()), true);
  } else {
    text = FromAnsi(bytes);
  }
  list.Lines = SplitLines(text);
  return list;
}

std::string CsvLinesToBytes(const TCsvStringList& list) {
  String text;
  for (const String& line : list.Lines) text += line + u"\r\n";
  switch (list.Encoding) {
    case TCsvEncoding::Utf8: return std::string(kUtf8Mark) + ToUtf8(text);
    case TCsvEncoding::Utf16LE: return std::string(kUtf16LEMark) + ToUtf16(text, false);
    case TCsvEncoding::Utf16BE: return std::string(kUtf16BEMark) + ToUtf16(text, true);
    case TCsvEncoding::Ansi: break;
  }
  const AnsiStr ansi = ToAnsi(text);
  return std::string(ansi.begin(), ansi.end());
}

}  // namespace brennic
