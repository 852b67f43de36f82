#include "tables/ge/oauth_settings_table.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/stored_secret_field.h"

namespace brennic {

TTableGeOAuthSettings::TTableGeOAuthSettings() {
  SetTableName(IdTableConsToFileName(IDTABLEGEOAUTHSETTINGS, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEOAUTHSETTINGS);
}

void TTableGeOAuthSettings::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

String TTableGeOAuthSettings::ClientSecret() {
  return ReadSecretField(*vqFieldByName(u"ClientSecret"));
}

void TTableGeOAuthSettings::SetClientSecret(const String& secret) {
  WriteSecretField(*vqFieldByName(u"ClientSecret"), secret);
}

}  // namespace brennic
