// The registry of the contracts: types by namespace and XML name, and the interfaces. Filled
// once, by the first InstallWebServiceContracts(); read-only afterwards, so lookups from any
// thread are safe once it returned.
#include <map>
#include <mutex>
#include <vector>

#include "documents/webservices/generated/invoice_exchange_contract.h"
#include "documents/webservices/generated/online_banking_contract.h"
#include "documents/webservices/generated/tax_return_contract.h"
#include "documents/webservices/web_service_contracts.h"

namespace brennic {
namespace {

struct TRegistry {
  std::map<const TWsNamespace*, std::map<String, std::vector<const TWsType*>>> Types;
  std::vector<const TWsInterface*> Interfaces;
};

TRegistry& Registry() {
  static TRegistry registry;
  return registry;
}

void Register(TRegistry& registry, const TWsContract& contract) {
  for (const TWsType* type : contract.Types) {
    registry.Types[type->Namespace][String(type->XmlName)].push_back(type);
  }
  registry.Interfaces.insert(registry.Interfaces.end(), contract.Interfaces.begin(),
                             contract.Interfaces.end());
}

std::once_flag gInstalled;

}  // namespace

void InstallWebServiceContracts() {
  std::call_once(gInstalled, [] {
    TRegistry& registry = Registry();
    Register(registry, ws::online_banking::OnlineBankingContract());
    Register(registry, ws::tax_return::TaxReturnContract());
    Register(registry, ws::invoice_exchange::InvoiceExchangeContract());
  });
}

std::vector<const TWsType*> FindWebServiceTypes(const String& namespaceUri, const String& xmlName) {
  for (const auto& [ns, types] : Registry().Types) {
    String uri;
    try {
      uri = WebServiceNamespaceUri(*ns);
    } catch (const EWebServiceError&) {
      continue;  // its setting is missing: no URI names it
    }
    if (uri != namespaceUri) continue;
    const auto found = types.find(xmlName);
    if (found != types.end()) return found->second;
  }
  return {};
}

const TWsInterface* FindWebServiceInterface(std::u16string_view name) {
  for (const TWsInterface* interface : Registry().Interfaces) {
    if (interface->Name == name) return interface;
  }
  return nullptr;
}

std::span<const TWsInterface* const> WebServiceInterfaces() { return Registry().Interfaces; }

}  // namespace brennic
