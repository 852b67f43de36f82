#include "documents/edoc/safe_xml.h"

#include <pugixml.hpp>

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

}  // namespace

void ParseSafeXml(const String& text, pugi::xml_document& document) {
  document.reset();
  const size_t size = Utf8Size(text);
  if (size > kMaxXmlTextBytes) {
    throw EXmlDocumentError(u"XML refused: the text is " + IntToStr(static_cast<int64_t>(size)) +
                            u" bytes, more than the " +
                            IntToStr(static_cast<int64_t>(kMaxXmlTextBytes)) + u" allowed");
  }
  const std::string utf8 = ToUtf8(text);
  // parse_doctype keeps the DOCTYPE as a node so that it can be seen and refused.
  const pugi::xml_parse_result parsed = document.load_buffer(
      utf8.data(), utf8.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
  if (!parsed) {
    document.reset();
    throw EXmlDocumentError(u"XML parse error at offset " + IntToStr(parsed.offset) + u": " +
                            FromUtf8(parsed.description()));
  }
  for (const pugi::xml_node node : document.children()) {
    if (node.type() != pugi::node_doctype) continue;
    const ptrdiff_t offset = node.offset_debug();
    document.reset();
    throw EXmlDocumentError(u"XML refused: a DOCTYPE at offset " + IntToStr(offset) +
                            u" (document type definitions and entities are not read)");
  }
}

}  // namespace brennic
