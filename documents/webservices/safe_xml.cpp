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

std::string Utf8(std::u16string_view text) { return ToUtf8(text); }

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

std::string XmlText(const pugi::xml_node& node, unsigned flags) {
  struct TStringWriter : pugi::xml_writer {
    std::string Text;
    void write(const void* data, size_t size) override {
      Text.append(static_cast<const char*>(data), size);
    }
  } out;
  node.print(out, "", pugi::format_raw | flags, pugi::encoding_utf8);
  // pugixml writes a carriage return in text as it is, and every reader turns a raw one into a
  // line feed: as a character reference it survives. Nothing else in raw output holds one.
  std::string text;
  text.reserve(out.Text.size());
  for (const char c : out.Text) {
    if (c == '\r') {
      text += "&#13;";
    } else {
      text += c;
    }
  }
  return text;
}

String DefaultNamespaceOf(const pugi::xml_node& node) {
  for (pugi::xml_node scope = node; scope; scope = scope.parent()) {
    if (const pugi::xml_attribute declared = scope.attribute("xmlns")) {
      return FromUtf8(declared.value());
    }
  }
  return String();
}

bool IsElementNamed(const pugi::xml_node& node, std::u16string_view name, const String& uri) {
  return node.type() == pugi::node_element && LocalName(node) == name && NamespaceOf(node) == uri;
}

String LocalName(const pugi::xml_node& element) {
  const std::string_view name = element.name();
  const size_t colon = name.find(':');
  return FromUtf8(colon == name.npos ? name : name.substr(colon + 1));
}

String NamespaceOf(const pugi::xml_node& element) {
  const std::string_view name = element.name();
  const size_t colon = name.find(':');
  const std::string attribute =
      colon == name.npos ? std::string("xmlns") : "xmlns:" + std::string(name.substr(0, colon));
  for (pugi::xml_node scope = element; scope; scope = scope.parent()) {
    if (const pugi::xml_attribute declared = scope.attribute(attribute.c_str())) {
      return FromUtf8(declared.value());
    }
  }
  return String();
}

}  // namespace brennic
