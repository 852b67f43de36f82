// The member-organisation tables' shared field handlers and the digest their election and hash
// rows store.
#pragma once

#include "platform/text.h"

namespace brennic {

class TvqField;
class Variant;

// PERSISTENT: the installation settings naming the one membership company shown by a longer
// name; either empty: every code is shown as it stands.
inline constexpr char16_t kMembershipCompanyCodeSetting[] = u"MembershipCompanyCode";
inline constexpr char16_t kMembershipCompanyNameSetting[] = u"MembershipCompanyName";

// The value of an installation setting that may be left out; empty when it is not set.
String OptionalInstallationSetting(const String& name);

// The text's digest as the MD5 hash rows store it: 32 lower-case hexadecimal digits over the
// text's cp1252 bytes.
String CalcMD5Hash(const String& input);

// A membership-company field's display text: the configured company's name for its code, the
// field's own text for every other value.
String MembershipCompanyDisplayText(const TvqField& field, const Variant& value);

// The order of end dates: -1, 0 or 1, with a missing date (empty, null or the packed 0) after
// every date, so that an open period sorts last.
int CompareDateToValues(const Variant& first, const Variant& second);

}  // namespace brennic
