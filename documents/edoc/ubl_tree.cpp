/*
 * Loads a UBL document into a shared, read-only tree and answers path lookups on its elements.
 * Loading parses the text, checks the document element against the accepted kinds and only then
 * reports a naming fault. The lookups rest on two caches held by each element, one for the first
 * node a path finds and one for lists of like-named children; both fill on first use, even through
 * const methods. The number, flag and date readers fall back to a default when the element is
 * absent, but throw when it is present with a text that does not fit.
 */
#include "documents/edoc/ubl_tree.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>

#include "documents/edoc/safe_xml.h"
#include "documents/edoc/ubl_lexical.h"
#include "documents/edoc/ubl_names.h"
#include "platform/datetime.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

String PathText(const char* path) { return FromUtf8(path); }

}  // namespace

TUblTreePtr LoadUblTree(const String& xml, std::span<const char* const> roots,
                        const char* kindText) {
  auto tree = std::make_shared<TUblTree>();
  const String fault = ParseUblXml(xml, tree->Document);
  const pugi::xml_node element = tree->Document.document_element();
  // A tree without a document element yields a null node whose name is "", so it is refused here
  // as well.
  if (std::none_of(roots.begin(), roots.end(),
                   [&](const char* root) { return std::strcmp(element.name(), root) == 0; })) {
    throw EXmlDocumentError(u"UBL refused: the document element is not " + FromUtf8(kindText) +
                            u" of UBL 2.1 (found \"" + FromUtf8(element.name()) +
                            u"\", with the namespace shown as its prefix)");
  }
  // The fault waits until the root is known to be of an accepted kind; thrown earlier, it would
  // hide that the document is of another kind altogether.
  if (!fault.empty()) throw EXmlDocumentError(fault);
  return tree;
}

TUblTreePtr LoadUblTree(const String& xml, const char* root, const char* kindText) {
  return LoadUblTree(xml, std::span<const char* const>(&root, 1), kindText);
}

TUblTreePtr LoadAnyUblTree(const String& xml) {
  static constexpr const char* kRoots[] = {"inv:Invoice", "crn:CreditNote", "ord:Order"};
  return LoadUblTree(xml, kRoots, "an Invoice, a CreditNote or an Order");
}

// A miss is cached too, as a null node, so asking again for an absent path costs no second search.
pugi::xml_node TUblElement::Node(const char* path) const {
  const auto found = fNodes.find(std::string_view(path));
  if (found != fNodes.end()) return found->second;
  const pugi::xml_node node = fNode.first_element_by_path(path, '/');
  fNodes.emplace(path, node);
  return node;
}

// Splits off the last step: for "a/b/c" the parent is Node("a/b") and the list holds its children
// named c; without a slash the parent is this element. Only the first a/b found is used. The
// returned reference survives later insertions, because unordered_map does not move its elements.
const std::vector<pugi::xml_node>& TUblElement::Children(const char* path) const {
  const auto found = fChildren.find(std::string_view(path));
  if (found != fChildren.end()) return found->second;
  const char* last = std::strrchr(path, '/');
  const pugi::xml_node parent = last ? Node(std::string(path, last).c_str()) : fNode;
  std::vector<pugi::xml_node> children;
  for (const pugi::xml_node child : parent.children(last ? last + 1 : path)) {
    children.push_back(child);
  }
  return fChildren.emplace(path, std::move(children)).first->second;
}

pugi::xml_node TUblElement::Nth(const char* path, int32_t index) const {
  const std::vector<pugi::xml_node>& children = Children(path);
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (index < 0 || static_cast<size_t>(index) >= children.size()) return {};
  return children[static_cast<size_t>(index)];
}

int32_t TUblElement::Count(const char* path) const {
  return static_cast<int32_t>(Children(path).size());
}

String TUblElement::Text(const char* path) const { return FromUtf8(UblText(Node(path))); }

String TUblElement::Attribute(const char* path, const char* name) const {
  return FromUtf8(Node(path).attribute(name).value());
}

namespace {

// The value without the blanks around it, which the schema types pass over.
std::string TrimmedValue(const pugi::xml_node node) {
  const std::string value = UblText(node);
  const size_t first = value.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return value.substr(first, value.find_last_not_of(" \t\r\n") - first + 1);
}

// The caller must ensure that at + count lies within text. Parsing has to consume the whole range:
// "05" gives 5, while "1a" stops after one character and gives -1.
int DigitsAt(std::string_view text, size_t at, size_t count) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + count, value);
  return error == std::errc() && end == text.data() + at + count ? value : -1;
}

[[noreturn]] void RefuseValue(std::string_view text, const char* path, const char16_t* what) {
  throw EXmlDocumentError(u"UBL value \"" + FromUtf8(text) + u"\" of " + PathText(path) +
                          u" is not " + what);
}

}  // namespace

double TUblElement::Number(const char* path, double absent) const {
  const pugi::xml_node node = Node(path);
  if (!node) return absent;
  const std::string text = TrimmedValue(node);
  const std::optional<double> number = XsDecimal(text);
  if (!number) RefuseValue(text, path, u"a number");
  return *number;
}

bool TUblElement::Flag(const char* path) const {
  const pugi::xml_node node = Node(path);
  if (!node) return false;
  const std::string text = TrimmedValue(node);
  const std::optional<bool> flag = XsBoolean(text);
  if (!flag) RefuseValue(text, path, u"a boolean (true, false, 1 or 0)");
  return *flag;
}

String TUblElement::Date(const char* path, const String& absent) const {
  const pugi::xml_node node = Node(path);
  if (!node) return absent;
  const std::string text = TrimmedValue(node);
  TDateTime date = 0;
  // The size test comes first, as the indexing here and the DigitsAt calls below need ten
  // characters. "2024-03-05+01:00" passes with its zone unread, "2024-03-05T10:00" does not.
  const bool shaped = text.size() >= 10 && text[4] == '-' && text[7] == '-' &&
                      (text.size() == 10 || text[10] == 'Z' || text[10] == '+' || text[10] == '-');
  if (!shaped ||
      !TryEncodeDate(DigitsAt(text, 0, 4), DigitsAt(text, 5, 2), DigitsAt(text, 8, 2), date)) {
    RefuseValue(text, path, u"a yyyy-mm-dd date");
  }
  return IntToStr(DateTimeToUnix(date));
}

}  // namespace brennic
