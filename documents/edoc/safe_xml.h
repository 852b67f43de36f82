// The one way outside XML is parsed: the size is bounded before parsing, and a DOCTYPE is refused,
// so that no DTD is read and no entity other than the predefined and numeric references is
// expanded (the parser reads no file and no network). What is not well-formed XML but the parser
// would read (a second document element, an undeclared entity, a character XML forbids) is
// refused as well, and the tree is kept only when a conforming XML 1.0 parser finds the text
// well-formed. Every piece of text is kept, blanks alone too.
#pragma once

#include <cstddef>

#include "platform/exception.h"
#include "platform/text.h"

namespace pugi {
class xml_document;
}

namespace brennic {

// The largest text accepted, counted in UTF-8 bytes.
inline constexpr size_t kMaxXmlTextBytes = size_t{64} << 20;

// Malformed, refused and oversized texts; the message says what and where.
class EXmlDocumentError : public Exception {
 public:
  using Exception::Exception;
};

// Throws EXmlDocumentError: "XML parse error at offset N: ..." for malformed text, "XML refused:
// ..." for a DOCTYPE, a second document element, an undeclared entity, a reference to or a raw
// character XML forbids (each with its offset) or a text over kMaxXmlTextBytes, and "XML parse
// error at offset N: ..." for any other text that is not well-formed XML 1.0 (xml_well_formed.h).
// document is left empty when it throws.
void ParseSafeXml(const String& text, pugi::xml_document& document);

// As ParseSafeXml, for a document whose names are read by namespace: the text must keep XML's
// namespace rules as well (CheckNamespaceWellFormedXml), so that an attribute under an
// undeclared prefix is refused, not read as no attribute. name judges the tree first: the fault
// it returns, when it finds one, is returned in its words (it names the element's path) before
// the conforming parser is asked, and the tree is kept for the caller to judge further.
[[nodiscard]] String ParseSafeNamespacedXml(const String& text, pugi::xml_document& document,
                                            String (*name)(pugi::xml_document&));

}  // namespace brennic
