#include "documents/edoc/ubl_tree.h"

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "documents/edoc/safe_xml.h"
#include "documents/edoc/ubl_namespaces.h"
#include "platform/datetime.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// The schemas this reader knows, by the name that follows the common namespace start.
constexpr struct {
  std::string_view schema;
  const char* prefix;
} kNamespaces[] = {
    {"CommonAggregateComponents-2", "cac"},
    {"CommonBasicComponents-2", "cbc"},
    {"Invoice-2", "inv"},
    {"CreditNote-2", "crn"},
    {"Order-2", "ord"},
};

const char* PrefixOf(std::string_view uri) {
  if (uri.substr(0, kUblSchemaNamespace.size()) != kUblSchemaNamespace) return "-";
  uri.remove_prefix(kUblSchemaNamespace.size());
  for (const auto& ns : kNamespaces) {
    if (uri == ns.schema) return ns.prefix;
  }
  return "-";
}

// Walks the elements in document order, keeping the namespace declarations in scope by depth.
class TNameRewriter : public pugi::xml_tree_walker {
 public:
  bool for_each(pugi::xml_node& node) override {
    if (node.type() != pugi::node_element) return true;
    const int level = depth();
    while (!fScope.empty() && fScope.back().level >= level) fScope.pop_back();
    for (const pugi::xml_attribute attribute : node.attributes()) {
      const char* name = attribute.name();
      if (std::strcmp(name, "xmlns") == 0) {
        fScope.push_back({level, std::string(), attribute.value()});
      } else if (std::strncmp(name, "xmlns:", 6) == 0) {
        fScope.push_back({level, name + 6, attribute.value()});
      }
    }
    const std::string name = node.name();
    const size_t colon = name.find(':');
    const std::string prefix = colon == std::string::npos ? std::string() : name.substr(0, colon);
    const std::string local = colon == std::string::npos ? name : name.substr(colon + 1);
    node.set_name((std::string(PrefixOf(UriOf(prefix))) + ":" + local).c_str());
    return true;
  }

 private:
  struct Binding {
    int level;
    std::string prefix;
    std::string uri;
  };

  std::string UriOf(const std::string& prefix) const {
    for (auto it = fScope.rbegin(); it != fScope.rend(); ++it) {
      if (it->prefix == prefix) return it->uri;
    }
    return std::string();
  }

  std::vector<Binding> fScope;
};

String PathText(const char* path) { return FromUtf8(path); }

}  // namespace

TUblTreePtr LoadUblTree(const String& xml, const char* root, const char* kindText) {
  auto tree = std::make_shared<TUblTree>();
  ParseSafeXml(xml, tree->Document);
  TNameRewriter rewriter;
  tree->Document.traverse(rewriter);
  const pugi::xml_node element = tree->Document.document_element();
  if (std::strcmp(element.name(), root) != 0) {
    throw EXmlDocumentError(u"UBL refused: the document element is not " + FromUtf8(kindText) +
                            u" of UBL 2.1 (found \"" + FromUtf8(element.name()) +
                            u"\", with the namespace shown as its prefix)");
  }
  return tree;
}

pugi::xml_node TUblElement::Node(const char* path) const {
  return fNode.first_element_by_path(path, '/');
}

pugi::xml_node TUblElement::Nth(const char* path, int32_t index) const {
  if (index < 0) return {};
  const char* last = std::strrchr(path, '/');
  const pugi::xml_node parent = last ? Node(std::string(path, last).c_str()) : fNode;
  int32_t n = 0;
  for (const pugi::xml_node child : parent.children(last ? last + 1 : path)) {
    if (n++ == index) return child;
  }
  return {};
}

int32_t TUblElement::Count(const char* path) const {
  const char* last = std::strrchr(path, '/');
  const pugi::xml_node parent = last ? Node(std::string(path, last).c_str()) : fNode;
  int32_t n = 0;
  for ([[maybe_unused]] const pugi::xml_node child : parent.children(last ? last + 1 : path)) ++n;
  return n;
}

String TUblElement::Text(const char* path) const { return FromUtf8(Node(path).text().get()); }

String TUblElement::Attribute(const char* path, const char* name) const {
  return FromUtf8(Node(path).attribute(name).value());
}

namespace {

std::string_view Trimmed(const char* text) {
  std::string_view view(text);
  const size_t first = view.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return view.substr(first, view.find_last_not_of(" \t\r\n") - first + 1);
}

int DigitsAt(std::string_view text, size_t at, size_t count) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + count, value);
  return error == std::errc() && end == text.data() + at + count ? value : -1;
}

}  // namespace

double TUblElement::Number(const char* path, double absent) const {
  const std::string_view text = Trimmed(Node(path).text().get());
  if (text.empty()) return absent;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw EXmlDocumentError(u"UBL value \"" + FromUtf8(text) + u"\" of " + PathText(path) +
                            u" is not a number");
  }
  return value;
}

bool TUblElement::Flag(const char* path) const {
  const std::string_view text = Trimmed(Node(path).text().get());
  return text == "true" || text == "1";
}

String TUblElement::Date(const char* path, const String& absent) const {
  const std::string_view text = Trimmed(Node(path).text().get());
  if (text.empty()) return absent;
  TDateTime date = 0;
  const bool shaped = text.size() >= 10 && text[4] == '-' && text[7] == '-' &&
                      (text.size() == 10 || text[10] == 'Z' || text[10] == '+' || text[10] == '-');
  if (!shaped ||
      !TryEncodeDate(DigitsAt(text, 0, 4), DigitsAt(text, 5, 2), DigitsAt(text, 8, 2), date)) {
    throw EXmlDocumentError(u"UBL value \"" + FromUtf8(text) + u"\" of " + PathText(path) +
                            u" is not a yyyy-mm-dd date");
  }
  return IntToStr(DateTimeToUnix(date));
}

}  // namespace brennic
