/*
 * Walks the lines of one loaded file and hands out typed fields of the current row. The
 * constructor checks the header and finds the last line with content; Next then splits one line
 * into fFields, and the readers convert from there, so Next must have returned true before a
 * reader is called. Malformed fields end in Fail, which throws, so a returned value needs no
 * further check for form. The list and the suffix are not copied and must outlive the object.
 */
#include "tables/gl/property_tax/csv_rows.h"

#include <charconv>
#include <cmath>
#include <string>

#include "foundation/date_parsing.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/token_texts.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

bool IsBlankLine(const String& line) { return Trim(line).empty(); }

String WithoutSpaces(const String& text) {
  String result;
  for (const char16_t ch : text) {
    if (ch != u' ') result.push_back(ch);
  }
  return result;
}

// The plain ASCII form of a number text, or empty when it holds anything else.
std::string AsciiNumber(const String& text, const char16_t* allowed) {
  std::string ascii;
  for (const char16_t ch : text) {
    if (std::u16string_view(allowed).find(ch) == std::u16string_view::npos) return std::string();
    ascii.push_back(static_cast<char>(ch));
  }
  // std::from_chars takes a minus sign but no plus sign, so "+5" has to become "5" first.
  if (!ascii.empty() && ascii[0] == '+') ascii.erase(0, 1);
  return ascii;
}

}  // namespace

TCsvRows::TCsvRows(const TCsvStringList& list, const char16_t* suffix,
                   std::vector<const char16_t*> columns, size_t headerColumns)
    : fList(list), fSuffix(suffix), fColumns(std::move(columns)) {
  if (fList.Lines.empty()) Fail(0, String());
  CheckHeader(headerColumns);
  // With a header, two data rows and two blank lines the index goes from 4 down to 2. A file with
  // only a header ends at 0, and Next answers false at once.
  fLastDataLine = fList.Lines.size() - 1;
  while (fLastDataLine > 0 && IsBlankLine(fList.Lines[fLastDataLine])) --fLastDataLine;
}

void TCsvRows::CheckHeader(size_t headerColumns) const {
  String rest = fList.Lines[0];
  for (size_t i = 0; i < headerColumns; ++i) {
    String token;
    ExtractToken(rest, ';', token);
    if (CompareTextIcelandic(token, fColumns[i]) != 0) {
      throw Exception(FormatCatalogMessage(
          u"Villa í fyrirsagnarlínu CSV-skrár.%sBjóst við:\"%s\" en fann \"%s\"",
          {String(u"\n"), UpperCase(fColumns[i]), token}, 3032159));
    }
  }
}

bool TCsvRows::Next() {
  if (fLine >= fLastDataLine) return false;
  ++fLine;
  const String& line = fList.Lines[fLine];
  if (IsBlankLine(line)) Fail(0, line);
  fFields.clear();
  String rest = line;
  bool more = true;
  while (fFields.size() < fColumns.size()) {
    // The row ran out of separators before all columns were filled. With three columns "a;b" fails
    // on the third, while "a;b;" passes with an empty third field. Fields beyond the expected
    // columns are ignored.
    if (!more) Fail(fFields.size(), String());
    // Must be asked before ExtractToken, which takes the separator out of the rest.
    more = rest.find(u';') != String::npos;
    String token;
    ExtractToken(rest, ';', token);
    fFields.push_back(token);
  }
  return true;
}

void TCsvRows::Fail(size_t column, const String& found) const {
  throw Exception(Format(u"Villa í skránni %s, lína %d, dálkur %s: ógilt gildi \"%s\"",
                         {String(fSuffix), static_cast<int32_t>(fLine + 1),
                          String(fColumns[column]), found}));
}

String TCsvRows::Text(size_t column) const { return fFields[column]; }

// Spaces are removed anywhere, so "1 234.5" gives 1234.5, and an empty field is 0. A decimal comma
// is not among the allowed characters and fails.
double TCsvRows::Amount(size_t column) const {
  const String text = WithoutSpaces(fFields[column]);
  if (text.empty()) return 0;
  const std::string ascii = AsciiNumber(text, u"+-.0123456789eE");
  double value = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (ascii.empty() || error != std::errc() || end != ascii.data() + ascii.size() ||
      !std::isfinite(value)) {
    Fail(column, fFields[column]);
  }
  return value;
}

// Unlike Amount and Date, an empty field is an error here. Spaces inside the number and values
// outside 32 bits fail too.
int32_t TCsvRows::Integer(size_t column) const {
  const std::string ascii = AsciiNumber(Trim(fFields[column]), u"+-0123456789");
  int32_t value = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (ascii.empty() || error != std::errc() || end != ascii.data() + ascii.size()) {
    Fail(column, fFields[column]);
  }
  return value;
}

uint32_t TCsvRows::Date(size_t column) const {
  const String text = Trim(fFields[column]);
  if (text.empty()) return 0;
  const uint32_t date = StrToDateRec(text);
  if (date == 0 || !IsValidDateRec(date)) Fail(column, fFields[column]);
  return date;
}

// "123456789" becomes "0123456789"; text of any other length passes unchanged and unchecked.
String TCsvRows::NationId(size_t column) const {
  const String text = fFields[column];
  return text.size() == 9 ? u"0" + text : text;
}

}  // namespace brennic
