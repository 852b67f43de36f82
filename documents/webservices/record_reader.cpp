// Reading values from elements by the contracts' member rules. Unknown elements and attributes
// are passed over; a member that the element does not carry stays unset.
#include <string>
#include <vector>

#include "documents/webservices/codec_internal.h"
#include "documents/webservices/web_service_contracts.h"

namespace brennic {
namespace {

constexpr char kSchemaInstanceNamespace[] = "http://www.w3.org/2001/XMLSchema-instance";
constexpr size_t kShownTextLength = 40;

String Offset(const pugi::xml_node& node) {
  return FromUtf8(std::to_string(static_cast<size_t>(node.offset_debug())));
}

// An empty attribute name means that the element's own text is at fault. The member may be null,
// as it is for the root of a record or a result; the text is then quoted like that of a member
// without the secret flag.
[[noreturn]] void NotOfType(const pugi::xml_node& element, std::u16string_view attribute,
                            const TWsType& type, const String& text, const TWsMember* member) {
  String message = attribute.empty() ? u"The element \"" + LocalName(element) + u"\""
                                     : u"The attribute \"" + String(attribute) + u"\" of \"" +
                                           LocalName(element) + u"\"";
  message += u" at offset " + Offset(element) + u" holds ";
  if (member && (member->Flags & ws_member::kSecret)) {
    message += u"a text";
  } else {
    message += u"\"" + text.substr(0, kShownTextLength) + u"\"";
  }
  throw EWebServiceError(message + u", which is not " + ExpectedForm(type) + u".");
}

// The element's own text: its character data, not that of the elements inside it.
String OwnText(const pugi::xml_node& element) {
  // The pieces on both sides of a child element are joined: "ab<x/>cd" gives "abcd". Comments and
  // other nodes add nothing.
  std::string text;
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
      text += child.value();
  }
  return FromUtf8(text);
}

// Recognises the nil marker by its namespace, whatever prefix the sender chose, by looking the
// prefix up from the element outwards.
bool IsNil(const pugi::xml_node& element) {
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    const size_t colon = name.find(':');
    // An attribute without a prefix belongs to no namespace, so a plain "nil" is not the marker.
    if (colon == name.npos || name.substr(colon + 1) != "nil") continue;
    const std::string declaration = "xmlns:" + std::string(name.substr(0, colon));
    for (pugi::xml_node scope = element; scope; scope = scope.parent()) {
      if (const pugi::xml_attribute declared = scope.attribute(declaration.c_str())) {
        if (std::string_view(declared.value()) == kSchemaInstanceNamespace) {
          const std::string_view value = attribute.value();
          return value == "true" || value == "1";
        }
        // The nearest declaration of a prefix is the one in force. Once it names another
        // namespace, an outer declaration must not be consulted.
        break;
      }
    }
  }
  return false;
}

}  // namespace

// Fills a value that the caller has already created. Records and lists lead back here for their
// parts, so nesting in the contract becomes recursion; the other kinds end in a scalar or in kept
// markup.
void TWsReader::ReadContent(const pugi::xml_node& element, const TWsType& type, void* value,
                            const TWsMember* member) {
  // The choice for a nil marker: the member reads as its empty or zero value.
  if (IsNil(element)) return;
  switch (type.Kind) {
    case TWsKind::kRecord:
      ReadMembers(element, type, value);
      return;
    case TWsKind::kList: {
      // Items are looked for in the namespace of the list element as received, not in one taken
      // from the contract.
      const String uri = NamespaceOf(element);
      const std::u16string_view item = ItemElementOf(member, type);
      for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (IsElementNamed(child, item, uri)) {
          // The list's member goes down with each item, so that an unreadable item of a secret
          // list is still reported without its text.
          ReadContent(child, *type.Item, type.Item->Vector->Append(value), member);
        }
      }
      return;
    }
    case TWsKind::kXml: {
      std::string markup;
      for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        // The children are serialised again from the parsed nodes, without the element around
        // them.
        markup += XmlText(child, 0);
      }
      static_cast<TXmlData*>(value)->Markup = FromUtf8(markup);
      return;
    }
    default: {
      const String text = OwnText(element);
      if (!ScalarFromText(type, text, value)) NotOfType(element, {}, type, text, member);
    }
  }
}

// Goes by the contract, not by the document: each member searches the children anew. The order of
// the elements therefore does not matter, and an unknown one is never looked at. Emplace is what
// marks a member as set, so it must run only once something was found.
void TWsReader::ReadMembers(const pugi::xml_node& element, const TWsType& record, void* value) {
  for (const auto& [level, levelValue] : RecordLevels(record, value)) {
    // Each level of the record looks for its elements in the namespace of that level, so one
    // record can mix namespaces.
    const String& uri = fUris.Of(*level->Namespace);
    for (const TWsMember& member : level->Members) {
      void* slot = member.Field(levelValue);
      if (member.Flags & ws_member::kAttribute) {
        if (const pugi::xml_attribute attribute = element.attribute(Utf8(member.XmlName).c_str())) {
          const String text = FromUtf8(attribute.value());
          if (!ScalarFromText(*member.Type, text, member.Slot->Emplace(slot))) {
            NotOfType(element, member.XmlName, *member.Type, text, &member);
          }
        }
      } else if (member.Flags & ws_member::kTextContent) {
        // Unlike an attribute or element, text content always counts as present. An empty element
        // gives an empty string, but fails for an int, which has no empty form.
        const String text = OwnText(element);
        if (!ScalarFromText(*member.Type, text, member.Slot->Emplace(slot))) {
          NotOfType(element, {}, *member.Type, text, &member);
        }
      } else if (member.Flags & ws_member::kRepeated) {
        void* items = nullptr;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
          if (!IsElementNamed(child, member.XmlName, uri)) continue;
          // The list is made at the first match. Without a match the member stays unset, which is
          // different from an empty list.
          if (!items) items = member.Slot->Emplace(slot);
          ReadContent(child, *member.Type, member.Type->Vector->Append(items), &member);
        }
      } else {
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
          if (IsElementNamed(child, member.XmlName, uri)) {
            ReadContent(child, *member.Type, member.Slot->Emplace(slot), &member);
            // The first matching element wins; a repeated one is ignored. One marked nil also ends
            // the search, leaving the member set to its fresh value.
            break;
          }
        }
      }
    }
  }
}

void ReadWsRecordInto(const TWsType& type, std::string_view xml, void* record) {
  pugi::xml_document document;
  ParseSafely(document, xml, false);
  TNamespaceUris uris;
  const pugi::xml_node element = document.document_element();
  // Both the local name and the namespace must fit. An empty document cannot get this far as a
  // match, as it has no root element to compare.
  if (!IsElementNamed(element, type.XmlName, uris.Of(*type.Namespace))) {
    throw EWebServiceError(u"The XML holds \"" + LocalName(element) + u"\" where \"" +
                           String(type.XmlName) + u"\" was expected.");
  }
  TWsReader(uris).ReadContent(element, type, record, nullptr);
}

}  // namespace brennic
