#include "documents/edoc/ubl_names.h"

#include <string_view>
#include <unordered_map>
#include <vector>

#include "documents/edoc/safe_xml.h"
#include "documents/edoc/ubl_namespaces.h"

namespace brennic {
namespace {

// The schemas whose elements we name, by the name that follows the common namespace start.
constexpr struct {
  std::string_view schema;
  const char* ns;
} kNamespaces[] = {
    {"CommonAggregateComponents-2", "cac"},
    {"CommonBasicComponents-2", "cbc"},
    {"CommonExtensionComponents-2", "ext"},
    {"Invoice-2", "inv"},
    {"CreditNote-2", "crn"},
    {"Order-2", "ord"},
};

const char* NamespaceOf(std::string_view uri) {
  if (!uri.starts_with(kUblSchemaNamespace)) return "-";
  uri.remove_prefix(kUblSchemaNamespace.size());
  for (const auto& known : kNamespaces) {
    if (uri == known.schema) return known.ns;
  }
  return "-";
}

// The namespace declarations in scope while the elements are walked in document order. Each
// prefix ("" for the default namespace) has the stack of what its declarations stand for,
// innermost last; an element's own declarations are pushed when it is entered and popped when
// it is left. The prefixes are views of the attribute names, which live as long as the document.
class TNamespaceScope {
 public:
  void Enter(pugi::xml_node element) {
    fMarks.push_back(fPushed.size());
    for (const pugi::xml_attribute attribute : element.attributes()) {
      const std::string_view name = attribute.name();
      if (name != "xmlns" && !name.starts_with("xmlns:")) continue;
      std::vector<const char*>& stack = fBindings[name.substr(name == "xmlns" ? 5 : 6)];
      stack.push_back(NamespaceOf(attribute.value()));
      fPushed.push_back(&stack);
    }
  }

  void Leave() {
    for (size_t n = fPushed.size() - fMarks.back(); n > 0; --n) {
      fPushed.back()->pop_back();
      fPushed.pop_back();
    }
    fMarks.pop_back();
  }

  const char* NamespaceOfPrefix(std::string_view prefix) const {
    const auto found = fBindings.find(prefix);
    return found == fBindings.end() || found->second.empty() ? "-" : found->second.back();
  }

 private:
  std::unordered_map<std::string_view, std::vector<const char*>> fBindings;
  std::vector<std::vector<const char*>*> fPushed;  // the stacks pushed, in order
  std::vector<size_t> fMarks;                      // fPushed's size as each open element began
};

void Rename(pugi::xml_node element, const TNamespaceScope& scope, std::string& name) {
  const std::string_view written = element.name();
  const size_t colon = written.find(':');
  const std::string_view prefix = colon == std::string_view::npos ? "" : written.substr(0, colon);
  name = scope.NamespaceOfPrefix(prefix);
  name += ':';
  name += colon == std::string_view::npos ? written : written.substr(colon + 1);
  element.set_name(name.c_str());
}

// Walks the tree without recursion: a document may nest deeper than the stack allows.
void NameByNamespace(pugi::xml_document& document) {
  TNamespaceScope scope;
  std::string name;
  pugi::xml_node node = document.first_child();
  while (node) {
    const bool element = node.type() == pugi::node_element;
    if (element) {
      scope.Enter(node);
      Rename(node, scope, name);
      if (node.first_child()) {
        node = node.first_child();
        continue;
      }
      scope.Leave();
    }
    while (node && !node.next_sibling()) {
      node = node.parent();
      if (node.type() == pugi::node_element) scope.Leave();
    }
    node = node.next_sibling();
  }
}

}  // namespace

void ParseUblXml(const String& xml, pugi::xml_document& document) {
  ParseSafeXml(xml, document);
  NameByNamespace(document);
}

std::string UblText(pugi::xml_node node) {
  std::string text;
  for (const pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      text += child.value();
    }
  }
  return text;
}

}  // namespace brennic
