// The company's OAuth client settings: GEOAUSET.DAT in the company folder, one row per
// (ProviderType, ClientIdentifier) on index 1. ClientSecret is a secret held in clear.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeOAuthSettingsObject;

class TTableGeOAuthSettings : public TvqTable {
 public:
  TTableGeOAuthSettings();
  GeOAuthSettingsObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeOAuthSettings"; }

 private:
  GeOAuthSettingsObject* fObj = nullptr;
};

}  // namespace brennic
