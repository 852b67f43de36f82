#include "tables/ge/currency_link_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "platform/string_functions.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the currencies' view.
constexpr int32_t kViewCurrencies = 12046;
constexpr int32_t kDescriptionSize = 41;

}  // namespace

TTableGeCurrencyLink::TTableGeCurrencyLink()
    : TBoundTable(u"GECURLNK.DAT", u"COMPANY", IDTABLEGECURRENCYLINK) {}

void TTableGeCurrencyLink::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"Description", FormatCatalogMessage(u"Lýsing", {}, 3031560), ftString,
                 kDescriptionSize, nullptr, false, 0, 0);
}

void TTableGeCurrencyLink::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fDescription = vqFieldByName(u"Description", true);
  fDescription->SetActive(true);
  Obj()->CurrencyCode()->Viewid = kViewCurrencies;
}

void TTableGeCurrencyLink::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  if (&field != Obj()->CurrencyCode()) return;
  const String code = field.GetAsString();
  const String upper = UpperCase(code);
  if (upper != code) field.SetAsString(upper);
}

void TTableGeCurrencyLink::DoLookupFields() {
  TBoundTable::DoLookupFields();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (fDescription == nullptr || !fDescription->Active() || company == nullptr) return;
  fDescription->SetAsString(company->CurrencyName(Obj()->CurrencyCode()->GetAsString()));
}

void TTableGeCurrencyLink::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  const String code = Obj()->CurrencyCode()->GetAsString();
  if (code.empty()) {
    messages.Fail(u"Nauðsynlegt að skrá gjaldmiðil.", 3031561, nullptr);
  } else if (company != nullptr && !company->CurrencyExists(code, false)) {
    messages.Fail(u"Gjaldmiðillinn %s er ekki til", {code}, 3031562, nullptr);
  }
  // The stored row itself is no duplicate, so a stored link can be validated again.
  if (company != nullptr &&
      company->GeCurrencyLinkExists(Obj()->CurrencyLinkType()->GetAsInteger(), code) &&
      tables::GeCurrencyLinkTable(*company).vqFieldByName(u"RecordId")->GetAsInteger() !=
          Obj()->RecordId()->GetAsInteger()) {
    messages.Fail(u"Það er nú þegar til tenging fyrir gjaldmiðilinn %s", {code}, 3031563,
                  nullptr);
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
