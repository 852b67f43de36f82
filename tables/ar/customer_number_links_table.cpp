#include "tables/ar/customer_number_links_table.h"

#include "db/field/field.h"

namespace brennic {

// The number is held as the customers hold theirs, so a sales line's customer finds its links
// whichever way it was typed.
void TTableARCustomNumberLink::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->ARCustNumber()->StringRJust = true;
}

}  // namespace brennic
