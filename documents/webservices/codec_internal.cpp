// The pieces of the codec that its writer, reader and envelope share.
#include "documents/webservices/codec_internal.h"

#include <string>

#include "documents/webservices/web_service_contracts.h"

namespace brennic {

std::string Utf8(std::u16string_view text) { return ToUtf8(text); }

// For C derived from B derived from A the result is A, B, C: the walk goes from C upwards and puts
// each level in front.
std::vector<std::pair<const TWsType*, void*>> RecordLevels(const TWsType& record, void* value) {
  std::vector<std::pair<const TWsType*, void*>> levels;
  for (const TWsType* level = &record; level; level = level->Parent) {
    levels.insert(levels.begin(), {level, value});
    // Converted one step at a time, since a base may lie at another address than the derived
    // struct. The root has no parent to convert to.
    if (level->Parent) value = level->ToParent(value);
  }
  return levels;
}

// A null member is allowed and gives the list type's own name.
std::u16string_view ItemElementOf(const TWsMember* member, const TWsType& list) {
  return member && !member->ItemElement.empty() ? member->ItemElement : list.ItemElement;
}

const String& TNamespaceUris::Of(const TWsNamespace& ns) {
  auto found = fUris.find(&ns);
  // Keyed by the descriptor's address. The returned reference stays valid while later URIs are
  // added, because std::map does not move its entries.
  if (found == fUris.end()) found = fUris.emplace(&ns, WebServiceNamespaceUri(ns)).first;
  return found->second;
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
  // A lower bound only: each carriage return grows from one character to five.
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
    // The nearest declaration wins, even an empty one: xmlns="" ends the search with an empty URI.
    if (const pugi::xml_attribute declared = scope.attribute("xmlns")) {
      return FromUtf8(declared.value());
    }
  }
  return String();
}

// Compares the URI, not the prefix, so a:Body and b:Body are equal when both prefixes stand for
// the same URI.
bool IsElementNamed(const pugi::xml_node& node, std::u16string_view name, const String& uri) {
  return node.type() == pugi::node_element && LocalName(node) == name && NamespaceOf(node) == uri;
}

String LocalName(const pugi::xml_node& element) {
  const std::string_view name = element.name();
  const size_t colon = name.find(':');
  // "a:Body" gives "Body"; a name without a colon is taken whole.
  return FromUtf8(colon == name.npos ? name : name.substr(colon + 1));
}

String NamespaceOf(const pugi::xml_node& element) {
  const std::string_view name = element.name();
  const size_t colon = name.find(':');
  // For "a:Body" the search is for "xmlns:a", for "Body" it is for "xmlns", starting at the
  // element itself.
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
