#include "tables/pr/collector_tables.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/string_cipher.h"
#include "platform/exception.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/pr_records.h"
#include "tables/company_table_setup.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// Something remains once blanks are removed, and a blank is among it.
bool HasInnerBlank(const String& text) {
  return !OnlySpaces(text) && text.find(u' ') != String::npos;
}

}  // namespace

TTablePrCollectorEntity::TTablePrCollectorEntity() {
  SetUpCompanyTable(*this, IDTABLEPRCOLLECTORENTITY);
}

void TTablePrCollectorEntity::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTablePrCollectorEntity::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  if (HasInnerBlank(fObj->WebServiceUserName()->GetAsString())) {
    messages.Fail(u"Notandanafn má ekki innihalda bil", 3042870, fObj->WebServiceUserName());
  }
  if (HasInnerBlank(fObj->WebServicePassword()->GetAsString())) {
    // The password must not reach the message.
    messages.FailWithoutValue(u"Lykilorð má ekki innihalda bil", 3042872,
                              fObj->WebServicePassword());
  }
  messages.RaiseIfAny();
}

void TTablePrCollectorEntity::InternalPost() {
  TvqField& plain = *fObj->WebServicePassword();
  const String password = plain.GetAsString();
  if (!password.empty()) {
    TvqField& cipher = *fObj->EncryptedPassword();
    const String cipherText = TAESCipherDCPCrypt::EncryptToBase64(password, PasswordCryptKey());
    const String before = cipher.GetAsString();
    cipher.SetAsString(cipherText);
    // A cut cipher text could never be decrypted again.
    if (cipher.GetAsString() != cipherText) {
      cipher.SetAsString(before);
      throw Exception(u"The field EncryptedPassword of " + TableName() +
                      u" is too short for the encrypted password.");
    }
    plain.SetAsString(String());
  }
  TvqTable::InternalPost();
}

TTablePrCollectorPensionLabour::TTablePrCollectorPensionLabour() {
  SetUpCompanyTable(*this, IDTABLEPRCOLLECTORPENSIONLABOUR);
}

void TTablePrCollectorPensionLabour::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
