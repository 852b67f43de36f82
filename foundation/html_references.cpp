#include "foundation/html_references.h"

#include <string_view>

namespace brennic {
namespace {

struct Reference {
  char16_t character;
  const char16_t* name;
};

// The named references, in the order of the HTML 4 Latin-1 set. The ordinary space stands for
// "&nbsp;" here; U+00A0 itself has no entry and passes unchanged.
constexpr Reference kNamed[] = {
    {u'"', u"&quot;"},        {u'&', u"&amp;"},         {u'<', u"&lt;"},
    {u'>', u"&gt;"},          {u' ', u"&nbsp;"},        {u'\u00A1', u"&iexcl;"},
    {u'\u00A2', u"&cent;"},   {u'\u00A3', u"&pound;"},  {u'\u00A4', u"&curren;"},
    {u'\u00A5', u"&yen;"},    {u'\u00A6', u"&brvbar;"}, {u'\u00A7', u"&sect;"},
    {u'\u00A8', u"&uml;"},    {u'\u00A9', u"&copy;"},   {u'\u00AA', u"&ordf;"},
    {u'\u00AB', u"&laquo;"},  {u'\u00AC', u"&not;"},    {u'\u00AD', u"&shy;"},
    {u'\u00AE', u"&reg;"},    {u'\u00AF', u"&macr;"},   {u'\u00B0', u"&deg;"},
    {u'\u00B1', u"&plusmn;"}, {u'\u00B2', u"&sup2;"},   {u'\u00B3', u"&sup3;"},
    {u'\u00B4', u"&acute;"},  {u'\u00B5', u"&micro;"},  {u'\u00B6', u"&para;"},
    {u'\u00B7', u"&middot;"}, {u'\u00B8', u"&cedil;"},  {u'\u00B9', u"&sup1;"},
    {u'\u00BA', u"&ordm;"},   {u'\u00BB', u"&raquo;"},  {u'\u00BC', u"&frac14;"},
    {u'\u00BD', u"&frac12;"}, {u'\u00BE', u"&frac34;"}, {u'\u00BF', u"&iquest;"},
    {u'\u00C0', u"&Agrave;"}, {u'\u00C1', u"&Aacute;"}, {u'\u00C2', u"&Acirc;"},
    {u'\u00C3', u"&Atilde;"}, {u'\u00C4', u"&Auml;"},   {u'\u00C5', u"&Aring;"},
    {u'\u00C6', u"&AElig;"},  {u'\u00C7', u"&Ccedil;"}, {u'\u00C8', u"&Egrave;"},
    {u'\u00C9', u"&Eacute;"}, {u'\u00CA', u"&Ecirc;"},  {u'\u00CB', u"&Euml;"},
    {u'\u00CC', u"&Igrave;"}, {u'\u00CD', u"&Iacute;"}, {u'\u00CE', u"&Icirc;"},
    {u'\u00CF', u"&Iuml;"},   {u'\u00D0', u"&ETH;"},    {u'\u00D1', u"&Ntilde;"},
    {u'\u00D2', u"&Ograve;"}, {u'\u00D3', u"&Oacute;"}, {u'\u00D4', u"&Ocirc;"},
    {u'\u00D5', u"&Otilde;"}, {u'\u00D6', u"&Ouml;"},   {u'\u00D7', u"&times;"},
    {u'\u00D8', u"&Oslash;"}, {u'\u00D9', u"&Ugrave;"}, {u'\u00DA', u"&Uacute;"},
    {u'\u00DB', u"&Ucirc;"},  {u'\u00DC', u"&Uuml;"},   {u'\u00DD', u"&Yacute;"},
    {u'\u00DE', u"&THORN;"},  {u'\u00DF', u"&szlig;"},  {u'\u00E0', u"&agrave;"},
    {u'\u00E1', u"&aacute;"}, {u'\u00E2', u"&acirc;"},  {u'\u00E3', u"&atilde;"},
    {u'\u00E4', u"&auml;"},   {u'\u00E5', u"&aring;"},  {u'\u00E6', u"&aelig;"},
    {u'\u00E7', u"&ccedil;"}, {u'\u00E8', u"&egrave;"}, {u'\u00E9', u"&eacute;"},
    {u'\u00EA', u"&ecirc;"},  {u'\u00EB', u"&euml;"},   {u'\u00EC', u"&igrave;"},
    {u'\u00ED', u"&iacute;"}, {u'\u00EE', u"&icirc;"},  {u'\u00EF', u"&iuml;"},
    {u'\u00F0', u"&eth;"},    {u'\u00F1', u"&ntilde;"}, {u'\u00F2', u"&ograve;"},
    {u'\u00F3', u"&oacute;"}, {u'\u00F4', u"&ocirc;"},  {u'\u00F5', u"&otilde;"},
    {u'\u00F6', u"&ouml;"},   {u'\u00F7', u"&divide;"}, {u'\u00F8', u"&oslash;"},
    {u'\u00F9', u"&ugrave;"}, {u'\u00FA', u"&uacute;"}, {u'\u00FB', u"&ucirc;"},
    {u'\u00FC', u"&uuml;"},   {u'\u00FD', u"&yacute;"}, {u'\u00FE', u"&thorn;"},
    {u'\u00FF', u"&yuml;"},
};

// The decimal references of the Icelandic letters that arrive from HTML input; "&#160;" gives
// the ordinary space.
constexpr Reference kNumeric[] = {
    {u'Á', u"&#193;"}, {u'Æ', u"&#198;"}, {u'É', u"&#201;"}, {u'Í', u"&#205;"}, {u'Ð', u"&#208;"},
    {u'Ó', u"&#211;"}, {u'Ö', u"&#214;"}, {u'Ú', u"&#218;"}, {u'Ý', u"&#221;"}, {u'Þ', u"&#222;"},
    {u'á', u"&#225;"}, {u'æ', u"&#230;"}, {u'é', u"&#233;"}, {u'í', u"&#237;"}, {u'ð', u"&#240;"},
    {u'ó', u"&#243;"}, {u'ö', u"&#246;"}, {u'ú', u"&#250;"}, {u'ý', u"&#253;"}, {u'þ', u"&#254;"},
    {u' ', u"&#160;"},
};

const char16_t* NamedReferenceOf(char16_t c) {
  for (const Reference& r : kNamed) {
    if (r.character == c) return r.name;
  }
  return nullptr;
}

// The named reference that text starts with at position, or nullptr.
const Reference* NamedReferenceAt(std::u16string_view text, size_t position) {
  for (const Reference& r : kNamed) {
    if (text.substr(position).starts_with(r.name)) return &r;
  }
  return nullptr;
}

}  // namespace

String TextToHtml(const String& text) {
  String html;
  for (char16_t c : text) {
    if (c == u'\n') {
      html += u"</br>";
    } else if (const char16_t* name = NamedReferenceOf(c)) {
      html += name;
    } else {
      html += c;
    }
  }
  return html;
}

String HtmlNumericToText(const String& text) {
  String result = text;
  for (const Reference& r : kNumeric) {
    const std::u16string_view name(r.name);
    for (size_t at = result.find(name); at != String::npos; at = result.find(name, at + 1)) {
      result.replace(at, name.size(), 1, r.character);
    }
  }
  return result;
}

String HtmlToText(const String& html) {
  const String text = HtmlNumericToText(html);
  String result;
  for (size_t i = 0; i < text.size();) {
    const Reference* r = text[i] == u'&' ? NamedReferenceAt(text, i) : nullptr;
    if (r) {
      result += r->character;
      i += std::char_traits<char16_t>::length(r->name);
    } else {
      result += text[i++];
    }
  }
  return result;
}

}  // namespace brennic
