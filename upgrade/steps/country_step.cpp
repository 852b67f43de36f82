// Step 503: Kosovo in the installation's shared country table, added or completed. Runs again for
// every company that reaches the version and then rewrites the same values.
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/variant.h"
#include "tables/system/country_table.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"

namespace brennic {
namespace {

constexpr int32_t kLocalNameIndex = 3;

void SetText(TvqTable& table, const char16_t* field, const String& value) {
  table.vqFieldByName(field)->SetAsString(value);
}

}  // namespace

void Step503Kosovo(TStepContext& context) {
  const std::unique_ptr<TTableCountry> countries =
      context.Company.CompanyDatabase().Factory<TTableCountry>();
  countries->SetIndexNumber(kLocalNameIndex);
  if (countries->Findkey({Variant::Str(u"Kósóvo")})) {
    countries->Edit();
  } else {
    countries->Append();
    SetText(*countries, u"LocalName", u"Kósóvo");
    SetText(*countries, u"EnglishName", u"Kosovo");
  }
  SetText(*countries, u"ISO2", u"XK");
  SetText(*countries, u"ESBCode", u"99");
  SetText(*countries, u"CurrencyCode", u"EUR");
  SetText(*countries, u"IceStatAccomodationGrouping", u"Önnur Evrópulönd");
  SetText(*countries, u"CCode2", u"A");
  countries->Post();
}

}  // namespace brennic
