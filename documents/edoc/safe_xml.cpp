#include "documents/edoc/safe_xml.h"

#include <pugixml.hpp>

#include "documents/edoc/xml_references.h"
#include "documents/edoc/xml_well_formed.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

size_t Utf8Size(const String& text) {
  size_t size = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < 0x80) {
      size += 1;
    } else if (c < 0x800) {
      size += 2;
    } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
               text[i + 1] <= 0xDFFF) {
      size += 4;
      ++i;
    } else {
      size += 3;  // an unpaired surrogate is written as U+FFFD
    }
  }
  return size;
}

[[noreturn]] void Refuse(pugi::xml_document& document, const String& what, ptrdiff_t offset,
                         const String& why = String()) {
  document.reset();
  throw EXmlDocumentError(u"XML refused: " + what + u" at offset " + IntToStr(offset) + why);
}

// The parser reads a DOCTYPE, a second document element, undeclared entities and references to
// characters XML forbids without an error.
void RefuseWhatTheParserLetThrough(const std::string& utf8, pugi::xml_document& document) {
  bool element = false;
  for (const pugi::xml_node node : document.children()) {
    if (node.type() == pugi::node_doctype) {
      Refuse(document, u"a DOCTYPE", node.offset_debug(),
             u" (document type definitions and entities are not read)");
    }
    if (node.type() == pugi::node_element) {
      if (element) Refuse(document, u"a second document element", node.offset_debug());
      element = true;
    }
  }
  const TXmlTextFault fault = FindXmlTextFault(utf8);
  if (!fault.what.empty()) {
    Refuse(document, FromUtf8(fault.what), static_cast<ptrdiff_t>(fault.offset));
  }
}

// All but the conforming parser's check; the text in UTF-8.
std::string ParseTree(const String& text, pugi::xml_document& document) {
  document.reset();
  const size_t size = Utf8Size(text);
  if (size > kMaxXmlTextBytes) {
    throw EXmlDocumentError(u"XML refused: the text is " + IntToStr(static_cast<int64_t>(size)) +
                            u" bytes, more than the " +
                            IntToStr(static_cast<int64_t>(kMaxXmlTextBytes)) + u" allowed");
  }
  std::string utf8 = ToUtf8(text);
  // parse_doctype keeps the DOCTYPE as a node so that it can be seen and refused; parse_ws_pcdata
  // keeps a text of blanks alone, which is as much the element's text as any other.
  const pugi::xml_parse_result parsed = document.load_buffer(
      utf8.data(), utf8.size(), pugi::parse_default | pugi::parse_doctype | pugi::parse_ws_pcdata,
      pugi::encoding_utf8);
  if (!parsed) {
    document.reset();
    throw EXmlDocumentError(u"XML parse error at offset " + IntToStr(parsed.offset) + u": " +
                            FromUtf8(parsed.description()));
  }
  RefuseWhatTheParserLetThrough(utf8, document);
  return utf8;
}

void CheckText(const std::string& utf8, pugi::xml_document& document,
               void (*check)(std::string_view)) {
  try {
    check(utf8);
  } catch (...) {
    document.reset();
    throw;
  }
}

}  // namespace

void ParseSafeXml(const String& text, pugi::xml_document& document) {
  CheckText(ParseTree(text, document), document, CheckWellFormedXml);
}

String ParseSafeNamespacedXml(const String& text, pugi::xml_document& document,
                              String (*name)(pugi::xml_document&)) {
  const std::string utf8 = ParseTree(text, document);
  String fault = name(document);
  if (fault.empty()) CheckText(utf8, document, CheckNamespaceWellFormedXml);
  return fault;
}

}  // namespace brennic
