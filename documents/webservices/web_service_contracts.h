// The web-service contracts: their registry, filled once at start-up, and the codec that writes
// records and requests as XML and reads records and results back by the contracts' member rules.
// Nothing here makes a transport or a call; a request is its envelope and its SOAP action.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "documents/webservices/contract_descriptors.h"
#include "platform/exception.h"

namespace brennic {

// A message that cannot be written or read. The text names the member, the element, the offset
// or the setting; it shows no value of a secret member.
class EWebServiceError : public Exception {
 public:
  using Exception::Exception;
};

// Registers every contract's types and interfaces, once per process; later calls change nothing.
// The registrations are never removed.
void InstallWebServiceContracts();

// The types registered under a namespace URI and an XML name, in registration order (two classes
// may share a name, as an item class shares its parent's). A namespace whose installation setting
// is missing matches no URI.
std::vector<const TWsType*> FindWebServiceTypes(const String& namespaceUri, const String& xmlName);
const TWsInterface* FindWebServiceInterface(std::u16string_view name);
std::span<const TWsInterface* const> WebServiceInterfaces();

// The namespace's URI with its installation settings filled in; EWebServiceError naming the
// setting when one is missing.
String WebServiceNamespaceUri(const TWsNamespace& ns);

struct TWsRequest {
  TWsSoapVersion SoapVersion;
  String Action;
  std::string Envelope;  // UTF-8
};

// A record as an element of its XML name in its namespace.
std::string WriteWsRecord(const TWsType& type, const void* record);
// Reads the element into a record of the type's struct, which must be freshly made: on an error
// its content is unspecified (the typed forms below hand nothing out then).
void ReadWsRecordInto(const TWsType& type, std::string_view xml, void* record);

// The operation's SOAP action: the interface's template with the operation's name in it.
String WsSoapAction(const TWsInterface& interface, std::u16string_view operation);

// args[i] points to the value of the operation's parameter i, of its C++ type.
TWsRequest WriteWsRequest(const TWsInterface& interface, std::u16string_view operation,
                          std::span<const void* const> args);
// Reads the result of an answer envelope into a fresh value of the result type's C++ type; false
// when the answer lacks an optional return element.
bool ReadWsResultInto(const TWsInterface& interface, std::u16string_view operation,
                      std::string_view answer, void* result);

template <class R>
std::string WriteWsRecord(const R& record) {
  return WriteWsRecord(DescriptorOf(record), &record);
}

template <class R>
R ReadWsRecord(std::string_view xml) {
  R record;
  ReadWsRecordInto(DescriptorOf(record), xml, &record);
  return record;
}

// R is the C++ type of the operation's result.
template <class R>
std::optional<R> ReadWsResult(const TWsInterface& interface, std::u16string_view operation,
                              std::string_view answer) {
  R result{};
  if (!ReadWsResultInto(interface, operation, answer, &result)) return std::nullopt;
  return result;
}

}  // namespace brennic
