/*
 * Adds four calculated customer fields to the action log and fills them as rows are read.
 * DoCreateCalcFields declares the fields, DoCreateFields then picks them up by name, and
 * DoOnCalcFields clears them and looks the customer up through the row's link. The four names must
 * therefore agree between the first two methods.
 */
#include "tables/ge/action_logg_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"

namespace brennic {

TTableGeActionLogg::TTableGeActionLogg() : TBoundTable(u"COMPANY", IDTABLEGEACTIVITYLOGG) {}

void TTableGeActionLogg::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  const struct {
    const char16_t* name;
    TFieldType type;
    int32_t size;
    const char16_t* label;
    int32_t labelId;
  } fields[] = {{u"LinkDescription", ftString, 31, u"Nafn", 3027141},
                {u"kt", ftString, 12, u"Kennitala", 3043601},
                {u"Dead", ftBoolean, 1, u"Látinn", 3043602},
                {u"UserGroup", ftString, 7, u"Flokkur félaga", 3043603}};
  for (const auto& f : fields) {
    AddLookupField(f.name, FormatCatalogMessage(f.label, {}, f.labelId), f.type, f.size, nullptr,
                   false, 0, 0);
  }
}

void TTableGeActionLogg::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fLinkDescription = vqFieldByName(u"LinkDescription", true);
  fKt = vqFieldByName(u"kt", true);
  fDead = vqFieldByName(u"Dead", true);
  fUserGroup = vqFieldByName(u"UserGroup", true);
}

void TTableGeActionLogg::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  // Cleared before the lookup, so that a row without a customer does not show the values of the
  // row read before it.
  for (TvqField* f : {fLinkDescription, fKt, fDead, fUserGroup}) {
    if (f->Active()) f->Clear();
  }
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // A database that is not a company database, or a link type other than 4, ends here with the
  // fields empty.
  if (company == nullptr || Obj()->LinkType()->GetAsInteger() != kCustomerLink) return;
  TvqTable& customers = tables::ARCustomerTable(*company);
  customers.SetIndexNumber(0);
  // A LinkId without a stored customer leaves the fields empty; it is not an error.
  if (!customers.Findkey({Variant::Integer(Obj()->LinkId()->GetAsInteger())})) return;
  if (fLinkDescription->Active()) {
    fLinkDescription->SetAsString(customers.vqFieldByName(u"Name")->GetAsString());
  }
  if (fKt->Active()) fKt->SetAsString(customers.vqFieldByName(u"SSNumber")->GetAsString());
  if (fDead->Active()) fDead->SetAsBoolean(customers.vqFieldByName(u"Dead")->GetAsBoolean());
  if (fUserGroup->Active()) {
    fUserGroup->SetAsString(customers.vqFieldByName(u"Group")->GetAsString());
  }
}

}  // namespace brennic
