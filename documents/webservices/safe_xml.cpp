// Outside XML (answers and the fragments a caller hands in) is parsed by one set of rules.
#include <vector>

#include "documents/webservices/codec_internal.h"
#include "documents/webservices/web_service_contracts.h"

namespace brennic {
namespace {

String Number(size_t n) { return FromUtf8(std::to_string(n)); }

[[noreturn]] void Refuse(const String& what, size_t offset) {
  throw EWebServiceError(what + u" (offset " + Number(offset) + u").");
}

}  // namespace

void ParseSafely(pugi::xml_document& document, std::string_view xml, bool fragment) {
  if (xml.size() > kMaxAnswerBytes) {
    throw EWebServiceError(u"The XML is larger than " + Number(kMaxAnswerBytes) + u" bytes.");
  }
  // parse_doctype keeps a declaration as a node so that it can be refused; pugixml expands no
  // entity but XML's own and character references in any case.
  unsigned options = pugi::parse_default | pugi::parse_doctype;
  if (fragment) options |= pugi::parse_fragment;
  const pugi::xml_parse_result parsed =
      document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_auto);
  if (!parsed) {
    Refuse(u"The XML is not well formed: " + FromUtf8(parsed.description()),
           static_cast<size_t>(parsed.offset));
  }
  // An explicit stack: the depth check must not recurse as deep as the input.
  std::vector<std::pair<pugi::xml_node, int>> pending{{document, 0}};
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    if (node.type() == pugi::node_doctype) {
      Refuse(u"The XML holds a document type declaration, which is refused",
             static_cast<size_t>(node.offset_debug()));
    }
    if (node.type() != pugi::node_element && node.type() != pugi::node_document) continue;
    if (depth > kMaxElementDepth) {
      Refuse(u"The XML nests elements deeper than " + Number(kMaxElementDepth) + u" levels at \"" +
                 FromUtf8(node.name()) + u"\"",
             static_cast<size_t>(node.offset_debug()));
    }
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      pending.emplace_back(child, depth + 1);
    }
  }
}

}  // namespace brennic
