#include "documents/edoc/xml_well_formed.h"

#include <expat.h>

#include <climits>
#include <memory>

#include "documents/edoc/safe_xml.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

struct TParserFree {
  void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

// A DOCTYPE stops the parse before its declarations are read.
void XMLCALL StopAtDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  XML_StopParser(static_cast<XML_Parser>(data), XML_FALSE);
}

void CheckWithExpat(std::string_view xml, bool namespaces) {
  if (xml.size() > static_cast<size_t>(INT_MAX)) {
    throw EXmlDocumentError(u"XML refused: the text is too large to parse");
  }
  // The text is UTF-8 whatever encoding its declaration names: it was converted before.
  // No handler reads a name, so the separator of a namespace and a local name is never seen.
  const std::unique_ptr<XML_ParserStruct, TParserFree> parser(
      namespaces ? XML_ParserCreateNS("UTF-8", ' ') : XML_ParserCreate("UTF-8"));
  if (!parser) throw EXmlDocumentError(u"XML parse error at offset 0: no memory for the parser");
  // Only the DOCTYPE is heard: no tree is built, and no entity is declared, read or expanded.
  XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
  XML_SetUserData(parser.get(), parser.get());
  XML_SetStartDoctypeDeclHandler(parser.get(), StopAtDoctype);
  if (XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), XML_TRUE) ==
      XML_STATUS_OK) {
    return;
  }
  const XML_Error error = XML_GetErrorCode(parser.get());
  const String offset = IntToStr(static_cast<int64_t>(XML_GetCurrentByteIndex(parser.get())));
  if (error == XML_ERROR_ABORTED) {
    throw EXmlDocumentError(u"XML refused: a DOCTYPE at offset " + offset +
                            u" (document type definitions and entities are not read)");
  }
  throw EXmlDocumentError(u"XML parse error at offset " + offset + u": " +
                          FromUtf8(XML_ErrorString(error)));
}

}  // namespace

void CheckWellFormedXml(std::string_view xml) { CheckWithExpat(xml, false); }

void CheckNamespaceWellFormedXml(std::string_view xml) { CheckWithExpat(xml, true); }

}  // namespace brennic
