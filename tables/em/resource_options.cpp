// The named room options: the description of their item and the checks before a write.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "platform/format.h"
#include "tables/em/calc_field_defs.h"
#include "tables/em/hotel_room_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr EMCalcFieldDef kResourceOptionCalcFields[] = {
    {u"ItemDescription", ftString, 41, u"Vörulýsing", 3032877},
};

// PERSISTENT: the lookup view of items and the options' index by name.
constexpr int32_t kResourceOptionItemView = 9216;
constexpr int32_t kResourceOptionsByName = 1;

}  // namespace

void TTableEMResourceOptions::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  // The names in the definitions are also the keys by which DoCreateFields finds the fields, so a
  // name changed in one place must change in the other.
  AddEMCalcFields(*this, kResourceOptionCalcFields);
}

void TTableEMResourceOptions::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fItemDescription = vqFieldByName(u"ItemDescription", true);
  Obj()->ItemCode()->Viewid = kResourceOptionItemView;
}

// Fills the item description from the company's item table. An empty or unknown item code ends
// without a write to the field here.
void TTableEMResourceOptions::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  // An inactive description costs no item look-up.
  if (!fItemDescription->Active()) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String itemCode = Obj()->ItemCode()->GetAsString();
  if (!itemCode.empty() && company.ItemCodeExists(itemCode, false)) {
    // Reads the row that ItemCodeExists has just found in the company's item table, so no other
    // item look-up may come between the two calls.
    fItemDescription->SetAsString(
        tables::InItemsTable(company).vqFieldByName(u"Description", true)->GetAsString());
  }
}

void TTableEMResourceOptions::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  EMResourceOptionsObject& row = *Obj();
  TValidationMessages messages(*this);
  const String name = row.OptionName()->GetAsString();
  if (name.empty()) {
    messages.Fail(u"Það verður að fylla út lýsingu á valmöguleika", 3033944, row.OptionName());
  } else {
    // A table of its own: this one stands on the row being written.
    auto options = company.Factory(FindTableClassById(IDTABLEEMROOMOPTIONS)->create);
    options->SetIndexNumber(kResourceOptionsByName);
    // Saving row 7 under its unchanged name finds row 7 itself; the ids match and nothing is
    // reported. Row 9 given that same name also finds row 7, the ids differ and the name is
    // refused. The id is read only after a hit, when the second table stands on a row.
    if (options->Findkey({Variant::Str(name)}) &&
        options->vqFieldByName(u"RecordId", true)->GetAsInteger() != RecordId()->GetAsInteger()) {
      messages.Fail(u"Valmöguleikinn %s er nú þegar til", {FormatArg(name)}, 3033945,
                    row.OptionName());
    }
  }
  const String itemCode = row.ItemCode()->GetAsString();
  // The item is optional: an empty code passes, while a code that is filled in must exist.
  if (!itemCode.empty() && !company.ItemCodeExists(itemCode, false)) {
    messages.Fail(u"Engin vara til með vörunúmerið %s.", {FormatArg(itemCode)}, 3031580,
                  row.ItemCode());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
