/*
 * Fills an installation's settings into URI templates, replacing each name in braces with the
 * setting's value, and throws when a setting has none.
 */
#include "documents/webservices/codec_internal.h"
#include "documents/webservices/web_service_contracts.h"
#include "foundation/installation_secrets.h"

namespace brennic {

String WebServiceNamespaceUri(const TWsNamespace& ns) {
  return FillInstallationSettings(ns.UriTemplate);
}

String FillInstallationSettings(std::u16string_view text) {
  String uri;
  std::u16string_view rest = text;
  for (size_t open = rest.find(u'{'); open != rest.npos; open = rest.find(u'{')) {
    const size_t close = rest.find(u'}', open);
    uri.append(rest.substr(0, open));
    const String setting(rest.substr(open + 1, close - open - 1));
    String value;
    try {
      value = InstallationSecret(setting);
    } catch (const Exception&) {
      // Reported below, naming the setting only.
    }
    // A lookup that throws and one that returns an empty text end here alike.
    if (value.empty()) {
      throw EWebServiceError(u"The installation setting " + setting + u" is missing.");
    }
    uri += value;
    // The search goes on behind the brace, so braces inside a filled-in value are not expanded.
    rest = rest.substr(close + 1);
  }
  return uri + String(rest);
}

}  // namespace brennic
