#include "tables/ar/customer_item_codes_table.h"

#include "db/field/field.h"

namespace brennic {

// The customer is held as the customers hold their numbers, so a sales line's customer finds its
// rows as it stands.
void TTableARINItemCodes::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Customer()->StringRJust = true;
}

}  // namespace brennic
