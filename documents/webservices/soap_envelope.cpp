// The request envelope of an operation with its SOAP action, and the result of an answer.
//
// Request forms: with literal use, an operation whose one parameter is a literal-parameter record
// is that record as the body's element (document/literal wrapped); any other puts one element
// named after the operation, in the interface's namespace, around its parameters.
// Results: a literal-parameter result type is the answer's element itself; a named return
// element is looked up inside the answer's element; with none named (the banks' payments and
// claims services, whose run-time registration names none) it is that element's first child,
// whatever its name.
#include "documents/webservices/codec_internal.h"
#include "documents/webservices/web_service_contracts.h"

namespace brennic {
namespace {

constexpr char16_t kSoap11Namespace[] = u"http://schemas.xmlsoap.org/soap/envelope/";
constexpr char16_t kSoap12Namespace[] = u"http://www.w3.org/2003/05/soap-envelope";
constexpr char16_t kOperationNamePlaceholder[] = u"%operationName%";

// Names are compared exactly, case included. The reference points into the interface's own list,
// so it lives no longer than that.
const TWsOperation& FindOperation(const TWsInterface& interface, std::u16string_view name) {
  for (const TWsOperation& operation : interface.Operations) {
    if (operation.Name == name) return operation;
  }
  throw EWebServiceError(String(interface.Name) + u" has no operation " + String(name) + u".");
}

// Serves both directions: an answer is accepted only in the SOAP version in which the request was
// written.
String EnvelopeNamespace(const TWsInterface& interface) {
  return interface.SoapVersion == TWsSoapVersion::kSoap12 ? kSoap12Namespace : kSoap11Namespace;
}

// All three conditions count. A literal-parameter record with a second parameter beside it is put
// into the wrapper element like any other parameter.
bool IsLiteralRequest(const TWsInterface& interface, const TWsOperation& operation) {
  return interface.LiteralUse && operation.Parameters.size() == 1 &&
         operation.Parameters[0].Type->LiteralParam;
}

// Passes over text and comments between the elements. A null parent has no children in pugixml, so
// it gives a null node and needs no check by the caller.
pugi::xml_node FirstElement(const pugi::xml_node& parent) {
  for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) return child;
  }
  return pugi::xml_node();
}

[[noreturn]] void Unexpected(const String& what) {
  throw EWebServiceError(u"The answer " + what + u".");
}

pugi::xml_node AnswerElement(const pugi::xml_document& document, const TWsInterface& interface) {
  const String soap = EnvelopeNamespace(interface);
  const pugi::xml_node envelope = document.document_element();
  if (!IsElementNamed(envelope, u"Envelope", soap)) {
    Unexpected(u"is not a SOAP envelope of the interface's version");
  }
  pugi::xml_node body;
  for (pugi::xml_node child = envelope.first_child(); child; child = child.next_sibling()) {
    // A header or any other child of the envelope is passed over.
    if (IsElementNamed(child, u"Body", soap)) body = child;
  }
  // With no body found, the null node leads to a null answer, so a missing body is reported as an
  // empty one.
  const pugi::xml_node answer = FirstElement(body);
  if (!answer) Unexpected(u"has an empty body");
  // A fault ends as an exception that gives its place only; the texts inside the fault are not
  // carried into the message.
  if (IsElementNamed(answer, u"Fault", soap)) {
    Unexpected(u"is a SOAP fault (offset " + FromUtf8(std::to_string(answer.offset_debug())) +
               u")");
  }
  return answer;
}

}  // namespace

