/*
 * Turns XML into outlines that can be compared as plain strings, wraps request and answer bodies
 * in SOAP envelopes, and looks up contract interfaces for the tests. A test's fixture first
 * installs the contracts and settings, because namespaces depend on them. Texts then go through
 * XmlOutline, which parses them and walks the tree from the document element. A text that doesn't
 * parse yields its parse error as the outline, so a failed comparison shows the reason.
 */
#include "documents/webservices/contract_test_support.h"

#include <algorithm>
#include <pugixml.hpp>
#include <vector>

#include "documents/webservices/codec_internal.h"
#include "foundation/installation_secrets.h"

namespace brennic::test {
namespace {

void Outline(const pugi::xml_node& element, int depth, std::string& out) {
  out += std::string(depth * 2, ' ') + "{" + Utf8(NamespaceOf(element)) + "}" +
         Utf8(LocalName(element));
  std::vector<std::string> attributes;
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    if (name == "xmlns" || name.starts_with("xmlns:")) continue;
    attributes.push_back(" @" + std::string(name) + "=" + attribute.value());
  }
  // XML gives attribute order no meaning, so expected texts may list attributes in any order.
  std::sort(attributes.begin(), attributes.end());
  for (const std::string& attribute : attributes) out += attribute;
  std::string text;
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    // CDATA counts as ordinary text, and pieces split by child elements are joined before the
    // children's own lines.
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
      text += child.value();
  }
  if (!text.empty()) out += " \"" + text + "\"";
  out += "\n";
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) Outline(child, depth + 1, out);
  }
}

}  // namespace

void ContractTest::SetUp() {
  InstallWebServiceContracts();
  SetInstallationSecret(u"TaxReturnServiceHost", u"skattur.test");
  SetInstallationSecret(u"AnnualAccountsDataContractBase", u"http://contracts.test/");
  SetInstallationSecret(u"InvoiceExchangeProviderDomain", u"exchange.test");
}

void ContractTest::TearDown() { ClearInstallationSecrets(); }

std::string XmlOutline(std::string_view xml) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) return std::string("not XML: ") + parsed.description();
  std::string out;
  Outline(document.document_element(), 0, out);
  return out;
}

const TWsInterface& Interface(std::u16string_view name) {
  const TWsInterface* interface = FindWebServiceInterface(name);
  if (!interface) throw std::runtime_error("no interface " + Utf8(name));
  return *interface;
}

std::string Soap11Envelope(const std::string& body) {
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + body +
         "</s:Body></s:Envelope>";
}

std::string Soap12Envelope(const std::string& body) {
  return "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body>" + body +
         "</e:Body></e:Envelope>";
}

}  // namespace brennic::test
