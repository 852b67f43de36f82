// Inside the safe XML parser: the word of a conforming XML 1.0 parser (expat) on a text. Ours
// builds its tree quickly but reads some text that is not XML (a duplicated attribute, a '<' in an
// attribute value, "]]>" in text, "--" in a comment, text outside the document element, an XML
// declaration after the start); what it builds is handed on only when this check agrees.
#pragma once

#include <string_view>

namespace brennic {

// Throws EXmlDocumentError "XML parse error at offset N: <what is wrong>" (N counts bytes of
// xml, UTF-8 whatever its declaration says, up to where the fault was seen) for a text that is
// not well-formed, and "XML refused: a DOCTYPE at offset N" for a document type declaration,
// which is not read. No entity is expanded and nothing outside the text is read. Time grows with
// the size of the text, however many attributes an element has.
void CheckWellFormedXml(std::string_view xml);
// The same check, and XML's namespace rules as well: every prefix of an element or an attribute
// is declared, none is declared empty, and no element has two attributes of one namespace and
// local name. The message is "XML parse error at offset N: unbound prefix" and the like.
void CheckNamespaceWellFormedXml(std::string_view xml);

}  // namespace brennic