TWsRequest WriteWsRequest(const TWsInterface& interface, std::u16string_view operationName,
                          std::span<const void* const> args) {
  const TWsOperation& operation = FindOperation(interface, operationName);
  // The arguments come as bare pointers, so their number is all that can be checked; their order
  // and C++ types are up to the caller.
  if (args.size() != operation.Parameters.size()) {
    throw EWebServiceError(String(operation.Name) + u" takes " +
                           FromUtf8(std::to_string(operation.Parameters.size())) + u" arguments.");
  }
  TNamespaceUris uris;
  TWsWriter writer(uris);
  pugi::xml_document document;
  // The declaration is a node of its own so that it states the encoding. pugixml adds one itself
  // only when the document has none.
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");
  declaration.append_attribute("encoding").set_value("utf-8");
  pugi::xml_node envelope = document.append_child("soap:Envelope");
  // The SOAP namespace is bound to a prefix, not made the default, so the contract's elements
  // below can declare their own default namespace.
  envelope.append_attribute("xmlns:soap").set_value(Utf8(EnvelopeNamespace(interface)).c_str());
  pugi::xml_node body = envelope.append_child("soap:Body");
  if (IsLiteralRequest(interface, operation)) {
    const TWsType& type = *operation.Parameters[0].Type;
    writer.WriteContent(writer.AddElement(body, uris.Of(*type.Namespace), type.XmlName), type,
                        args[0], nullptr, type.Name);
  } else {
    const String& uri = uris.Of(*interface.Namespace);
    pugi::xml_node wrapper = writer.AddElement(body, uri, operation.Name);
    for (const TWsMember& parameter : operation.Parameters) {
      // A parameter's own namespace goes before the interface's; the wrapper around it stays in
      // the interface's.
      const String& parameterUri = parameter.Namespace ? uris.Of(*parameter.Namespace) : uri;
      // The argument array takes the place of the owning record: a parameter's Field is applied to
      // args.data(), where a record member's is applied to the record.
      writer.WriteMember(wrapper, parameterUri, parameter, args.data(), operation.Name);
    }
  }
  return {interface.SoapVersion, WsSoapAction(interface, operation.Name), XmlText(document, 0)};
}

String WsSoapAction(const TWsInterface& interface, std::u16string_view operationName) {
  const TWsOperation& operation = FindOperation(interface, operationName);
  // The settings are filled in before the operation's name, so the name itself is never searched
  // for braces.
  String action = FillInstallationSettings(interface.ActionTemplate);
  const size_t at = action.find(kOperationNamePlaceholder);
  // Only the first placeholder is replaced: "urn:x/%operationName%" with the operation Get becomes
  // "urn:x/Get". A template without one is the action for every operation.
  if (at != action.npos) {
    action.replace(at, std::char_traits<char16_t>::length(kOperationNamePlaceholder),
                   operation.Name);
  }
  return action;
}

// Finds the element that holds the result, then reads it by the result's type. The operation must
// have a result type, as it is used without a check.
bool ReadWsResultInto(const TWsInterface& interface, std::u16string_view operationName,
                      std::string_view answer, void* result) {
  const TWsOperation& operation = FindOperation(interface, operationName);
  pugi::xml_document document;
  ParseSafely(document, answer, false);
  TNamespaceUris uris;
  const pugi::xml_node element = AnswerElement(document, interface);
  const TWsType& type = *operation.Result;
  pugi::xml_node value;
  if (type.LiteralParam) {
    if (!IsElementNamed(element, type.XmlName, uris.Of(*type.Namespace))) {
      Unexpected(u"holds \"" + LocalName(element) + u"\" where \"" + String(type.XmlName) +
                 u"\" was expected");
    }
    value = element;
  } else if (!operation.ReturnElement.empty()) {
    const String& uri = uris.Of(*interface.Namespace);
    // Only direct children of the answer's element are searched, and the search stops at the first
    // match. For <R><a>1</a><b>2</b></R>, the return element "b" reads 2; with none named, the
    // branch below takes "a" and reads 1.
    for (pugi::xml_node child = element.first_child(); child && !value;
         child = child.next_sibling()) {
      if (IsElementNamed(child, operation.ReturnElement, uri)) value = child;
    }
    // Only a named return element may be missing without an error. The result is then untouched,
    // and the caller must go by the return value.
    if (!value && operation.ReturnOptional) return false;
    if (!value) Unexpected(u"lacks \"" + String(operation.ReturnElement) + u"\"");
  } else {
    value = FirstElement(element);
    if (!value) Unexpected(u"holds no result in \"" + LocalName(element) + u"\"");
  }
  // There is no member for the result itself; members inside a record result are passed on by
  // ReadMembers.
  TWsReader(uris).ReadContent(value, type, result, nullptr);
  return true;
}

}  // namespace brennic
