#include "documents/edoc/ubl_names.h"

#include <string_view>
#include <unordered_map>
#include <vector>

#include "documents/edoc/safe_xml.h"
#include "documents/edoc/ubl_component_names.h"
#include "documents/edoc/ubl_namespaces.h"
#include "platform/numbers.h"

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

// What an element's name tells of its namespace.
enum class TNamed {
  kOurs,        // one of the namespaces above
  kOther,       // another namespace
  kNone,        // no namespace: no default namespace is declared, or it is undeclared
  kUndeclared,  // a prefix that no declaration binds (or one "declared" empty, which XML forbids)
};

// nullptr for the empty text, which is no namespace.
const char* NamespaceOf(std::string_view uri) {
  if (uri.empty()) return nullptr;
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

  // ns is set to the name of the namespace, "-" for any but ours.
  TNamed NamespaceOfPrefix(std::string_view prefix, const char*& ns) const {
    const auto found = fBindings.find(prefix);
    ns = found == fBindings.end() || found->second.empty() ? nullptr : found->second.back();
    if (ns == nullptr) {
      ns = "-";
      if (prefix == "xml") return TNamed::kOther;  // bound by XML itself
      return prefix.empty() ? TNamed::kNone : TNamed::kUndeclared;
    }
    return *ns == '-' ? TNamed::kOther : TNamed::kOurs;
  }

 private:
  std::unordered_map<std::string_view, std::vector<const char*>> fBindings;
  std::vector<std::vector<const char*>*> fPushed;  // the stacks pushed, in order
  std::vector<size_t> fMarks;                      // fPushed's size as each open element began
};

// undeclared is given the name as written when its prefix is undeclared.
TNamed Rename(pugi::xml_node element, const TNamespaceScope& scope, std::string& name,
              std::string& undeclared) {
  const std::string_view written = element.name();
  const size_t colon = written.find(':');
  const std::string_view prefix = colon == std::string_view::npos ? "" : written.substr(0, colon);
  const char* ns = nullptr;
  const TNamed named = scope.NamespaceOfPrefix(prefix, ns);
  if (named == TNamed::kUndeclared) undeclared = written;
  name = ns;
  name += ':';
  name += colon == std::string_view::npos ? written : written.substr(colon + 1);
  element.set_name(name.c_str());
  return named;
}

// The names of the element's ancestors below the document element, without their namespaces,
// each followed by "/".
std::string AncestorPath(pugi::xml_node element) {
  std::string path;
  for (pugi::xml_node parent = element.parent(); parent.parent().type() == pugi::node_element;
       parent = parent.parent()) {
    const std::string_view name = parent.name();
    path.insert(0, std::string(name.substr(name.find(':') + 1)) + "/");
  }
  return path;
}

// The component namespaces, the schemas that declare their names, and what the messages call
// their components.
constexpr struct {
  std::string_view ns;
  unsigned schema;
  const char* kind;
} kComponentNamespaces[] = {
    {"cbc", kUblBasicComponent, "basic"},
    {"cac", kUblAggregateComponent, "aggregate"},
    {"ext", kUblExtensionComponent, "extension"},
};

String NamespaceText(std::string_view ns) {
  for (const auto& known : kNamespaces) {
    if (ns == known.ns) return FromUtf8(kUblSchemaNamespace) + FromUtf8(known.schema);
  }
  return String();
}

// Where an element of the name belongs: the namespaces of the schemas that declare it, or those
// of the basic and the aggregate components for a name UBL 2.1 does not declare.
String WhereComponentsBelong(unsigned schemas) {
  if (schemas == 0) schemas = kUblBasicComponent | kUblAggregateComponent;
  String where;
  for (const auto& component : kComponentNamespaces) {
    if ((schemas & component.schema) == 0) continue;
    where += (where.empty() ? u"its " : u", its ") + FromUtf8(component.kind) +
             u" components belong to " + NamespaceText(component.ns);
  }
  return where;
}

// Below the document element every element is a component of UBL's in the namespace the schemas
// give its name, or an extension's content, which belongs to other schemas but must name its
// namespace too. A name UBL 2.1 does not declare is left to whoever reads it, in any component
// namespace: none of ours reads it. The document namespaces hold only the document element.
String NamingFault(pugi::xml_node element, TNamed named, std::string_view written, bool extension) {
  const std::string_view name = element.name();
  if (named == TNamed::kUndeclared) {
    const std::string prefix(written.substr(0, written.find(':')));
    return u"XML refused: the element \"" + FromUtf8(AncestorPath(element)) + FromUtf8(written) +
           u"\" has the prefix \"" + FromUtf8(prefix) +
           u"\", which no namespace declaration binds, at offset " +
           IntToStr(static_cast<int64_t>(element.offset_debug()));
  }
  if (extension && named != TNamed::kNone) return String();
  const size_t colon = name.find(':');
  const std::string_view ns = name.substr(0, colon);
  const std::string_view local = name.substr(colon + 1);
  const unsigned schemas = UblComponentSchemas(local);
  unsigned own = 0;
  for (const auto& component : kComponentNamespaces) {
    if (ns == component.ns) own = component.schema;
  }
  if (named == TNamed::kOurs && own != 0 && (schemas == 0 || (schemas & own) != 0)) {
    return String();
  }
  const String where = named == TNamed::kOurs ? NamespaceText(ns) : u"no UBL namespace";
  return u"UBL refused: the element \"" + FromUtf8(AncestorPath(element)) + FromUtf8(local) +
         u"\" of the document lies in " + where + u" (" + WhereComponentsBelong(schemas) + u")";
}

// Walks the tree without recursion: a document may nest deeper than the stack allows. Stops at
// the first fault.
String NameByNamespace(pugi::xml_document& document) {
  TNamespaceScope scope;
  std::string name;
  std::string undeclared;
  int depth = 0;      // the document element's is 1
  int extension = 0;  // the depth of the extension content the walk is in; 0 outside
  const auto leave = [&] {
    scope.Leave();
    if (extension == depth) extension = 0;
    --depth;
  };
  pugi::xml_node node = document.first_child();
  while (node) {
    if (node.type() == pugi::node_element) {
      ++depth;
      scope.Enter(node);
      const TNamed named = Rename(node, scope, name, undeclared);
      if (depth > 1) {
        String fault = NamingFault(node, named, undeclared, extension != 0);
        if (!fault.empty()) return fault;
      }
      if (extension == 0 && name == "ext:ExtensionContent") extension = depth;
      if (node.first_child()) {
        node = node.first_child();
        continue;
      }
      leave();
    }
    while (node && !node.next_sibling()) {
      node = node.parent();
      if (node.type() == pugi::node_element) leave();
    }
    node = node.next_sibling();
  }
  return String();
}

}  // namespace

String ParseUblXml(const String& xml, pugi::xml_document& document) {
  return ParseSafeNamespacedXml(xml, document, NameByNamespace);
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
