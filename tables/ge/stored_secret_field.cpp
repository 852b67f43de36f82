#include "tables/ge/stored_secret_field.h"

#include "db/field/field.h"
#include "foundation/string_cipher.h"
#include "platform/exception.h"

namespace brennic {

String ReadSecretField(const TvqField& field) {
  const String stored = field.GetAsString();
  if (stored.empty()) return stored;
  const String key = PasswordCryptKey();
  return IsCipherText(stored, key) ? TAESCipherDCPCrypt::DecryptFromBase64(stored, key) : stored;
}

void WriteSecretField(TvqField& field, const String& clear) {
  if (clear.empty()) {
    field.SetAsString(clear);
    return;
  }
  const String cipherText = TAESCipherDCPCrypt::EncryptToBase64(clear, PasswordCryptKey());
  if (static_cast<int32_t>(cipherText.size()) >= field.GetDataSize()) {
    throw Exception(u"The field " + field.FieldName() + u" is too short for the encrypted value.");
  }
  field.SetAsString(cipherText);
}

}  // namespace brennic
