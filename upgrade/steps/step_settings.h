// The installation settings that migration steps need (service hosts, the certificate
// resource's password, the string cipher's key). A setting that is missing stops the company
// before its step: EStepCannotRun, naming the setting and never its value.
#pragma once

#include "platform/text.h"

namespace brennic {

// Persistent names of the settings in the installation's settings file. Each host setting holds
// the scheme and the host name of a service ("https://name"), without a closing "/".
inline constexpr char16_t kBankServicesHostSetting[] = u"BankServicesHost";
inline constexpr char16_t kVatReturnServiceHostSetting[] = u"VatReturnServiceHost";
inline constexpr char16_t kTaxServiceOldHost1Setting[] = u"TaxServiceOldHost1";
inline constexpr char16_t kTaxServiceOldHost2Setting[] = u"TaxServiceOldHost2";
inline constexpr char16_t kTaxServiceNewHost1Setting[] = u"TaxServiceNewHost1";
inline constexpr char16_t kTaxServiceNewHost2Setting[] = u"TaxServiceNewHost2";
inline constexpr char16_t kPackagingTableHostSetting[] = u"PackagingTableHost";
// Seven characters.
inline constexpr char16_t kCertificateResourcePasswordSetting[] = u"CertificateResourcePassword";

// The value of a setting that must be there; EStepCannotRun when it is missing or empty.
String RequiredStepSetting(const String& name);
// The string cipher's passphrase and vector, checked before a step stores cipher text;
// EStepCannotRun when either is missing or malformed.
void RequireCipherSettings();

}  // namespace brennic
