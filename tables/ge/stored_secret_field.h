// Secrets kept in a text field (an outside database's password, an OAuth client secret) as the
// installation's string cipher text, so that the stored bytes never hold the clear text. Other
// programs that read these fields need the same installation key.
#pragma once

#include "platform/text.h"

namespace brennic {

class TvqField;

// The clear text of field: decrypted when it is cipher text under the installation key, else
// taken as it stands (a value written before secrets were encrypted). Throws Exception naming the
// setting, never a value, when the key is missing.
String ReadSecretField(const TvqField& field);
// Stores clear as cipher text (empty stays empty). A cipher text the field would cut raises
// Exception naming the field, and the field keeps what it held.
void WriteSecretField(TvqField& field, const String& clear);

}  // namespace brennic
