// Writing values as elements by the contracts' member rules.
#include <vector>

#include "documents/webservices/codec_internal.h"
#include "documents/webservices/web_service_contracts.h"

namespace brennic {
namespace {

// Long enough to recognise a value, short enough for one line of an error.
constexpr size_t kShownValueLength = 40;

[[noreturn]] void CannotWrite(const TWsMember* member, std::u16string_view owner,
                              const TWsType& type, const String& text) {
  String message = u"The value of \"" + String(owner);
  if (member) message += u"." + String(member->Name);
  message += u"\" cannot be written: it is not " + ExpectedForm(type);
  // A secret's value, or any part of it, never goes into an error text.
  if (member && !(member->Flags & ws_member::kSecret) && IsXmlText(text)) {
    message += u" (\"" + text.substr(0, kShownValueLength) + u"\")";
  }
  throw EWebServiceError(message + u".");
}

// The text a value that has no wire form holds, to show in the error.
String HeldText(const TWsType& type, const void* value) {
  switch (type.Kind) {
    case TWsKind::kText:
    case TWsKind::kGuid:
      return *static_cast<const String*>(value);
    case TWsKind::kDecimal:
      return static_cast<const TXsDecimal*>(value)->Text;
    case TWsKind::kDate:
      return static_cast<const TXsDate*>(value)->Text;
    case TWsKind::kDateTime:
      return static_cast<const TXsDateTime*>(value)->Text;
    default:
      return String();
  }
}

}  // namespace

pugi::xml_node TWsWriter::AddElement(pugi::xml_node parent, const String& uri,
                                     std::u16string_view name) {
  pugi::xml_node element = parent.append_child(Utf8(name).c_str());
  if (DefaultNamespaceOf(parent) != uri) {
    element.append_attribute("xmlns").set_value(Utf8(uri).c_str());
  }
  return element;
}

void TWsWriter::WriteContent(pugi::xml_node element, const TWsType& type, const void* value,
                             const TWsMember* member, std::u16string_view owner) {
  switch (type.Kind) {
    case TWsKind::kRecord:
      WriteMembers(element, type, value);
      return;
    case TWsKind::kList: {
      const String uri = NamespaceOf(element);
      const std::u16string_view item = ItemElementOf(member, type);
      const TWsVectorOps& items = *type.Item->Vector;
      for (size_t i = 0, n = items.Count(value); i < n; ++i) {
        WriteContent(AddElement(element, uri, item), *type.Item, items.At(value, i), member, owner);
      }
      return;
    }
    case TWsKind::kXml: {
      // Added as parsed nodes, never spliced in as text: a fragment cannot close its element.
      pugi::xml_document fragment;
      try {
        ParseSafely(fragment, Utf8(static_cast<const TXmlData*>(value)->Markup), true);
      } catch (const EWebServiceError&) {
        CannotWrite(member, owner, type, String());
      }
      for (pugi::xml_node node = fragment.first_child(); node; node = node.next_sibling()) {
        element.append_copy(node);
      }
      return;
    }
    default: {
      String text;
      if (!ScalarToText(type, value, text)) CannotWrite(member, owner, type, HeldText(type, value));
      if (!text.empty()) element.append_child(pugi::node_pcdata).set_value(Utf8(text).c_str());
    }
  }
}

void TWsWriter::WriteMember(pugi::xml_node element, const String& uri, const TWsMember& member,
                            const void* owner, std::u16string_view ownerName) {
  const void* slot = member.Field(const_cast<void*>(owner));
  if (!member.Slot->Present(slot)) return;
  const void* value = member.Slot->Value(slot);
  if (member.Flags & (ws_member::kAttribute | ws_member::kTextContent)) {
    String text;
    if (!ScalarToText(*member.Type, value, text)) {
      CannotWrite(&member, ownerName, *member.Type, HeldText(*member.Type, value));
    }
    if (member.Flags & ws_member::kAttribute) {
      element.append_attribute(Utf8(member.XmlName).c_str()).set_value(Utf8(text).c_str());
    } else if (!text.empty()) {
      element.append_child(pugi::node_pcdata).set_value(Utf8(text).c_str());
    }
    return;
  }
  if (member.Flags & ws_member::kRepeated) {
    const TWsVectorOps& items = *member.Type->Vector;
    for (size_t i = 0, n = items.Count(value); i < n; ++i) {
      WriteContent(AddElement(element, uri, member.XmlName), *member.Type, items.At(value, i),
                   &member, ownerName);
    }
    return;
  }
  // A required record member never set is written as the record of its default values: an
  // element with its required members empty, false or 0. Nillable members are never written nil.
  WriteContent(AddElement(element, uri, member.XmlName), *member.Type, value, &member, ownerName);
}

void TWsWriter::WriteMembers(pugi::xml_node element, const TWsType& record, const void* value) {
  for (const auto& [level, levelValue] : RecordLevels(record, const_cast<void*>(value))) {
    const String& uri = fUris.Of(*level->Namespace);
    for (const TWsMember& member : level->Members) {
      WriteMember(element, uri, member, levelValue, level->Name);
    }
  }
}

std::string WriteWsRecord(const TWsType& type, const void* record) {
  TNamespaceUris uris;
  TWsWriter writer(uris);
  pugi::xml_document document;
  pugi::xml_node element = writer.AddElement(document, uris.Of(*type.Namespace), type.XmlName);
  writer.WriteContent(element, type, record, nullptr, type.Name);
  return XmlText(document, pugi::format_no_declaration);
}

}  // namespace brennic
