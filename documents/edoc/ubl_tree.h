// Inside the UBL reader: a parsed document whose elements are named by namespace and local name
// (ubl_names.h), so that paths are plain name compares whatever prefixes the sender chose.
#pragma once

#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "documents/edoc/invoice_interfaces.h"

namespace brennic {

struct TUblTree {
  pugi::xml_document Document;
};
using TUblTreePtr = std::shared_ptr<const TUblTree>;

// roots are the names the document element may have ("inv:Invoice", ...), kindText what they
// stand for ("an Invoice"). Throws EXmlDocumentError as ParseSafeXml does, for a document
// element of another kind, and for an element the naming refuses (ParseUblXml: a misspelled
// namespace would read as a document without an ID or amounts).
TUblTreePtr LoadUblTree(const String& xml, std::span<const char* const> roots,
                        const char* kindText);
TUblTreePtr LoadUblTree(const String& xml, const char* root, const char* kindText);
// An invoice, a credit note or an order: the tree the service's walkers read.
TUblTreePtr LoadAnyUblTree(const String& xml);

// An element of a tree; it keeps the tree alive. Paths are names joined by "/", relative to the
// element; the empty path is the element itself. What a path finds is kept, so that a walk over
// the lines of a document reads each line in constant time. Thread-safety: none.
class TUblElement {
 public:
  TUblElement(TUblTreePtr tree, pugi::xml_node node) : fTree(std::move(tree)), fNode(node) {}

 protected:
  pugi::xml_node Node(const char* path) const;
  // The i-th element named by the last step of path among the children of the element the
  // steps before it name; empty outside the range.
  pugi::xml_node Nth(const char* path, int32_t index) const;
  int32_t Count(const char* path) const;

  String Text(const char* path) const;  // its text pieces joined (UblText); empty when absent
  String Attribute(const char* path, const char* name) const;
  // An xs:decimal, whatever the locale; an absent element gives absent. Throws
  // EXmlDocumentError, naming the element, for a text that is not one (an empty text is not).
  double Number(const char* path, double absent = 0) const;
  // An xs:boolean; an absent element gives false. Throws EXmlDocumentError, naming the
  // element, for a text that is not one (an empty text is not).
  bool Flag(const char* path) const;
  // A yyyy-mm-dd date as the text of its Unix seconds at 00:00 UTC; an absent element gives
  // absent. A zone after the date is passed over. Throws EXmlDocumentError, naming the element,
  // for a text that is not such a date (an empty text is not).
  String Date(const char* path, const String& absent = u"0") const;

  template <class T>
  TDocPart<T> Part(pugi::xml_node node) const {
    return node ? std::make_shared<const T>(fTree, node) : nullptr;
  }
  template <class T>
  TDocPart<T> Part(const char* path) const {
    return Part<T>(Node(path));
  }

  TUblTreePtr fTree;
  pugi::xml_node fNode;

 private:
  struct THash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  template <class T>
  using TByPath = std::unordered_map<std::string, T, THash, std::equal_to<>>;

  const std::vector<pugi::xml_node>& Children(const char* path) const;

  mutable TByPath<pugi::xml_node> fNodes;
  mutable TByPath<std::vector<pugi::xml_node>> fChildren;
};

}  // namespace brennic
