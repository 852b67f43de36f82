/*
 * Shows each translation row the display name of its table and gives link rows a fixed set of
 * calculated columns. A calculated column is added by name in DoCreateCalcFields, and
 * DoCreateFields fetches its pointer by that same name, so the two spellings must agree.
 * DoLookupFields fills the name through TableTableDef, which creates the definitions table once
 * and keeps it for later rows.
 */
#include "tables/ge/translation_and_link_tables.h"

#include <memory>

#include "db/database.h"
#include "db/dictionary_table_classes.h"
#include "db/field/field.h"
#include "foundation/messages.h"
#include "platform/variant.h"

namespace brennic {
namespace {

constexpr int32_t kTableNameSize = 40;
constexpr int32_t kDefinitionsByTableId = 1;

struct CalcColumn {
  const char16_t* name;
  TFieldType type;
  int32_t size;
};
const CalcColumn kLinkColumns[] = {
    {u"JournalDateField", ftDate, 8},        {u"VoucherField", ftString, 13},
    {u"TextField", ftString, 41},            {u"ReferenceField", ftString, 13},
    {u"InvoiceNumberField", ftInteger, 4},   {u"DueDateField", ftDate, 8},
    {u"CurrencyCodeField", ftString, 5},     {u"ExchangeField", ftFloat, 8},
    {u"CurAmountField", ftFloat, 8},         {u"SettleCurAmountField", ftFloat, 8},
    {u"SettledTypeField", ftInteger, 4},     {u"SettledIdField", ftInteger, 4},
};

}  // namespace

TTableGeTranslate::~TTableGeTranslate() {
  // A table without a database still deletes the definitions itself.
  if (fTableTableDef && !(Database() && Database()->Destroying())) delete fTableTableDef;
}

TvqTable& TTableGeTranslate::TableTableDef() {
  if (fTableTableDef == nullptr) {
    // The unique_ptr frees the new table if SetDatabase throws; after release the member owns it.
    auto definitions = std::make_unique<TTableTableDef>();
    definitions->SetDatabase(Database());
    fTableTableDef = definitions.release();
  }
  if (!fTableTableDef->Active()) fTableTableDef->Open();
  return *fTableTableDef;
}

void TTableGeTranslate::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"TableDisplayName", FormatCatalogMessage(u"Nafn töflu", {}, 3047555), ftString,
                 kTableNameSize, nullptr, false, 0, 0);
}

void TTableGeTranslate::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fTableDisplayName = vqFieldByName(u"TableDisplayName", true);
}

void TTableGeTranslate::DoLookupFields() {
  TBoundTable::DoLookupFields();
  // Tested first, so the definitions are not opened while the column is missing or inactive.
  if (fTableDisplayName == nullptr || !fTableDisplayName->Active()) return;
  TvqTable& definitions = TableTableDef();
  definitions.SetIndexNumber(kDefinitionsByTableId);
  // Without a matching definition the name is not set here.
  if (definitions.Findkey({Variant::Integer(Obj()->TableId()->GetAsInteger())})) {
    fTableDisplayName->SetAsString(definitions.vqFieldByName(u"DisplayName")->GetAsString());
  }
}

void TTableGELineLink::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  for (const CalcColumn& column : kLinkColumns) {
    // The caption is left empty.
    AddLookupField(column.name, String(), column.type, column.size, nullptr, false, 0, 0);
  }
}

}  // namespace brennic
