#include "tables/or/history_item_rows.h"

namespace brennic {

void PostItemRow(TvqTable& table, const PublishedPropertyList& item, bool insert) {
  if (insert) {
    table.Insert();
  } else {
    table.Edit();
  }
  try {
    table.ValueObjectToFields(item, table.vqFieldList());
    table.Post();
  } catch (...) {
    table.Cancel();
    throw;
  }
}

}  // namespace brennic
