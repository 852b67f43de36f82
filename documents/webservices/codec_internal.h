// Internal to the web-service codec: the pieces its writer, reader and envelope share.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "documents/webservices/contract_descriptors.h"
#include "platform/text.h"

namespace brennic {

// "{Name}" replaced by the installation setting Name; EWebServiceError naming a missing one.
String FillInstallationSettings(std::u16string_view text);

// The URIs of one message's namespaces, each looked up once.
class TNamespaceUris {
 public:
  const String& Of(const TWsNamespace& ns);

 private:
  std::map<const TWsNamespace*, String> fUris;
};

// The wire text of a scalar value (any kind but record, list and XML data); false when the value
// has none (an invalid decimal or date text, an ordinal outside the enumeration).
bool ScalarToText(const TWsType& type, const void* value, String& text);
// Sets a scalar value from its wire text; false when the text is not of the type.
bool ScalarFromText(const TWsType& type, const String& text, void* value);
// "an int", "a date", "a value of ClaimStatus": what a text failed to be.
String ExpectedForm(const TWsType& type);
// Every character may stand in an XML document.
bool IsXmlText(std::u16string_view text);

// The caps on what an answer may be: far above any message of these services, low enough that a
// hostile one cannot exhaust the process.
inline constexpr size_t kMaxAnswerBytes = 64u << 20;
inline constexpr int kMaxElementDepth = 256;

// Parses outside XML by the safe rules: no document type declaration (so no entity beyond XML's
// own), the caps above. EWebServiceError names the offset of the fault. A fragment may hold
// several top-level nodes.
void ParseSafely(pugi::xml_document& document, std::string_view xml, bool fragment);

// The node (with its subtree) as UTF-8 text, without indentation.
std::string XmlText(const pugi::xml_node& node, unsigned flags);
String LocalName(const pugi::xml_node& element);
// The namespace an unprefixed element would have inside the node.
String DefaultNamespaceOf(const pugi::xml_node& node);
// The namespace URI of the element by the declarations in scope ("" when none).
String NamespaceOf(const pugi::xml_node& element);
std::string Utf8(std::u16string_view text);

// The record's inheritance chain, the root first, with the value cast to each level's struct.
std::vector<std::pair<const TWsType*, void*>> RecordLevels(const TWsType& record, void* value);
// The element name of a list's items: the member's own where it names one.
std::u16string_view ItemElementOf(const TWsMember* member, const TWsType& list);
bool IsElementNamed(const pugi::xml_node& node, std::u16string_view name, const String& uri);

// One element per value, its namespace declared where it differs from the parent's.
class TWsWriter {
 public:
  explicit TWsWriter(TNamespaceUris& uris) : fUris(uris) {}
  pugi::xml_node AddElement(pugi::xml_node parent, const String& uri, std::u16string_view name);
  // The value's content inside its element. 'member' (with its owner's name) names a fault.
  void WriteContent(pugi::xml_node element, const TWsType& type, const void* value,
                    const TWsMember* member, std::u16string_view owner);
  void WriteMembers(pugi::xml_node element, const TWsType& record, const void* value);
  void WriteMember(pugi::xml_node element, const String& uri, const TWsMember& member,
                   const void* owner, std::u16string_view ownerName);

 private:
  TNamespaceUris& fUris;
};

class TWsReader {
 public:
  explicit TWsReader(TNamespaceUris& uris) : fUris(uris) {}
  void ReadContent(const pugi::xml_node& element, const TWsType& type, void* value,
                   const TWsMember* member);

 private:
  void ReadMembers(const pugi::xml_node& element, const TWsType& record, void* value);
  TNamespaceUris& fUris;
};

}  // namespace brennic
