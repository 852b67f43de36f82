// The company's OAuth client settings: GEOAUSET.DAT in the company folder, one row per
// (ProviderType, ClientIdentifier) on index 1. ClientSecret is kept as string cipher text
// (tables/ge/stored_secret_field.h).
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeOAuthSettingsObject;

class TTableGeOAuthSettings : public TvqTable {
 public:
  TTableGeOAuthSettings();
  GeOAuthSettingsObject* Obj() const { return fObj; }
  // The current row's client secret, decrypted; a value not in cipher form is taken as clear.
  // Throws Exception naming the setting when the installation's cipher key is missing.
  String ClientSecret();
  // Stores secret as cipher text on the current row (the caller posts).
  void SetClientSecret(const String& secret);

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeOAuthSettings"; }

 private:
  GeOAuthSettingsObject* fObj = nullptr;
};

}  // namespace brennic
