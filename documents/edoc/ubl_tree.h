// Inside the UBL reader: a parsed document whose element names are rewritten by namespace, so
// that paths are plain name compares whatever prefixes the sender chose. The two common UBL
// namespaces become "cac:" and "cbc:", the document namespaces "inv:", "crn:" and "ord:"; an
// element of any other namespace, or of none, becomes "-:" and its local name, which no path
// names.
#pragma once

#include <cstdint>
#include <memory>
#include <pugixml.hpp>

#include "documents/edoc/invoice_interfaces.h"

namespace brennic {

struct TUblTree {
  pugi::xml_document Document;
};
using TUblTreePtr = std::shared_ptr<const TUblTree>;

// root is the canonical name the document element must have ("inv:Invoice", ...). Throws
// EXmlDocumentError as ParseSafeXml does, and for a document element of another kind.
TUblTreePtr LoadUblTree(const String& xml, const char* root, const char* kindText);

// An element of a tree; it keeps the tree alive. Paths are canonical names joined by "/",
// relative to the element; the empty path is the element itself.
class TUblElement {
 public:
  TUblElement(TUblTreePtr tree, pugi::xml_node node) : fTree(std::move(tree)), fNode(node) {}

 protected:
  pugi::xml_node Node(const char* path) const;
  // The i-th element named by the last step of path among the children of the element the
  // steps before it name; empty outside the range.
  pugi::xml_node Nth(const char* path, int32_t index) const;
  int32_t Count(const char* path) const;

  String Text(const char* path) const;  // empty when absent
  String Attribute(const char* path, const char* name) const;
  // Read with "." as the decimal separator whatever the locale; absent or empty gives absent.
  // Throws EXmlDocumentError for a text that is not a number.
  double Number(const char* path, double absent = 0) const;
  // "true" or "1".
  bool Flag(const char* path) const;
  // A yyyy-mm-dd date as the text of its Unix seconds at 00:00 UTC; absent gives absent. A zone
  // after the date is passed over. Throws EXmlDocumentError for a text that is not such a date.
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
};

}  // namespace brennic
