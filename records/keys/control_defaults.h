// What a settings read answers when the company has no row for the setting. Nothing here logs,
// prints or raises with a setting's value: control strings hold passwords and tokens.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/text.h"

namespace brennic {

// The host part of the built-in service addresses belongs to the installation, never to the
// program. Hosts are configured under the control-string key of the address they complete
// ("PR-RSKURL" ...); a few defaults with no fixed form at all (an FTP host, a network folder,
// the common-tables endpoint) are configured whole under their key.
class ServiceHostSettings {
 public:
  virtual ~ServiceHostSettings() = default;
  // The configured text for the key, or empty when the installation configures none.
  virtual String Configured(std::u16string_view key) const = 0;
};

// Installs the installation's settings for GetGeCtrlStringDefault; nullptr (the state at start)
// configures none, and every service address then defaults to the empty text. Not owned: it
// must outlive its use. Set it before other threads start.
void SetServiceHostSettings(const ServiceHostSettings* settings);

// The text default of a control string, else empty.
String GetGeCtrlStringDefault(int32_t id);
// The number default of a control number, else 0.
int32_t GetGeCtrlNumberDefault(int32_t id);
// Called before every per-user control value is read or written; it checks nothing (yet).
void CheckGeUsersCtrlId(int32_t id);

}  // namespace brennic
