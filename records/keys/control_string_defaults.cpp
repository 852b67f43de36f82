#include "foundation/font_description.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "records/keys/control_defaults.h"
#include "records/keys/control_keys.h"
#include "records/keys/key_tables.h"

namespace brennic {
namespace {

const ServiceHostSettings* gHostSettings = nullptr;

String ConfiguredFor(int32_t keyId) {
  return gHostSettings ? gHostSettings->Configured(GetGeCtrlStringKey(keyId)) : String();
}

String ServiceAddress(const ServiceAddressRow& row) {
  const String host = ConfiguredFor(row.hostKeyId);
  if (host.empty()) return String();
  String address = (row.scheme == UrlScheme::kHttps ? u"https://" : u"http://") + host;
  if (row.port != 0) address += u":" + IntToStr(row.port);
  return address + String(row.path);
}

String NetworkShare(const NetworkShareRow& row) {
  const String host = ConfiguredFor(row.hostKeyId);
  return host.empty() ? String() : u"\\\\" + host + u"\\" + String(row.folder);
}

}  // namespace

void SetServiceHostSettings(const ServiceHostSettings* settings) { gHostSettings = settings; }

String GetGeCtrlStringDefault(int32_t id) {
  if (const IdText* row = FindById(LiteralTextDefaultRows(), id)) return String(row->text);
  if (const ServiceAddressRow* row = FindById(ServiceAddressRows(), id)) {
    return ServiceAddress(*row);
  }
  if (FindById(ConfiguredTextDefaultRows(), id)) return ConfiguredFor(id);
  if (const NetworkShareRow* row = FindById(NetworkShareRows(), id)) return NetworkShare(*row);
  if (const CaptionRow* row = FindById(CaptionRows(), id)) {
    return FormatCatalogMessage(String(row->text), {}, row->catalogueId);
  }
  if (const FontRow* row = FindById(FontRows(), id)) {
    return FontDescription(u"Times New Roman", row->styles, row->pointSize);
  }
  return String();
}

}  // namespace brennic
