#include "tables/or/history_item_rows.h"

#include <utility>

#include "db/field/field.h"
#include "db/field/field_list.h"

namespace brennic {

void PostItemRow(TvqTable& table, const TBaseValueObject& item, bool insert) {
  if (insert) {
    table.Insert();
  } else {
    table.Edit();
  }
  try {
    // A value the item reads as the row holds it is left in the row's own form: a field whose
    // type the item's value does not share (a text read as a number or flag) keeps its bytes.
    const std::unique_ptr<TBaseValueObject> stored = item.Descriptor().create();
    TvqTable::FieldsToCollectionItem(table.vqFieldList(), *stored);
    std::vector<std::pair<TvqField*, Variant>> kept;
    for (int i = 0; i < item.PropertyCount(); ++i) {
      if (item.PropertyKindOf(i) == PropertyKind::kTimeStamp) continue;
      TvqField* field = table.vqFieldList().FindField(item.PropertyName(i));
      if (field != nullptr && item.GetProperty(i) == stored->GetProperty(i)) {
        kept.emplace_back(field, field->GetAsVariant());
      }
    }
    table.ValueObjectToFields(item, table.vqFieldList());
    for (const auto& [field, value] : kept) field->SetAsVariant(value);
    table.Post();
  } catch (...) {
    table.Cancel();
    throw;
  }
}

}  // namespace brennic
