// How the e-document code names a UBL element: by its namespace and its local name, never by
// the prefix a sender chose. After ParseUblXml every element is named "<ns>:<local name>", where
// <ns> stands for its namespace: "cac" and "cbc" for the two common component namespaces, "ext"
// for the extensions, "inv", "crn" and "ord" for the invoice, credit-note and order documents,
// and "-" for any other namespace or none, which no name of ours has. A name such as
// "cac:AdditionalDocumentReference" is then one compare, whether the sender wrote another prefix
// or a default namespace.
#pragma once

#include <pugixml.hpp>
#include <string>

#include "platform/text.h"

namespace brennic {

// Parses as ParseSafeNamespacedXml does (and throws as it does: an attribute under an undeclared
// prefix is refused), then names the elements as above. Time and memory grow with the size of
// the text: a prefix is found in constant time whatever the number of declarations in scope.
// Returns why the document is no UBL document, empty when nothing is found: the first element
// below the document element, in document order, whose prefix no declaration binds, that lies in
// no namespace, or that lies outside an extension's content (ext:ExtensionContent holds other
// schemas' elements) in another namespace than the component namespace UBL 2.1 declares its
// name in (ubl_component_names.h; a name it does not declare may lie in any of the three). The
// message names the element by its path below the document element and says where it belongs;
// the caller raises it once it has judged the document element.
[[nodiscard]] String ParseUblXml(const String& xml, pugi::xml_document& document);

// The value of an element: its text, CDATA and blank pieces joined in document order (a comment
// between them is passed over); empty for a null node. UTF-8.
std::string UblText(pugi::xml_node node);

}  // namespace brennic
