// Writing a manager's items back to their table: each item's state (its RecordModifier and
// RecordId) says whether its row is rewritten, inserted, deleted or left alone. Shared by the
// member's membership-period and career-history managers.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "companydb/membership/member_history_managers.h"
#include "db/table/table.h"
#include "platform/variant.h"
#include "records/values/base_value_object.h"

namespace brennic {

// The item's values into a new or the current row of table, posted; the row is left unchanged on
// error.
void PostItemRow(TvqTable& table, const TBaseValueObject& item, bool insert);

// From the last item to the first on index 0; a row whose record id is gone is passed over. The
// number of rows written, inserted or deleted. The caller holds the transaction.
template <class Item>
int32_t WriteItemRows(TvqTable& table, const std::vector<std::unique_ptr<Item>>& items) {
  table.SetIndexNumber(0);
  int32_t count = 0;
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    const Item& value = **item;
    switch (CollectionStateOf(value.RecordModifier, value.RecordId)) {
      case colsEdit:
        if (!table.Findkey({Variant::Integer(value.RecordId)})) break;
        PostItemRow(table, value, false);
        ++count;
        break;
      case colsInsert:
        PostItemRow(table, value, true);
        ++count;
        break;
      case colsDelete:
        if (!table.Findkey({Variant::Integer(value.RecordId)})) break;
        table.Delete();
        ++count;
        break;
      case colsNone:
        break;
    }
  }
  return count;
}

}  // namespace brennic
