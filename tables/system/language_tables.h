// The languages of the code lists (LANGUAGE in the country folder of COMMON), and the languages
// and countries the system supports (SYSTEM; every setting from their bases).
#pragma once

#include "records/base_tables/system_base_tables.h"

namespace brennic {

class LanguageObject;

class TTableLanguage : public TvqTable {
 public:
  TTableLanguage();
  LanguageObject* Obj() const { return fObj; }
  // A code, and a local or English name.
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableLanguage"; }

 private:
  LanguageObject* fObj = nullptr;
};

class TTableSupportedLanguages : public TBaseTableSupportedLanguages {
 protected:
  String ClassName() const override { return u"_TTableSupportedLanguages"; }
};

class TTableSupportedCountries : public TBaseTableSupportedCountries {
 protected:
  String ClassName() const override { return u"_TTableSupportedCountries"; }
};

}  // namespace brennic
